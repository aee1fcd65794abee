/*
 * Runs CurlHttp against a loopback server while the test steps the app's host. Requests return a
 * shared reply at once, and its isDone flag tells when the other fields can be checked. The tests
 * cover the size limit, redirects, failures and the time limit.
 */
#include <gmock/gmock.h>

#include "platform/local/curl_http.h"
#include "tests/support/loopback_server.h"
#include "tests/support/test_app.h"

namespace {

using platform::HttpLimits;
using platform::HttpReply;
using test::LoopbackServer;

class HttpTest : public test::AppTest {
 protected:
  void SetUp() override { Launch(); }

  // The reply must still be pending when the call returns, so a request that blocks until it
  // finishes fails here.
  HttpReply Get(const std::string& url, const HttpLimits& limits = {}) {
    const auto reply = http.Get(url, limits);
    EXPECT_FALSE(reply->isDone);
    EXPECT_TRUE(test::StepUntil(*host, [&] { return reply->isDone; }));
    return *reply;
  }
  void Redirect(const std::string& from, const std::string& to) {
    server.On(from, [to](httplib::Response& response) { response.set_redirect(to); });
  }

  // Declared before the client, so it is destroyed after it.
  LoopbackServer server;
  platform::local::CurlHttp http;
};

TEST_F(HttpTest, BringsBytesUpToTheLimitThroughRedirects) {
  // The explicit length keeps the zero byte, which would otherwise end the string. At three bytes,
  // the body just fits the first limit and exceeds the second by one.
  const std::string bytes("a\0\xFF", 3);
  server.Serve("/bytes", bytes);
  Redirect("/moved", "/bytes");

  const HttpReply reply = Get(server.Url("/moved"), {.bytes = 3});
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.body, bytes);
  EXPECT_THAT(Get(server.Url("/bytes"), {.bytes = 2}).error, testing::HasSubstr("larger"));
}

TEST_F(HttpTest, BadRepliesAndAddressesGiveAnErrorAndNoBody) {
  // Must fail both when asked for directly and when a redirect leads to it.
  const std::string file = "file://" + test::SourceFolder() + "/CMakeLists.txt";
  server.On("/cut", LoopbackServer::CutOff);
  server.On("/endless", LoopbackServer::Endless);
  server.Serve("/fine", "fine");
  Redirect("/loop", "/loop");
  Redirect("/file", file);

  for (const std::string& url : {server.Url("/missing?id=secret"), server.Url("/cut"), server.Url("/endless"),
                                 server.Url("/loop"), server.Url("/file"), file, server.Host() + "/fine"}) {
    const HttpReply reply = Get(url);
    EXPECT_NE(reply.error, "") << url;
    // An error must not repeat the query of the address.
    EXPECT_THAT(reply.error, testing::Not(testing::HasSubstr("secret")));
    EXPECT_EQ(reply.body, "") << url;
  }
}

TEST_F(HttpTest, FramesGoOnWhileAServerIsSilentUntilTheTimeLimit) {
  server.Serve("/", "late");
  server.Hold();
  const auto patient = http.Get(server.Url("/"), {});

  const HttpReply hasty = Get(server.Url("/"), {.seconds = 0.05});
  EXPECT_EQ(hasty.status, 0);
  EXPECT_NE(hasty.error, "");
  // One request running out of time must leave the other waiting.
  EXPECT_FALSE(patient->isDone);

  server.Release();
  ASSERT_TRUE(test::StepUntil(*host, [&] { return patient->isDone; }));
  EXPECT_EQ(patient->body, "late");
}

}  // namespace
