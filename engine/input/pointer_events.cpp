/*
 * Lists the listener fields of three input components for their schemas and adds those components
 * to the registry.
 */
#include "engine/input/pointer_events.h"

#include "engine/content/registry.h"

namespace engine {

void Draggable::Describe(Schema<Draggable>& schema) { schema.Optional(MEMBER(Begin), MEMBER(Drag), MEMBER(End)); }

void Pressable::Describe(Schema<Pressable>& schema) { schema.Optional(MEMBER(Down), MEMBER(Up)); }

void DropZone::Describe(Schema<DropZone>& schema) {
  // The handler method already has the name OnDrop, so the field needs an alias.
  schema.Optional(MEMBER_AS("OnDrop", Dropped), MEMBER(Enter), MEMBER(Exit));
}

void RegisterInput(Registry& registry) { registry.Add<Draggable, Pressable, DropZone>(); }

}  // namespace engine
