/*
 * One component that outlives scene changes listens for loaded scenes. A scene under "Scenes/"
 * other than the home and selection ones stores a played flag; the selection scene starts the
 * request routine if that flag is set and nothing rules a request out. The routine waits for a
 * free screen, asks the platform for review information and launches the prompt with it. A launch
 * without failure stores the completed flag.
 */
#include "game/shell/review.h"

#include "engine/scene/lifetime.h"
#include "engine/storage/prefs.h"
#include "game/shell/scene_names.h"
#include "platform/clients.h"
#include "platform/review.h"
#include "sdk/ads/ad_manager.h"

namespace Prefs = engine::Prefs;
using platform::Failure;
using platform::ReviewInfo;

namespace {

struct Requester : RunState<Requester> {
  Ref<SimmoraReview> instance;
};

/// Shared with the client, whose answer may outlive the routine.
struct Answer {
  bool arrived = false;
  Failure failure;
  ReviewInfo info;
};

// An app without focus counts as taken too, so the routine waits until the player is back.
bool IsScreenTaken() {
  const auto ads = ZelvoSDK::Ads::AdManager::Instance();
  return (ads && (ads->IsFullScreenAdBusy() || ads->IsPrivacyFlowActive())) || !engine::Lifetime::IsFocused();
}

bool IsOnMenu() { return Scenes::Active().name == kSelectionScene; }

void Remember(std::string_view key) {
  Prefs::SetInt(key, 1);
  Prefs::Save();
}

}  // namespace

void SimmoraReview::ResetState() { Requester::Get().instance = {}; }

void SimmoraReview::Bootstrap() {
  Ref<SimmoraReview>& instance = Requester::Get().instance;
  if (instance) return;
  const ObjectRef object = Object::Create("Simmora In-App Review");
  object->KeepAcrossScenes();
  instance = object->Add<SimmoraReview>();
  Scenes::Loaded().Listen(
      *instance, [instance](const engine::SceneInfo& scene, engine::LoadMode) { instance->SceneLoaded(scene); });
}

bool SimmoraReview::IsRunning() {
  const Ref<SimmoraReview>& instance = Requester::Get().instance;
  return instance && instance->running;
}

void SimmoraReview::MarkCompleted() { Remember(CompletedKey); }

void SimmoraReview::SceneLoaded(const engine::SceneInfo& scene) {
  if (scene.name == kSelectionScene) {
    if (Prefs::GetInt(PlayedKey) == 1) TryRequest();
  } else if (scene.path.starts_with("Scenes/") && scene.name != kHomeScene) {
    Remember(PlayedKey);
  }
}

void SimmoraReview::TryRequest() {
  // `attempted` lasts as long as this component, the completed flag from run to run.
  if (!running && !attempted && Prefs::GetInt(CompletedKey) != 1) running = StartRoutine(Request());
}

Routine SimmoraReview::Request() {
  co_await RealSeconds{1};
  while (IsScreenTaken()) co_await NextFrame{};
  // The waits above may span a scene change, so the menu is checked again after them.
  if (!IsOnMenu()) co_return;

  // Set only past the check: leaving the menu earlier costs nothing and the next visit tries
  // again, whereas a failed request is not repeated.
  attempted = true;
  platform::Review& client = platform::Client<platform::Review>();
  const auto request = std::make_shared<Answer>();
  client.RequestFlow([request](const Failure& failure, const ReviewInfo& info) { *request = {true, failure, info}; });
  while (!request->arrived) co_await NextFrame{};
  if (request->failure) co_return;

  while (IsScreenTaken()) co_await NextFrame{};
  if (!IsOnMenu()) co_return;

  const auto launch = std::make_shared<Answer>();
  client.LaunchFlow(request->info, [launch](const Failure& failure) { *launch = {true, failure, {}}; });
  while (!launch->arrived) co_await NextFrame{};
  if (!launch->failure) MarkCompleted();
}
