// The bar along the top of the screen: sound, music, home and the camera.
#pragma once

#include "engine/prelude.h"
#include "framework/house_ads/switch_scene.h"
#include "platform/permissions.h"

/// The two mute buttons. A press does nothing while no object carries its tag.
class TopPanel : public Component {
 public:
  static void Describe(Schema<TopPanel>& schema);

  /// The objects tagged "Music": the effects.
  void MuteSFXSound();
  /// Those tagged "BG": the music.
  void MuteBGSound();

 protected:
  void OnFrame() override;

 private:
  ObjectRef MusicBtn, BGBtn;
  List<SpriteRef> MusicSpSwap, BgSpSwap;  ///< On, then muted.
};

/// The whole bar. It stays for the run, and picks one of four layouts by the scene's name.
class TopPanelButtons : public TopPanel {
 public:
  static void Describe(Schema<TopPanelButtons>& schema);

  void GotoMenu();
  void Capture();
  void CloseCaptureResult();

 private:
  void OnCreated() override;
  void OnFrame() override;

  /// Empty in the scenes that have no home button.
  ObjectRef LayoutFor(const std::string& scene) const;
  void OnPermissionAnswer(platform::PermissionAnswer answer);
  Routine TakeScreenshot();

  Ref<Kestrova::HouseAds::Api::SwitchScene> switchs;
  ObjectRef Buttons1, Buttons2, Buttons3, Buttons4;  ///< For PosA, PosB, PosC and the rest; they may be one object.
  ObjectRef panelCaptureSuccess, panelCaptureError;
  List<std::string> PosA{"Bonbons4",
                         "Cake4",
                         "Croissant6",
                         "GrilledCheeseSandwich3",
                         "HotDog3",
                         "IceCream3",
                         "PumkinPie5",
                         "Waffles3",
                         "NaChosDressUp",
                         "GrillChickenDressup",
                         "GrilledSalmonDressUp",
                         "BeefFry",
                         "Spaghetti6"};
  List<std::string> PosB{"Bonbons5", "Milkshake2", "Pizza3", "Sushi2", "XmasHam1", "XmasHam3"};
  List<std::string> PosC{"Turkey1"};

  bool isBeingCapture = false;
};
