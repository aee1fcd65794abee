/*
 * Runs one full-screen request at a time, from the loading overlay and the timeout to the caller's
 * result. Start shares the request with the callbacks that it hands to the runtime; TakeCurrent
 * empties it, so later answers through those callbacks find nothing to call. Abort, Abandon and
 * OnTimeout silence the request first and only then turn to the runtime.
 */
#include "sdk/ads/full_screen_requests.h"

#include "sdk/ads/hybrid_ad_runtime.h"
#include "sdk/core/safe_callbacks.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {

FullScreenRequests::FullScreenRequests(Component& host, HybridAdRuntime& runtime)
    : host(host), runtime(runtime), loadingOverlay(AdLoadingOverlay::Create(host.Owner())) {}

void FullScreenRequests::Start(Request request, bool showOverlay, double timeoutSeconds) {
  const auto started = current = std::make_shared<Request>(request);
  showOverlay ? loadingOverlay->Show() : loadingOverlay->Hide();
  // Armed before ShowFull, which may answer at once; the answer then finds the timer running and
  // cancels it.
  fullRequestTimeout.Start(host, timeoutSeconds, [this] { OnTimeout(); });

  const auto complete = [this, started](AdShowResult result) {
    // A listener of the close may have begun the next request already; this one still gets its result.
    const Request ended = started == current ? TakeCurrent() : std::exchange(*started, {});
    Core::SafeCallbacks::Invoke(ended.complete, result);
  };
  // Reads the reward when it fires, so one that comes after the result or a timeout is dropped.
  const auto reward = [started] { Core::SafeCallbacks::Invoke(started->reward); };
  runtime.ShowFull(request.key, request.position, {complete, reward});
}

void FullScreenRequests::StopWaiting() {
  fullRequestTimeout.Cancel();
  if (loadingOverlay) loadingOverlay->Hide();
}

void FullScreenRequests::Abort(const std::string& key) {
  Silence(key);
  runtime.CancelPendingFull(key);
}

void FullScreenRequests::Abandon(const std::string& key) {
  Silence(key);
  // With its timeout gone, a show that never reports back would keep the screen busy for good.
  runtime.IsFullShowing() ? runtime.CancelPendingFull(key) : runtime.AbandonPendingFull(key);
}

// Call it only while there is a current request.
FullScreenRequests::Request FullScreenRequests::TakeCurrent() {
  StopWaiting();
  return std::exchange(*std::exchange(current, {}), {});
}

void FullScreenRequests::Silence(const std::string& key) {
  if (current && Core::EqualsIgnoringCase(current->key, key)) TakeCurrent();
}

void FullScreenRequests::OnTimeout() {
  const Request request = TakeCurrent();
  runtime.CancelPendingFull(request.key);
  Core::SafeCallbacks::Invoke(request.complete, AdShowResult::Timeout);
}

}  // namespace ZelvoSDK::Ads
