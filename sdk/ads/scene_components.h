// What scenes put on their own objects to tie a piece of their interface to the ads.
#pragma once

#include "engine/prelude.h"

namespace ZelvoSDK::Ads {

/// Marks the rectangle in which an inline placement appears while this object is active.
class NativeAdSlot : public Component {
 public:
  static void Describe(Schema<NativeAdSlot>& schema);

  void Register();
  void Load();
  void Show();
  void Hide();

  const std::string& PlacementKey() const { return placementKey; }
  /// In whole pixels, y from the top.
  engine::Rect GetPhysicalScreenRect() const;

 private:
  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override;

  /// True when the rectangle or the screen's orientation differs from the last time.
  bool NotePlace();

  std::string placementKey = "MREC";
  std::string analyticsPosition = "unspecified";  ///< Names the place in the app, never the player.
  bool loadOnEnable = true, showOnEnable = true, hideOnDisable = true;
  bool followRectChanges = true;

  bool registered = false;
  engine::Rect lastScreenRect;
  bool wasLandscape = false;
};

/// A panel that a scene opens, and that shrinks away by itself shortly after an interstitial has closed.
class PanelInterClose : public Component {
 public:
  static void Describe(Schema<PanelInterClose>& schema);

  void Show();

 private:
  void OnFirstFrame() override;
  void OnDisabled() override { animation.Stop(); }

  Routine ShrinkAway();

  ObjectRef panelContent;

  RoutineHandle animation;
};

}  // namespace ZelvoSDK::Ads
