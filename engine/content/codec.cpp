/*
 * Turns the text and lists of content nodes into C++ values. Scalars go through Expect and number
 * lists through Numbers, so a wrong shape and a wrong value both end in a failure at the node
 * concerned. Names of sprites, scenes and sounds are also looked up, and are mentioned to the
 * reader only once they are known to exist. The helpers in `detail` do the parts of the codec
 * templates that need no template.
 */
#include "engine/content/codec.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/library.h"
#include "engine/content/schema.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

template <class T>
T Expect(const Node& node, const std::optional<T>& value, std::string_view what) {
  // Callers parse `node.text` before the kind of node is known; this is where a list or map is
  // turned down, whatever the parse gave.
  if (node.IsScalar() && value) return *value;
  node.Fail(node.IsScalar() ? fmt::format("expected {}, not '{}'", what, node.text) : fmt::format("expected {}", what));
}

float Number(const Node& node) {
  const auto number = static_cast<float>(Expect(node, ParseDouble(node.text), "a number"));
  // A value such as 1e39 fits a double but becomes infinite as a float.
  if (!std::isfinite(number)) node.Fail("the number is too large");
  return number;
}

std::vector<float> Numbers(const Node& node, size_t least, size_t most, std::string_view shape) {
  // Both bounds are inclusive. Callers index up to `least` without checking, and test the size for
  // anything beyond it.
  if (!node.IsList() || node.items.size() < least || node.items.size() > most) {
    node.Fail(fmt::format("expected {}", shape));
  }
  std::vector<float> numbers;
  for (const Node& item : node.items) numbers.push_back(Number(item));
  return numbers;
}

/// The name of a piece of content; empty for `none`.
std::string NameOrNone(const Node& node) {
  return node.IsNone() ? std::string() : Expect(node, std::optional(node.text), "a name");
}

}  // namespace

void Codec<bool>::Read(const Node& node, bool& out, Reader&) {
  const bool valid = node.text == "true" || node.text == "false";
  // Validity is kept apart from the value so that 'false' does not look like a failed parse. Other
  // spellings, such as 'True' or 'yes', are refused.
  out = Expect(node, valid ? std::optional(node.text == "true") : std::nullopt, "true or false");
}

void Codec<int>::Read(const Node& node, int& out, Reader&) {
  out = Expect(node, ParseInt(node.text), "a whole number");
}

void Codec<long>::Read(const Node& node, long& out, Reader&) {
  out = Expect(node, ParseLong(node.text), "a whole number");
}

void Codec<float>::Read(const Node& node, float& out, Reader&) { out = Number(node); }

void Codec<std::string>::Read(const Node& node, std::string& out, Reader&) {
  out = Expect(node, std::optional(node.text), "a text");
}

void Codec<Vec2>::Read(const Node& node, Vec2& out, Reader&) {
  const auto numbers = node.IsScalar() ? std::vector{Number(node)} : Numbers(node, 2, 2, "[x, y]");
  // With a single number front and back are the same element, so 5 gives (5, 5).
  out = {numbers.front(), numbers.back()};
}

void Codec<Vec3>::Read(const Node& node, Vec3& out, Reader&) {
  const auto numbers = Numbers(node, 2, 3, "[x, y] or [x, y, z]");
  out = {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
}

void Codec<Color>::Read(const Node& node, Color& out, Reader&) {
  if (!node.IsList()) {
    out = Expect(node, ParseColor(node.text), "a colour in quotes, such as \"#F2695C\"");
    return;
  }
  const auto numbers = Numbers(node, 3, 4, "[r, g, b] or [r, g, b, a]");
  // Alpha defaults to opaque. The numbers are taken as written, with no clamping to 0..1 here.
  out = {numbers[0], numbers[1], numbers[2], numbers.size() > 3 ? numbers[3] : 1};
}

void Codec<SpriteRef>::Read(const Node& node, SpriteRef& out, Reader& reader) {
  const std::string name = NameOrNone(node);
  // Cleared first, so that `none` removes a sprite set as a default.
  out = nullptr;
  if (name.empty()) return;
  Library& library = Library::Get();
  out = library.FindSprite(name);
  if (out) return reader.Mention("sprite", name);

  // Every sheet's sprites are gathered only on failure, for the message.
  std::vector<std::string> names;
  for (const std::string& sheet : library.SheetNames()) {
    for (const auto& sprite : library.Sheet(sheet)) names.push_back(sprite->name);
  }
  node.FailUnknown("sprite", name, names);
}

void Codec<SceneName>::Read(const Node& node, SceneName& out, Reader& reader) {
  // `out` already holds the name if the lookup below fails, so the failure, not the field, tells
  // that it is unknown.
  out = NameOrNone(node);
  if (out.empty()) return;
  if (Scenes::Find(out)) return reader.Mention("scene", out);

  std::vector<std::string> names;
  for (const SceneInfo& scene : Scenes::All()) names.push_back(scene.name);
  node.FailUnknown("scene", out, names);
}

void Codec<SoundName>::Read(const Node& node, SoundName& out, Reader& reader) {
  out = NameOrNone(node);
  if (out.empty()) return;
  const Library& library = Library::Get();
  // 'click' is looked for as 'Sounds/click.ogg', the path the Mixer later opens under the content
  // folder.
  if (!library.Has("Sounds/" + out + ".ogg")) node.FailUnknown("sound", out, library.Stems("Sounds/", ".ogg"));
  reader.Mention("sound", out);
}

namespace detail {

int ReadEnum(const Node& node, const EnumTable& table) {
  const auto found = std::ranges::find(table.names, node.text);
  if (found == table.names.end()) node.FailUnknown("value", node.text, table.names);
  // Names and values are parallel lists, so an enum's values need not start at 0 or be
  // consecutive.
  return table.values[found - table.names.begin()];
}

void FailMissingComponent(const Node& node, const std::type_info& type) {
  node.Fail(fmt::format("'{}' has no {}", node.text, ShortTypeName(type)));
}

void CopyFields(const TypeInfo& type, const void* from, void* to, const Remap& remap) {
  for (const FieldInfo& field : type.fields) {
    // Only described fields are copied; others keep what `to` already has. The const_cast is there
    // because `locate` takes a mutable pointer for both sides.
    field.copy(field.locate(const_cast<void*>(from), field.member), field.locate(to, field.member), remap);
  }
}

void ThrowWrongArgument(const std::type_info& wanted) {
  // A call by name has no node to blame, hence a standard exception in place of Node::Fail.
  throw std::invalid_argument(fmt::format("A call by name needs an argument of type {}", ShortTypeName(wanted)));
}

}  // namespace detail
}  // namespace engine
