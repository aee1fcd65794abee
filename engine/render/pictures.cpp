/*
 * Reaches the host's picture device through the app's options: without one, Get throws, while
 * ExpectPage does nothing, as its notice is only a hint.
 */
#include "engine/render/pictures.h"

#include <stdexcept>

#include "engine/app.h"

namespace engine {

PictureDevice& PictureDevice::Get() {
  if (!App::Options().pictures) throw std::logic_error("This host cannot decode, encode or capture pictures");
  return *App::Options().pictures;
}

void PictureDevice::ExpectPage(const Texture& page) {
  if (App::Options().pictures) App::Options().pictures->Expect(page);
}

}  // namespace engine
