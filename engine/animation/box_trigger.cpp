/*
 * Enabled boxes register themselves in a shared list. NotifyAll measures them, finds the pairs
 * that overlap now and compares these with the pairs remembered from before, sending exits first,
 * then enters and stays. Handlers may disable boxes meanwhile, so each pair is checked again just
 * before its notice.
 */
#include "engine/animation/box_trigger.h"

#include "engine/content/schema.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

using Pair = std::pair<Ref<BoxTrigger>, Ref<BoxTrigger>>;

struct Boxes : RunState<Boxes> {
  List<Ref<BoxTrigger>> running;
  List<Pair> overlapping;
  // Kept between frames for their memory.
  List<Pair> found;
  std::vector<Rect> bounds;
};

bool BothRun(const Pair& pair) {
  return pair.first && pair.first->IsRunning() && pair.second && pair.second->IsRunning();
}

/// Takes its own copy of the pair: a handler may end the overlap that it hears of.
void Tell(Pair pair, void (TriggerHandler::*notice)(BoxTrigger&)) {
  if (!BothRun(pair)) return;
  for (int side = 0; side < 2; ++side, std::swap(pair.first, pair.second)) {
    // The size is read afresh at each step, as a handler may add or remove components. The swap
    // then tells the second box's side of the first.
    for (size_t i = 0; pair.first && pair.second && i < pair.first->Owner()->Components().size(); ++i) {
      if (!pair.first->IsRunning()) break;
      auto* handler = dynamic_cast<TriggerHandler*>(pair.first->Owner()->Components()[i].get());
      if (handler) Guarded([&] { (handler->*notice)(*pair.second); });
    }
  }
}

}  // namespace

void BoxTrigger::Describe(Schema<BoxTrigger>& schema) { schema.Optional(MEMBER(size), MEMBER(offset)); }

Rect BoxTrigger::WorldBounds() const {
  const Object& object = *Owner();
  return object.LocalToWorld().Bounds(Rect::Around(object.LocalRect().Centre() + offset, size.value_or(object.Size())));
}

void BoxTrigger::OnEnabled() { Boxes::Get().running.emplace_back(this); }

void BoxTrigger::OnDisabled() {
  Boxes& boxes = Boxes::Get();
  // Erasing keeps the order of the rest, so two boxes that stay enabled form the same pair, the
  // same way round, in each frame.
  std::erase(boxes.running, Ref<BoxTrigger>(this));
  std::erase_if(boxes.overlapping, [&](const Pair& pair) { return pair.first == this || pair.second == this; });
}

void BoxTrigger::NotifyAll() {
  auto& [running, overlapping, found, bounds] = Boxes::Get();
  bounds.clear();
  found.clear();
  for (const auto& box : running) bounds.push_back(box->WorldBounds());
  for (int a = 0; a < running.Count(); ++a) {
    for (int b = a + 1; b < running.Count(); ++b) {
      if (bounds[a].Overlaps(bounds[b])) found.emplace_back(running[a], running[b]);
    }
  }

  // Gathered before any notice goes out, since a handler that disables a box removes pairs from
  // `overlapping`.
  List<Pair> parted;
  for (const Pair& pair : overlapping) {
    if (!found.Contains(pair)) parted.push_back(pair);
  }
  for (const Pair& pair : parted) {
    // The pair is forgotten before its handlers run. If an earlier handler has already ended it,
    // nothing is erased and no exit is sent.
    if (std::erase(overlapping, pair)) Tell(pair, &TriggerHandler::OnTriggerExit);
  }
  for (const Pair& pair : found) {
    if (overlapping.Contains(pair)) {
      Tell(pair, &TriggerHandler::OnTriggerStay);
    } else if (BothRun(pair)) {
      overlapping.push_back(pair);
      Tell(pair, &TriggerHandler::OnTriggerEnter);
    }
  }
}

}  // namespace engine
