// Leads a child who cannot read through either dress-up screen.
#pragma once

#include "engine/prelude.h"

/// How far a dress-up screen has got.
class DressupProgress {
 public:
  virtual ~DressupProgress() = default;
  /// The part whose items are on show; -1 before the first is chosen.
  virtual int OpenPart() const = 0;
  virtual bool IsDressed(int part) const = 0;
};

/// Points at the next part's tab, shows the drag once that is open, and ticks the parts that are done. Its object
/// carries the screen's manager.
class DressupGuide : public Component {
 public:
  static void Describe(Schema<DressupGuide>& schema);

 private:
  void OnFrame() override;
  void BounceChangedParts();

  List<ObjectRef> parts, tabs, ticks;
  ObjectRef firstItem;  ///< Where the hand starts; the item there must never be locked.
  ObjectRef hand, arrow;
  ObjectRef marker;      ///< Stands on the open tab.
  bool bounces = false;  ///< Makes each part spring as it changes, for a manager that does not.

  List<SpriteRef> worn;
  int handPart = -1;  ///< The part that the hand slides to.
};
