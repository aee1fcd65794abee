/*
 * Puts review and permission requests through Faults, so an answer comes on a later frame. Reviews
 * leave a line in a file, and grants are kept in the preferences.
 */
#include "platform/local/local_prompts.h"

#include "engine/storage/prefs.h"
#include "platform/local/faults.h"

namespace platform::local {
namespace {

// LocalNotifications builds its keys with the same prefix, so a permission granted through either
// client counts in both.
std::string GrantKey(const std::string& permission) { return "Local.Permission." + permission; }

}  // namespace

void LocalReview::RequestFlow(std::function<void(const Failure&, const ReviewInfo&)> answer) {
  Faults::Answer("review.request",
                 [answer = std::move(answer)](const Failure& failure) { answer(failure, {failure ? "" : "local"}); });
  // Reached unless the fault throws: a request that will fail or stay silent is recorded too.
  file.Append("request");
}

void LocalReview::LaunchFlow(const ReviewInfo& info, Completion done) {
  Faults::Answer("review.launch", std::move(done));
  file.Append("launch", {{"token", info.token}});
}

bool LocalPermissions::IsGranted(const std::string& permission) const {
  return engine::Prefs::Has(GrantKey(permission));
}

void LocalPermissions::Request(const std::string& permission, std::function<void(PermissionAnswer)> answer) {
  Faults::Answer("permissions.request", [permission, answer = std::move(answer)](const Failure& failure) {
    // The grant is stored first, so IsGranted is already true inside `answer`.
    if (!failure) engine::Prefs::SetInt(GrantKey(permission), 1);
    answer(failure ? PermissionAnswer::Denied : PermissionAnswer::Granted);
  });
}

}  // namespace platform::local
