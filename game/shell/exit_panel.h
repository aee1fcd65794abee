// The panel that the back key opens and closes, and that asks before the game is left.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/canvas.h"

class ExitPanel : public Component {
 public:
  static void Describe(Schema<ExitPanel>& schema);

  void PanelIn() { Show(true); }
  void PanelOut() { Show(false); }
  void QuitPanel() { Show(false); }
  void ExitApp();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Show(bool shown);

  static List<std::string> DefaultAvoided();

  Ref<engine::CanvasGroup> Panel;
  List<std::string> avoided = DefaultAvoided();  ///< The scenes in which it is drawn smaller.
  bool IsPanelIn = false;
};
