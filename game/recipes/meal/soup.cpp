/*
 * Fills in the soup's share of the pot's chain, then serves it. S2 adds its own ingredients around
 * the shared ones, and S3 stores the chosen bowl in the shared state and marks the dish as done.
 */
#include "game/recipes/meal/soup.h"

using namespace cook;

void S2::Describe(Schema<S2>& schema) {
  PotStep::Describe(schema);
  schema.Required(MEMBER(tNuts), MEMBER(tPasta), MEMBER(tVerm), MEMBER(tCori), MEMBER(tPudi))
      .Required(MEMBER(Nuts), MEMBER(Pasta), MEMBER(Verm), MEMBER(Cori), MEMBER(Pudi))
      .Methods(MEMBER(dragNuts), MEMBER(dragPasta), MEMBER(dragVerm), MEMBER(dragCori), MEMBER(dragPudi))
      .Methods(MEMBER(dropChick), MEMBER(dropNuts), MEMBER(dropPasta), MEMBER(dropVerm), MEMBER(dropCori),
               MEMBER(dropPudi));
}

Routine S2::waterFinish(float seconds) {
  // Until the pouring is over, the chicken lies on the table but cannot be dragged.
  co_await Seconds{seconds};
  Visible(Arrow[kChick], true);
  Enable(tChick, true);
}

void S2::dropChick() {
  PutIn(tChick, Chick);
  setTable2();
}

// For the nuts, `arrow` 6 shows arrow 7 and the pasta is enabled. `following` must already lie on
// the table, since this does not show it.
void S2::AddAndOffer(const ObjectRef& item, const ObjectRef& added, int arrow, const ObjectRef& following) const {
  Add(item, added, arrow);
  Enable(following, true);
}

void S3::Describe(Schema<S3>& schema) {
  MealStep::Describe(schema);
  schema.Required(MEMBER(Tray), MEMBER(Soup), MEMBER(next), MEMBER(done), MEMBER(smoke), MEMBER(Star))
      .AtLeast(1, MEMBER(soupSp))
      .Optional(MEMBER(step))
      .Methods(MEMBER(ChangeSoup), MEMBER(nextStep))
      .LoadsScene("Selection");
}

void S3::ChangeSoup(int bno) {
  showSprite(Soup, soupSp[bno]);
  reScale(Soup);
  Enable(next, true);
  Get().soup = soupSp[bno];
}

void S3::nextStep() {
  if (step != 0) {
    Scenes::Load("Selection");
    return;
  }
  step = 1;
  changeTray(next, done);
  Animate(Tray, "out");
  Star->SetEmission(true);
  smoke->Play();
  Get().Level[kSoup] = 1;
}
