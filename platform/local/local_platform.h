// The platform that serves every outside client on this device. With default options nothing leaves the machine.
#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/fwd.h"

namespace platform::local {

enum class AdMode {
  Rewarded,  ///< Only rewarded ads fill, so that locks open.
  All,
  Flaky,  ///< As All, with no-fills, failures, silence and late answers drawn from the seed.
  None,
};
ENUM_NAMES(AdMode, Rewarded, All, Flaky, None)

struct Options {
  AdMode ads = AdMode::Rewarded;
  std::string urlLauncher;  ///< The program that opens an address; without one, addresses are only recorded.
};

/// Call it before the layers above register, so that the clients exist when their hooks run.
void RegisterLocalPlatform(engine::Registry& registry, const Options& options = {});

}  // namespace platform::local
