/*
 * Answers consent calls through Faults, with a form in between when one is needed. Both form
 * requests go through Ask, which shows the form once the operation has succeeded; the player's
 * answer is stored in the preferences, and then the caller's completion runs. CanRequestAds reads
 * that stored answer or the `updated` flag, depending on `required`.
 */
#include "platform/local/local_consent.h"

#include "engine/storage/prefs.h"
#include "platform/local/faults.h"

namespace platform::local {
namespace {

constexpr std::string_view kAnswerKey = "Local.AdsAllowed";

}  // namespace

void ConsentForm::Describe(Schema<ConsentForm>& schema) { schema.Methods(MEMBER(Answer)); }

void ConsentForm::Answer(bool allowed) {
  Owner()->DestroyNow();
  answered.Raise(allowed);
}

void LocalConsent::Remember(bool allowed) {
  engine::Prefs::SetInt(kAnswerKey, allowed);
  engine::Prefs::Save();
}

void LocalConsent::Update(const ConsentRequest& request, Completion done) {
  lastRequest = request;
  Faults::Answer("consent.update", [self = Ref<LocalConsent>(this), done](const Failure& failure) {
    // If the client is gone by the time the answer arrives, `done` is never called.
    if (!self) return;
    if (!failure) self->updated = true;
    done(failure);
  });
}

void LocalConsent::ShowFormIfRequired(Completion done) {
  // A stored no is an answer too, so this does not ask again until Reset deletes the key.
  Ask("consent.form", required && !engine::Prefs::Has(kAnswerKey), std::move(done));
}

void LocalConsent::ShowPrivacyOptionsForm(Completion done) { Ask("consent.privacy", required, std::move(done)); }

void LocalConsent::Reset() {
  Faults::Enter("consent.reset");
  engine::Prefs::Delete(kAnswerKey);
  updated = false;
}

bool LocalConsent::CanRequestAds() const { return required ? engine::Prefs::GetInt(kAnswerKey) == 1 : updated; }

void LocalConsent::Ask(const std::string& operation, bool needed, Completion done) {
  Faults::Answer(operation, [self = Ref<LocalConsent>(this), needed, done](const Failure& failure) {
    if (!self) return;
    // An operation that succeeds with no form needed also ends here, with `failure` empty.
    if (failure || !needed) return done(failure);
    self->ShowForm(done);
  });
}

void LocalConsent::ShowForm(Completion done) {
  if (form) return done("The consent form is already showing.");
  const ObjectRef object = Content::Instantiate(ConsentForm::kTemplate);
  if (!object) return done("The consent form could not be loaded.");
  object->KeepAcrossScenes();
  form = object->Get<ConsentForm>();
  form->answered.Listen(*this, [done = std::move(done)](bool allowed) {
    // Stored before `done` runs, so that CanRequestAds already reflects the answer there.
    Remember(allowed);
    done({});
  });
}

}  // namespace platform::local
