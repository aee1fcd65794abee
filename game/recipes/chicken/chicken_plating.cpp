/*
 * Moves seven things from three plates to places of their own, without enforcing an order between
 * the kinds. The three end-of-drag handlers share Place, which tests the drop and raises both that
 * kind's counter and finalCount. A full kind shrinks its plate away, and a finalCount of 3 + 2 + 2
 * = 7 shows the final button.
 */
#include "game/recipes/chicken/chicken_plating.h"

using namespace ExtensionMethods;

namespace {

constexpr int kChickens = 3, kLeaves = 2, kLemons = 2;

}  // namespace

void chickendecoration::Describe(Schema<chickendecoration>& schema) {
  schema.Required(MEMBER(dropsound), MEMBER(hitvalue), MEMBER(hand), MEMBER(finalbtn))
      .Required(MEMBER(ChickenPlate), MEMBER(LeafPlate), MEMBER(LemonPlate), MEMBER(FinalPlate))
      .AtLeast(kChickens, MEMBER(chickens), MEMBER(chickensOnplate))
      .AtLeast(kLeaves, MEMBER(leafsOnplates))
      .AtLeast(kLemons, MEMBER(lemonsOnplates))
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
  // The scale is read before popUp starts the plate from 0, so each one grows back to the size the
  // scene gave it.
  for (const ObjectRef& plate : {ChickenPlate, LeafPlate, LemonPlate, FinalPlate})
    popUp(plate, 0, GetScale(plate).x, 1);
}

void chickendecoration::ChickenEndDrag() {
  // Place has to run first, since it ends the carry and raises count.
  if (!Place(chickensOnplate, kChickens, count) || count < kChickens) return;
  count = 0;
  popUp(ChickenPlate, 1, 0, 1);
}

void chickendecoration::leafEndDrag() {
  // Testing the result as well keeps a later drop that misses from shrinking the plate again while
  // leafCount is still 2.
  if (Place(leafsOnplates, kLeaves, leafCount) && leafCount == kLeaves) popUp(LeafPlate, 1, 0, 1.5F);
}

void chickendecoration::lemonEndDrag() {
  if (Place(lemonsOnplates, kLemons, lemonCount) && lemonCount == kLemons) popUp(LemonPlate, 1, 0, 1.5F);
}

bool chickendecoration::Place(const List<ObjectRef>& places, int kinds, int& placed) {
  bool counted = false;
  EndCarry([&](int id) {
    // The id is checked before it is used as an index: a leaf with id 2 is turned away before
    // leafsOnplates[2] is read.
    if (id < 0 || id >= kinds || !held.IsWithin(hitvalue, places[id])) return;
    counted = true;
    held->SetActive(false);
    places[id]->SetActive(true);
    dropsound->Play();
    // This is the caller's own counter, so the handler sees the new value once Place returns.
    ++placed;
    if (++finalCount >= kChickens + kLeaves + kLemons) finalbtn->SetActive(true);
  });
  return counted;
}
