/*
 * Offers the table items one at a time. HandShow enables the item at `OrderId`, and a drop near
 * `Fish` in EndDrag either starts the cutting pictures or sets the item's own picture.
 * OfferNextItem moves on, called by SpriteChange after the knife and by EndDrag after item 1; item
 * 2 ends the step.
 */
#include "game/recipes/frying/fish_manager.h"

using namespace ExtensionMethods;

namespace {

constexpr float kDropRadius = 2;
constexpr int kCuttingPictures = 6;

}  // namespace

void FishManager::Describe(Schema<FishManager>& schema) {
  schema.Required(MEMBER(Hand), MEMBER(Fish), MEMBER(KnifeAnim), MEMBER(DoneBtn))
      .AtLeast(2, MEMBER(GameSounds))
      .AtLeast(9, MEMBER(FishSprs))
      .AtLeast(3, MEMBER(tableitems))
      .Methods(MEMBER(BeginDragItems), MEMBER(onDrag), MEMBER(EndDrag), MEMBER(HandShow), MEMBER(SpriteChange));
}

void FishManager::OnFirstFrame() {
  for (int i = 0; i < tableitems.Count(); ++i) {
    if (i != 1) popUp(tableitems[i], 0, 1, 1);
  }
  CallLater("HandShow", 1);
}

void FishManager::HandShow() {
  EnableDrag(tableitems[OrderId], true);
  arrowhandAnim(Hand, tableitems[OrderId], Fish, 1);
}

void FishManager::BeginDragItems(ObjectRef obj) {
  // Emptied first, so that an object without an id leaves nothing held and the other two drag
  // handlers do nothing.
  held = {};
  const std::optional<int> id = IdOf(obj);
  if (!id) return;
  HideHand(Hand);
  curId = *id;
  held.Take(obj);
}

void FishManager::onDrag() {
  if (held) held.Follow();
}

void FishManager::EndDrag() {
  if (!held) return;
  if (held.IsWithin(kDropRadius, Fish)) {
    if (curId == 0) {
      GameSounds[0]->Play();
      held->SetActive(false);
      KnifeAnim->SetActive(true);
      CallEvery("SpriteChange", 0.5F, 0.2F);
    } else if (curId == 1 || curId == 2) {
      GameSounds[1]->Play();
      held->SetActive(false);
      // Item 1 gives index 6 + 1 = 7, item 2 gives 8.
      SetSprite(Fish, FishSprs[kCuttingPictures + curId], 100, true);
      curId == 1 ? OfferNextItem() : DoneBtn->SetActive(true);
    }
  }
  held.PutBack();
}

void FishManager::SpriteChange() {
  SetSprite(Fish, FishSprs[Cnt], 100, true);
  // The sixth call shows picture 5 and raises `Cnt` to 6, which ends the repeating call.
  if (++Cnt < kCuttingPictures) return;
  GameSounds[0]->Stop();
  CancelCalls("SpriteChange");
  KnifeAnim->SetActive(false);
  OfferNextItem();
}

void FishManager::OfferNextItem() {
  ++OrderId;
  CallLater("HandShow", 1);
}
