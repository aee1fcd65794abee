#include "game/recipes/chicken/chicken_plating.h"

using namespace ExtensionMethods;

void chickendecoration::Describe(Schema<chickendecoration>& schema) {
  schema.Required(MEMBER(dropsound), MEMBER(hitvalue), MEMBER(hand), MEMBER(finalbtn))
      .Required(MEMBER(ChickenPlate), MEMBER(LeafPlate), MEMBER(LemonPlate), MEMBER(FinalPlate))
      .AtLeast(3, MEMBER(chickens), MEMBER(chickensOnplate))
      .AtLeast(2, MEMBER(leafsOnplates), MEMBER(lemonsOnplates))
      .Optional(MEMBER(revealSnd), MEMBER(finishSnd), MEMBER(btnsound), MEMBER(leafs), MEMBER(lemons),
                MEMBER(chickenArrow))
      .Methods(MEMBER_AS("ChickenBeginDrag", BeginCarry), MEMBER_AS("ChickenOnDrag", Carry), MEMBER(ChickenEndDrag))
      .Methods(MEMBER_AS("leafBeginDrag", BeginCarry), MEMBER_AS("leafOnDrag", Carry), MEMBER(leafEndDrag))
      .Methods(MEMBER_AS("lemonBeginDrag", BeginCarry), MEMBER_AS("lemonOnDrag", Carry), MEMBER(lemonEndDrag));
}

void chickendecoration::OnFirstFrame() {
  finalbtn->SetActive(false);
  // The hint first: on a plate of scale 0, everything lies in the middle.
  arrowhandAnim(hand, chickens[0], chickensOnplate[0], 1);
  for (const ObjectRef& plate : {ChickenPlate, LeafPlate, LemonPlate, FinalPlate})
    popUp(plate, 0, GetScale(plate).x, 1);
}

void chickendecoration::Place(const List<ObjectRef>& places, int& placed, const ObjectRef& source, float leaveSeconds) {
  EndCarry([&](int id) {
    if (!places.HasIndex(id) || !held.IsWithin(hitvalue, places[id])) return;
    held->SetActive(false);
    places[id]->SetActive(true);
    dropsound->Play();
    if (++placed == places.Count()) popUp(source, 1, 0, leaveSeconds);
    const int all = chickensOnplate.Count() + leafsOnplates.Count() + lemonsOnplates.Count();
    if (count + leafCount + lemonCount >= all) finalbtn->SetActive(true);
  });
}
