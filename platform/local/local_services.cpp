/*
 * Registers the consent form and a reset hook that installs the service clients.
 */
#include "platform/local/local_services.h"

#include "engine/content/registry.h"
#include "platform/clients.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_prompts.h"
#include "platform/local/local_recorders.h"
#include "platform/local/local_remote_config.h"

namespace platform::local {

void RegisterLocalServices(engine::Registry& registry, const Options& options) {
  registry.Add<ConsentForm>();
  registry.UsesTemplate(ConsentForm::kTemplate);  // Only code asks for the form.
  // Consent is required in the All mode alone; under Rewarded, Flaky and None, LocalConsent asks
  // for no form and allows ads after a successful Update. The flag is worked out here, so the hook
  // does not need `options` to exist still.
  registry.OnReset([consentRequired = options.ads == AdMode::All] {
    Install<Analytics, LocalAnalytics>();
    Install<RemoteConfig, LocalRemoteConfig>();
    Install<CloudMessaging, LocalCloudMessaging>();
    Install<CrashReports, LocalCrashReports>();
    Install<Attribution, LocalAttribution>();
    Install<Notifications, LocalNotifications>();
    Install<Permissions, LocalPermissions>();
    Install<Review, LocalReview>();
    Install<Consent, LocalConsent>(consentRequired);
  });
}

}  // namespace platform::local
