/*
 * Wraps pixels in a sprite with a texture of its own, which the sprite covers whole.
 */
#include "engine/render/sprite.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::FromPixels(std::string name, Pixels pixels, Border border) {
  auto sprite = std::make_unique<Sprite>();
  sprite->name = std::move(name);
  // Has to be read before `pixels` is moved into the texture.
  sprite->size = {pixels.width, pixels.height};
  sprite->border = border;
  sprite->uv = sprite->drawn = {0, 0, 1, 1};
  sprite->texture = std::make_shared<Texture>();
  sprite->texture->size = sprite->size;
  sprite->texture->pixels = std::move(pixels);
  return sprite;
}

}  // namespace engine
