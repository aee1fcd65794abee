/*
 * Takes scenes, templates and settings from parsed YAML to finished objects or records. Scenes and
 * templates share one path, first through the Expander and then, if that found no errors, through
 * the Builder. Errors gather in the returned findings, and the functions in Content log them and
 * turn them into an empty result.
 */
#include "engine/content/loader.h"

#include "engine/content/builder.h"
#include "engine/content/content.h"
#include "engine/content/expander.h"
#include "engine/content/library.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void Build(const Node& entries, Loaded& loaded) {
  const std::vector<Node> objects = Expander(loaded).Expand(entries);
  // With a template missing, most references would fail too and bury the cause.
  if (loaded.errors.empty()) loaded.holder = Builder(loaded).Build(objects);
}

}  // namespace

bool Findings::LogErrors() const {
  for (const ContentError& error : errors) Log::Error(error.ToString());
  return !errors.empty();
}

Loaded LoadSceneFile(std::string_view path) {
  Loaded loaded;
  loaded.Attempt([&] {
    const Node& file = Library::Get().Parse(path);
    if (!file.IsList()) file.Fail("a scene is a list of objects");
    Build(file, loaded);
  });
  return loaded;
}

Loaded LoadTemplate(std::string_view name) {
  // Written as a scene would write it, {use: name}, so the template goes through the same lookup,
  // parameters and limits as any other use.
  const Node use{.kind = Node::Kind::Scalar, .text = std::string(name), .key = "use", .file = "Templates"};
  Loaded loaded;
  Build({.kind = Node::Kind::Map, .items = {use}, .file = use.file}, loaded);
  return loaded;
}

Findings LoadSettingsFile(std::string_view path, const TypeInfo& type, void* out) {
  Findings findings;
  findings.Attempt([&] { Builder(findings).ReadFields(Library::Get().Parse(path), type, out); });
  return findings;
}

namespace Content {

bool HasTemplate(std::string_view name) { return !Library::Get().TemplateFiles(name).empty(); }

ObjectRef Instantiate(std::string_view name, const ObjectRef& parent) {
  const Loaded loaded = LoadTemplate(name);
  // This check has to come first: after an error in expansion the holder was never set, and the
  // next line reads it.
  if (loaded.LogErrors()) return {};
  if (loaded.holder->ChildCount() != 1) {
    Log::Error("The template '{}' is not one object", name);
    return {};
  }
  // Taken while the object is still the holder's first child, before Settle is given the holder.
  ObjectRef object = loaded.holder->Child(0);
  World::Get().Settle(*loaded.holder, parent ? *parent : Object::Stage());
  return object;
}

SpriteRef FindSprite(std::string_view name) { return Library::Get().FindSprite(name); }

bool ReadSettings(std::string_view name, const TypeInfo& type, void* out) {
  const std::string path = fmt::format("Settings/{}.yaml", name);
  // A missing file ends the test at Has and logs nothing, while a broken one is logged; both
  // return false.
  return Library::Get().Has(path) && !LoadSettingsFile(path, type, out).LogErrors();
}

}  // namespace Content
}  // namespace engine
