// The record on each item button of a dress-up screen, and on each lock button that can cover one.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"

class ObjManager : public Component {
 public:
  static void Describe(Schema<ObjManager>& schema) {
    schema.Required(MEMBER(btn))
        .Optional(MEMBER(myID), MEMBER(isDragable), MEMBER(myParts))
        .Optional(MEMBER(obj), MEMBER(myImg), MEMBER(myAC), MEMBER(myParticle), MEMBER(myGroup), MEMBER(rewardPrice));
  }

  /// While an item is locked: its lock, and for that lock the item's button.
  ObjectRef& Partner() {
    if (myParts.empty()) myParts.emplace_back();
    return myParts[0];
  }

  ObjectRef btn;  ///< What is shown, named, moved and switched; usually its own object.
  int myID = 0;   ///< The item's index. A lock has that of the item under it, and -1 once it is open.
  bool isDragable = false;
  List<ObjectRef> myParts;

  // These have no effect.
  ObjectRef obj;
  Ref<engine::Image> myImg;
  Ref<engine::Animator> myAC;
  Ref<engine::Particles> myParticle;
  int myGroup = 0, rewardPrice = 0;
  Vec3 myStartPos{0, 0, 0};

 private:
  void OnFirstFrame() override { myStartPos = Owner()->LocalPosition(); }
};
