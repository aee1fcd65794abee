/*
 * Hands the kit's component types to the registry it is given, which is how scenes come to know
 * them. The types travel as template arguments, so their headers are included above, and a new
 * component has to be added to one of these lists as well.
 */
#include "game/kit/register.h"

#include "engine/content/registry.h"
#include "game/kit/choice.h"
#include "game/kit/contacts.h"
#include "game/kit/cues.h"
#include "game/kit/displays.h"
#include "game/kit/dragging.h"
#include "game/kit/fade.h"
#include "game/kit/gauge.h"
#include "game/kit/motions.h"
#include "game/kit/objectives.h"
#include "game/kit/oddments.h"
#include "game/kit/progressions.h"
#include "game/kit/reactions.h"
#include "game/kit/rub_cue.h"

void RegisterKit(Registry& registry) {
  registry.Add<Fade, Gauge, Cue, TapCount, CueReminder, RubCue, Choice, Movable>();
  registry.Add<ClickObjective, WaitObjective, PlayAnimation, PlayLegacyAnimation, PooringObjective, MoveToObjective,
               ObjectivesGroup, StateChecKObjective, DisableObjective>();
  // Their base Progression is not listed, as BaseObjective is not: they only hold what the listed
  // types share.
  registry.Add<ProgressiveObjective, KeepAliveProgressObjective, ImprovedProgressiveObjective>();
  // Reaction itself is listed: its virtual methods have empty bodies, so a plain one can serve a
  // scene as a bare flag.
  registry.Add<Reaction, ActivateReaction, DisplayReaction, SetObjectState, CleanupReaction, ExecuteReaction,
               ReactionsGroup, CountReaction, WaitReaction, ImprovedWaitReaction, FadeReaction, NewFadeReaction>();
  registry.Add<DragReaction, Dough, RollingPin, DropTarget, DragDropReaction, PourMilkshake>();
  registry.Add<PaintColor, PaintObject, PaintObjective, Pastry, PastryBehaviour, CheckCollision,
               OnEnterCollisionReaction>();
  registry.Add<AnimationBoolControl, AutoPlayAnim, ApplyScrollForce, Bounce, BounceAwake, Rotate, SnapPosition,
               SwipeObject, Tray, Wobble>();
  registry.Add<Toggle, DisplayHandler, SwitchSprite, DemoProject, StarActivate, FlowerParticle, BlingShaderAnim>();
  registry.Add<Knife, EnumTest>();
}
