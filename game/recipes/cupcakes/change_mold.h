// The child's choices for the cupcakes (case, shape, glazing, frosting), shown on all of them and put in their store.
//
// A scene gives `addToCupcake` and the lists of the steps that it has. Raw pieces start hidden; baked ones start
// active and transparent.
#pragma once

#include "game/dish/adders.h"
#include "game/kit/fade.h"

class ChangeMold : public Component {
 public:
  static void Describe(Schema<ChangeMold>& schema);

  void ChangeMolds(SpriteRef sprite);
  void ChangeGlazing(SpriteRef sprite);
  void ChangeFrosting(SpriteRef sprite);
  /// "round", "square" or "heart". Any other type has no pieces.
  void SetDough(std::string type);
  /// Shows the next raw piece.
  void ActivateNextDough();
  /// The baked pieces appear.
  void FadeIn();
  /// The raw pieces vanish.
  void FadeOut();

 private:
  using Pieces = List<Ref<Fade>>;
  Pieces OfChosenShape(const Pieces& round, const Pieces& square, const Pieces& heart) const;

  Ref<AddToCupcake> addToCupcake;
  List<Ref<engine::Image>> molds, glazings, frostings;
  List<ObjectRef> glazingObjects, frostingObjects;  ///< Shown with the first choice.
  Pieces roundDough, squareDough, heartDough;
  Pieces roundDoughBaked, squareDoughBaked, heartDoughBaked;
  std::string doughType;
  int counter = 0;
};
