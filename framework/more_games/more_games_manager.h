// The more-games page: fetches the promotion feed once per run and shows the games that are not yet installed.
#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "framework/common/singleton.h"
#include "framework/more_games/more_games_content.h"

namespace Kestrova::MoreGames {

enum class ScreenOrientationType { Landscape, Portrait };
ENUM_NAMES(ScreenOrientationType, Landscape, Portrait)

class MoreGamesManager : public Common::Singleton<MoreGamesManager> {
 public:
  static constexpr int Landscape = 0, Portrait = 1;  ///< Positions in `Layouts`.
  static constexpr bool DefaultSendMoreGamesVersion = true;

  static void Describe(Schema<MoreGamesManager>& schema);

  /// Turns the preloader on until there is a page to show. The first feed to arrive calls it once more.
  void Show();
  /// Leaves the preloader and a running download as they are.
  void Close();
  void GoToPublisherPage();

  SceneEvent& ShowEventHandler() { return OnShow; }
  SceneEvent& CloseEventHandler() { return OnClose; }
  /// Never raised.
  SceneEvent& DocProcessedEventHandler() { return onDocProcessed; }
  SceneEvent& DocLoadErrorEventHandler() { return onDocLoadError; }

  int BannerCount() const { return banners.Count() + topBanners.Count(); }

  std::string AndroidPublisherID;
  /// The feed's host; when empty, that of the promotion settings.
  std::string AndroidMadsAddress;
  /// What must answer for the device to count as online; when empty, the feed's host.
  std::string ProbeAddress;
  float ProbeSeconds = 4;
  bool UseHWBackButtonToClose = false, UseHWBackButtonToShow = false;
  bool AlwaysShowPreloader = false;
  bool SendMoreGamesVersion = DefaultSendMoreGamesVersion;
  SpriteRef FallbackImg, FallbackIconImg;

 private:
  void Ini() override { currentLayout = Layouts[Landscape]; }
  void OnFrame() override;
  void OnLateFrame() override;

  const std::string& Host() const;
  std::string GenerateUrl(const std::string& address) const;
  Routine DownloadData();
  void OnDocData(const std::string& message, const std::string& data);
  void DocToObjects(const platform::Xml& doc);
  Routine ShowIfOnline();

  void ShowBanners();
  void ValidateBanners();
  void SetLayoutDisplay();
  void DisplayBanners();
  void DisplayNoInternetPage();
  void OpenContainer();
  Routine RescaleCanvas();

  template <class T>
  const T& Oriented(const T& landscape, const T& portrait) const {
    return currentScreenOrientation == ScreenOrientationType::Portrait ? portrait : landscape;
  }
  const ObjectRef& Container() const { return Oriented(ContainerLandscape, ContainerPortrait); }
  const Ref<MoreGamesContent>& Layout() const { return Oriented(Layouts[Landscape], Layouts[Portrait]); }

  ObjectRef ContainerLandscape, ContainerPortrait;
  List<Ref<MoreGamesContent>> Layouts;
  ObjectRef PreLoader;
  ObjectRef NoItemsLandscape, NoItemsPortrait, NoInternetLandscape, NoInternetPortrait;
  List<Ref<engine::Text>> UpdateMessage;
  Ref<engine::CanvasScaler> canvasScaler;
  SceneEvent OnShow, OnClose, onDocProcessed, onDocLoadError;

  Ref<MoreGamesContent> currentLayout;
  ScreenOrientationType currentScreenOrientation = ScreenOrientationType::Landscape;
  List<AdBannerData> banners, topBanners;  ///< The ordinary games and the featured ones.
  RoutineHandle download, probe;
  std::optional<engine::BackClaim> backKey;  ///< While the preloader or the page shows.
  bool docIsLoaded = false;
  bool bannersShown = false;
};

/// Makes the button on its object open the page.
class MoreGamesUIButton : public Component {
 public:
  static void Describe(Schema<MoreGamesUIButton>& schema);

 private:
  void OnCreated() override;
};

void RegisterMoreGames(Registry& registry);

}  // namespace Kestrova::MoreGames
