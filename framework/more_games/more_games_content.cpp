/*
 * Fills one page layout with game cards and puts the downloaded pictures on them. PopulateNextItem
 * takes the games in order, the first for the big card that always stays in Items and each later
 * one for a clone of the small prefab. It writes the texts at once and starts routines that wait
 * for the pictures. These run on the manager and go on using their card, so Reset stops them
 * before it destroys cards.
 */
#include "framework/more_games/more_games_content.h"

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "framework/common/promotion.h"
#include "framework/more_games/more_games_manager.h"
#include "framework/more_games/widgets.h"
#include "platform/url_opener.h"

namespace Kestrova::MoreGames {
namespace {

constexpr float kSpinnerFadeSeconds = 1;

// Gives the spinner a CanvasGroup if it has none, because the fade works on that group's alpha. It
// runs in real time, so it also ends while game time stands still.
void FadeAway(const ObjectRef& spinner) {
  const Ref<engine::CanvasGroup> group = spinner->GetOrAdd<engine::CanvasGroup>();
  engine::Tween::Value(spinner, group->Alpha(), 0, kSpinnerFadeSeconds,
                       [group](float alpha) { group->SetAlpha(alpha); })
      .InRealTime()
      .Then([spinner] { spinner->Destroy(); });
}

void ShowTexts(BannerItem& item, const AdBannerData& data, bool isFirst) {
  item.NameField->SetText(data.Name);
  // A featured game shows its own message and an ordinary first game the fixed line; other cards
  // keep the text they were made with.
  if (item.MessageText && (data.IsFeatured || isFirst)) {
    item.MessageText->SetText(data.IsFeatured ? data.InstallMessage : "Play these games!");
  }
  // An alpha of 0 counts as no colour given and leaves the button as it was designed.
  if (item.InstallButtonImage && data.ButtonColor.a != 0) item.InstallButtonImage->SetColor(data.ButtonColor);
  if (item.InstallButtonText) {
    if (data.ButtonTextColor.a != 0) item.InstallButtonText->SetColor(data.ButtonTextColor);
    if (!data.InstallMessage.empty()) item.InstallButtonText->SetText(data.InstallMessage);
  }
}

}  // namespace

void BannerItem::Describe(Schema<BannerItem>& schema) {
  schema.Required(MEMBER(NameField), MEMBER(Icon))
      .Optional(MEMBER(Face), MEMBER(MessageText), MEMBER(InstallButtonImage), MEMBER(InstallButtonText))
      .Methods(MEMBER(OnClicked))
      .Check([](const BannerItem& item) -> std::string {
        // Reveal uses the TweenIn unchecked. A missing Face passes, since that part is optional.
        const auto lacksTween = [](const Ref<engine::Image>& image) { return image && !image->Sibling<TweenIn>(); };
        return lacksTween(item.Icon) || lacksTween(item.Face) ? "its Icon and its Face each need a TweenIn" : "";
      });
}

void BannerItem::OnClicked() { platform::OpenUrl(GameURL); }

void BannerItem::Reveal(engine::Image& image, std::unique_ptr<engine::Sprite> picture, const SpriteRef& fallback) {
  image.SetSprite(picture ? SpriteRef(picture.get()) : fallback);
  // The card owns the sprite for as long as its image shows it, since the image was given only the
  // raw pointer. Moving the unique_ptr does not move the sprite.
  pictures.push_back(std::move(picture));
  image.Sibling<TweenIn>()->Animate();
}

void MoreGamesContent::Describe(Schema<MoreGamesContent>& schema) {
  schema.Required(MEMBER(LoadingPrefab), MEMBER(SmallGamePrefab), MEMBER(SmallGameContent), MEMBER(Items))
      .Optional(MEMBER(ScrollRect), MEMBER(ContentRect))
      .Check([](const MoreGamesContent& content) -> std::string {
        // Reset and PopulateNextItem both take Items[0] to be the big card.
        return content.Items.Count() == 1 ? "" : "Items must hold the big card alone";
      });
}

void MoreGamesContent::OnEnabled() {
  // Clears the left and right offsets and keeps the vertical ones: a minimum of (12, -40) becomes
  // (0, -40).
  if (ContentRect) ContentRect->SetOffsets({0, ContentRect->OffsetMin().y}, {0, ContentRect->OffsetMax().y});
}

void MoreGamesContent::Reset() {
  currentItems = 0;
  // Stopped first, because a routine that went on would reach for a card or spinner destroyed
  // below.
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
  for (const ObjectRef& spinner : std::exchange(loadingIcons, {})) {
    // A spinner whose fade has ended is already destroyed but still listed, hence the check.
    if (spinner) spinner->DestroyNow();  // Its fade dies with it.
  }
  for (const ObjectRef& game : std::exchange(smallGames, {})) game->Destroy();

  // Drops the references to the small cards just destroyed and keeps the big one.
  Items.resize(1);
  for (const Ref<engine::Image>& image : {Items[0]->Face, Items[0]->Icon}) {
    if (!image) continue;
    // Fully transparent, so that the card shows nothing where its old picture was.
    image->SetColor(Color::White(0));
    image->SetSprite({});
  }
}

void MoreGamesContent::ResetScrollPosition() {
  if (ScrollRect) ScrollRect->SetNormalizedPosition({1, 1});
}

void MoreGamesContent::AddSmallGame() {
  const ObjectRef game = SmallGamePrefab->Clone(SmallGameContent);
  game->SetAnchoredPosition({0, 0});
  game->SetLocalScale(1);
  smallGames.push_back(game);
  Items.push_back(game->Get<BannerItem>());
}

void MoreGamesContent::PopulateNextItem(const AdBannerData& data) {
  // Keeps Items one ahead of the count: after Reset there is 1 card for 0 games, and the third
  // game finds 2 used and adds the third card.
  if (currentItems > 0) AddSmallGame();
  const Ref<BannerItem> item = Items[currentItems++];

  const Ref<MoreGamesManager> manager = MoreGamesManager::Instance();
  // GetImage uses the Face unchecked, so it is started only for cards that have one.
  if (item->Face) routines.push_back(manager->StartRoutine(GetImage(data.ImageURL, item)));
  routines.push_back(manager->StartRoutine(GetIcon(data.IconURL, item)));

  item->GameURL = data.MarketLink;
  item->bundleID = data.BundleID;
  // The count has already moved on, so 1 means that this was the first game.
  ShowTexts(*item, data, currentItems == 1);
}

ObjectRef MoreGamesContent::AddSpinner(const BannerItem& item) {
  const ObjectRef spinner = LoadingPrefab->Clone(item.Owner());
  spinner->SetLocalRotation({0, 0, engine::Random::Get().Int(0, 360)});
  loadingIcons.push_back(spinner);
  return spinner;
}

// Url and card are taken by value because the routine runs on after PopulateNextItem has returned.
// A picture that cannot be decoded arrives as null and gives way to the fallback.
Routine MoreGamesContent::GetImage(std::string url, Ref<BannerItem> item) {
  const ObjectRef spinner = AddSpinner(*item);
  const Common::PictureDownload download(url);
  while (!download.IsDone()) co_await NextFrame{};
  FadeAway(spinner);
  item->Reveal(*item->Face, download.Decode(), MoreGamesManager::Instance()->FallbackImg);
}

Routine MoreGamesContent::GetIcon(std::string url, Ref<BannerItem> item) {
  const Common::PictureDownload download(url);
  while (!download.IsDone()) co_await NextFrame{};
  item->Reveal(*item->Icon, download.Decode(), MoreGamesManager::Instance()->FallbackIconImg);
}

}  // namespace Kestrova::MoreGames
