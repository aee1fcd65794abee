// Swaps a whole bun for a cut one, in two calls: one when the knife has gone through, and one when it is put down.
#pragma once

#include "engine/prelude.h"

class Cut : public Component {
 public:
  static void Describe(Schema<Cut>& schema);

  void CutObject() { isCut = true; }
  /// Shows the cut bun and the next button. Does nothing before CutObject.
  void IsObjectCut();

 private:
  ObjectRef nextButton, bunCut, bunUncut;
  bool isCut = false;
};
