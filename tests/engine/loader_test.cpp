// The scene format: references, templates, and what broken content reports.

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "tests/support/test_app.h"

namespace {

// Takes fields of several sorts that a scene line can fill in: objects, numbers, a scene, a sound,
// a picture and an event. Its methods are what the events in these tests call, so `count` and
// `bowl` show afterwards which listeners ran and on whom.
class Recipe : public Component {
 public:
  static void Describe(Schema<Recipe>& schema) {
    // `times` must be as long as `items`: two items with one time are refused, and the four ones
    // given to Jam match its four children, Lid, Label, Bow and Spoon.
    schema.Required(MEMBER(bowl))
        .Optional(MEMBER(items), MEMBER(next), MEMBER(picture), MEMBER(sound), MEMBER(Done))
        .ParallelTo(MEMBER(items), MEMBER(times))
        .Methods(MEMBER(Count), MEMBER(Take));
  }
  void Count(int amount) { count += amount; }
  void Take(const ObjectRef& object) { bowl = object; }

  ObjectRef bowl;
  List<ObjectRef> items;
  List<float> times;
  SceneName next;
  engine::SoundName sound;
  Ref<engine::Image> picture;
  SceneEvent Done;
  int count = 0;
};

class LoaderTest : public test::AppTest {
 protected:
  LoaderTest() {
    registry.Add<Recipe>();
    // `amount` is declared with `~` and has no default, so a use without it is an error; `then`
    // and `extras` may be left out. `$name` becomes the name given at the use, so Honey and Jam
    // each count on themselves, and the list put in for `$extras` joins the children beside Lid.
    options.contentOverrides["Templates/test/Jar.yaml"] = R"(
params: {amount: ~, then: none, extras: none}
object:
  at: [1, 2]
  Recipe: {bowl: Lid, Done: [$name.Count($amount), $then]}
  children: [{name: Lid}, $extras])";
    options.contentOverrides["Templates/test/Endless.yaml"] = "object: {children: [{use: Endless}]}";
    // Six templates, each of twelve of the next: some three million objects.
    for (int level = 1; level <= 7; ++level) {
      std::string children;
      // Doubled braces print as single ones, so level 1 holds `{use: Dozen2}` twelve times. Level
      // 7 ends the chain and drops this text, since there is no Dozen8.
      for (int copy = 0; copy < 12; ++copy) children += fmt::format("{}{{use: Dozen{}}}", copy ? ", " : "", level + 1);
      options.contentOverrides[fmt::format("Templates/test/Dozen{}.yaml", level)] =
          fmt::format("object: {{children: [{}]}}", level == 7 ? "" : children);
    }
  }
};

TEST_F(LoaderTest, TemplatesAreFilledInAndKeepTheirReferencesApart) {
  Open(R"(
- {use: Jar, name: Honey, with: {amount: 2, then: [Jam.Count(10), Jam.Take(self)]}, at: [7, 8]}
- use: Jar
  name: Jam
  with: {amount: 1, extras: [{name: Label}, {name: Bow}]}
  change: {Lid: {rotate: 30}}
  children: [{name: Spoon, sprite: kitchen/whisk}]
  Recipe: {items: Jam/*, times: [1, 1, 1, 1]})");
  const Ref<Recipe> honey = Find<Recipe>("Honey"), jam = Find<Recipe>("Jam");
  EXPECT_EQ(honey->bowl, Find("Honey/Lid"));
  EXPECT_EQ(jam->bowl->LocalRotation().z, 30);
  EXPECT_EQ(jam->items, Find("Jam")->Children());
  EXPECT_EQ(Find("Honey")->AnchoredPosition(), Vec2(7, 8));
  // Spoon gives no size, so it takes that of its sprite.
  EXPECT_EQ(Find("Spoon")->Size(), Content::FindSprite("kitchen/whisk")->size);

  // Runs Honey.Count(2) from the template, then the two calls passed in as `then`. The `self` in
  // them is the object whose line they were written on, Honey, not the Jam they are called on.
  honey->Done.Invoke();
  EXPECT_EQ(honey->count, 2);
  EXPECT_EQ(jam->count, 10);
  EXPECT_EQ(jam->bowl, Find("Honey"));
}

TEST_F(LoaderTest, BrokenScenesSayWhereAndWhyAndLeaveTheCurrentOneRunning) {
  // Each line stands second in its file, after the object First, which is the near match for
  // 'Frist'. An empty cause accepts whatever reason follows the place.
  const std::pair<std::string, std::string> cases[] = {
      {"{name: A, Recipi: {}}", "unknown component 'Recipi'; did you mean 'Recipe'?"},
      {"{name: A, Recipe: {bowl: A, tims: []}}", "unknown Recipe field 'tims'; did you mean 'times'?"},
      {"{name: A, Recipe: {}}", "Recipe needs 'bowl'"},
      {"{name: A, Recipe: {bowl: Frist}}", "unknown object 'Frist'; did you mean 'First'?"},
      {"{name: First, Recipe: {bowl: self}, children: [{name: B}, {name: B}], Button: {OnClick: B.Hide}}",
       "'B' could mean"},
      {"{name: A, Recipe: {bowl: A, items: [A, A], times: [1]}}", "Recipe needs 2 in 'times'"},
      {"{name: A, Recipe: {bowl: A, picture: First}}", "'First' has no Image"},
      {"{name: A, Recipe: {bowl: A, Done: A.Cont(1)}}", "unknown method of 'A': 'Cont'; did you mean 'Count'?"},
      {"{name: A, Recipe: {bowl: A, Done: A.Count}}", "'Count' needs an argument"},
      {"{name: A, Recipe: {bowl: A, Done: A.Count(x)}}", "expected a whole number, not 'x'"},
      {"{name: A, Recipe: {bowl: A, next: Fixtur}}", "unknown scene 'Fixtur'; did you mean 'Fixture'?"},
      {"{name: A, Recipe: {bowl: A, sound: chopp}}", "unknown sound 'chopp'; did you mean 'chop'?"},
      {"{sprite: kitchen/wisk}", "unknown sprite 'kitchen/wisk'; did you mean 'kitchen/whisk'?"},
      {"{att: [1, 2]}", "unknown key 'att'; did you mean 'at'?"},
      {"{at: [1, .nan]}", "expected a number"},
      {"{name: A, name: B}", "the key 'name' is repeated"},
      {"{use: Jarr}", "unknown template 'Jarr'; did you mean 'Jar'?"},
      {"{use: Jar}", "the template 'Jar' needs 'amount'"},
      {"{use: Jar, with: {amont: 1}}", "unknown parameter 'amont'; did you mean 'amount'?"},
      {"{name: &a A, at: *a}", "aliases are not supported; use a template"},
      {"{name: [}", ""},
      {"{name: A, at: " + std::string(100'000, '[') + std::string(100'000, ']') + "}", "nested too deeply"},
      {"{use: Dozen1}", "this expands to more than 100000 objects"},
  };
  Open("[{name: Running}]");
  for (const auto& [line, cause] : cases) {
    SCOPED_TRACE(line);
    // The old messages go first, so that a size of one means a single report for this line alone.
    log.clear();
    Open("- name: First\n- " + line, "Broken");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0].message, testing::StartsWith("Scenes/Broken.yaml:2: " + cause));
    EXPECT_TRUE(Object::Find("Running"));
  }
  log.clear();
  EXPECT_FALSE(Content::Instantiate("Endless"));
  ExpectLog("Templates/test/Endless.yaml:1: the template 'Endless' uses itself");
}

}  // namespace
