/*
 * Lets one object travel in place of another. Begin stores the touched object and its picture;
 * End, called directly or through Drop, makes that object opaque again, so a begin without an end
 * would leave it unseen.
 */
#include "game/recipes/run_object.h"

using namespace ExtensionMethods;

void RunObjectDrag::Begin(const ObjectRef& proxy, const ObjectRef& touched) {
  runObj = proxy;
  curObj = touched;
  curSpr = GetSprite(touched);
  StandIn(runObj, touched);
  setAlpha(touched, 0);
}

void RunObjectDrag::BeginSparingPlate(const ObjectRef& proxy, const ObjectRef& touched) {
  if (touched->name != "Plate") return Begin(proxy, touched);
  runObj = proxy;
  curObj = touched;
  curSpr = GetSprite(touched);
  SetRotation(runObj, touched);
  SetScale(runObj, touched);
  Follow();
  runObj->SetActive(true);
}

void RunObjectDrag::Follow() const { getMousePosition(runObj); }

bool RunObjectDrag::Drop(float radius, const ObjectRef& target) const {
  const bool counts = getDistance(runObj, target) < radius;
  End(counts);
  return counts;
}

void RunObjectDrag::End(bool counts) const {
  if (counts) {
    curObj->SetActive(false);
  } else {
    SetSprite(curObj, curSpr, 100, true);
  }
  // Done for a hidden object too, so that SetActive alone can bring it back later, as PieCut does
  // with its knife.
  setAlpha(curObj, 1);
  runObj->SetActive(false);
}
