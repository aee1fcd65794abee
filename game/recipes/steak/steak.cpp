/*
 * Hides the stove, the pan and the table items on the first frame, then pops each in from scale 0.
 */
#include "game/recipes/steak/steak.h"

using namespace ExtensionMethods;

void Steak::Describe(Schema<Steak>& schema) {
  schema.Required(MEMBER(Stove), MEMBER(FryPan), MEMBER(tableItems))
      .Methods(MEMBER(BeginDrag), MEMBER(OnDrag), MEMBER(EndDrag));
}

void Steak::OnFirstFrame() {
  Active({Stove, FryPan}, false);
  Active(tableItems, false);
  for (const ObjectRef& item : tableItems) popUp(item, 0, 1, 1);
  popUp(Stove, 0, 1, 1);
  popUp(FryPan, 0, 1, 1);
}

void Steak::BeginDrag(const ObjectRef& obj) {
  const std::optional<int> id = IdAfterDash(obj);
  // An object whose name yields no number is neither remembered nor taken hold of.
  if (!id) return;
  curDragId = *id;
  held.Take(obj);
}
