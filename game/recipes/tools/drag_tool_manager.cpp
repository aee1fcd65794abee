/*
 * Carries items by their pictures: touching an item hides it and puts its sprite on the tool, and
 * a release in reach of a place hands that sprite to an end item. StartDragTool has to run before
 * the first drag, because it stores the tool's resting place and makes one `isPlaced` flag for
 * each end item. `isCatched` separates the searching half of a drag from the carrying half, and
 * `curStep` counts the placements until the end items are full.
 */
#include "game/recipes/tools/drag_tool_manager.h"

#include <algorithm>

using namespace ExtensionMethods;

void DragToolManager::Describe(Schema<DragToolManager>& schema) {
  schema
      .Required(MEMBER(hand), MEMBER(dropPos), MEMBER(toolObj), MEMBER(toolHitObj), MEMBER(rewP), MEMBER(pickHitValue),
                MEMBER(dropHitHitValue))
      .AtLeast(1, MEMBER(items), MEMBER(endItems))
      .Optional(MEMBER(dropSnd), MEMBER(revealSnd), MEMBER(finishSnd), MEMBER(nextBtn), MEMBER(moreBtn),
                MEMBER_AS("hAd", AD), MEMBER(moveObj), MEMBER(movePoses), MEMBER(countTxt), MEMBER(isDefaultStart),
                MEMBER(isFirstMove), MEMBER(isLastMove), MEMBER(isLastHide), MEMBER(isIndividualEndHitMode),
                MEMBER(OnComplete))
      .Methods(MEMBER(StartDragTool), MEMBER(ShowHint), MEMBER(ToolBeginDrag), MEMBER(ToolDrag), MEMBER(ToolEndDrag),
               MEMBER(DoInvoke), MEMBER(LevelFinished1), MEMBER(DishCooked))
      .Check([](const DragToolManager& self) -> std::string {
        // Each placement uses up one item, so with fewer items than end items the step could not
        // finish.
        if (self.items.Count() < self.endItems.Count()) return "there are too few 'items' to fill 'endItems'";
        if ((self.isFirstMove || self.isLastMove) && !(self.moveObj && self.movePoses.Count() >= 2)) {
          return "moving in or out needs 'moveObj' and two 'movePoses'";
        }
        return {};
      });
}

void DragToolManager::OnFirstFrame() {
  if (!isDefaultStart) return;
  if (!isFirstMove) return StartDragTool();
  // StartDragTool is named as a string and follows the move in. Without `isDefaultStart`, the
  // scene has to call it.
  moveTo(moveObj, movePoses[0], movePoses[1], 1, Owner(), "StartDragTool");
}

void DragToolManager::StartDragTool() {
  toolstartPos = toolObj->LocalPosition();
  toolObj->SetActive(true);
  VisibleObj(toolObj, true);
  arrowhandAnim(hand, toolObj, items[0], 1);
  isPlaced.assign(endItems.size(), false);
  UpdateCountTxt();
}

void DragToolManager::ShowHint() {
  // Nothing is found once each place is filled, nor before the start, when the list is still
  // empty; either way no hint is given.
  const auto free = std::ranges::find(isPlaced, false);
  if (free == isPlaced.end()) return;
  if (isCatched) {
    const int index = static_cast<int>(free - isPlaced.begin());
    return arrowhandAnim(hand, toolObj, isIndividualEndHitMode ? endItems[index] : dropPos, 1);
  }
  const auto next = std::ranges::find_if(items, [](const ObjectRef& item) { return item->IsActive(); });
  if (next != items.end()) arrowhandAnim(hand, toolObj, *next, 1);
}

void DragToolManager::UpdateCountTxt() {
  if (countTxt) countTxt->SetText(fmt::format("{}/{}", curStep, items.Count()));
}

void DragToolManager::ToolBeginDrag() {
  hand->SetActive(false);
  pos = toolObj->Position();
}

void DragToolManager::ToolDrag() {
  getMousePosition(toolObj);
  // While something is carried the search is skipped, so a second item cannot replace it.
  // Otherwise the first item in list order within reach is taken, not the nearest.
  if (isCatched) return;
  const auto touched = std::ranges::find_if(
      items, [&](const ObjectRef& item) { return item->IsActive() && getDistance(item, toolHitObj) < pickHitValue; });
  if (touched != items.end()) Pick(*touched);
}

void DragToolManager::Pick(const ObjectRef& item) {
  isCatched = true;
  // The exchange returns the old value, so the hand shows the way to `dropPos` at the first pick
  // and not at later ones.
  if (!std::exchange(isFirst, true)) arrowhandAnim(hand, item, dropPos, 1);
  curSpr = GetSprite(item);
  // Replaces the place stored by ToolBeginDrag: after a missed drop the tool stays where the item
  // lay, still carrying it, and can be dragged on from there.
  pos = item->Position();
  item->SetActive(false);
  SetSprite(toolHitObj, curSpr, 100, true);
  SetRotation(toolHitObj, item);
  SetScale(toolHitObj, item);
  PlayIfSet(dropSnd);
}

// With the shared `dropPos`, the end items fill in list order, as `curStep` is the index. In
// individual mode the first free one in reach wins: if 0 and 2 are in reach and 0 is filled, the
// result is 2.
std::optional<int> DragToolManager::EndItemInReach() const {
  const auto inReach = [&](const ObjectRef& place) { return getDistance(toolHitObj, place) < dropHitHitValue; };
  if (!isIndividualEndHitMode) return inReach(dropPos) ? std::optional(curStep) : std::nullopt;
  for (int i = 0; i < endItems.Count(); ++i) {
    if (!isPlaced[i] && inReach(endItems[i])) return i;
  }
  return {};
}

void DragToolManager::ToolEndDrag() {
  const std::optional<int> index = isCatched ? EndItemInReach() : std::nullopt;
  if (!index) return toolObj->SetPosition(pos);
  isPlaced[*index] = true;
  PlayReveal(SetSprite(endItems[*index], curSpr, 100, true));
  HitActivity();
}

void DragToolManager::HitActivity() {
  hand->SetActive(false);
  isCatched = false;
  toolObj->SetLocalPosition(toolstartPos);
  toolHitObj->SetActive(false);
  ++curStep;
  UpdateCountTxt();
  // With three end items, the first and second placements return here and the third goes on to end
  // the step.
  if (curStep < endItems.Count()) return;

  curStep = 0;
  EnableDrag(toolObj, false);
  toolObj->SetActive(false);
  if (!isLastMove) return DoInvoke();
  // The poses are swapped against the move in. DoInvoke is again given by name, so that
  // `OnComplete` waits for the move.
  moveTo(moveObj, movePoses[1], movePoses[0], 1, Owner(), "DoInvoke");
}

void DragToolManager::PlayReveal(const ObjectRef& obj) {
  PlayIfSet(revealSnd);
  rewP->PlayAt(obj);
}

void DragToolManager::DoInvoke() {
  // Hiding comes before the event, so a handler that shows the object again has the last word.
  if (isLastHide) Owner()->SetActive(false);
  OnComplete.Invoke();
}

void DragToolManager::LevelFinished1() {
  ShowEndButtons();
  PlayIfSet(finishSnd);
}
