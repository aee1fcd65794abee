// A scene component that writes every event of the published ad handler to the log.
#pragma once

#include "engine/prelude.h"
#include "framework/kestrova_manager.h"

namespace Kestrova::Ads::Debugging {

class AdHandlerDebugger final : public Component {
  void OnFirstFrame() override {
    for (const Api::NamedAdEvent& named : Api::EventsOf(KestrovaManager::Advertisement().AdHandler())) {
      named.event.Listen(*this, [name = named.name](const std::string& message) { Log::Info("{} {}", name, message); });
    }
  }
};

}  // namespace Kestrova::Ads::Debugging
