// The fixture for small scenes made of the kit's, the dishes' and the menu's components.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "game/dish/register.h"
#include "game/kit/register.h"
#include "game/menu/register.h"
#include "tests/support/test_app.h"

namespace test {

/// Writes down what listeners tell it: `OnComplete: [Notes.Add(done)]`.
class Notebook : public Component {
 public:
  static void Describe(Schema<Notebook>& schema) { schema.Methods(MEMBER(Add), MEMBER(Number), MEMBER(Ping)); }

  void Add(std::string note) { notes += (notes.empty() ? "" : " ") + note; }
  void Number(float number) { Add(fmt::format("{:.2f}", number)); }
  void Ping() { Add("ping"); }

  std::string notes;
};

MATCHER_P2(IsAt, x, y, "") { return engine::Distance2D(arg, Vec2(x, y)) < 0.01F; }

class KitTest : public AppTest {
 protected:
  KitTest() {
    RegisterKit(registry);
    RegisterDish(registry);
    RegisterMenu(registry);
    registry.Add<Notebook>();
  }

  /// Opens the scene with two more objects: "Notes", and the topping template "Prefab".
  void Open(const std::string& yaml, const std::string& name = "Fixture") {
    AppTest::Open(yaml + R"(
- {name: Notes, Notebook: {}}
- {name: Prefab, prototype: true, size: 10, Image: {}, Topping: {_cookedImage: Cooked}, children: [{name: Cooked, Image: {}}]}
)",
                  name);
  }

  /// What was written down since the last call.
  static std::string Notes() { return std::exchange(Find<Notebook>("Notes")->notes, {}); }

  /// Calls by name, as a listener would.
  static void Call(std::string_view object, std::string_view method, const engine::Argument& argument = {}) {
    Find(object)->Send(method, argument);
  }

  static SpriteRef Food(const std::string& name) { return Content::FindSprite("pantry/" + name); }
  static SpriteRef SpriteOf(std::string_view name) { return Find<engine::Image>(name)->sprite; }
  static Color ColourOf(std::string_view name) { return Find<engine::Image>(name)->color; }
  static float AlphaOf(std::string_view name) { return ColourOf(name).a; }
  static Vec2 StagePosition(const ObjectRef& object) { return host::HeadlessHost::StagePosition(object); }

  /// Names the children "#0", "#1", ..., so that paths can tell clones apart.
  static void NumberChildren(std::string_view parent) {
    for (const ObjectRef& child : Find(parent)->Children()) child->name = fmt::format("#{}", child->SiblingIndex());
  }

  /// For each child, 1 when it is active and 0 when not.
  static std::string ActiveChildren(std::string_view parent) {
    std::string states;
    for (const ObjectRef& child : Find(parent)->Children()) states += child->IsActive() ? '1' : '0';
    return states;
  }
};

}  // namespace test
