#include "game/recipes/frying/fish_final.h"

using namespace ExtensionMethods;

namespace {

constexpr float kDropRadius = 2;
constexpr int kPortions = 2;

}  // namespace

void FishFinal::Describe(Schema<FishFinal>& schema) {
  schema.Required(MEMBER(Hand), MEMBER(Poss), MEMBER(FinalPart), MEMBER(DoneBtn))
      .AtLeast(2, MEMBER(HandObjs), MEMBER(plateobj), MEMBER(GameSounds))
      .Methods(MEMBER(BeginDrag), MEMBER(onDrag), MEMBER(EndDrag), MEMBER(GameEnd));
}

void FishFinal::ShowHint() { arrowhandAnim(Hand, HandObjs[0], HandObjs[1], 1); }

void FishFinal::BeginDrag(ObjectRef obj) {
  HideHand(Hand);
  held.Take(obj);
}

void FishFinal::onDrag() { held.Follow(); }

void FishFinal::EndDrag() {
  // The source can still be caught while it shrinks away, but it has no third portion.
  const bool placed = CurId < kPortions && held.IsWithin(kDropRadius, HandObjs[1]);
  // First, so that the hint starts from the source's own place.
  held.PutBack();
  if (!placed) return;

  plateobj[CurId++]->SetActive(true);
  GameSounds[0]->Play();
  if (CurId < kPortions) return ShowHint();
  popUp(HandObjs[0], 1, 0, 0.5F);
  moveTo(HandObjs[1], HandObjs[1], Poss, 1, Owner(), "GameEnd");
}

void FishFinal::GameEnd() {
  GameSounds[1]->Play();
  SetPosition(FinalPart, HandObjs[1]);
  FinalPart->SetActive(true);
  DoneBtn->SetActive(true);
}
