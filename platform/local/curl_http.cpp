/*
 * Fetches web addresses with libcurl's multi interface, moved along once a frame. Get returns a
 * reply that is filled in later: Session starts a Transfer, Advance drives all of them together,
 * and Finish writes the result and marks the reply done. Frames are scheduled only while transfers
 * remain.
 */
#include "platform/local/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/time.h"
#include "platform/url_opener.h"

namespace platform::local {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kMaxConnections = 8;

/// One request, from its start until its reply is filled in.
class Transfer {
 public:
  Transfer(CURLM* multi, const std::string& url, const HttpLimits& limits) : multi(multi), maxBytes(limits.bytes) {
    if (!handle) throw std::runtime_error("The web client could not start a request");
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");  // Holds for redirects too.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // At least 1, because libcurl takes 0 as no time limit; 0.0004 seconds would round down to
    // that.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without it, giving up on a request waits for its name look-up, in the middle of a frame.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi, handle);
  }
  // libcurl holds the address of this object for Receive, so it must not move; the session keeps
  // it behind a unique_ptr.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // An easy handle has to leave the multi handle before it is cleaned up. For an unfinished
    // request this also ends it.
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    reply->status = static_cast<int>(status);
    // Receive brings this about by turning bytes down, hence the message about size. A body is
    // handed over only with a 2xx status: 204 passes, 404 becomes an error.
    if (result == CURLE_WRITE_ERROR) {
      reply->error = fmt::format("The reply is larger than {} bytes", maxBytes);
    } else if (result != CURLE_OK) {
      reply->error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      reply->error = fmt::format("HTTP status {}", status);
    } else {
      reply->body = std::move(received);
    }
    reply->isDone = true;
  }

  CURL* const handle = curl_easy_init();
  const std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();

 private:
  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    // `received` never exceeds the limit, so the subtraction cannot wrap, as a sum might. With a
    // limit of 100 and 90 received, 10 more fit; 11 return 0, which makes libcurl stop the
    // transfer.
    if (count > self.maxBytes - self.received.size()) return 0;
    self.received.append(bytes, count);
    return count;
  }

  CURLM* const multi;
  const size_t maxBytes;
  std::string received;
};

std::shared_ptr<const HttpReply> Refuse() {
  auto reply = std::make_shared<HttpReply>();
  // Put off by a frame, so a refused address looks to the caller like any other request that has
  // yet to finish.
  engine::Time::Post(0, [reply] {
    reply->error = "Not an http or https address";
    reply->isDone = true;
  });
  return reply;
}

}  // namespace

class CurlHttp::Session : public std::enable_shared_from_this<Session> {
 public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
  }
  ~Session() {
    // Each transfer removes itself from `multi`, so they have to go before it does.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  std::shared_ptr<const HttpReply> Start(const std::string& url, const HttpLimits& limits) {
    auto transfer = std::make_unique<Transfer>(multi, url, limits);
    std::shared_ptr<const HttpReply> reply = transfer->reply;
    // Checked before the new transfer is added: if there are others, the next Advance is already
    // posted, and a second one would run alongside it from then on.
    if (transfers.empty()) AdvanceNextFrame();
    transfers.emplace(transfer->handle, std::move(transfer));
    return reply;
  }

 private:
  void AdvanceNextFrame() {
    engine::Time::Post(0, [weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->Advance();
    });
  }

  void Advance() {
    int left = 0;
    curl_multi_perform(multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
      // The extracted transfer is destroyed at the end of this statement, and the message is no
      // longer valid once its handle is removed, so the result is read within it.
      if (message->msg == CURLMSG_DONE) transfers.extract(message->easy_handle).mapped()->Finish(message->data.result);
    }
    if (!transfers.empty()) AdvanceNextFrame();
  }

  CURLM* multi;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

std::shared_ptr<const HttpReply> CurlHttp::Get(const std::string& url, const HttpLimits& limits) {
  if (!IsWebUrl(url)) return Refuse();
  if (!session) session = std::make_shared<Session>();
  return session->Start(url, limits);
}

}  // namespace platform::local
