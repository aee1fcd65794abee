// A real web server on loopback, for tests of what the game fetches.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "host/headless_host.h"

namespace test {

class LoopbackServer {
 public:
  using Handler = std::function<void(httplib::Response&)>;
  /// No wait in a test, on either side, lasts longer.
  static constexpr std::chrono::seconds kPatience{20};

  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      HandlerFor(request.target)(response);
    });
    port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("Cannot listen on loopback");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    Release();
    server.stop();
    thread.join();
  }

  std::string Host() const { return "127.0.0.1:" + std::to_string(port); }
  std::string Url(const std::string& target) const { return "http://" + Host() + target; }

  /// Answers the targets that begin with `prefix`. The newest match counts, and without one the answer is 404.
  void On(std::string prefix, Handler handler) {
    const std::lock_guard lock(mutex);
    routes.emplace_back(std::move(prefix), std::move(handler));
  }
  void Serve(std::string prefix, std::string body) {
    On(std::move(prefix), [body = std::move(body)](httplib::Response& response) { response.body = body; });
  }

  /// Requests are recorded, but not answered until Release.
  void Hold() { SetHeld(true); }
  void Release() { SetHeld(false); }

  /// The targets that begin with `prefix`, as they were sent and in order of arrival.
  std::vector<std::string> Requests(std::string_view prefix) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> found;
    for (const std::string& target : requests) {
      if (target.starts_with(prefix)) found.push_back(target);
    }
    return found;
  }

  // Bad ways to answer.
  static void CutOff(httplib::Response& response) {
    response.set_content_provider(1000, "text/xml", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("<banner/>", 9);
      return false;
    });
  }
  static void Endless(httplib::Response& response) {
    response.set_chunked_content_provider("text/xml", [](size_t, httplib::DataSink& sink) {
      const std::string chunk(8192, ' ');
      return sink.write(chunk.data(), chunk.size());
    });
  }

 private:
  Handler HandlerFor(const std::string& target) {
    std::unique_lock lock(mutex);
    requests.push_back(target);
    released.wait_for(lock, kPatience, [this] { return !held; });
    for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
      if (target.starts_with(route->first)) return route->second;
    }
    return [](httplib::Response& response) { response.status = 404; };
  }

  void SetHeld(bool value) {
    const std::lock_guard lock(mutex);
    held = value;
    released.notify_all();
  }

  mutable std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  std::vector<std::pair<std::string, Handler>> routes;
  std::vector<std::string> requests;

  httplib::Server server;
  int port = 0;
  std::thread thread;
};

/// Steps frames until `done()` holds. The network runs on the machine's clock, so that is what bounds the wait.
inline bool StepUntil(host::HeadlessHost& host, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + LoopbackServer::kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    host.Step();
    std::this_thread::yield();
  }
  return true;
}

}  // namespace test
