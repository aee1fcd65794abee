// The consent client: it knows whether the user must be asked about ads, asks, and remembers the answer.
// Any request may throw; the two questions do not.
#pragma once

#include "platform/completion.h"

namespace platform {

struct ConsentRequest {
  bool underAgeOfConsent = false;
};

class Consent {
 public:
  virtual ~Consent() = default;

  virtual void Update(const ConsentRequest& request, Completion done) = 0;
  /// `done` comes when the form has closed, or when none is needed.
  virtual void ShowFormIfRequired(Completion done) = 0;
  /// Lets the user change an earlier answer.
  virtual void ShowPrivacyOptionsForm(Completion done) = 0;
  virtual void Reset() = 0;

  virtual bool CanRequestAds() const = 0;
  /// Whether the app must offer a way to the privacy options.
  virtual bool PrivacyOptionsRequired() const = 0;
};

}  // namespace platform
