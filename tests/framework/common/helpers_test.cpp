#include <climits>
#include <list>
#include <set>

#include "framework/common/extentions.h"
#include "tests/support/test_app.h"

namespace Kestrova::Common {
namespace {

using namespace Extentions;
using Api::EqualityOperator;
using Api::MathematicalOperator;

TEST(Operators, WholeNumbersWrapAndNeverTrap) {
  using enum MathematicalOperator;
  const struct {
    MathematicalOperator type;
    int a, b, result;
  } cases[] = {{Divide, 7, 0, 0},
               {Divide, -7, 2, -3},
               {Divide, INT_MIN, -1, INT_MIN},
               {Add, INT_MAX, 1, INT_MIN},
               {Multiply, -3, 4, -12},
               {Subtract, INT_MIN, 1, INT_MAX},
               {MathematicalOperator{7}, 2, 3, 5}};
  for (const auto& c : cases) EXPECT_EQ(Impl::Mathematical<int>().Calculate(c.type, c.a, c.b), c.result) << c.a;

  EXPECT_EQ(Impl::Mathematical<uint8_t>().Add(200, 100), 44);
  EXPECT_EQ(Impl::Mathematical<uint8_t>().Subtract(0, 1), 255);
  EXPECT_TRUE(std::isinf(Impl::Mathematical<double>().Divide(1, 0)));
  EXPECT_FALSE(Impl::Bitwise<bool>().Not(true));
  EXPECT_EQ(Impl::Bitwise<int8_t>().Not(0), -1);
}

TEST(Conditions, FollowTheirBuilderAfterTheyAreBuilt) {
  Impl::ConditionBuilder builder;
  const auto condition = builder.Build();
  // For each operator, and one beyond them: whether it holds for 1, 2 and 3 against 2.
  const char* const outcomes[] = {"-y-", "y-y", "--y", "y--", "-yy", "yy-", "-y-"};
  for (int type = 0; type < std::ssize(outcomes); ++type) {
    std::string outcome;
    for (int value : {1, 2, 3}) {
      builder.WithEquality(EqualityOperator{type}, value, 2);
      Impl::ConditionResult().Result(
          *condition, [&] { outcome += 'y'; }, [&] { outcome += '-'; });
    }
    EXPECT_EQ(outcome, outcomes[type]) << type;
  }
}

TEST(Extentions, CallOnlyWhatIsThere) {
  Raise(std::function<void(int)>{}, 1);
  std::string heard;
  const EventHandler<std::string> handler = [&](const std::any& sender, const std::string& args) {
    heard += (sender.has_value() ? "sent " : "anonymous ") + args;
  };
  Raise(handler, "a");
  Raise(handler, 1, "b");
  EXPECT_EQ(heard, "anonymous asent b");

  std::string text;
  const auto add = [](char c) { return [c](std::string& built) { built += c; }; };
  When(When(When(text, true, add('a'), add('x')), false, add('x')), false, add('x'), add('b'));
  EXPECT_EQ(text, "ab");
  EXPECT_THROW(When(text, true, {}), std::invalid_argument);
}

enum class Spice { All = -1, C = 4, None = 0, A = 1, B = 2 };
ENUM_NAMES(Spice, All, C, None, A, B)
enum class Small : uint8_t { One = 1 };

TEST(Extentions, TreatEnumerationsAsFlagSets) {
  using enum Spice;
  EXPECT_EQ(GetAllItems<Spice>(), (std::vector{None, A, B, C, All}));
  EXPECT_EQ(GetAllSelectedItems(Add(A, C)), (std::vector{None, A, C}));
  EXPECT_EQ(Remove(Add(A, C), C), A);
  EXPECT_TRUE(Has(Add(A, C), A));
  EXPECT_FALSE(Is(Add(A, C), A));
  EXPECT_FALSE(Has(Small::One, Small::One));
  EXPECT_TRUE(Contains(Small::One, Small::One));
  EXPECT_THROW(Add(Small::One, Small::One), std::invalid_argument);
}

using RandomElementTest = test::AppTest;

TEST_F(RandomElementTest, ReachesEveryElementAndFailsOnNone) {
  Launch();
  std::set<int> drawn;
  for (int i = 0; i < 50; ++i) drawn.insert(GetRandomElement(std::list{1, 2, 3}));
  EXPECT_EQ(drawn, (std::set{1, 2, 3}));

  std::vector<int> list{5};
  EXPECT_EQ(PopRandomElement(list), 5);
  EXPECT_THROW(PopRandomElement(list), std::out_of_range);
}

}  // namespace
}  // namespace Kestrova::Common
