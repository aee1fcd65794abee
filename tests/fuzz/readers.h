// The readers of data that comes from outside the game, each fed one input the way the game meets it.
//
// A reader must take any input: it may refuse it, as far as it says it does, but nothing else may escape it, and what
// it accepts must come back unchanged from a save. Each function throws BrokenPromise where that does not hold. The
// fuzzing programs and the regression cases in tests/fuzz/<reader>/cases/ call them alike.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace fuzz {

struct BrokenPromise : std::logic_error {
  using std::logic_error::logic_error;
};

using Reader = void (*)(std::string_view input);

struct NamedReader {
  const char* name;  ///< Also the folder of its seeds and cases.
  Reader read;
};

/// The player's preferences file.
void ReadPreferences(std::string_view input);
/// The ad-revenue outbox file, as it lies on disk and as the record inside a sound envelope.
void ReadOutbox(std::string_view input);
/// The remote configuration file, fetched, activated and applied to the ad settings.
void ReadRemoteConfig(std::string_view input);
/// The more-games feed.
void ReadMoreGamesFeed(std::string_view input);
/// The house-ad server's reply to the first request of each house ad's walk.
void ReadHouseAdReply(std::string_view input);
/// The native-ad plug-in's JSON messages, sent to each native format.
void ReadNativeAdMessage(std::string_view input);

const std::vector<NamedReader>& Readers();

}  // namespace fuzz
