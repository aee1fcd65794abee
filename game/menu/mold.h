// A mould of bonbons, and the decorations on them.
#pragma once

#include "game/dish/adders.h"

/// Shows a choice of top or swirl, and records it in the store.
class BonbonsDecorationsHelper : public Component {
 public:
  static void Describe(Schema<BonbonsDecorationsHelper>& schema);

  /// 1 dark, 2 white.
  void SetChocolateTop(int id);
  /// 1 banana, 2 chocolate, 3 strawberry.
  void SetChocolateSwirl(int id);

 private:
  Ref<::AddToBonbons> AddToBonbons;
  SpriteRef DarkTop, WhiteTop, BananaSwirl, ChocolateSwirl, StrawberrySwirl;
  List<Ref<engine::Image>> ChocolateTop, Swirl;
};

class Mold : public Component {
 public:
  static void Describe(Schema<Mold>& schema);

  void Enable() { Owner()->SetActive(true); }
  void Disable() { Owner()->SetActive(false); }
  /// Shows that kind of chocolate; it is not recorded.
  void Change(ChocolateType type);
  void SetTop(int id);
  void SetSwirl(int id);

 private:
  SpriteRef Dark, Milk, White;
  List<Ref<engine::Image>> Chocolates;
  Ref<BonbonsDecorationsHelper> Helper;
};
