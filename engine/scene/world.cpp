/*
 * Runs the life of the objects on the stage and calls the hooks of their components. A change of
 * activity first sets the flags of a whole subtree and gathers the components concerned, then
 * refreshes them in the order of their types. Running components get their first frame, then join
 * the frame lists, which shed entries that no longer apply as they are walked. Destroyed objects
 * get their last hooks, lose their lifelines and lie in the graveyard until ReleaseMemory.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/screen.h"

namespace engine {

void LogFailureOf(const Component& component) {
  const ObjectRef owner = component.Owner();
  Log::CaughtException(fmt::format("{} on '{}'", component.Type().Name(), owner ? owner->Path() : "a dead object"));
}

// An exception from a hook ends here in the log, so the remaining components still get their turn.
template <class... Args>
void World::Call(Component& component, void (Component::*hook)(Args...), Args... args) {
  try {
    (component.*hook)(args...);
  } catch (...) {
    LogFailureOf(component);
  }
}

World::World() : stage(new Object) {
  // Set by hand: UpdateActivity finds an object active only under an active parent, and the stage
  // has none.
  stage->activeInHierarchy = true;
  stage->SetLocalScale(1 / kStageUnitsPerWorldUnit);
  stage->SetSize(Screen::ViewSize());
}

void World::Settle(Object& holder, Object& parent) {
  std::vector<Component*> changed;
  for (auto& child : std::exchange(holder.children, {})) {
    Object& settled = parent.Adopt(std::move(child));
    UpdateActivity(settled, changed);
    Rest(settled);
  }
  // Hooks wait until all children are adopted, so the first component to wake already finds the
  // whole scene in place.
  RefreshAll(changed);
}

void World::Refresh(Object& object) {
  std::vector<Component*> changed;
  UpdateActivity(object, changed);
  Rest(object);
  RefreshAll(changed);
}

void World::Rest(Object& object) {
  const bool resting = object.outOfSight || (object.parent && object.parent->resting);
  if (resting != object.resting) SetResting(object, resting);
}

void World::SetResting(Object& object, bool resting) {
  object.resting = resting;
  for (const auto& component : object.components) {
    component->resting = resting;
    // RunList drops resting components from its lists, so waking has to enlist them again. Those
    // not yet started are enlisted by RunFirstFrames.
    if (!resting && component->running && component->started) Enlist(*component);
  }
  for (const auto& child : object.children) {
    // A child that is itself out of sight stays at rest when its parent wakes, and a subtree whose
    // state would not change is skipped.
    if (const bool inner = resting || child->outOfSight; inner != child->resting) SetResting(*child, inner);
  }
}

// All flags change before any hook runs, so that a hook sees the subtree as it will be.
void World::UpdateActivity(Object& object, std::vector<Component*>& changed) {
  const bool active =
      object.activeSelf && !object.prototype && !object.dying && object.parent && object.parent->activeInHierarchy;
  if (active == object.activeInHierarchy) return;
  object.activeInHierarchy = active;
  for (const auto& component : object.components) {
    if (!active) component->StopRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : object.children) UpdateActivity(*child, changed);
}

void World::RefreshAll(std::vector<Component*>& changed) {
  // Stable, so components of equal order keep the order of the walk, parents before children.
  std::ranges::stable_sort(changed, {}, [](const Component* component) { return component->type->order; });
  for (Component* component : changed) Refresh(*component);
}

void World::Refresh(Component& component) {
  const auto isActive = [&] { return !component.dying && component.owner->activeInHierarchy; };
  if (isActive() && !component.created) {
    // Set before the call, so that a refresh from within the hook cannot create the component
    // twice.
    component.created = true;
    Call(component, &Component::OnCreated);
  }

  // Asked afresh, since OnCreated may have switched off or destroyed its own object.
  const bool running = isActive() && component.enabled;
  if (running == component.running) return;
  component.running = running;
  if (!running) return Call(component, &Component::OnDisabled);

  if (component.started) {
    Enlist(component);
  } else {
    awaitingFirstFrame.emplace_back(&component);
  }
  Call(component, &Component::OnEnabled);
}

void World::Enlist(Component& component) {
  if (component.resting) return;
  // The flag allows one entry per component. It is exchanged only if frames are wanted; otherwise
  // it would claim an entry that was never made.
  if (component.wantsFrames && !std::exchange(component.inFrameList, true)) frameList.emplace_back(&component);
  if (component.wantsLateFrames && !std::exchange(component.inLateFrameList, true)) {
    lateFrameList.emplace_back(&component);
  }
}

void World::RunFirstFrames() {
  // A hook may wake further components, which join the same pass.
  for (size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
    Component* component = awaitingFirstFrame[i].Get();
    // A component switched off before its first frame is passed over unstarted; enabling it puts
    // it in the queue again.
    if (!component || !component->running || component->started) continue;
    // Set before the hook: a component that goes off and on again inside it heads for the frame
    // lists, not back into this queue.
    component->started = true;
    Enlist(*component);
    Call(*component, &Component::OnFirstFrame);
  }
  awaitingFirstFrame.clear();
}

void World::RunFrame() { RunList(frameList, &Component::OnFrame, &Component::wantsFrames, &Component::inFrameList); }

void World::RunLateFrame() {
  RunList(lateFrameList, &Component::OnLateFrame, &Component::wantsLateFrames, &Component::inLateFrameList);
}

void World::RunList(std::vector<Ref<Component>>& list, Hook hook, bool Component::*wanted, bool Component::*listed) {
  RunFirstFrames();
  bool anyLeft = false;
  // Components that join during the pass lie beyond `count` and wait for the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->running && component->*wanted && !component->resting) {
      Call(*component, hook);
      continue;
    }
    if (component) component->*listed = false;
    // Emptied rather than erased, so the indices hold while hooks append to the list.
    list[i] = nullptr;
    anyLeft = true;
  }
  if (anyLeft) std::erase(list, nullptr);
}

void World::Finish(Component& component) {
  if (std::exchange(component.dying, true)) return;
  // With `dying` set, this refresh can only switch off, so OnDisabled comes before OnDestroyed.
  Refresh(component);
  if (component.created) Call(component, &Component::OnDestroyed);
  component.StopRoutines();
}

void World::DestroyNow(std::vector<Object*> objects) {
  // Drops objects already being destroyed, and repeats within the list, whose second entry finds
  // the flag set. Each object passed in must have a parent, because its list of children is edited
  // below.
  std::erase_if(objects, [](Object* object) { return std::exchange(object->dying, true); });
  for (Object* object : objects) Refresh(*object);
  for (Object* object : objects) {
    for (Component* component : object->ComponentsInTree(true)) Finish(*component);
  }
  // Each parent's children are gone through once, however many of them leave: a scene of many objects at the top
  // is cleared in linear time.
  std::vector<Object*> parents;
  for (Object* object : objects) {
    // Cut only after all hooks of the batch have run, so OnDestroyed can still follow references
    // to objects that leave with its own.
    CutLifelines(*object);
    object->leaving = true;
    parents.push_back(object->parent);
  }
  std::ranges::sort(parents);
  const auto [end, last] = std::ranges::unique(parents);
  parents.erase(end, last);
  for (Object* parent : parents) {
    std::vector<std::unique_ptr<Object>>& children = parent->children;
    // Those that stay move forward in order: [a, X, b] with X leaving becomes [a, b], and the
    // emptied tail is erased.
    auto kept = children.begin();
    for (std::unique_ptr<Object>& child : children) {
      if (!child->leaving) {
        *kept++ = std::move(child);
        continue;
      }
      child->leaving = false;
      child->parent = nullptr;
      graveyard.push_back(std::move(child));
    }
    children.erase(kept, children.end());
  }
}

void World::CutLifelines(Object& object) {
  object.CutLifeline();
  object.dying = true;
  for (const auto& component : object.components) component->CutLifeline();
  for (const auto& child : object.children) CutLifelines(*child);
}

void World::Clear(bool all) {
  std::vector<Object*> leaving;
  for (const auto& object : stage->children) {
    if (all || !object->persistent) leaving.push_back(object.get());
  }
  DestroyNow(std::move(leaving));
}

void World::DestroyDoomed() {
  // Hooks may doom further objects, so this repeats until a round adds none.
  while (!doomedObjects.empty()) {
    for (const ObjectRef& object : std::exchange(doomedObjects, {})) {
      if (object) DestroyNow({object.Get()});
    }
  }
}

// Freeing an object may bury others, so the graveyard is swapped for an empty one and emptied
// until nothing new arrives.
void World::ReleaseMemory() {
  // Routines first: their locals may still point into their components.
  Scheduler::Get().Sweep();
  while (!graveyard.empty()) std::exchange(graveyard, {});
}

template <class... Args>
void World::NotifyRunning(void (Component::*hook)(Args...), Args... args) {
  for (Component* component : stage->ComponentsInTree(false)) {
    // Tested just before each call, as an earlier hook may have stopped this component.
    if (component->running) Call(*component, hook, args...);
  }
}

void World::NotifyPause(bool paused) { NotifyRunning(&Component::OnPause, paused); }
void World::NotifyFocus(bool focused) { NotifyRunning(&Component::OnFocus, focused); }
void World::NotifyQuit() { NotifyRunning(&Component::OnQuit); }

}  // namespace engine
