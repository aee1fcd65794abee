// The web client over libcurl's multi interface, moved on once a frame while a request is open.
#pragma once

#include "platform/http.h"

namespace platform::local {

class CurlHttp : public Http {
 public:
  std::shared_ptr<const HttpReply> Get(const std::string& url, const HttpLimits& limits) override;

 private:
  class Session;
  std::shared_ptr<Session> session;  ///< Made by the first request: most runs have none.
};

}  // namespace platform::local
