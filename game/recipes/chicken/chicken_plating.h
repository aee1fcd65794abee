// Plating the fried chicken: three pieces, two leaves and two lemons each go from their plate to a place of their own.
//
// The scene names the things of each kind "...-0" and up, hides their places, and gives every cue but the first.
#pragma once

#include "game/recipes/chicken/chicken_step.h"

class chickendecoration : public ChickenStep {
 public:
  static void Describe(Schema<chickendecoration>& schema);

  void ChickenEndDrag();
  void leafEndDrag();
  void lemonEndDrag();

 private:
  void OnFirstFrame() override;
  /// Drops the held thing, if its id is below `kinds`, on its one of `places`. True when it counted.
  bool Place(const List<ObjectRef>& places, int kinds, int& placed);

  Sound dropsound;
  ObjectRef ChickenPlate, LeafPlate, LemonPlate, FinalPlate, finalbtn;
  List<ObjectRef> chickens, chickensOnplate, leafsOnplates, lemonsOnplates;
  float hitvalue = 0;

  // A scene may set these; nothing reads them.
  Sound revealSnd, finishSnd, btnsound;
  List<ObjectRef> leafs, lemons;
  ObjectRef chickenArrow;

  int count = 0, leafCount = 0, lemonCount = 0;
  int finalCount = 0;  ///< Every drop that counted.
};
