#include "game/kit/cues.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/handlers.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/stage_walk.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/kit/extension_methods.h"
#include "game/kit/rub_cue.h"

namespace {

using engine::Distance;
using engine::kStageUnitsPerWorldUnit;
using engine::Rect;

constexpr float kSlideSeconds = 1;
/// How far, in world units, a cue or the start of its route must move before it looks again for where to lie: more
/// than a thing that bobs where it stands.
constexpr float kMoved = 0.25F;

float Area(const Rect& rect) { return rect.width > 0 && rect.height > 0 ? rect.width * rect.height : 0; }

Rect InStage(const Rect& world) {
  return {world.x * kStageUnitsPerWorldUnit, world.y * kStageUnitsPerWorldUnit, world.width * kStageUnitsPerWorldUnit,
          world.height * kStageUnitsPerWorldUnit};
}

/// Whether it is drawn, if faintly.
bool Shown(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent().Get()) {
    if (at->visuals.group && at->visuals.group->Alpha() < 0.05F) return false;
  }
  return object.visuals.graphic && object.visuals.graphic->IsEnabled();
}

/// What a cue must not cover, in stage units, with what it may cover because it shows that: the topmost things at the
/// points that it shows, and what holds them or lies in them.
struct Obstacles {
  std::vector<Rect> areas;

  Obstacles(const ObjectRef& cue, const std::vector<Vec2>& shown) {
    std::vector<ObjectRef> meant;
    for (const Vec2& point : shown) {
      if (ObjectRef hit = engine::HitTest(point * kStageUnitsPerWorldUnit, cue)) meant.push_back(std::move(hit));
    }
    const auto isMeant = [&](const ObjectRef& object) {
      return std::ranges::any_of(
          meant, [&](const ObjectRef& hit) { return engine::IsWithin(hit, object) || engine::IsWithin(object, hit); });
    };
    for (const engine::InputTarget& target : engine::Input::Targets()) {
      if (!isMeant(target.object) && !engine::IsWithin(target.object, cue)) areas.push_back(target.bounds);
    }
    // A thing that is deaf only until its turn is still taken for one to touch.
    for (const Ref<engine::ClickHandler>& deaf : Object::Stage().GetAllInChildren<engine::ClickHandler>()) {
      const ObjectRef object = dynamic_cast<Component&>(*deaf).Owner();
      if (!isMeant(object) && Shown(*object))
        areas.push_back(InStage(object->LocalToWorld().Bounds(object->HitRect())));
    }
    for (const ObjectRef& object : Object::FindAllWithTag(Cue::kKeepClear)) {
      if (object->IsActiveInHierarchy() && !isMeant(object)) areas.push_back(InStage(object->WorldBounds()));
    }
  }

  /// The share of `body` that covers an obstacle or lies off the screen.
  float Covered(const Rect& body) const {
    const float area = Area(body);
    if (area <= 0) return 0;
    float covered = area - Area(engine::Intersection(body, Rect::Around({0, 0}, engine::Screen::ViewSize())));
    for (const Rect& obstacle : areas) covered += Area(engine::Intersection(body, obstacle));
    return covered / area;
  }
};

/// What a drag from that world point would move.
ObjectRef DraggableAt(Vec3 point) {
  for (ObjectRef object = engine::Input::ObjectAt(engine::Screen::ToPixel(point)); object; object = object->Parent()) {
    if (object->Get<engine::DragHandler>()) return object;
  }
  return {};
}

}  // namespace

void Cue::Describe(Schema<Cue>& schema) {
  schema
      .Optional(MEMBER(from), MEMBER(to), MEMBER(aside), MEMBER(body), MEMBER(turns), MEMBER(mirrors), MEMBER(steady),
                MEMBER(taps))
      .Check([](const Cue& self) -> std::string {
        if (!self.from != self.to.empty()) return "'from' and 'to' go together";
        if (!self.body && (!self.turns.empty() || self.mirrors)) return "'turns' and 'mirrors' need a 'body'";
        if (self.body && !engine::IsWithin(self.body, self.Owner())) return "its 'body' must lie inside it";
        return "";
      });
}

int Cue::TapsShown() const {
  const auto left = [](const Ref<TapCount>& row) { return row && row->IsRunning() ? row->Left() : 0; };
  int shown = left(taps);
  // A hand that takes a thing with a row of its own shows that row's count, and so does a reminder of it.
  if (const std::optional<engine::Tween::Route> route = taps ? std::nullopt : Route()) {
    if (const ObjectRef thing = DraggableAt(route->from)) {
      for (const Ref<TapCount>& row : thing->GetAllInChildren<TapCount>()) shown = std::max(shown, left(row));
    }
  }
  return std::max(shown, 1);
}

List<Ref<Cue>> Cue::Showing() {
  List<Ref<Cue>> showing;
  for (Cue* cue : Enabled::Get().cues) {
    if (cue->IsShowing()) showing.emplace_back(cue);
  }
  return showing;
}

bool Cue::IsShowing() const { return IsRunning() && Visible(); }

bool Cue::Visible() const {
  for (ObjectRef object = Owner(); object; object = object->Parent()) {
    if (object->visuals.group && object->visuals.group->Alpha() < 0.05F) return false;
  }
  return Owner()->LocalToWorld().IsInvertible();
}

std::optional<engine::Tween::Route> Cue::Route() const {
  // A rubbing hand moves by itself, with no tween of its own.
  if (const Ref<RubCue> rubbing = Owner()->Get<RubCue>()) return rubbing->Route();
  return engine::Tween::RouteOf(Owner());
}

void Cue::OnCreated() {
  sceneRotation = Owner()->LocalRotation();
  sceneScale = Owner()->LocalScale();
}

void Cue::OnEnabled() {
  Enabled::Get().cues.push_back(this);
  chosen = false;
  routeShown.reset();
  Slide();
}

void Cue::OnDisabled() {
  Enabled& enabled = Enabled::Get();
  std::erase(enabled.cues, this);
  chosen = false;
  if (!enabled.watched || !Visible()) return;
  std::optional<engine::Tween::Route> route = Route();
  enabled.hidden.push_back({this, route ? route : routeShown});
}

void Cue::Slide() {
  if (!from || to.empty()) return;
  const auto active = std::ranges::find_if(to, [](const ObjectRef& place) { return place && place->IsActive(); });
  const ObjectRef& goal = active == to.end() ? to[0] : *active;
  if (!goal) return;
  slidFrom = from->Position();
  ExtensionMethods::arrowhandAnim(Owner(), from, goal, kSlideSeconds);
}

void Cue::OnLateFrame() {
  // The thing to move may have been moved since the hand began to slide from it.
  if (from && !to.empty() && from->IsActiveInHierarchy() && Distance(from->Position(), slidFrom) > kMoved) Slide();
  if (steady) Apply(pose);
  routeShown = Route();
  if (!body || !IsShowing()) return;

  const std::optional<engine::Tween::Route> route = Route();
  const bool moved = route ? !chosenFor || Distance(route->from, chosenFor->from) > kMoved ||
                                 Distance(route->to, chosenFor->to) > kMoved
                           : chosenFor || Distance(Owner()->Position(), chosenAt) > kMoved;
  if (chosen && !moved) return;
  Choose();
  chosen = true;
  chosenFor = route;
  chosenAt = Owner()->Position();
}

std::vector<Cue::Pose> Cue::Poses() const {
  std::vector<Pose> poses;
  for (const float turn : turns.empty() ? List<float>{0} : turns) {
    poses.push_back({turn, false});
    if (mirrors) poses.push_back({turn, true});
  }
  return poses;
}

void Cue::Apply(const Pose& chosenPose) {
  const ObjectRef& owner = Owner();
  if (!steady) {
    owner->SetLocalRotation(sceneRotation + Vec3(0, 0, chosenPose.turn));
    owner->SetLocalScale(sceneScale * Vec3(chosenPose.mirrored ? -1 : 1, 1, 1));
    return;
  }
  // The local axes that give it, in the world, the stage's units and the chosen turn, whatever its parents do.
  const engine::Affine outer = owner->Parent() ? owner->Parent()->LocalToWorld() : Object::Stage().LocalToWorld();
  if (!outer.IsInvertible()) return;
  const engine::Affine linear{outer.xAxis, outer.yAxis, {0, 0}};
  const float angle = engine::Radians(chosenPose.turn);
  const Vec2 right = Vec2{std::cos(angle), std::sin(angle)} / kStageUnitsPerWorldUnit;
  const Vec2 x = linear.Unapply(right * (chosenPose.mirrored ? -1.F : 1.F)), y = linear.Unapply({-right.y, right.x});
  const float turn = std::atan2(x.y, x.x) * 180 / engine::kPi;
  const float flip = x.x * y.y - x.y * y.x < 0 ? -1 : 1;
  owner->SetLocalRotation({0, 0, turn});
  owner->SetLocalScale({std::sqrt(x.x * x.x + x.y * x.y), flip * std::sqrt(y.x * y.x + y.y * y.y), 1});
}

void Cue::Choose() {
  const ObjectRef& owner = Owner();
  const Vec3 here = owner->Position();
  const std::optional<engine::Tween::Route> route = Route();
  // The child presses where a hand starts, so what it covers there counts twice.
  struct Sample {
    Vec3 at;
    float weight;
  };
  std::vector<Sample> samples{{here, 1}};
  if (route) samples = {{route->from, 2}, {(route->from + route->to) / 2.F, 1}, {route->to, 1}};
  std::vector<Vec2> shown;
  for (const Sample& sample : samples) shown.emplace_back(sample.at);
  const Obstacles obstacles(owner, shown);

  const Pose was = pose;
  float least = std::numeric_limits<float>::max();
  for (const Pose& candidate : Poses()) {
    Apply(candidate);
    const Rect bounds = InStage(body->WorldBounds());
    float covered = 0;
    for (const Sample& sample : samples) {
      const Vec2 shift = Vec2(sample.at - here) * kStageUnitsPerWorldUnit;
      covered +=
          sample.weight * obstacles.Covered({bounds.x + shift.x, bounds.y + shift.y, bounds.width, bounds.height});
    }
    // A later pose must be clearly better to be taken over an earlier one.
    if (covered < least - 0.01F) {
      least = covered;
      pose = candidate;
    }
  }
  Apply(least == std::numeric_limits<float>::max() ? was : pose);
}

void TapCount::Describe(Schema<TapCount>& schema) {
  schema.Required(MEMBER(pip))
      .Optional(MEMBER(count), MEMBER(keep), MEMBER(spacing), MEMBER(perRow))
      .Methods(MEMBER(Tap), MEMBER(Reset))
      .Check([](const TapCount& self) -> std::string {
        return self.count < 1 || self.perRow < 1 ? "'count' and 'perRow' must be at least 1" : "";
      });
}

void TapCount::OnCreated() {
  const int columns = std::min(count, perRow), rows = (count + perRow - 1) / perRow;
  for (int i = 0; i < count; ++i) {
    ObjectRef dot = Object::Create(fmt::format("{}Pip{}", Owner()->name, i), Owner());
    dot->Add<engine::Image>([&](engine::Image& image) { image.sprite = pip; })->SetNativeSize();
    // Centred on its own place, the first row on top.
    const Vec2 cell{static_cast<float>(i % perRow) - static_cast<float>(columns - 1) / 2,
                    static_cast<float>(rows - 1) / 2 - static_cast<float>(i / perRow)};
    dot->SetLocalPosition(Vec3(cell * spacing, 0));
    pips.push_back(std::move(dot));
  }
}

void TapCount::Tap() {
  if (left == 0) return;
  --left;
  // A hidden row pops its pip when it is shown again, where the child sees it.
  if (IsRunning()) Pop(pips[left]);
}

void TapCount::Pop(const ObjectRef& dot) {
  // It swells, then shrinks away.
  engine::Tween::Scale(dot, Vec3(1.5F), 0.12F).Eased(engine::Ease::OutQuad).Then(Weakly([dot] {
    engine::Tween::Scale(dot, Vec3(0), 0.18F).Eased(engine::Ease::InBack);
  }));
}

void TapCount::OnEnabled() {
  if (!keep || !filled) return Reset();
  for (size_t i = static_cast<size_t>(left); i < pips.size(); ++i) {
    if (pips[i]->LocalScale() == Vec3(1)) Pop(pips[i]);
  }
}

void TapCount::Reset() {
  filled = true;
  left = count;
  for (const ObjectRef& dot : pips) {
    engine::Tween::StopAll(dot);
    dot->SetLocalScale(1);
  }
}

void CueReminder::Describe(Schema<CueReminder>& schema) {
  schema.Required(MEMBER(hand)).Optional(MEMBER(delay)).Methods(MEMBER(Forget));
}

void CueReminder::Forget() {
  Cue::Enabled::Get().hidden.clear();
  lastRoute.reset();
  lastRubbing = nullptr;
  lastDragged = nullptr;
  hand->SetActive(false);
}

void CueReminder::OnEnabled() { Cue::Enabled::Get().watched = true; }

void CueReminder::OnDisabled() {
  Cue::Enabled::Get().watched = false;
  Cue::Enabled::Get().hidden.clear();
}

void CueReminder::See(const Cue& cue, const std::optional<engine::Tween::Route>& route, bool& seenInStep) {
  // A tap that is asked for ends the drag before it.
  if (!seenInStep || route) {
    lastRoute = route;
    lastRubbing = cue.Owner()->Get<RubCue>();
  }
  seenInStep = true;
  lastDragged = nullptr;
}

void CueReminder::OnFrame() {
  // What was hidden before this look was shown before what shows now, and before the drag that hid it.
  bool seenBefore = false;
  for (const auto& [cue, route] : std::exchange(Cue::Enabled::Get().hidden, {})) {
    if (cue && cue->Owner() != hand && !cue->aside) See(*cue, route, seenBefore);
  }
  // The first drag since the cue went is the one that it showed; a thing that only wobbles may be tried after it.
  if (!lastDragged) lastDragged = engine::Input::Dragged();

  bool cued = false, seenInStep = false;
  for (const Cue* cue : Cue::Enabled::Get().cues) {
    if (cue->Owner() == hand || !cue->IsShowing()) continue;
    cued = true;
    if (!cue->aside) See(*cue, cue->Route(), seenInStep);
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

  if (start && lastRubbing) return lastRubbing->Replay();
  const bool wasShown = hand->IsActive();
  hand->SetActive(start.has_value());
  if (!start || wasShown) return;
  hand->SetPosition(*start);
  engine::Tween::Move(hand, lastRoute->to, kSlideSeconds).Eased(engine::Ease::Linear).Looped(engine::Loop::Restart);
}
