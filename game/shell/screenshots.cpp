/*
 * The constructor captures the screen on the calling thread and hands the pixels to a worker,
 * which makes the PNG and the small copy. Save collects both through a future, writes the PNG
 * under an unused name, and only then passes the small copy to PhotoFrame. Collecting empties the
 * future, so a second Save on the same object fails.
 */
#include "game/shell/screenshots.h"

#include <ctime>
#include <memory>

#include "engine/app.h"
#include "engine/prelude.h"
#include "engine/render/pictures.h"
#include "engine/storage/files.h"
#include "game/shell/photo_frame.h"

namespace {

constexpr std::string_view kProductName = "Simmora in the Kitchen";

std::string TimeStamp() {
  // With the offset added first, gmtime, which applies no time zone, yields local time.
  const std::time_t local = static_cast<std::time_t>(Time::WallNow()) + Time::UtcOffset();
  char stamp[32];
  // The 12-hour clock has no morning or afternoon mark, so pictures taken twelve hours apart on
  // one day can share a stamp; UnusedPath then numbers them.
  return {stamp, std::strftime(stamp, sizeof stamp, "%I-%M-%S_%d-%m-%y", std::gmtime(&local))};
}

std::string UnusedPath() {
  const std::string stem =
      fmt::format("{}/Screenshots/{}_{}", engine::App::Options().dataFolder, kProductName, TimeStamp());
  std::string path = stem + ".png";
  // Counts from 2: stem.png, stem_2.png, stem_3.png.
  for (int copy = 2; engine::Files::Exists(path); ++copy) path = fmt::format("{}_{}.png", stem, copy);
  return path;
}

}  // namespace

Screenshot::Screenshot() {
  std::shared_ptr<engine::PictureDevice> device = engine::App::Options().pictures;
  std::optional<engine::Pixels> pixels = device ? device->CaptureScreen() : std::nullopt;
  if (!pixels) return;
  // The device goes along, as the app may end while the picture is encoded.
  encoded = std::async(std::launch::async, [device = std::move(device), pixels = std::move(*pixels)] {
    // A future from std::async waits in its destructor, so dropping an unsaved Screenshot blocks
    // until this ends.
    return Encoded{device->EncodePng(pixels), PhotoFrame::Shrink(pixels, PhotoFrame::kKeptWidth)};
  });
}

bool Screenshot::Save() {
  if (!encoded.valid()) {
    Log::Warning("The screen could not be captured");
    return false;
  }
  Encoded photo = encoded.get();
  const std::string& bytes = photo.png;
  if (bytes.empty()) {
    Log::Warning("The screen could not be encoded");
    return false;
  }
  const std::string path = UnusedPath();
  if (const std::error_code error = engine::Files::Replace(path, bytes)) {
    Log::Warning("Cannot write {}: {}", path, error.message());
    return false;
  }
  Log::Info("=======> Done save screenshot");
  PhotoFrame::Keep(std::move(photo.small));
  return true;
}
