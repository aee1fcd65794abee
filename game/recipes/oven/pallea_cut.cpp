/*
 * Takes one food item onto the board, then changes its picture at each of three knife drops. A
 * drag that lands hides what was dragged and offers the knife. `held` serves both drags, so
 * beginDrag has to run before ondrag or either end. A knife drop only starts a cut: MoveKnife,
 * called by name half a second later, completes it and advances `count`.
 */
#include "game/recipes/oven/pallea_cut.h"

using namespace ExtensionMethods;

namespace {

constexpr int kCuts = 3;
constexpr float kDropRadius = 2;

}  // namespace

void PalleaCut::Describe(Schema<PalleaCut>& schema) {
  schema.Required(MEMBER(Hand), MEMBER(wood), MEMBER(Woodenobj), MEMBER(knife), MEMBER(DoneBtn))
      .AtLeast(1, MEMBER(plateitems))
      .AtLeast(kCuts, MEMBER(oilSound), MEMBER(knifeAnim), MEMBER(WoodenSprs))
      .Methods(MEMBER(beginDrag), MEMBER(ondrag), MEMBER(endDrag), MEMBER_AS("knifebegindrag", beginDrag),
               MEMBER_AS("knifeondrag", ondrag), MEMBER(knifeEndDrag), MEMBER(MoveKnife));
}

void PalleaCut::OnFirstFrame() {
  EnableDrag(knife, false);
  arrowhandAnim(Hand, plateitems[0], wood, 1);
  EnableDrag(plateitems[0], true);
}

void PalleaCut::beginDrag(const ObjectRef& obj) {
  HideHand(Hand);
  held.Take(obj);
}

void PalleaCut::endDrag() {
  if (held.IsWithin(kDropRadius, Woodenobj)) {
    held->SetActive(false);
    Woodenobj->SetActive(true);
    PlayIfSet(oilSound[1]);
    arrowhandAnim(Hand, knife, Woodenobj, 1);
    EnableDrag(knife, true);
  }
  held.PutBack();
}

void PalleaCut::knifeEndDrag() {
  if (held.IsWithin(kDropRadius, Woodenobj)) {
    held->SetActive(false);
    knifeAnim[count]->SetActive(true);
    PlayIfSet(oilSound[2]);
    CallLater("MoveKnife", 0.5F);
  }
  // Runs after a cut too, so the knife is back home when MoveKnife shows it again.
  held.PutBack();
}

void PalleaCut::MoveKnife() {
  SetSprite(Woodenobj, WoodenSprs[count], 100, true);
  Active(knifeAnim, false);
  // `count` goes 0, 1, 2. At 2 the knife stays hidden, and the lists of kCuts entries are not
  // indexed further.
  const bool isLast = count == kCuts - 1;
  knife->SetActive(!isLast);
  if (isLast) return DoneBtn->SetActive(true);
  ++count;
  arrowhandAnim(Hand, knife, Woodenobj, 1);
}
