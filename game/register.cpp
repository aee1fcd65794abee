/*
 * Passes one registry through six register functions in turn, from kit to recipes; a further area
 * needs its include and its call here.
 */
#include "game/register.h"

#include "game/dish/register.h"
#include "game/kit/register.h"
#include "game/menu/register.h"
#include "game/recipes/register.h"
#include "game/rewards/register.h"
#include "game/shell/register.h"

void RegisterGame(engine::Registry& registry) {
  RegisterKit(registry);
  RegisterDish(registry);
  RegisterMenu(registry);
  RegisterRewards(registry);
  RegisterShell(registry);
  RegisterRecipes(registry);
}
