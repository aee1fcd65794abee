// Consent on this device: a small form over the game, whose answer is kept in the preferences.
#pragma once

#include "engine/prelude.h"
#include "platform/consent.h"

namespace platform::local {

/// The root of the form's template.
class ConsentForm : public Component {
 public:
  static constexpr const char* kTemplate = "platform/ConsentForm";
  static void Describe(Schema<ConsentForm>& schema);

  /// Raised once, with whether ads are allowed.
  Event<bool> answered;

 private:
  void Answer(bool allowed);
};

/// Where consent is required, ads may be requested only while the last answer is yes.
class LocalConsent : public Consent, public engine::Referent {
 public:
  explicit LocalConsent(bool required) : required(required) {}

  /// As if the form had been answered.
  static void Remember(bool allowed);

  void Update(const ConsentRequest& request, Completion done) override;
  void ShowFormIfRequired(Completion done) override;
  void ShowPrivacyOptionsForm(Completion done) override;
  void Reset() override;

  bool CanRequestAds() const override;
  bool PrivacyOptionsRequired() const override { return required && updated; }

  const ConsentRequest& LastRequest() const { return lastRequest; }

 private:
  void Ask(const std::string& operation, bool needed, Completion done);
  void ShowForm(Completion done);

  bool required;
  bool updated = false;
  ConsentRequest lastRequest;
  Ref<ConsentForm> form;
};

}  // namespace platform::local
