/*
 * Downloads the feed of other games, keeps those not installed and shows them on a page for the
 * current orientation. Show drives it all: without a feed it starts the download, and once that is
 * read OnDocData calls Show again, which probes the network and ends in ShowBanners. The cards are
 * filled on the first showing only; later ones just reopen the page. A feed that fails leaves
 * docIsLoaded false, so the next Show downloads again.
 */
#include "framework/more_games/more_games_manager.h"

#include "engine/content/registry.h"
#include "engine/core/strings.h"
#include "engine/scene/lifetime.h"
#include "engine/ui/button.h"
#include "framework/common/promotion.h"
#include "framework/more_games/widgets.h"
#include "platform/clients.h"
#include "platform/device.h"
#include "platform/url.h"
#include "platform/url_opener.h"

namespace Kestrova::MoreGames {
namespace {

constexpr double kPreloaderSeconds = 1;

/// The data folder is named after the app.
std::string FindBundleId() {
  // The last matching folder wins: "/data/com.a.b/files" gives "com.a.b". Without a match the
  // result is empty, and so is the bid sent to the server.
  std::string bundleID;
  for (const std::string& folder : engine::Split(engine::Lifetime::DataFolder(), '/')) {
    if (folder.starts_with("com.")) bundleID = folder;
  }
  return bundleID;
}

// A failed query counts as not installed, so the game stays on offer.
bool IsInstalled(const AdBannerData& game) {
  try {
    return platform::Client<platform::Device>().HasPackage(game.BundleID);
  } catch (const std::exception&) {
    return false;
  }
}

ScreenOrientationType DetectScreenOrientation() {
  using enum ScreenOrientationType;
  const ScreenOrientationType orientation = engine::Screen::IsLandscape() ? Landscape : Portrait;
  Log::Info(engine::NameOf(orientation));
  return orientation;
}

}  // namespace

void MoreGamesManager::Describe(Schema<MoreGamesManager>& schema) {
  schema.Required(MEMBER(ContainerLandscape), MEMBER(ContainerPortrait), MEMBER(PreLoader), MEMBER(canvasScaler))
      .Required(MEMBER(NoItemsLandscape), MEMBER(NoItemsPortrait), MEMBER(NoInternetLandscape))
      .Required(MEMBER(NoInternetPortrait), MEMBER(FallbackImg), MEMBER(FallbackIconImg))
      .AtLeast(2, MEMBER(Layouts))
      .Optional(MEMBER(AndroidPublisherID), MEMBER(AndroidMadsAddress), MEMBER(ProbeAddress), MEMBER(ProbeSeconds))
      .Optional(MEMBER(UseHWBackButtonToClose), MEMBER(UseHWBackButtonToShow), MEMBER(AlwaysShowPreloader))
      .Optional(MEMBER(SendMoreGamesVersion), MEMBER(UpdateMessage))
      .Optional(MEMBER(OnShow), MEMBER(OnClose), MEMBER(onDocProcessed), MEMBER(onDocLoadError))
      .Methods(MEMBER(Show), MEMBER(Close), MEMBER(GoToPublisherPage));
}

void MoreGamesManager::Show() {
  OnShow.Invoke();
  PreLoader->SetActive(true);
  if (docIsLoaded) {
    // The two handles keep repeated calls from starting a second request while one is under way.
    if (!probe) probe = StartRoutine(ShowIfOnline());
  } else if (!download) {
    download = StartRoutine(DownloadData());
  }
}

void MoreGamesManager::Close() {
  OnClose.Invoke();
  ContainerLandscape->SetActive(false);
  ContainerPortrait->SetActive(false);
}

void MoreGamesManager::GoToPublisherPage() {
  platform::OpenUrl("market://search?q=pub:" + platform::PercentEncode(AndroidPublisherID));
}

void MoreGamesManager::OnFrame() {
  // While the page holds the claim, presses are read through it; otherwise the ordinary input is
  // asked.
  if (!(backKey ? backKey->Pressed() : engine::Input::BackPressed())) return;
  if (Container()->IsActive()) {
    if (UseHWBackButtonToClose) Close();
  } else if (UseHWBackButtonToShow) {
    Show();
  }
}

// The next frame's back key goes to the page while anything of it shows.
void MoreGamesManager::OnLateFrame() {
  // Decided after OnFrame, so a press that closes the page is still claimed for the rest of that
  // frame.
  const bool covers = PreLoader->IsActive() || ContainerLandscape->IsActive() || ContainerPortrait->IsActive();
  if (!covers) {
    backKey.reset();
  } else if (!backKey) {
    backKey.emplace();
  }
}

// An address set on this object takes precedence over the shared promotion settings. The feed and
// the default probe both use it.
const std::string& MoreGamesManager::Host() const {
  return AndroidMadsAddress.empty() ? Common::PromotionSettings::Get().AndroidMadsAddress : AndroidMadsAddress;
}

// The bundle name is encoded so that no character in it can break the query. For "com.a.b" the
// query is bid=com.a.b, followed by &moregamesversion=1 if that flag is set.
std::string MoreGamesManager::GenerateUrl(const std::string& address) const {
  return fmt::format("http://{}/loadmoregames.php?bid={}{}", address, platform::PercentEncode(FindBundleId()),
                     SendMoreGamesVersion ? "&moregamesversion=1" : "");
}

Routine MoreGamesManager::DownloadData() {
  const auto reply = platform::Client<platform::Http>().Get(GenerateUrl(Host()));
  while (!reply->isDone) co_await NextFrame{};
  // Cleared before the result is handled, because Show starts a download only while this handle is
  // empty.
  download = {};  // A listener may ask again at once.
  OnDocData(reply->error, reply->body);
}

void MoreGamesManager::OnDocData(const std::string& message, const std::string& data) {
  // An empty message means that the request succeeded.
  if (!message.empty()) {
    Log::Warning("More games: the feed did not load: {}", message);
    onDocLoadError.Invoke();
    DisplayNoInternetPage();
    return;
  }

  // Hidden before parsing, so an unreadable feed does not leave the preloader standing. Nothing
  // has been added to the lists in that case, and the next Show tries again.
  PreLoader->SetActive(false);
  try {
    // The server does not escape its links.
    DocToObjects(platform::Xml::Parse(data, platform::Xml::Ampersands::Literal));
  } catch (const platform::XmlError& error) {
    Log::Error("More games: the feed cannot be read: {}", error.what());
    return;
  }
  // Has to be set before Show, which would otherwise start another download instead of going on to
  // the probe.
  docIsLoaded = true;
  Show();
}

void MoreGamesManager::DocToObjects(const platform::Xml& doc) {
  for (AdBannerData& game : ReadFeed(doc)) {
    // Splits the games into featured and ordinary, each list in feed order.
    if (!IsInstalled(game)) (game.IsFeatured ? topBanners : banners).push_back(std::move(game));
  }
}

Routine MoreGamesManager::ShowIfOnline() {
  const std::string address = ProbeAddress.empty() ? fmt::format("http://{}/", Host()) : ProbeAddress;
  // Only the status matters, so no bytes of the body are asked for. A 404 still counts as online;
  // 0 means that no answer came.
  const auto reply = platform::Client<platform::Http>().Get(address, {.seconds = ProbeSeconds, .bytes = 0});
  while (!reply->isDone) co_await NextFrame{};

  // Whatever a server says, it shows that the network is there.
  if (reply->status == 0) {
    DisplayNoInternetPage();
    co_return;
  }
  // Counted in real time, so the wait also ends while game time stands still.
  if (AlwaysShowPreloader) co_await RealSeconds{kPreloaderSeconds};
  ShowBanners();
}

void MoreGamesManager::ShowBanners() {
  currentScreenOrientation = DetectScreenOrientation();
  // Exchange returns the old value and sets the flag in one step, so this is true for the first
  // showing only.
  const bool isFirstTime = !std::exchange(bannersShown, true);
  // Time may have passed since the feed was read, so games installed meanwhile are taken out
  // before the cards are made.
  if (isFirstTime) ValidateBanners();
  // Comes before SetLayoutDisplay, which may show the no-items notice: OpenContainer hides all
  // four notices and would take it away again.
  OpenContainer();
  SetLayoutDisplay();
  if (isFirstTime) DisplayBanners();
}

void MoreGamesManager::ValidateBanners() {
  std::erase_if(banners, IsInstalled);
  std::erase_if(topBanners, IsInstalled);
}

void MoreGamesManager::OpenContainer() {
  PreLoader->SetActive(false);
  for (const ObjectRef& notice : {NoItemsLandscape, NoItemsPortrait, NoInternetLandscape, NoInternetPortrait}) {
    notice->SetActive(false);
  }
  for (const ObjectRef& container : {ContainerLandscape, ContainerPortrait}) {
    container->SetActive(container == Container());
  }
}

void MoreGamesManager::SetLayoutDisplay() {
  currentLayout->ResetScrollPosition();
  // The layout of the last showing goes off before the current one goes on. Both may be the same
  // object, so the order matters: reversed, it would end up hidden.
  currentLayout->Owner()->SetActive(false);
  if (BannerCount() == 0) {
    Oriented(NoItemsLandscape, NoItemsPortrait)->SetActive(true);
    return;
  }
  currentLayout = Layout();
  currentLayout->Owner()->SetActive(true);
}

void MoreGamesManager::DisplayBanners() {
  currentLayout = Layout();
  // Needed before filling, because PopulateNextItem goes on from the layout's current count.
  currentLayout->Reset();
  if (BannerCount() == 0) return;

  // One featured game leads; the others follow the ordinary ones.
  List<AdBannerData> games = topBanners;
  // Featured A, B and ordinary x, y give A, x, y, B. Without a featured game the ordinary ones go
  // in at the start, since there is no first element to step over.
  games.insert(games.begin() + (games.empty() ? 0 : 1), banners.begin(), banners.end());

  // The empty case has returned above, so there is a first game to read.
  if (const std::string& message = games[0].UpdateMessage; !message.empty()) {
    for (const Ref<engine::Text>& text : UpdateMessage) text->SetText(message);
  }
  for (const AdBannerData& game : games) currentLayout->PopulateNextItem(game);
  StartRoutine(RescaleCanvas());
}

// Opens the container first, which clears the other notices, then shows its own and switches the
// card layout off so that the notice stands alone.
void MoreGamesManager::DisplayNoInternetPage() {
  OpenContainer();
  Oriented(NoInternetLandscape, NoInternetPortrait)->SetActive(true);
  currentLayout = Layout();
  currentLayout->Owner()->SetActive(false);
}

// Keeps the scaler off until the next frame, so that it is enabled again only after the cards have
// been added.
Routine MoreGamesManager::RescaleCanvas() {
  canvasScaler->SetEnabled(false);
  co_await NextFrame{};
  canvasScaler->SetEnabled(true);
}

// OnCreated uses the sibling Button unchecked, so the schema demands one.
void MoreGamesUIButton::Describe(Schema<MoreGamesUIButton>& schema) { schema.Needs<engine::Button>(); }

void MoreGamesUIButton::OnCreated() {
  // The manager is looked up at the click and not here, so the button may be created before the
  // manager is.
  Sibling<engine::Button>()->OnClick.Listen(*this, [] { MoreGamesManager::Instance()->Show(); });
}

void RegisterMoreGames(Registry& registry) {
  registry.Add<MoreGamesManager, MoreGamesUIButton, MoreGamesContent, BannerItem>();
  registry.Add<TweenIn, TweenRotate, TweenScale, OnPointerUpDown, VerticalLayoutGroupCustom>();
  registry.UsesTemplate("Singleton/MoreGamesManager");
}

}  // namespace Kestrova::MoreGames
