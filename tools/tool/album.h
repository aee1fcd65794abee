// The pictures of one playthrough: each scene at its start, in the middle and at its end, and an overview of them.
#pragma once

#include <array>

#include "host/screenshot.h"
#include "tools/tool/trial.h"

namespace tool {

class Album {
 public:
  /// It keeps pictures of these scenes only.
  Album(const Trial& trial, std::vector<std::string> scenes) : trial(trial), wanted(std::move(scenes)) {}

  void AfterFrame();
  /// A scene's end is what it showed before the last gesture; its middle is one of the moments after a gesture.
  void AtMoment(bool beforeGesture);

  /// Writes FOLDER/NAME.png, and the single pictures into FOLDER/NAME/. No app may be running.
  void Save(Game game, const std::string& folder, const std::string& name);

 private:
  struct Page {
    std::string scene;
    std::array<engine::Pixels, 3> pictures;
  };

  bool CatchUp();
  void ClosePage();

  const Trial& trial;
  std::vector<std::string> wanted;
  host::Screenshot camera;
  std::vector<Page> pages;

  int visit = -1;
  double opened = 0;
  std::optional<Page> open;
  /// Every `stride`th moment, so that a long scene needs no more memory than a short one.
  std::vector<engine::Pixels> middles;
  int moments = 0, stride = 1;
};

}  // namespace tool
