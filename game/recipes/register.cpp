/*
 * Passes one registry through the register function of every recipe group included here, so that
 * the program needs a single call for them all. A new group needs both its include and its call
 * below.
 */
#include "game/recipes/register.h"

#include "game/recipes/beef/register.h"
#include "game/recipes/chicken/register.h"
#include "game/recipes/cupcakes/register.h"
#include "game/recipes/frying/register.h"
#include "game/recipes/grill/register.h"
#include "game/recipes/meal/register.h"
#include "game/recipes/nachos/register.h"
#include "game/recipes/oven/register.h"
#include "game/recipes/samosas/register.h"
#include "game/recipes/sequencers/register.h"
#include "game/recipes/steak/register.h"
#include "game/recipes/tools/register.h"

void RegisterRecipes(engine::Registry& registry) {
  RegisterSequencers(registry);
  RegisterStepTools(registry);
  RegisterOvenSteps(registry);
  RegisterBeef(registry);
  RegisterChicken(registry);
  RegisterCupcakes(registry);
  RegisterGrill(registry);
  RegisterNachos(registry);
  RegisterSamosas(registry);
  RegisterSteak(registry);
  RegisterFrying(registry);
  RegisterMeal(registry);
}
