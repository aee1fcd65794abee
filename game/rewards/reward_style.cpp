/*
 * Sets the look of the two reward pop-ups and the size of lock buttons. RewardManager calls these
 * helpers itself, while RewardPopLevel calls StylePopups at its first frame. The parts of a pop-up
 * are found by child position, so reordering its children in a scene would restyle or hide the
 * wrong one.
 */
#include "game/rewards/reward_style.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace RewardStyle {
namespace {

constexpr float kLargeLock = 1.2F, kUsualLock = 0.4F, kSmallPopup = 0.76F;
constexpr Color kMessageColour{229 / 255.F, 249 / 255.F, 0, 1};
constexpr Vec2 kMessageShadow{2, -2};
/// The face of the pop-ups' messages.
constexpr engine::FontFace PTF75F = engine::FontFace::Heading;

void StylePopup(const ObjectRef& popup, bool small, int hiddenChild, std::string message) {
  // Both cases set a scale, so a pop-up on an unlisted screen goes to 1 whatever size the scene
  // gave it.
  popup->SetLocalScale(small ? kSmallPopup : 1);
  popup->Get<engine::Image>()->SetNativeSize();
  popup->Child(hiddenChild)->SetActive(false);

  const auto text = popup->Child(2)->Get<engine::Text>();
  text->SetText(std::move(message));
  text->outline = 0;
  text->shadow = kMessageShadow;
  text->SetColor(kMessageColour);
  text->font = PTF75F;
}

}  // namespace

Names LargeLockScreens() { return {"PokeBowl1"}; }

Names SmallPopupScreens() {
  return {"Cupcake1", "FullBreakfast", "Waffles3",   "Easter2",    "Spaghetti6", "GrilledCheeseSandwich3",
          "Bonbons4", "Croissant6",    "Pancakes3",  "PumkinPie5", "Macaroni6",  "Pizza3",
          "Sushi2",   "HotDog3",       "Milkshake2", "Cake4",      "IceCream3",  "Omelette4"};
}

void SizeLock(const ObjectRef& lock, bool large) {
  lock->SetLocalScale(large ? kLargeLock : kUsualLock);
  lock->Get<engine::Image>()->SetNativeSize();
}

void StylePopups(const ObjectRef& watch, const ObjectRef& noVideo, bool small) {
  StylePopup(watch, small, 1, "Do you want to watch a video\nto unlock this item?");
  StylePopup(noVideo, small, 0, "Sorry, no video available.\nPlease try again later.");
}

}  // namespace RewardStyle

void RewardPopLevel::Describe(Schema<RewardPopLevel>& schema) {
  // Two entries are the minimum because OnFirstFrame reads positions 0 and 1 without testing the
  // length.
  schema.AtLeast(2, MEMBER(adPopups)).Optional(MEMBER(rewardName), MEMBER(AdPanelAvoided), MEMBER(levelsAvoided));
}

void RewardPopLevel::OnFirstFrame() {
  using namespace RewardStyle;
  // The name is the component's own field, not the active scene's name as in RewardManager. Left
  // empty, it matches nothing in the default list, and the pop-ups keep full size.
  StylePopups(adPopups[kWatchPopup], adPopups[kNoVideoPopup], AdPanelAvoided.Contains(rewardName));
}
