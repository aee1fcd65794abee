// The names that nearly every header needs.
#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Object;
class Registry;
class Sprite;
struct TypeInfo;
template <class T>
class Schema;

using ObjectRef = Ref<Object>;
using SpriteRef = Ref<Sprite>;

/// What a call by name or a scene's listener can pass.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Color, SpriteRef, ObjectRef>;

template <class T>
const TypeInfo& TypeOf();

}  // namespace engine
