/*
 * Expands entries by recursion. An entry defines a local template, is a plain object, or uses a
 * template, whose body has its placeholders filled and is then expanded like any other entries, so
 * templates can nest. What the using entry says itself is merged over the result. A failing entry
 * is noted in the findings and its neighbours are still expanded, until the object limit refuses
 * the rest. Local templates and the object count last as long as the Expander.
 */
#include "engine/content/expander.h"

#include <fmt/core.h>

#include <array>
#include <cctype>

#include "engine/content/library.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// Sixteen templates can be open inside one another and a seventeenth fails, which ends the
// recursion of a template that uses itself.
constexpr int kDeepestNesting = 16;

struct Shorthand {
  std::string_view key, component, field;
};
// One row for each field, so a key can have several: 'input' sets both interactable and
// blocksRaycasts.
constexpr std::array kShorthands{
    Shorthand{"sprite", "Image", "sprite"},
    Shorthand{"tint", "Image", "color"},
    Shorthand{"alpha", "CanvasGroup", "alpha"},
    Shorthand{"input", "CanvasGroup", "interactable"},
    Shorthand{"input", "CanvasGroup", "blocksRaycasts"},
    Shorthand{"order", "Canvas", "sortingOrder"},
};

Node Keyed(Node node, std::string_view key) {
  node.key = key;
  return node;
}

// Key, file and line come from 'place', so the new node keeps the position of the text it stands
// for.
Node Holding(Node::Kind kind, const Node& place, std::vector<Node> items) {
  return {kind, {}, place.key, std::move(items), place.file, place.line};
}

/// Maps merge key by key and children add up; anything else is replaced.
void Merge(Node& into, Node entry) {
  // Image: {sprite: a} merged with Image: {color: red} gives one Image with both fields; merging
  // Image: {sprite: b} after that replaces just the sprite.
  Node* existing = into.Find(entry.key);
  if (!existing) {
    into.items.push_back(std::move(entry));
  } else if (existing->IsMap() && entry.IsMap()) {
    for (Node& item : entry.items) Merge(*existing, std::move(item));
  } else if (entry.key == "children") {
    for (Node& child : entry.items) existing->items.push_back(std::move(child));
  } else {
    *existing = std::move(entry);
  }
}

void MergeAll(Node& into, Node keys) {
  for (Node& entry : keys.items) Merge(into, std::move(entry));
}

void AllowOnly(const Node& map, const std::vector<std::string>& keys, std::string_view what) {
  for (const Node& entry : map.items) {
    if (std::ranges::find(keys, entry.key) == keys.end()) entry.FailUnknown(what, entry.key, keys);
  }
}

// Lists parents before their children. The pointers lead into the vectors themselves, so adding
// objects or children afterwards can leave them dangling.
void CollectObjects(std::vector<Node>& objects, std::vector<Node*>& all) {
  for (Node& object : objects) {
    all.push_back(&object);
    if (Node* children = object.Find("children")) CollectObjects(children->items, all);
  }
}

struct Placeholder {
  std::string_view name;
  size_t length;
};

/// Reads the `$name` or `$(name)` that `text` begins with. The name is empty for any other dollar sign.
Placeholder ReadPlaceholder(std::string_view text) {
  // '$(size)px' gives the name 'size' and length 7, '$size' gives length 5, and '$5' gives no name
  // and length 1, because a digit cannot come first.
  const bool bracketed = text.starts_with("$(");
  const size_t first = bracketed ? 2 : 1;
  size_t end = first;
  // The parameter is an unsigned char because std::isalpha is undefined for negative values, which
  // bytes outside ASCII can have.
  const auto isLetter = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
  const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
  while (end < text.size() && (isLetter(text[end]) || (end > first && isDigit(text[end])))) ++end;
  // Without the closing bracket just the dollar is consumed, and what follows is read as ordinary
  // text.
  if (bracketed && !text.substr(end).starts_with(')')) return {{}, 1};
  return {text.substr(first, end - first), bracketed ? end + 1 : end};
}

}  // namespace

std::vector<Node> Expander::Expand(const Node& entries) {
  std::vector<Node> objects;
  ExpandInto(entries, objects);
  return objects;
}

// Lists inside lists are flattened, so that a parameter can stand for any number of objects.
void Expander::ExpandInto(const Node& entries, std::vector<Node>& out) {
  if (refused) return;
  if (entries.IsList()) {
    for (const Node& entry : entries.items) ExpandInto(entry, out);
  } else if (!entries.IsNone()) {
    findings.Attempt([&] { ExpandObject(entries, out); });
  }
}

void Expander::ExpandObject(const Node& entry, std::vector<Node>& out) {
  if (!entry.IsMap()) entry.Fail("expected an object, such as {name: Bowl, sprite: kitchen/bowl}");
  // Set at the outermost level alone, so that the error about too many objects names the file's
  // own entry and not a line of some template.
  if (level == 0) top = &entry;
  ++level;
  try {
    ExpandEntry(entry, out);
  } catch (...) {
    // ExpandInto goes on with the next entry after an error, so the level has to be restored here
    // too, or that entry would not become 'top'.
    --level;
    throw;
  }
  --level;
}

void Expander::ExpandEntry(const Node& entry, std::vector<Node>& out) {
  if (const Node* name = entry.Find("define")) {
    // The whole entry is kept and yields no object. It has to be expanded before the first use of
    // its name; a later definition of the same name replaces it.
    localTemplates[name->text] = entry;
    return;
  }

  const Node* use = entry.Find("use");
  if (!use) {
    if (entry.Find("with") || entry.Find("change")) entry.Fail("'with' and 'change' need a 'use'");
    // Counted before OwnKeys expands the children, so the limit also stops a deep tree on its way
    // down.
    if (++objects > kMostObjects) {
      refused = true;
      top->Fail(fmt::format("this expands to more than {} objects", kMostObjects));
    }
    out.push_back(OwnKeys(entry));
    return;
  }

  std::vector<Node> objects = Instantiate(entry, *use);
  // Changes go in before the entry's own keys, so where both set the same key of a single object,
  // the entry's own value wins.
  if (const Node* changes = entry.Find("change")) ApplyChanges(*changes, objects);
  Node own = OwnKeys(entry);
  if (objects.size() == 1) {
    // An earlier error may have left objects out and made the number wrong, so the complaint below
    // is raised only while there are no errors.
    MergeAll(objects.front(), std::move(own));
  } else if (!own.items.empty() && findings.errors.empty()) {
    entry.Fail(fmt::format("the template '{}' is not one object, so only 'with' and 'change' apply", use->text));
  }
  for (Node& object : objects) out.push_back(std::move(object));
}

Node Expander::OwnKeys(const Node& entry) {
  Node object = Holding(Node::Kind::Map, entry, {});
  for (const Node& item : entry.items) {
    if (item.key == "use" || item.key == "with" || item.key == "change") continue;
    if (item.key == "children") {
      // The children are expanded here, and Merge then appends them to a children list that is
      // already there.
      Merge(object, Holding(Node::Kind::List, item, Expand(item)));
      continue;
    }
    bool isShorthand = false;
    for (const Shorthand& shorthand : kShorthands) {
      if (shorthand.key != item.key) continue;
      isShorthand = true;
      // 'sprite: a' becomes Image: {sprite: a}; a 'tint' beside it then merges into the same
      // Image.
      Merge(object, Keyed(Holding(Node::Kind::Map, item, {Keyed(item, shorthand.field)}), shorthand.component));
    }
    if (!isShorthand) Merge(object, item);
  }
  return object;
}

std::vector<Node> Expander::Instantiate(const Node& entry, const Node& use) {
  if (depth == kDeepestNesting) use.Fail(fmt::format("the template '{}' uses itself", use.text));
  const Node& definition = FindTemplate(use);
  const Node* single = definition.Find("object");
  const Node* body = single ? single : definition.Find("objects");
  if (!body) definition.Fail("a template needs 'object' or 'objects'");
  AllowOnly(definition, {"define", "params", body->key}, "template key");

  const Arguments arguments = Bind(definition, entry, use);
  // Filled before it is expanded, so placeholders in nested 'use', 'with' and 'children' have
  // their values by the time those are read.
  Node filled = Substitute(*body, arguments);
  if (single && filled.IsMap()) Merge(filled, Keyed(arguments.at("name"), "name"));
  ++depth;
  std::vector<Node> objects = Expand(filled);
  --depth;
  return objects;
}

const Node& Expander::FindTemplate(const Node& use) {
  // A local template hides a file of the same name, and is not recorded as a mention.
  if (const auto local = localTemplates.find(use.text); local != localTemplates.end()) return local->second;
  Library& library = Library::Get();
  const std::vector<std::string> files = library.TemplateFiles(use.text);
  if (files.empty()) use.FailUnknown("template", use.text, library.Stems("Templates/", ".yaml"));
  if (files.size() > 1) use.Fail(fmt::format("'{}' could mean {}", use.text, Join(files, " or ")));
  findings.mentions.insert({"template", files.front()});
  return library.Parse(files.front());
}

Expander::Arguments Expander::Bind(const Node& definition, const Node& entry, const Node& use) {
  const Node* body = definition.Find("object");
  const Node* name = entry.Find("name");
  if (!name && body) name = body->Find("name");
  // The entry's name comes first, then the body's, then the last part of the template's name:
  // 'menu/Row' gives 'Row'. Without a slash, rfind gives npos, which plus one is 0, so the whole
  // name is taken.
  Arguments arguments{{"name", name ? *name : use.WithText(use.text.substr(use.text.rfind('/') + 1))}};

  const Node nothing;
  const Node* params = definition.Find("params");
  const Node* given = entry.Find("with");
  if (!params) params = &nothing;
  if (!given) given = &nothing;
  for (const Node* map : {params, given}) {
    if (!map->IsMap() && !map->IsNone()) map->Fail("expected a map");
  }

  std::vector<std::string> names;
  for (const Node& param : params->items) names.push_back(param.key);
  AllowOnly(*given, names, "parameter");
  for (const Node& param : params->items) {
    const Node* value = given->Find(param.key);
    // A parameter declared with a null value has no default and must be given.
    if (!value && param.IsNull()) use.Fail(fmt::format("the template '{}' needs '{}'", use.text, param.key));
    // Defaults can use the name and the parameters declared above them: with 'size: 4' and then
    // 'label: $name-$size', an object named Bowl gets 'Bowl-4'.
    arguments[param.key] = value ? *value : Substitute(param, arguments);
  }
  return arguments;
}

Node Expander::Substitute(const Node& node, const Arguments& arguments) {
  const auto valueOf = [&](std::string_view name) -> const Node& {
    const auto found = arguments.find(name);
    if (found != arguments.end()) return found->second;
    std::vector<std::string> names;
    for (const auto& [known, value] : arguments) names.push_back(known);
    node.FailUnknown("parameter", name, names);
  };
  const auto fillIn = [&](std::string_view text) {
    std::string filled;
    // Inserted values are not searched again, so a dollar inside an argument stays as it is.
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
      const auto [name, length] = ReadPlaceholder(text.substr(dollar));
      if (!name.empty() && !valueOf(name).IsScalar()) node.Fail(fmt::format("'{}' must be a plain value here", name));
      filled += text.substr(0, dollar);
      filled += name.empty() ? text.substr(dollar, length) : valueOf(name).text;
      text.remove_prefix(dollar + length);
    }
    return filled += text;
  };

  // A placeholder on its own takes the argument's whole shape, and its place in the file for errors.
  if (node.text.starts_with('$')) {
    const auto [name, length] = ReadPlaceholder(node.text);
    // '$items' can thus become a list or a map, while '$a$b' is longer than its first placeholder
    // and is joined as text below.
    if (!name.empty() && length == node.text.size()) return Keyed(valueOf(name), fillIn(node.key));
  }
  Node filled{node.kind, fillIn(node.text), fillIn(node.key), {}, node.file, node.line};
  filled.items.reserve(node.items.size());
  for (const Node& item : node.items) filled.items.push_back(Substitute(item, arguments));
  return filled;
}

void Expander::ApplyChanges(const Node& changes, std::vector<Node>& objects) {
  if (!changes.IsMap() && !changes.IsNone()) changes.Fail("expected a map from object names to their changes");
  for (const Node& change : changes.items) {
    if (!change.IsMap()) change.Fail("expected a map");
    // Collected anew for each change, because the one before may have added children, moved
    // objects in memory or renamed one.
    std::vector<Node*> all;
    CollectObjects(objects, all);
    std::vector<std::string> names;
    // Nameless objects get an empty entry, which keeps the indices of 'names' and 'all' the same.
    for (const Node* object : all) names.push_back(object->Find("name") ? object->Find("name")->text : "");

    const auto found = std::ranges::find(names, change.key);
    if (found == names.end()) change.FailUnknown("object", change.key, names);
    if (std::ranges::count(names, change.key) > 1) change.Fail("the template has several objects of this name");
    MergeAll(*all[found - names.begin()], OwnKeys(change));
  }
}

}  // namespace engine
