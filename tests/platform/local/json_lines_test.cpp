/*
 * Drives JsonLines through a launched test app: records are appended one JSON object to a line,
 * read back through Read, and compared with what the size bound, awkward values and an unwritable
 * path allow.
 */
#include "platform/local/json_lines.h"

#include <cmath>

#include "tests/support/test_app.h"

namespace {

using platform::Json;
using platform::local::JsonLines;
using JsonLinesTest = test::AppTest;

TEST_F(JsonLinesTest, KeepsTheNewestRecordsWithinItsBound) {
  Launch();
  JsonLines file("log.jsonl", 500);
  for (int n = 0; n < 100; ++n) ASSERT_TRUE(file.Append("count", {{"n", n}}));
  EXPECT_LE(data.Read("log.jsonl").size() + data.Read("log.jsonl.1").size(), 1000U);

  const std::vector<Json> records = file.Read();
  ASSERT_GE(records.size(), 10U);
  // The survivors are the last ones, in order and without gaps: with 12 records left, they run
  // from 88 to 99.
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i]["n"].Integer(), 100 - records.size() + i);
}

TEST_F(JsonLinesTest, AwkwardValuesStillGiveOneReadableLine) {
  Launch();
  JsonLines file("log.jsonl");
  file.Append("odd", {{"text", "two\nlines \xFF"}, {"number", NAN}});
  ASSERT_EQ(file.Read().size(), 1U);
  EXPECT_EQ(file.Read()[0]["text"].Text(), "two\nlines \uFFFD");
  EXPECT_TRUE(file.Read()[0]["number"].IsNull());
}

TEST_F(JsonLinesTest, AFileThatCannotBeWrittenWarnsOnce) {
  Launch();
  // A plain file stands where the path needs a directory, so no log can be created.
  data.Write("file", "");
  JsonLines file("file/log.jsonl");
  EXPECT_FALSE(file.Append("first"));
  EXPECT_FALSE(file.Append("second"));
  EXPECT_EQ(Logged("Cannot write"), 1);
}

}  // namespace
