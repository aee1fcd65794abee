// The spaghetti's and the macaroni's real scenes: their dish's layers and toppings, and the way back to their card.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/kit/extension_methods.h"
#include "tests/game/shell/shell_fixture.h"

namespace test {

class PastaTest : public ShellTest {
 protected:
  /// Each waits for pours to end and trays to spring in.
  void Put(std::string_view name, Vec2 to) {
    Drag(name, to);
    Run(2);
  }
  void Choose(std::string_view name) {
    Tap(name);
    Run(2);
  }
  /// From the served dish to the menu, which is turned until `card` is in sight.
  bool BackToTheCard(std::string_view card) {
    if (!WaitUntilShown("Menu")) return false;
    Tap("Menu");
    if (!Reaches("Selection")) return false;
    return TurnToCard(card);
  }

  /// The name of a layer's sprite, or nothing while it is transparent.
  static std::string Layer(std::string_view name) {
    const auto image = Find<engine::Image>(name);
    return image->color.a > 0.9F && image->sprite ? image->sprite->name : "";
  }
  /// Each topping's sprite and its place on the dish, from back to front.
  static std::vector<std::string> Toppings() {
    std::vector<std::string> toppings;
    for (const ObjectRef& topping : Find("Toppings")->Children()) {
      const Vec3 place = topping->LocalPosition();
      toppings.push_back(fmt::format("{} {:.0f} {:.0f}", ExtensionMethods::GetSprite(topping)->name, place.x, place.y));
    }
    return toppings;
  }
};

}  // namespace test
