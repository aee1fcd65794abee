/*
 * Adds three items to a pan one at a time, then runs a timed fry. After onstove, itemcount names
 * the item in play: OpenItem offers it, EndDrag shows it being mixed for three seconds, and
 * NextShow clears it away and opens the next or calls Fry.
 */
#include "game/recipes/chicken/chicken_frying.h"

using namespace ExtensionMethods;

namespace {

constexpr int kItems = 3;
// The items' sounds take 0 to 2, so the frying sound is at 3 and Describe asks for four.
constexpr int kFryingSound = kItems;
constexpr float kDropRadius = 2;
constexpr float kFryingSeconds = 5;

}  // namespace

void Chicfry::Describe(Schema<Chicfry>& schema) {
  schema.Required(MEMBER_AS("Hand", hand), MEMBER(Pan), MEMBER(Arrow), MEMBER(OnPart), MEMBER(Loader), MEMBER(Bar))
      .Required(MEMBER(FinalDish), MEMBER(doneBtn))
      .AtLeast(kItems, MEMBER(tableitems), MEMBER(mixAnim), MEMBER(panobj))
      .AtLeast(kFryingSound + 1, MEMBER(Sounds))
      .Methods(MEMBER_AS("BeginDrag", BeginCarry), MEMBER_AS("onDrag", Carry), MEMBER(EndDrag))
      .Methods(MEMBER(onstove), MEMBER(NextShow), MEMBER(LevelEnd));
}

void Chicfry::OnFirstFrame() {
  Active(tableitems, false);
  EnableDrag(tableitems, false);
  Arrow->SetActive(true);
}

void Chicfry::onstove() {
  // std::exchange sets the flag and returns its old value, so a second press cannot restart the
  // pop-ups.
  if (std::exchange(isOn, true)) return;
  Arrow->SetActive(false);
  for (const ObjectRef& item : tableitems) popUp(item, 0, 1, 1);
  OpenItem();
}

void Chicfry::OpenItem() {
  arrowhandAnim(hand, tableitems[itemcount], Pan, 1);
  EnableDrag(tableitems[itemcount], true);
}

void Chicfry::EndDrag() {
  EndCarry([&](int id) {
    if (!held.IsWithin(kDropRadius, Pan)) return;
    held->SetActive(false);
    // The sound goes by id, the animation and the pan's image by itemcount. The two agree because
    // items are opened in the order of their names.
    Sounds[id]->Play();
    mixAnim[itemcount]->SetActive(true);
    FadeTo(panobj[itemcount], 0, 1, 2);
    CallLater("NextShow", 3);
  });
}

void Chicfry::NextShow() {
  // heldId must still name the item dropped three seconds ago, since its sound is the one to stop.
  Sounds[heldId.value()]->Stop();
  Active({mixAnim[itemcount], tableitems[itemcount]}, false);
  if (++itemcount < kItems) return OpenItem();
  Fry();
}

void Chicfry::Fry() {
  Active({Loader, OnPart}, true);
  scaleTo(Bar, 1, 1, 1, kFryingSeconds);
  // The last item fades out as the dish fades in, over the same five seconds as the bar, so all
  // end with LevelEnd.
  FadeTo(panobj[kItems - 1], 1, 0, kFryingSeconds);
  FadeTo(FinalDish, 0, 1, kFryingSeconds);
  CallLater("LevelEnd", kFryingSeconds);
}

void Chicfry::LevelEnd() {
  Sounds[kFryingSound]->Stop();
  Active({Loader, Bar, OnPart}, false);
  doneBtn->SetActive(true);
}
