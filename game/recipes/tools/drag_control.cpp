/*
 * Takes things from a drop to a cooked dish: a drop shows its result, a finished first chain or a
 * lid offers the stove, and presses of the stove button alternate between Light and PutOut. Light
 * starts a timer that offers the button again, and PutOut raises the scene's next step. `count`
 * ties the two together, as it picks both the step to raise and the mixer items to cook.
 */
#include "game/recipes/tools/drag_control.h"

#include "engine/animation/tween.h"

using namespace ExtensionMethods;

namespace {

constexpr float kDropRadius = 4;
constexpr float kCookTime = 5;
constexpr int kChainLength = 2;
// Presses 1 and 3 light the stove, 2 and 4 put it out, so the next button appears with the second
// putting out.
constexpr int kLastPress = 4;
constexpr int kMixerItems = 12, kFirstRoundItems = 3;
constexpr std::string_view kDressUpScene = "_Dressup 2";

}  // namespace

void DragControl::Describe(Schema<DragControl>& schema) {
  schema.Required(MEMBER(hand), MEMBER(runObj))
      .Optional(MEMBER(clickSnd), MEMBER(dropSnd), MEMBER(finishSnd), MEMBER(stoveSnd), MEMBER(arrow), MEMBER(loader),
                MEMBER(bar), MEMBER(nextBtn), MEMBER(doneBtn), MEMBER(moreBtn), MEMBER(dragObj), MEMBER(targetObj),
                MEMBER(dragObj1), MEMBER(targetObj1), MEMBER(enobjects), MEMBER(enobjects2), MEMBER(btn),
                MEMBER(btnsprs), MEMBER(fryP), MEMBER(mixerP), MEMBER(mixerItems), MEMBER(groups), MEMBER(LevelName),
                MEMBER(Steps))
      .Methods(MEMBER(EnableDragObj), MEMBER(EnableDragObj1), MEMBER(BeginDragRunObj),
               MEMBER_AS("BeginDragRunObj1", BeginDragRunObj), MEMBER(DragRunObj), MEMBER_AS("DragRunObj1", DragRunObj),
               MEMBER(EndDragPlate), MEMBER(EndDragPlate1), MEMBER(EndDragCap), MEMBER(EnableStove),
               MEMBER(StoveControl), MEMBER(ShowFinalGroup), MEMBER(ShowDoneBtn), MEMBER(DishDressup),
               MEMBER(LevelFinished1))
      .LoadsScene(kDressUpScene)
      .Check([](const DragControl& self) { return self.Fault(); });
}

// The optional parts are checked in groups because the methods that use them do so without tests
// of their own.
std::string DragControl::Fault() const {
  if (dragObj && !(targetObj && btn && enobjects.Count() >= kChainLength)) {
    return "'dragObj' needs 'targetObj', 'btn' and two 'enobjects'";
  }
  if (dragObj1 && !(targetObj1 && enobjects2.Count() >= kChainLength)) {
    return "'dragObj1' needs 'targetObj1' and two 'enobjects2'";
  }
  if (btn && !(arrow && loader && bar && fryP)) return "'btn' needs 'arrow', 'loader', 'bar' and 'fryP'";
  if (btnsprs.Count() == 1 || groups.Count() == 1) return "'btnsprs' and 'groups' need two entries, or none";
  if (!mixerItems.empty() && mixerItems.Count() < kMixerItems) return "'mixerItems' needs twelve entries, or none";
  return {};
}

void DragControl::OnFirstFrame() {
  FindHouseAd();
  if (mixerP) posY = mixerP->Position().y;
}

void DragControl::OnFrame() {
  if (!isStoveOn || !mixerP) return;
  Vec3 position = mixerP->Position();
  // The offset of at most 0.07 is added to the stored height, not to the present one, so the
  // shaking cannot drift away.
  position.y = posY + 0.07F * static_cast<float>(std::sin(150 * Time::Now()));
  mixerP->SetPosition(position);
}

void DragControl::Offer(const ObjectRef& source, const ObjectRef& target) {
  popUp(source, 0, 1, 1);
  arrowhandAnim(hand, source, target, 1);
}

void DragControl::BeginDragRunObj(const ObjectRef& obj) {
  HideHand(hand);
  drag.BeginSparingPlate(runObj, obj);
}

// `drops` is the caller's own counter for the chain. The first drop shows `results[0]` and returns
// false; the second shows `results[1]`, shrinks the source away and returns true. A miss changes
// nothing here.
bool DragControl::DropInChain(const ObjectRef& source, const ObjectRef& target, const List<ObjectRef>& results,
                              int& drops) {
  if (!drag.Drop(kDropRadius, target)) return false;
  results[drops]->SetActive(true);
  PlayIfSet(dropSnd);
  if (++drops < kChainLength) return false;
  popUp(source, 1, 0, 1);
  return true;
}

void DragControl::EndDragPlate() {
  if (DropInChain(dragObj, targetObj, enobjects, count1)) EnableStove();
}

void DragControl::EndDragPlate1() {
  if (DropInChain(dragObj1, targetObj1, enobjects2, count2)) InvokeStep(1);
}

void DragControl::EndDragCap() {
  if (!drag.Drop(kDropRadius, targetObj)) return;
  targetObj->SetActive(true);
  PlayIfSet(dropSnd);
  EnableStove();
}

// Reached from the first chain, from the lid, and from the timer in Light, which knows it by its
// name as a string; a new name has to be changed there as well.
void DragControl::EnableStove() {
  ResetBar();
  loader->SetActive(false);
  SetPositionAndVisible(arrow, btn, true);
}

void DragControl::StoveControl() {
  // Both branches run before the flag is turned over, so here it still tells the state before this
  // press.
  isStoveOn ? PutOut() : Light();
  isStoveOn = !isStoveOn;
  arrow->SetActive(false);
  EnableDrag(btn, false);
  if (++btncount == kLastPress) ShowIfSet(nextBtn);
  PlayIfSet(clickSnd);
}

void DragControl::Light() {
  fryP->SetActive(true);
  // The timer and the bar's growth share one duration, so the bar is full when the button is
  // offered again.
  CallLater("EnableStove", kCookTime);
  if (!btnsprs.empty()) SetSprite(btn, btnsprs[1], 100, true);
  PlayIfSet(stoveSnd);
  loader->SetActive(true);
  // Has to precede `scaleTo`, because it stops the tweens on the bar and would end the new one
  // too.
  ResetBar();
  scaleTo(bar, 1, 1, 1, kCookTime);
  CookMixerItems();
}

void DragControl::PutOut() {
  fryP->SetActive(false);
  StopIfSet(stoveSnd);
  // The old value is passed on, so the first putting out raises `Steps[0]`. The raised count also
  // moves "fry" on to its second round.
  InvokeStep(count++);
  if (!btnsprs.empty()) SetSprite(btn, btnsprs[0], 100, true);
}

void DragControl::ResetBar() {
  // A tween that is still running would go on scaling the bar after it has been set to 0.
  engine::Tween::StopAll(bar);
  SetScale(bar, 0, 1, 1);
}

// In "fry" the first lighting has `count` 0 and cooks items 0 to 2, the second has 1 and cooks 3
// to 11, and a third would match no round. Any other level fades its whole set at every lighting.
void DragControl::CookMixerItems() {
  if (mixerItems.empty()) return;
  for (int i = 0; i < kMixerItems; ++i) {
    const int round = i < kFirstRoundItems ? 0 : 1;
    if (!mixerItems[i] || (LevelName == "fry" && round != count)) continue;
    const bool cooked = i == 0 || i == 3 || i == 4;
    FadeTo(mixerItems[i], cooked ? 0 : 1, cooked ? 1 : 0, kCookTime);
  }
}

// An index without an entry is passed over, so a scene may give fewer steps than there are
// presses.
void DragControl::InvokeStep(int index) const {
  if (Steps.HasIndex(index)) Steps[index].Invoke();
}

void DragControl::ShowDoneBtn() {
  doneBtn->SetActive(true);
  PlayIfSet(finishSnd);
}

void DragControl::DishDressup() { Scenes::Load(kDressUpScene); }

void DragControl::LevelFinished1() {
  ShowEndButtons();
  if (LevelName != "hellofry") PlayIfSet(finishSnd);
}
