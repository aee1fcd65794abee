/*
 * Holds the small shared parts from which step controllers build their drags and endings. HeldItem
 * remembers one object and the position it had when taken, so Take must come before anything moves
 * that object, and before the other calls. The IfSet helpers skip empty references, which lets
 * ShowEndButtons serve scenes that lack some of the buttons.
 */
#include "game/recipes/recipe_step.h"

#include "engine/core/strings.h"

using namespace ExtensionMethods;

void HeldItem::Take(const ObjectRef& taken) {
  item = taken;
  home = taken->Position();
}

void HeldItem::TakeOnTop(const ObjectRef& taken) {
  taken->SetAsLastSibling();
  Take(taken);
}

void HeldItem::Follow() const { getMousePosition(item); }

bool HeldItem::IsWithin(float radius, const ObjectRef& target) const { return getDistance(item, target) < radius; }

bool HeldItem::IsWithinOnPlane(float radius, const ObjectRef& target) const {
  return engine::Distance2D(item->Position(), target->Position()) < radius;
}

void HeldItem::PutBack() const { item->SetPosition(home); }

void StandIn(const ObjectRef& runObj, const ObjectRef& original) {
  SetSprite(runObj, GetSprite(original), 100, true);
  SetRotation(runObj, original);
  SetScale(runObj, original);
  // Moves the run object, so a caller that wants its resting place has to take it as a HeldItem
  // beforehand.
  getMousePosition(runObj);
}

std::optional<int> IdOf(const ObjectRef& item) { return engine::ParseInt(item->name); }

std::optional<int> IdAfterDash(const ObjectRef& item) {
  const std::vector<std::string> parts = engine::Split(item->name, '-');
  // "Dip-1" gives 1, "Dip" has a single part and gives nothing, and of "Dip-2-7" only the 2 is
  // read.
  return parts.size() > 1 ? engine::ParseInt(parts[1]) : std::nullopt;
}

void ShowIfSet(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlayIfSet(const Sound& sound) {
  if (sound) sound->Play();
}

void StopIfSet(const Sound& sound) {
  if (sound) sound->Stop();
}

void RecipeStep::ShowEndButtons() {
  for (const ObjectRef& object : {AD, moreBtn, nextBtn}) ShowIfSet(object);
}

void RecipeStep::FindHouseAd() {
  constexpr std::string_view kName = "housead300x250";
  AD = Object::Find(kName);
  // The kitchen's own starts hidden, since most steps never look for it.
  if (!AD) AD = Object::Stage().FindChild(kName);
  if (AD) HAdHideAndSetDefaultPos(AD);
}

void RecipeStep::PresentFinalGroup(const List<ObjectRef>& groups, std::string_view then) {
  // Needs at least two groups. The second goes from half to full size in two seconds.
  Active(groups, false);
  groups[1]->SetActive(true);
  SetScale(groups[1], 0.5F);
  scaleTo(groups[1], 1, 1, 1, 2, Owner(), then);
}
