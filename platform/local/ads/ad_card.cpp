/*
 * Shows a sample ad as a card over the game and reports clicks, closing and rewards through the
 * callbacks in its options. Open makes the card from a template, stores the options and draws it
 * once; OnFrame then adds up the age that decides when the card may close and when a reward is
 * due. The drawing methods derive position, close button and reward row from that age and the
 * options. Dismiss removes a card silently, whereas Close also tells the owner.
 */
#include "platform/local/ads/ad_card.h"

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/scene/screen.h"

namespace platform::local {
namespace {

namespace Screen = engine::Screen;
using engine::Rect;

constexpr Color kCocoa = Color::Hex(0x663D30), kCream = Color::Hex(0xFFFCF4);

const char* TemplateFor(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "SampleAdBanner";
    case AdKind::Rectangle: return "SampleAdRectangle";
    case AdKind::Collapse: return "SampleAdCollapse";
    default: return "SampleAdScreen";
  }
}

/// Takes a copy, because the callback may be the end of the card that holds it.
void Tell(std::function<void()> callback) {
  if (callback) callback();
}

/// Cuts off what a banner at the bottom edge has above the band, where it would lie over things to touch.
Rect KeptInBand(Rect rect) {
  // Stage units have their origin at the centre with y upwards, hence the half view taken off.
  const float safeBottom = Screen::SafeArea().y / Screen::PixelsPerStageUnit() - Screen::ViewSize().y / 2;
  const float bandTop = AdCard::kBannerBand - engine::kStageSize.y / 2;
  if (rect.y > safeBottom + 1 || rect.Max().y <= bandTop) return rect;
  // Keeps the part below the band's top, but at least half a band. With a band of 100 and a banner
  // starting 40 below that top, the height becomes 50 and the bottom edge moves down by 10.
  rect.height = std::max(bandTop - rect.y, AdCard::kBannerBand / 2);
  rect.y = bandTop - rect.height;
  return rect;
}

}  // namespace

void AdCard::Describe(Schema<AdCard>& schema) {
  schema.Required(MEMBER(content), MEMBER(face), MEMBER(title), MEMBER(closeButton), MEMBER(closePicture))
      .Required(MEMBER(earlyPicture))
      .Optional(MEMBER(largestScale), MEMBER(rewardRow), MEMBER(rewardBar), MEMBER(untilRewarded))
      .Optional(MEMBER(onceRewarded), MEMBER(hand), MEMBER(caption))
      .Methods(MEMBER(Click), MEMBER(Close));
}

Ref<AdCard> AdCard::Open(Options options) {
  const ObjectRef object = Content::Instantiate(TemplateFor(options.kind));
  if (!object) return {};
  object->KeepAcrossScenes();
  const Ref<AdCard> card = object->Get<AdCard>();
  // The options must be in place before Show, which reads them.
  card->options = std::move(options);
  card->Show();
  return card;
}

void AdCard::Dismiss(Ref<AdCard>& card) {
  if (!card) return;
  // The caller's reference is emptied first, so a second call with it does nothing.
  const ObjectRef object = std::exchange(card, nullptr)->Owner();
  object->SetActive(false);
  object->Destroy();
}

// The later delay counts: shown after 3 seconds and enabled after 5, the button works from 5.
bool AdCard::CanClose() const { return Time::Reached(age, std::max(options.showCloseAfter, options.enableCloseAfter)); }

void AdCard::Close() {
  if (!IsRunning()) return;
  Ref<AdCard> self = this;
  Dismiss(self);
  Tell(options.closed);
}

void AdCard::Click() { Tell(options.clicked); }

void AdCard::OnFrame() {
  // Counted in frames, so that time in the background earns no reward.
  age += Time::RealDelta();
  // The flag is exchanged only once CanClose() holds, so the callback is told a single time.
  if (CanClose() && !std::exchange(closableTold, true)) Tell(options.closable);
  if (IsRewardPending() && Time::Reached(age, LocalAds::kRewardSeconds)) {
    rewardGiven = true;
    Tell(options.rewarded);
  }
}

void AdCard::Show() {
  Place();
  face->color = options.dark ? kCocoa : kCream;
  title->color = options.dark ? kCream : kCocoa;
  ShowCloseButton();
  if (rewardRow) ShowReward();
}

Rect AdCard::StageRect() const {
  const Vec2 view = Screen::ViewSize();
  if (!options.place) return Rect::Around({0, 0}, view);
  const Rect pixels = options.place();
  const float scale = Screen::PixelsPerStageUnit();
  // Pixels count down from the top left, so y flips. In a view of 1000 x 2000 units at scale 2,
  // pixels {0, 3900, 2000, 100} become {-500, -1000, 1000, 50}.
  const Rect rect{pixels.x / scale - view.x / 2, view.y / 2 - pixels.Max().y / scale, pixels.width / scale,
                  pixels.height / scale};
  return options.kind == AdKind::Banner ? KeptInBand(rect) : rect;
}

void AdCard::Place() {
  Rect rect = StageRect();
  if (age < options.slideSeconds) {
    // Falls from 1 to 0, so the card starts one full height off its place. Halfway through the
    // time the ease is at 0.875, and a card 100 high is 12.5 away. Without a slide time the branch
    // is skipped, and with it the division.
    const float away = 1 - Evaluate(engine::Ease::OutCubic, age / options.slideSeconds);
    rect.y += (options.slidesFromTop ? away : -away) * rect.height;
  }
  Owner()->SetSize(rect.Size());
  Owner()->SetAnchoredPosition(rect.Centre());
  // The smaller ratio fits the content without distorting it: 500 x 100 in a card of 1000 x 300
  // scales by 2, unless largestScale is lower.
  content->SetLocalScale(std::min({rect.width / content->Size().x, rect.height / content->Size().y, largestScale}));
}

void AdCard::ShowCloseButton() {
  closeButton->Owner()->SetActive(Time::Reached(age, options.showCloseAfter));
  closeButton->SetInteractable(CanClose());
  // Small and grey while a tap would be too early; once it is time, a full-screen card's button beckons.
  const bool due = CanClose() && !IsRewardPending();
  // Swings between 1.07 and 1.25, about once every 0.9 seconds.
  const float pulse = due && IsFullScreen(options.kind) ? 1.16F + 0.09F * std::sin(age * 7) : 1;
  earlyPicture->SetActive(!due);
  closePicture->SetLocalScale(options.closeScale * (due ? pulse : 0.7F));
}

// Needs caption, rewardBar and hand wherever a template has rewardRow, since only the row is
// tested beforehand.
void AdCard::ShowReward() {
  rewardRow->SetActive(IsRewarded(options.kind));
  caption->SetActive(!IsRewarded(options.kind));
  for (const ObjectRef& object : untilRewarded) object->SetActive(!rewardGiven);
  for (const ObjectRef& object : onceRewarded) object->SetActive(rewardGiven);
  // The right anchor is the elapsed share of the reward time, so the bar grows from the left and
  // stops when full.
  rewardBar->SetAnchors({0, 0}, {engine::Clamp01(age / LocalAds::kRewardSeconds), 1});
  hand->SetLocalScale(0.92F + 0.08F * std::sin(age * 7));
}

}  // namespace platform::local
