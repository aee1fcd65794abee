// One layout of the more-games page, and the cards that it shows the games on.
#pragma once

#include <memory>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/more_games/feed.h"

namespace Kestrova::MoreGames {

/// The card of one promoted game. Its Face and its Icon each carry a TweenIn.
class BannerItem : public Component {
 public:
  static void Describe(Schema<BannerItem>& schema);

  void OnClicked();

  std::string GameURL;
  std::string bundleID;
  Ref<engine::Text> NameField;
  Ref<engine::Image> Icon;
  // These are optional.
  Ref<engine::Image> Face;
  Ref<engine::Text> MessageText;
  Ref<engine::Image> InstallButtonImage;
  Ref<engine::Text> InstallButtonText;

  /// Shows a downloaded picture on its Face or its Icon, or `fallback` when there is none.
  void Reveal(engine::Image& image, std::unique_ptr<engine::Sprite> picture, const SpriteRef& fallback);

 private:
  std::vector<std::unique_ptr<engine::Sprite>> pictures;
};

class MoreGamesContent : public Component {
 public:
  static void Describe(Schema<MoreGamesContent>& schema);

  /// Leaves only the big card, without its pictures.
  void Reset();
  void ResetScrollPosition();
  /// The first game fills the big card; each later one gets a small card of its own.
  void PopulateNextItem(const AdBannerData& data);
  /// Always empty: pictures are not kept between runs.
  SpriteRef LoadFromCache(std::string_view /*id*/) const { return {}; }

  List<Ref<BannerItem>> Items;
  int currentItems = 0;

 private:
  void OnEnabled() override;
  void AddSmallGame();

  // The manager runs these, so that closing the page does not leave a card without its picture.
  Routine GetImage(std::string url, Ref<BannerItem> item);
  static Routine GetIcon(std::string url, Ref<BannerItem> item);
  ObjectRef AddSpinner(const BannerItem& item);

  ObjectRef LoadingPrefab, SmallGamePrefab, SmallGameContent;
  Ref<engine::ScrollView> ScrollRect;
  ObjectRef ContentRect;

  List<ObjectRef> smallGames, loadingIcons;
  List<RoutineHandle> routines;
};

}  // namespace Kestrova::MoreGames
