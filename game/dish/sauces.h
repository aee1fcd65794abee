// Sauce, cheese and syrup layers: each fades in the sprite that the child picked, stores it, and can show it again.
#pragma once

#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "game/kit/objective.h"

/// Completes at the end of each fade-in.
class SauceLayer : public BaseObjective {
 public:
  static void Describe(Schema<SauceLayer>& schema);

  /// Stores the choice at once, and fades it in.
  void Selection(SpriteRef sprite);
  /// Shows the stored choice, when there is one.
  virtual void Load() { SetSprite(Choice()); }

 protected:
  explicit SauceLayer(List<std::string> shownInScenes) : shownInScenes(std::move(shownInScenes)) {}

  Ref<engine::Image> OwnImage() const { return Sibling<engine::Image>(); }
  bool IsShownInThisScene() const { return shownInScenes.Contains(Scenes::Active().name); }
  /// Does nothing without a sprite.
  void SetSprite(const SpriteRef& sprite);

  /// This layer's place in its dish store.
  virtual SpriteRef& Choice() const = 0;
  virtual void Store(const SpriteRef& sprite) { Choice() = sprite; }
  virtual void OnFadeStep() {}

  float _fadeInSpeed = 0;
  bool _resetNativeSize = true;

 private:
  Routine FadeIn();

  /// Where a loaded layer is made opaque. Elsewhere it keeps the alpha that its scene gave it.
  List<std::string> shownInScenes;
  float _alpha = 0;
};

/// The pizza's sauce or cheese. A loaded layer keeps the size that its scene gave it.
class Sauce : public SauceLayer {
 public:
  Sauce() : SauceLayer({"Pizza4", "Pizza5"}) {}
  static void Describe(Schema<Sauce>& schema);

  void Load() override;
  void SetCookedSprite(SpriteRef cooked) { Pizza::Get().cheeseCooked = cooked; }
  void Cook(float speed);

 private:
  SpriteRef& Choice() const override { return sauce ? Pizza::Get().sauce : Pizza::Get().cheese; }

  bool sauce = false;  ///< False for the cheese.
  Ref<engine::Image> _cookedImage;
  List<std::string> cookedInScenes{"Pizza5"};
};

/// A pasta's sauce or cheese.
class SpagSauseBase : public SauceLayer {
 public:
  SpagSauseBase() : SauceLayer({"Spaghetti7", "Macaroni7"}) {}
  static void Describe(Schema<SpagSauseBase>& schema);

  /// Hides `_cookedImage`, which is the layer's own image once a fade-in has run.
  void cleartop();

 protected:
  bool sauce = false;  ///< False for the cheese.

 private:
  void OnCreated() override;
  void OnFadeStep() override { _cookedImage = OwnImage(); }

  Ref<engine::Image> SauceImg;  ///< Starts transparent.
  Ref<engine::Image> _cookedImage;
};

class SpagSauce : public SpagSauseBase {
 public:
  void Load() override;

 private:
  SpriteRef& Choice() const override { return sauce ? Spaghetti::Get().sauce : Spaghetti::Get().cheese; }
};

class MacaroniSause : public SpagSauseBase {
 private:
  SpriteRef& Choice() const override { return sauce ? Macaroni::Get().Sauce : Macaroni::Get().Cheese; }
  void Store(const SpriteRef& sprite) override;
};

class PancakeSaus : public SauceLayer {
 public:
  PancakeSaus() : SauceLayer({"Pancakes4"}) {}
  static void Describe(Schema<PancakeSaus>& schema);

 private:
  SpriteRef& Choice() const override { return PancakesStorage::Get().Saus; }
};

class WafflesSaus : public SauceLayer {
 public:
  WafflesSaus() : SauceLayer({"Waffles4"}) {}
  static void Describe(Schema<WafflesSaus>& schema);

 private:
  SpriteRef& Choice() const override { return WafflesStorage::Get().Saus; }
};
