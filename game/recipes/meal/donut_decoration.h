// Decorating the donut.
#pragma once

#include <optional>

#include "game/recipes/meal/meal_step.h"

/// First a cream from `Tray`. After nextStep, setBtns fills the four `Btns2` on `Tray2` with a page: piped lines (0),
/// eyes (2), or things to place freely. The second nextStep stores the donut, and plays "out" on `Tray` once more.
class D4 : public MealStep {
 public:
  static void Describe(Schema<D4>& schema);

  void beginCream(int no) { Take(Btns, no); }
  void dragCream() { Follow(Btns[it]); }
  void dropCream();
  void nextStep();
  void setBtns(int bno);
  void beginBtn(int no) { Take(Btns2, no); }
  void dragBtn() { Follow(Btns2[it]); }
  void dropBtn();
  void onDrag() { Follow(Eye); }
  void clearEye();

 private:
  static constexpr int kPerPage = 4, kPages = 4, kLinesPage = 0, kEyesPage = 2;

  void OnFirstFrame() override;
  void Take(const List<ObjectRef>& buttons, int no);
  /// The dragged button's entry on that page of `sprites`.
  const SpriteRef& Chosen(const List<SpriteRef>& sprites, int page) const { return sprites[it + page * kPerPage]; }
  void PipeLines();
  void PlaceEyes();
  void Finish();
  static Routine delayIn(float) { co_return; }

  cook::AnimatorRef Tray, Tray2, coneAni;
  List<ObjectRef> Btns, Btns2;
  int it = 0;   ///< The button that is dragged,
  Vec3 pos{0};  ///< and where it came from.

  ObjectRef Donut, Cream, coneLine, Eye;
  List<SpriteRef> donutSp;          ///< By cutter.
  List<SpriteRef> creamSp, lineSp;  ///< Four for each cutter.
  List<SpriteRef> btnSp, dItemsSp;  ///< Four for each page.
  List<std::string> aniTxt{"cone1", "cone 2", "cone 3", "cone 4"};
  ObjectRef dItem, Bound;  ///< The mould of what is placed freely, and its parent.

  ObjectRef noBtn, next, next2, done;
  cook::ParticlesRef Star;
  bool sideTray = false;
  int sh = 0;  ///< The page that shows.
  int step = 0;
};

/// A decoration that is let go beside its dish glides onto it, so that nothing is left floating. The dish's middle is
/// the parent's origin.
class StayOnDish : public Component {
 public:
  static void Describe(Schema<StayOnDish>& schema);

 private:
  void OnFrame() override;

  Vec2 reach{1, 1};  ///< The radii of the ellipse within which it stays put.
  Vec2 ring{0, 0};   ///< Those of the one on which strays land: the first child at the top, the others spread around.
  std::optional<Vec3> goal;
};
