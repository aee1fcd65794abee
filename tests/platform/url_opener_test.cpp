/*
 * Checks which addresses OpenUrl hands to the installed LocalUrlOpener, and that a launcher
 * program receives them unchanged; a launcher that does not exist makes OpenUrl return false.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/clients.h"
#include "platform/local/local_url_opener.h"
#include "tests/support/test_app.h"

namespace platform::local {
namespace {

using UrlOpenerTest = test::AppTest;

TEST_F(UrlOpenerTest, OpensOnlyWebAndStoreAddresses) {
  Launch();
  const auto& opener = Install<UrlOpener, LocalUrlOpener>();
  const std::vector<std::string> allowed{"http://a.test", "HTTPS://a.test/?q=a b", "market://search?q=pub"};
  for (const std::string& url : allowed) EXPECT_TRUE(OpenUrl(url)) << url;
  for (const char* url : {"", "http://", "file:///etc/passwd", "--help", " http://a.test", "javascript:http://a",
                          "http://a.test\nfile:///"}) {
    EXPECT_FALSE(OpenUrl(url)) << url;
  }
  EXPECT_EQ(opener.Opened(), allowed);
}

TEST_F(UrlOpenerTest, TheLauncherGetsTheAddressUntouchedAsOneArgument) {
  Launch();
  // Writes a bar after each argument, so an address split in two would show two bars.
  data.Write("launcher", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\"\n");
  chmod(data.Path("launcher").c_str(), 0700);
  Install<UrlOpener, LocalUrlOpener>(data.Path("launcher"));
  const std::string url = "http://a.test/$(echo x); 'y' &z";
  ASSERT_TRUE(OpenUrl(url));
  // The launcher is a child process; its output is complete only once it has ended.
  wait(nullptr);
  EXPECT_EQ(data.Read("launcher.out"), url + "|");

  Install<UrlOpener, LocalUrlOpener>(data.Path("missing"));
  EXPECT_FALSE(OpenUrl(url));
}

}  // namespace
}  // namespace platform::local
