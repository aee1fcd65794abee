#include "game/kit/cues.h"

#include <algorithm>

#include "engine/input/handlers.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "game/kit/extension_methods.h"

namespace {

constexpr float kSlideSeconds = 1;

/// What a drag from that world point would move.
ObjectRef DraggableAt(Vec3 point) {
  for (ObjectRef object = engine::Input::ObjectAt(engine::Screen::ToPixel(point)); object; object = object->Parent()) {
    if (object->Get<engine::DragHandler>()) return object;
  }
  return {};
}

}  // namespace

void Cue::Describe(Schema<Cue>& schema) {
  schema.Optional(MEMBER(from), MEMBER(to), MEMBER(aside)).Check([](const Cue& self) -> std::string {
    return !self.from != self.to.empty() ? "'from' and 'to' go together" : "";
  });
}

List<Ref<Cue>> Cue::Showing() {
  List<Ref<Cue>> showing;
  for (Cue* cue : Enabled::Get().cues) {
    if (cue->IsShowing()) showing.emplace_back(cue);
  }
  return showing;
}

bool Cue::IsShowing() const {
  for (ObjectRef object = Owner(); object; object = object->Parent()) {
    if (object->visuals.group && object->visuals.group->Alpha() < 0.05F) return false;
  }
  return IsRunning() && Owner()->LocalToWorld().IsInvertible();
}

void Cue::OnEnabled() {
  Enabled::Get().cues.push_back(this);
  Slide();
}

void Cue::OnDisabled() { std::erase(Enabled::Get().cues, this); }

void Cue::Slide() {
  if (!from || to.empty()) return;
  const auto active = std::ranges::find_if(to, [](const ObjectRef& place) { return place && place->IsActive(); });
  const ObjectRef& goal = active == to.end() ? to[0] : *active;
  if (goal) ExtensionMethods::arrowhandAnim(Owner(), from, goal, kSlideSeconds);
}

void CueReminder::Describe(Schema<CueReminder>& schema) {
  schema.Required(MEMBER(hand)).Optional(MEMBER(delay)).Methods(MEMBER(Forget));
}

void CueReminder::Forget() {
  lastRoute.reset();
  lastDragged = nullptr;
  hand->SetActive(false);
}

void CueReminder::OnFrame() {
  if (ObjectRef dragged = engine::Input::Dragged()) lastDragged = dragged;

  bool cued = false, seenInStep = false;
  for (const Cue* cue : Cue::Enabled::Get().cues) {
    if (cue->Owner() == hand || !cue->IsShowing()) continue;
    cued = true;
    if (cue->aside) continue;
    // A tap that is asked for ends the drag before it.
    if (!seenInStep || cue->Route()) lastRoute = cue->Route();
    seenInStep = true;
    lastDragged = nullptr;
  }

  if (cued || engine::Input::IsPointerDown()) {
    idle = 0;
    hand->SetActive(false);
  } else if ((idle += Time::Delta()) >= delay) {
    idle = 0;
    Remind();
  }
}

void CueReminder::Remind() {
  std::optional<Vec3> start;
  if (lastRoute && DraggableAt(lastRoute->from)) {
    start = lastRoute->from;
  } else if (lastRoute && lastDragged && DraggableAt(lastDragged->Position()) == lastDragged) {
    start = lastDragged->Position();
  }

  const bool wasShown = hand->IsActive();
  hand->SetActive(start.has_value());
  if (!start || wasShown) return;
  hand->SetPosition(*start);
  engine::Tween::Move(hand, lastRoute->to, kSlideSeconds).Eased(engine::Ease::Linear).Looped(engine::Loop::Restart);
}
