// The pointer and the back key: what components read, what a host feeds, and what automatic players may ask.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/fwd.h"

namespace engine {

enum class TouchPhase { Down, Move, Up, Cancel };

struct Touch {
  TouchPhase phase;
  Vec2 position;  ///< In pixels from the bottom left.
  /// The mouse is a finger too; its moves while no finger is down are hovering.
  int64_t finger = 0;
};

/// Kinds of handler.
struct Handlers {
  bool press = false, click = false, drag = false, hover = false, drop = false, wheel = false;

  bool Any() const { return press || click || drag || hover || drop || wheel; }
};

struct InputTarget {
  ObjectRef object;
  Handlers handlers;
  Rect bounds;  ///< In stage units: the part of its hit area that is on the screen and not clipped.
  Vec2 point;   ///< In stage units: a place where the pointer does reach it, the middle if that will do.
};

namespace Input {

/// In pixels from the bottom left; it stays where the finger left the screen.
Vec2 PointerPosition();
bool IsPointerDown();

/// Not while a BackClaim holds the key.
bool BackPressed();

/// Empty outside a drag.
ObjectRef Dragged();

// --- For hosts. What is fed is queued, and delivered in order at the start of the next frame. ---

void Feed(const Touch& touch);
/// At the pointer's position; positive is to the right and up.
void FeedWheel(Vec2 notches);
void FeedBack();

// --- For the app ---

/// Hands out what was fed since the last frame.
void Deliver();
/// Ends a press or a drag with no click and no drop, and forgets all fingers.
void Interrupt();

// --- For automatic players ---

/// The topmost object that is hit at `pixel`; empty when there is none.
ObjectRef ObjectAt(Vec2 pixel);
/// The objects with an enabled handler that the pointer can reach right now, topmost first. Those that are covered,
/// and controls that are not interactable, are left out.
std::vector<InputTarget> Targets();

}  // namespace Input

/// Held by a layer that covers the others while it shows, such as a popup, so that one press of the back key closes
/// it and does nothing beneath it. The newest claim that lives when the key is delivered hears it alone.
class BackClaim : public Referent {
 public:
  BackClaim();
  /// For the one frame after the back key went down, as Input::BackPressed() is for everyone else.
  bool Pressed() const;
};

}  // namespace engine
