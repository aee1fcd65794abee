/*
 * Turns the flag set by CutObject into a visible swap; the flag is never cleared, so repeated
 * calls set the same states.
 */
#include "game/recipes/beef/cut.h"

void Cut::Describe(Schema<Cut>& schema) {
  schema.Required(MEMBER(nextButton), MEMBER(bunCut), MEMBER(bunUncut))
      .Optional(MEMBER(isCut))
      .Methods(MEMBER(CutObject), MEMBER(IsObjectCut));
}

void Cut::IsObjectCut() {
  if (!isCut) return;
  nextButton->SetActive(true);
  bunCut->SetActive(true);
  bunUncut->SetActive(false);
}
