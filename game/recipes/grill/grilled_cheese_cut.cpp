/*
 * Swaps the resting knife for one that follows the pointer, moves cChick on by one sprite per cut,
 * and raises an event after the last. The two components meet in the flag done: cutChick sets it,
 * and CompleteReaction takes it back in its own frame update. clickKnife has to come first,
 * because it activates the area for the strokes.
 */
#include "game/recipes/grill/grilled_cheese_cut.h"

#include "engine/input/input.h"

namespace {

constexpr std::string_view kNextScene = "GrilledCheeseSandwich2";
constexpr float kKnifeDepth = 10;

}  // namespace

void GrilledCheeseCut::Describe(Schema<GrilledCheeseCut>& schema) {
  schema.Required(MEMBER(cam), MEMBER(knife), MEMBER(knife2), MEMBER(cChick), MEMBER(Hit1))
      .AtLeast(1, MEMBER(Arrow))
      .AtLeast(3, MEMBER(cChickSp))
      .Optional(MEMBER(cCount), MEMBER(done))
      .Methods(MEMBER(clickKnife), MEMBER(dragChick), MEMBER(cutChick), MEMBER(nextStep))
      .LoadsScene(kNextScene);
}

void GrilledCheeseCut::clickKnife() {
  Arrow[0]->SetActive(false);
  cChick->SetSprite(cChickSp[1]);
  knife->SetActive(false);
  Hit1->SetActive(true);
  MoveKnife();
}

void GrilledCheeseCut::dragChick() {
  knife2->SetActive(true);
  MoveKnife();
}

void GrilledCheeseCut::cutChick() {
  knife2->SetActive(true);
  // cCount starts at 1, the sprite clickKnife shows, unless the scene sets it. With five sprites
  // the cuts show 2, 3 and 4, and the third sets done; a further cut changes neither sprite nor
  // flag.
  if (++cCount < cChickSp.Count()) cChick->SetSprite(cChickSp[cCount]);
  if (cCount == cChickSp.Count() - 1) done = true;
}

void GrilledCheeseCut::nextStep() { Scenes::Load(kNextScene); }

void GrilledCheeseCut::MoveKnife() const {
  knife2->SetPosition(cam->ScreenToWorld(engine::Input::PointerPosition(), kKnifeDepth));
}

void CompleteReaction::Describe(Schema<CompleteReaction>& schema) {
  Reaction::Describe(schema);
  schema.Required(MEMBER(_cut)).Optional(MEMBER(_onComplete));
}

void CompleteReaction::OnFrame() {
  // The flag is cleared before the event runs, so a handler that sets it again is heard on the
  // next frame.
  if (std::exchange(_cut->done, false)) _onComplete.Invoke();
}
