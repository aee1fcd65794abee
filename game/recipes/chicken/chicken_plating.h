// Plating the fried chicken: three pieces, two leaves and two lemons each go from their plate to a place of their own.
//
// The scene names the things of each kind "...-0" and up, hides their places, and gives every cue but the first.
#pragma once

#include "game/recipes/chicken/chicken_step.h"

class chickendecoration : public ChickenStep {
 public:
  static void Describe(Schema<chickendecoration>& schema);

  void ChickenEndDrag() { Place(chickensOnplate, count, ChickenPlate, 1); }
  void leafEndDrag() { Place(leafsOnplates, leafCount, LeafPlate, 1.5F); }
  void lemonEndDrag() { Place(lemonsOnplates, lemonCount, LemonPlate, 1.5F); }

 private:
  void OnFirstFrame() override;
  /// Drops the held thing on its one of `places`. After the last of its kind, `source` takes `leaveSeconds` to go.
  void Place(const List<ObjectRef>& places, int& placed, const ObjectRef& source, float leaveSeconds);

  Sound dropsound;
  ObjectRef ChickenPlate, LeafPlate, LemonPlate, FinalPlate, finalbtn;
  List<ObjectRef> chickens, chickensOnplate, leafsOnplates, lemonsOnplates;
  float hitvalue = 0;

  // A scene may set these; nothing reads them.
  Sound revealSnd, finishSnd, btnsound;
  List<ObjectRef> leafs, lemons;
  ObjectRef chickenArrow;

  int count = 0, leafCount = 0, lemonCount = 0;
};
