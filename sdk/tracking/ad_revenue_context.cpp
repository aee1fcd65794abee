/*
 * Fixes the texts that describe one ad display when it is built, then copies them into parameter
 * maps under fixed names. Both Apply overloads draw on Texts, so a text added there reaches both
 * kinds of map.
 */
#include "sdk/tracking/ad_revenue_context.h"

#include "engine/core/strings.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Tracking {
namespace {

std::string Clean(std::string_view text) { return Core::IfBlank(engine::Trim(text), "unspecified"); }

}  // namespace

// The display id is drawn once, here. Copies of a context share it, while a second context built
// from the same arguments gets another.
AdRevenueContext::AdRevenueContext(std::string_view placement, std::string_view position, std::string_view format,
                                   std::string_view source, std::string_view screenPosition, int attemptId)
    : placement(Clean(placement)),
      position(Clean(position)),
      format(Clean(format)),
      source(Clean(source)),
      screenPosition(Clean(screenPosition)),
      displayId(Core::NewGuid()),
      attemptId(attemptId) {}

TextMap AdRevenueContext::Texts() const {
  return {{"placement", placement},
          {"position", position},
          {"placement_format", format},
          {"ad_source_type", source},
          {"screen_position", screenPosition},
          {"display_id", displayId}};
}

void AdRevenueContext::Apply(TextMap& parameters) const {
  for (const auto& [name, text] : Texts()) parameters.Set(name, text);
  parameters.Set("attempt_id", std::to_string(attemptId));
}

void AdRevenueContext::Apply(ParameterMap& parameters) const {
  for (const auto& [name, text] : Texts()) parameters.Set(name, text);
  // Stays a number here, whereas the text map above gets it as text, such as "3".
  parameters.Set("attempt_id", attemptId);
}

}  // namespace ZelvoSDK::Tracking
