/*
 * Runs as a chain in which each step unlocks the next. OnOff enables the fish, a drop in EndDrag
 * schedules PartOn and Panoff, and Panoff enables the switch for the second OnOff, whose glide
 * leads to EndLevel. `isOn` turns true in Panoff, not at the first press, and so tells the two
 * presses apart.
 */
#include "game/recipes/frying/fish_fry_manager.h"

using namespace ExtensionMethods;

namespace {

constexpr float kDropRadius = 2;

}  // namespace

void FishFryManager::Describe(Schema<FishFryManager>& schema) {
  schema
      .Required(MEMBER(Hand), MEMBER(Pan), MEMBER(FishObj), MEMBER(Arrow), MEMBER(btn), MEMBER(platefish),
                MEMBER(FishPart), MEMBER(DoneBtn), MEMBER(plate), MEMBER(platemovepos), MEMBER(pansprs),
                MEMBER(FishSprs))
      .AtLeast(3, MEMBER(GameSounds))
      .Optional(MEMBER(isOn))
      .Methods(MEMBER(OnOff), MEMBER(BeginDrag), MEMBER(onDrag), MEMBER(EndDrag), MEMBER(PartOn), MEMBER(Panoff),
               MEMBER(EndLevel));
}

void FishFryManager::OnFirstFrame() { Arrow->SetActive(true); }

void FishFryManager::OnOff(ObjectRef obj) {
  Arrow->SetActive(false);
  GameSounds[2]->Play();
  // Each press disables the switch, so it can't be pressed again until Panoff enables `btn`.
  EnableDrag(obj, false);
  if (!isOn) {
    SetSprite(Pan, pansprs, 100, true);
    EnableDrag(platefish, true);
    arrowhandAnim(Hand, platefish, FishObj, 1);
  } else {
    popUp(Pan, 1, 0, 0.5F);
    FishPart->SetActive(false);
    SetSprite(platefish, FishSprs, 100, true);
    moveTo(plate, plate, platemovepos, 1, Owner(), "EndLevel");
  }
}

void FishFryManager::BeginDrag(ObjectRef obj) {
  HideHand(Hand);
  held.Take(obj);
}

void FishFryManager::onDrag() { held.Follow(); }

void FishFryManager::EndDrag() {
  HideHand(Hand);
  if (held.IsWithin(kDropRadius, FishObj)) {
    GameSounds[0]->Play();
    held->SetActive(false);
    // It comes back as the fried fish, which must not be fried again.
    EnableDrag(held.Item(), false);
    FishObj->SetActive(true);
    // The loop starts after 0.5 seconds and Panoff stops it at 5, so it sounds for about 4.5
    // seconds.
    CallLater("PartOn", 0.5F);
    CallLater("Panoff", 5);
  }
  held.PutBack();
}

void FishFryManager::PartOn() {
  GameSounds[1]->Play();
  FishPart->SetActive(true);
}

void FishFryManager::Panoff() {
  GameSounds[1]->Stop();
  SetSprite(FishObj, FishSprs, 100, true);
  isOn = true;
  EnableDrag(btn, true);
  Arrow->SetActive(true);
}

void FishFryManager::EndLevel() { DoneBtn->SetActive(true); }
