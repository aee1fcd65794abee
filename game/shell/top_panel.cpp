/*
 * Runs the top bar: its mute buttons, its button layouts and the taking of screenshots. The mute
 * flags live in CommonManager, and the icons are set from them every frame, so a flag changed
 * elsewhere shows too. The layout is likewise chosen every frame, from the active scene's name. A
 * capture first needs the storage permission, held already or granted on request, and ends by
 * opening a success or an error panel.
 */
#include "game/shell/top_panel.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "game/kit/common_manager.h"
#include "game/shell/ad_hooks.h"
#include "game/shell/music.h"
#include "game/shell/scene_names.h"
#include "game/shell/screenshots.h"
#include "platform/clients.h"

using platform::PermissionAnswer;

namespace {

constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

void ToggleMute(std::string_view tag, bool& playing) {
  // With no such object in the scene the flag stays as it is, and so does the icon.
  if (!Object::FindWithTag(tag)) return;
  playing = !playing;
  engine::Audio::SetTagMuted(tag, !playing);
}

}  // namespace

void TopPanel::Describe(Schema<TopPanel>& schema) {
  schema.Required(MEMBER(MusicBtn), MEMBER(BGBtn))
      .AtLeast(2, MEMBER(MusicSpSwap), MEMBER(BgSpSwap))
      .Methods(MEMBER(MuteSFXSound), MEMBER(MuteBGSound));
}

// Effects carry the tag "Music" and the background music "BG", so this one goes with `musicStat`
// and MuteBGSound with `bgStat`.
void TopPanel::MuteSFXSound() { ToggleMute(kEffectTag, CommonManager::Get().musicStat); }

void TopPanel::MuteBGSound() { ToggleMute(kMusicTag, CommonManager::Get().bgStat); }

void TopPanel::OnFrame() {
  const CommonManager& flags = CommonManager::Get();
  // Sprite 0 means playing and sprite 1 muted, which is why Describe asks for at least two.
  MusicBtn->Get<engine::Image>()->SetSprite(MusicSpSwap[flags.musicStat ? 0 : 1]);
  BGBtn->Get<engine::Image>()->SetSprite(BgSpSwap[flags.bgStat ? 0 : 1]);
}

void TopPanelButtons::Describe(Schema<TopPanelButtons>& schema) {
  TopPanel::Describe(schema);
  schema.Required(MEMBER(switchs), MEMBER(Buttons1), MEMBER(Buttons2), MEMBER(Buttons3), MEMBER(Buttons4))
      .Required(MEMBER(panelCaptureSuccess), MEMBER(panelCaptureError))
      .Optional(MEMBER(PosA), MEMBER(PosB), MEMBER(PosC))
      .Methods(MEMBER(GotoMenu), MEMBER(Capture), MEMBER(CloseCaptureResult))
      .LoadsScene(kSelectionScene);
}

void TopPanelButtons::OnCreated() {
  Owner()->KeepAcrossScenes();
  for (const ObjectRef& olderBar : Object::FindAllWithTag("TopPanel")) olderBar->Destroy();
}

void TopPanelButtons::OnFrame() {
  // Hiding the chosen one too, for a moment, would drop a press on its buttons.
  const ObjectRef chosen = LayoutFor(Scenes::Active().name);
  // An empty choice matches none of the four, so the menu and the intro show no layout.
  for (const ObjectRef& layout : {Buttons1, Buttons2, Buttons3, Buttons4}) layout->SetActive(layout == chosen);
  TopPanel::OnFrame();
}

ObjectRef TopPanelButtons::LayoutFor(const std::string& scene) const {
  if (scene == kSelectionScene || scene == kIntroScene) return {};
  const auto lists = [&](const List<std::string>& scenes) { return std::ranges::count(scenes, scene) > 0; };
  // The first list that names the scene wins: one in both PosA and PosB gets Buttons1. A scene in
  // no list gets Buttons4.
  return lists(PosA) ? Buttons1 : lists(PosB) ? Buttons2 : lists(PosC) ? Buttons3 : Buttons4;
}

void TopPanelButtons::GotoMenu() {
  RequestInterstitial();
  switchs->LoadLevelWithLoadingScreenAndAd(std::string(kSelectionScene));
}

void TopPanelButtons::Capture() {
  // TakeScreenshot holds this flag from its start until just before saving, so a press in between
  // is ignored.
  if (isBeingCapture) return;
  platform::Permissions& permissions = platform::Client<platform::Permissions>();
  if (permissions.IsGranted(kStoragePermission)) {
    Log::Info("The permission has been granted!");
    StartRoutine(TakeScreenshot());
  } else {
    permissions.Request(kStoragePermission, Weakly([this](PermissionAnswer answer) { OnPermissionAnswer(answer); }));
  }
}

void TopPanelButtons::OnPermissionAnswer(PermissionAnswer answer) {
  if (answer == PermissionAnswer::Granted) {
    Log::Info("PermissionGranted:{}", kStoragePermission);
    StartRoutine(TakeScreenshot());
    return;
  }
  Log::Info("PermissionDenied{}:{}", answer == PermissionAnswer::Denied ? "" : "AndDontAskAgain", kStoragePermission);
  isBeingCapture = false;
}

Routine TopPanelButtons::TakeScreenshot() {
  isBeingCapture = true;
  // Lets the frame finish drawing, as the Screenshot constructor reads the screen at once.
  co_await EndOfFrame{};
  Screenshot photo;
  // Gives the worker time, so that Save has little or nothing left to wait for. The result panel
  // opens only after the capture, and so is not in the picture.
  for (int frame = 0; frame < Screenshot::kEncodingFrames; ++frame) co_await NextFrame{};
  isBeingCapture = false;
  (photo.Save() ? panelCaptureSuccess : panelCaptureError)->SetActive(true);
}

void TopPanelButtons::CloseCaptureResult() {
  // Closes both, as nothing records which one was opened.
  panelCaptureError->SetActive(false);
  panelCaptureSuccess->SetActive(false);
  RequestInterstitial();
}
