/*
 * Fills a panel with the four props of a chosen category, lets one be dragged onto the dish, and
 * swaps that category's image for the dropped prop's. PropsClickFun writes each prop's index into
 * its button's name, and OnBeginDrag gets it back through IdOf as CurrId. CheckArr collects the
 * decorated categories, and the done button appears once all are marked.
 */
#include "game/recipes/beef/beef_final_decore.h"

#include <algorithm>

#include "engine/ui/image.h"

using namespace ExtensionMethods;

namespace {

constexpr int kPropsPerCategory = 4;
constexpr float kDropRadius = 2;
constexpr int kStars = 25;

}  // namespace

void BeefFinalDecore::Describe(Schema<BeefFinalDecore>& schema) {
  PanelLockKeeper::Describe(schema);
  schema.Required(MEMBER(Panel2), MEMBER(Hit), MEMBER(DoneBtn), MEMBER(Starpart))
      .Optional(MEMBER(Panel1), MEMBER(NextBtn))
      .AtLeast(1, MEMBER(MainObj))
      .AtLeast(2, MEMBER(GameSnd))
      .AtLeast(kPropsPerCategory, MEMBER(Panel2Props), MEMBER(Panel2Spr), MEMBER(MainSpr))
      .ParallelTo(MEMBER(MainObj), MEMBER(CheckArr))
      .Methods(MEMBER(PropsClickFun), MEMBER(OnBeginDrag), MEMBER(OnDrag), MEMBER(OnEndDrag))
      .Check([](const BeefFinalDecore& self) -> std::string {
        // Three categories need 12 sprites in each list, since the highest index used is 4 * 2 + 3
        // = 11.
        const int props = kPropsPerCategory * self.MainObj.Count();
        if (self.Panel2Spr.Count() >= props && self.MainSpr.Count() >= props) return "";
        return "'Panel2Spr' and 'MainSpr' need four sprites for each of 'MainObj'";
      });
}

void BeefFinalDecore::PropsClickFun(int category) {
  GameSnd[0]->Play();
  Panel2->SetActive(true);
  panelVal = category;
  for (int place = 0; place < kPropsPerCategory; ++place) {
    // Category 2, place 1 gives 4 * 2 + 1 = 9, which picks Panel2Spr[9] here and MainSpr[9] on the
    // drop.
    const int prop = kPropsPerCategory * category + place;
    const ObjectRef& button = Panel2Props[place];
    button->name = std::to_string(prop);
    button->Get<engine::Image>()->SetSprite(Panel2Spr[prop]);
    if (LevelName == "SloppyJoeDecore") button->Get<engine::Image>()->SetNativeSize();
  }
  if (isRewardAvailable) CheckRewardLocks();
}

void BeefFinalDecore::OnBeginDrag(ObjectRef obj) {
  // Cleared first, so that after a drag without an id OnDrag and OnEndDrag find nothing held and
  // do nothing.
  held = {};
  const std::optional<int> id = IdOf(obj);
  if (!id) return;
  CurrId = *id;
  held.TakeOnTop(obj);
}

void BeefFinalDecore::OnDrag() {
  if (held) held.Follow();
}

void BeefFinalDecore::OnEndDrag() {
  if (!held) return;
  if (held.IsWithinOnPlane(kDropRadius, Hit)) Decorate();
  held.PutBack();
}

void BeefFinalDecore::Decorate() {
  GameSnd[1]->Play();
  // A second prop of the same category replaces the image and leaves the mark at 1.
  CheckArr[panelVal] = 1;
  Starpart->Emit(kStars);
  SetSprite(MainObj[panelVal], MainSpr[CurrId], 100, true);
  if (std::ranges::all_of(CheckArr, [](int mark) { return mark == 1; })) DoneBtn->SetActive(true);
}
