/*
 * Compares parsed text with values built in code, and requires that a dump parses back to the same
 * value. Texts in the second table must throw JsonError with a given phrase and also fail through
 * TryParse. Both tables use Nested to probe either side of the depth limit.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace platform {
namespace {

std::string Nested(int depth, const std::string& inside) {
  return std::string(depth, '[') + inside + std::string(depth, ']');
}

// Wraps from the inside out: NestedValue(2, 1) is the value that Nested(2, "1") spells, [[1]].
Json NestedValue(int depth, Json inside) {
  for (int level = 0; level < depth; ++level) inside = Json::Array{std::move(inside)};
  return inside;
}

TEST(JsonTest, ParsesEveryKindOfValueInOrder) {
  const struct {
    std::string text;
    Json expected;
  } cases[] = {
      {R"({"b":1,"a":[true,false,null,-2,1.5,"x\u00e9\n"],"c":{}})",
       Json::Object{{"b", 1}, {"a", Json::Array{true, false, Json(), -2, 1.5, "x\xC3\xA9\n"}}, {"c", Json::Object{}}}},
      // A later member of the same name replaces the earlier one where it stood.
      {R"({"a":1,"b":2,"a":{"c":[3]}})", Json::Object{{"a", Json::Object{{"c", Json::Array{3}}}}, {"b", 2}}},
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      {"18446744073709551615", 18446744073709551615.0},
      {"2.0", 2.0},
      {" [ [ ] , { } ] ", Json::Array{Json::Array{}, Json::Object{}}},
      {Nested(64, "1"), NestedValue(64, 1)},
      {Nested(65, ""), NestedValue(64, Json::Array{})},
  };
  for (const auto& [text, expected] : cases) {
    const Json parsed = Json::Parse(text);
    EXPECT_EQ(parsed, expected) << text;
    EXPECT_EQ(Json::Parse(parsed.Dump()), expected) << text;
  }
  // A number written with a fraction is not an integer, even when its value is whole.
  EXPECT_FALSE(Json::Parse("2.0").IsInteger());
}

TEST(JsonTest, RefusesWhatIsNotJsonOrTooDeep) {
  // A value may stand inside at most 64 arrays. So 65 empty brackets parse, since the innermost
  // array has 64 around it, but 65 around a 1 do not.
  const struct {
    std::string text, error;
  } cases[] = {
      {"", "parse error"},
      {"{", "parse error"},
      {"[1,]", "parse error"},
      {"1 2", "parse error"},
      {R"({"a" 1})", "parse error"},
      {"\"\xFF\"", "parse error"},
      {Nested(65, "1"), "nested too deeply"},
      {Nested(66, ""), "nested too deeply"},
      {std::string(1'000'000, '['), "nested too deeply"},
  };
  for (const auto& [text, error] : cases) {
    try {
      Json::Parse(text);
      // Cut to 80 characters because one case is a million brackets long.
      ADD_FAILURE() << text.substr(0, 80) << " was taken";
    } catch (const JsonError& thrown) {
      EXPECT_NE(std::string(thrown.what()).find(error), std::string::npos) << thrown.what();
    }
    EXPECT_FALSE(Json::TryParse(text));
  }
}

}  // namespace
}  // namespace platform
