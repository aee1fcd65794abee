/*
 * Checks the content by loading it through the engine and comparing what is there with what is
 * mentioned. Check starts an app, whose log sink gathers faults, then runs a Checker and adds the
 * logged faults to its errors. The Checker first reads scenes, settings and the names that code
 * uses, which fills one shared set of mentions. Templates, sprites and sounds are then held
 * against that set, and a walk along the links between scenes finds those out of reach.
 */
#include "tools/tool/check.h"

#include <SDL_mixer.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/content/library.h"
#include "engine/content/loader.h"
#include "host/sdl.h"

namespace tool {
namespace {

using engine::ContentError;
using engine::Findings;
using engine::Library;
using engine::SceneInfo;
using Mention = Findings::Mention;
namespace Scenes = engine::Scenes;

constexpr std::string_view kYaml = ".yaml";

// Needs a running app, whose options name the content folder.
std::string OnDisk(const std::string& path) { return engine::App::Options().contentFolder + "/" + path; }

/// The first line that holds `text`; 0 when there is none.
int LineOf(const std::string& path, const std::string& text) {
  // A file that cannot be opened yields no lines, and so 0 as well.
  std::ifstream file(OnDisk(path));
  int number = 1;
  for (std::string line; std::getline(file, line); ++number) {
    if (line.find(text) != line.npos) return number;
  }
  return 0;
}

/// A content error that the game logged says where it lies, as "file:line: cause".
ContentError PlaceOf(const std::string& message) {
  // In "Scenes/a/B.yaml:12: bad key" the first colon is at 15 and the ": " at 18, so the digits
  // are 16 and 17 and the cause starts at 20.
  const size_t file = message.find(':'), line = file == message.npos ? file : message.find(": ", file + 1);
  int number = 0;
  const char* digits = message.data() + file + 1;
  // The number must fill the whole gap between the colons, and the part before it must be a
  // content file. Other messages that happen to hold colons fall through and are kept whole under
  // "log".
  if (line != message.npos && std::from_chars(digits, message.data() + line, number).ptr == message.data() + line &&
      Library::Get().Has(message.substr(0, file))) {
    return {message.substr(0, file), number, message.substr(line + 2)};
  }
  return {"log", 0, message};
}

/// Decodes sounds as the game's speaker does, but needs no device.
class SoundReader {
 public:
  SoundReader() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Must be set before the audio opens, as SDL picks its driver then. The override priority
    // makes it win over an SDL_AUDIODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) host::ThrowSdlError("Cannot read sounds");
  }
  // A copy would close the audio twice.
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;
  ~SoundReader() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Lets a later start of the audio choose its driver as usual.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }

  // Needs the audio opened by the constructor, since Mix_LoadWAV converts to the opened format. A
  // file that decodes to no samples counts as unreadable. Mix_FreeChunk accepts null.
  bool CanRead(const std::string& file) const {
    Mix_Chunk* sound = Mix_LoadWAV(file.c_str());
    const bool good = sound && sound->alen > 0;
    Mix_FreeChunk(sound);
    return good;
  }
};

class Checker {
 public:
  // The three readers at the top must come first: the later ones ask IsUsed, and would warn of
  // things in use if the mentions were incomplete.
  CheckReport Run() {
    ReadScenes();
    ReadSettings();
    ReadWhatCodeNames();
    const size_t templates = ReadTemplates(), sprites = ReadSheets(), sounds = ReadSounds();
    FindUnreachableScenes();
    // A file that failed to load has not said all that it uses.
    if (!all.errors.empty()) warnings.clear();
    return {all.errors, warnings,
            fmt::format("{} scenes, {} templates, {} sprites, {} sounds", Scenes::All().size(), templates, sprites,
                        sounds)};
  }

 private:
  void Fail(ContentError error) {
    // Thrown inside Attempt so that it is gathered in the same way as an error from Library::Parse
    // in ReadTemplates.
    all.Attempt([&] { throw std::move(error); });
  }
  bool IsUsed(const Mention& mention) const { return all.mentions.contains(mention); }

  /// Takes in what one file turned up. `from` is the scene that it belongs to; empty for what is always within reach.
  void Note(const Findings& findings, const std::string& from) {
    for (const ContentError& error : findings.errors) Fail(error);
    for (const Mention& mention : findings.mentions) {
      // The mention goes in before the template is loaded, so templates that include each other in
      // a circle end the recursion. What a template mentions is noted under the empty name, so a
      // scene that it leads to counts as within reach from anywhere.
      const bool isNew = all.mentions.insert(mention).second;
      if (mention.kind == "scene") leadsTo[from].insert(mention.name);
      if (mention.kind == "instance" && isNew) Note(engine::LoadTemplate(mention.name), {});
    }
  }

  void ReadScenes() {
    for (const SceneInfo& scene : Scenes::All()) {
      const SceneInfo& first = *Scenes::Find(scene.name);
      // Find gives one scene for a name, so a different address means that two scenes share it.
      if (&first != &scene) Fail({scene.path, 1, "this scene's name is taken by " + first.path});
      Note(engine::LoadSceneFile(scene.path), scene.name);
    }
  }

  void ReadSettings() {
    const auto& known = engine::Registry::Get().Settings();
    for (const std::string& path : library.Files("Settings/", kYaml)) {
      if (std::ranges::find(known, Library::Stem(path), &engine::Registry::SettingsFile::name) == known.end() &&
          Library::Stem(path) != "SceneOrder") {  // The library reads that one itself.
        Fail({path, 1, "no code reads settings of this name (Registry::AddSettings)"});
      }
    }
    // As the game reads them: a file that is missing leaves the settings at their defaults.
    for (const engine::Registry::SettingsFile& settings : known) {
      const std::string path = fmt::format("Settings/{}{}", settings.name, kYaml);
      // Starts with the defaults, which the file, if present, overwrites.
      const std::shared_ptr<void> read = settings.create();
      const bool present = library.Has(path);
      if (present) {
        const Findings findings = engine::LoadSettingsFile(path, *settings.type, read.get());
        Note(findings, {});
        // Settings read only in part would be judged unfairly by `unusable`.
        if (!findings.errors.empty()) continue;
      }
      if (const std::string problem = settings.unusable(read.get()); !problem.empty()) {
        Fail({path, present ? 1 : 0, present ? problem : "there is no such file, so " + problem});
      }
    }
  }

  void ReadWhatCodeNames() {
    Findings code;
    for (const auto& [kind, name] : engine::Registry::Get().Uses()) {
      // Every use is noted, but only sprites and scenes are looked up here.
      code.mentions.insert({kind, name});
      if ((kind == "sprite" && !library.FindSprite(name)) || (kind == "scene" && !Scenes::Find(name))) {
        Fail({"code", 0, fmt::format("unknown {} '{}'", kind, name)});
      }
    }
    Note(code, {});
  }

  /// Those in use have been read with their arguments. The others can only be parsed.
  size_t ReadTemplates() {
    const std::vector<std::string> files = library.Files("Templates/", kYaml);
    for (const std::string& path : files) {
      // One template that does not parse must not stop the others from being read.
      all.Attempt([&] { library.Parse(path); });
      if (!IsUsed({"template", path})) warnings.push_back({path, 1, "nothing uses this template"});
    }
    return files.size();
  }

  size_t ReadSheets() {
    size_t count = 0;
    for (const std::string& sheet : library.SheetNames()) {
      const std::string path = "Art/" + sheet + ".svg";
      // An empty sheet is an error, and the loop below then has nothing to do.
      if (library.Sheet(sheet).empty()) Fail({path, 1, "this sheet has no baked sprites"});
      for (const auto& sprite : library.Sheet(sheet)) {
        ++count;
        if (!std::filesystem::exists(sprite->texture->file)) Fail({path, 1, sprite->texture->file + " is missing"});
        if (IsUsed({"sprite", sprite->name})) continue;
        // The symbol's id is the sprite's name without the sheet's name and the one character
        // after it.
        const int line = LineOf(path, fmt::format("<symbol id=\"{}\"", sprite->name.substr(sheet.size() + 1)));
        warnings.push_back({path, line, fmt::format("nothing uses the sprite '{}'", sprite->name)});
      }
    }
    return count;
  }

  size_t ReadSounds() {
    const SoundReader reader;
    const std::vector<std::string> files = library.Files("Sounds/", ".ogg");
    for (const std::string& path : files) {
      if (!reader.CanRead(OnDisk(path))) Fail({path, 0, "this sound cannot be decoded"});
      // Sounds are mentioned by their stem, without folder or ending.
      if (!IsUsed({"sound", Library::Stem(path)})) warnings.push_back({path, 0, "nothing uses this sound"});
    }
    return files.size();
  }

  void FindUnreachableScenes() {
    if (Scenes::All().empty()) return Fail({"Scenes", 0, "there is no scene"});
    std::set<std::string> reached;
    // Begins with what is always within reach, under the empty name, and with the first scene of
    // the list.
    std::vector<std::string> open{"", Scenes::All().front().name};
    while (!open.empty()) {
      const std::string scene = std::move(open.back());
      open.pop_back();
      // A scene's links are followed on its first visit only, so circles end. A scene without
      // links gets an empty set from the map.
      if (reached.insert(scene).second) open.insert(open.end(), leadsTo[scene].begin(), leadsTo[scene].end());
    }
    for (const SceneInfo& scene : Scenes::All()) {
      if (!reached.contains(scene.name)) warnings.push_back({scene.path, 1, "no way leads to this scene"});
    }
  }

  // Bound when the Checker is made, so Check creates the app first.
  Library& library = Library::Get();
  Findings all;
  std::vector<ContentError> warnings;
  // From a scene's name to the scenes that it mentions; the empty name holds links from settings,
  // code and templates.
  std::map<std::string, std::set<std::string>> leadsTo;
};

}  // namespace

CheckReport Check(Game game) {
  std::vector<std::string> logged;
  // The sink refers to `logged`, which is declared before the app and so outlives it.
  game.options.logSink = [&](const engine::LogEntry& entry) {
    if (IsFault(entry)) logged.push_back(entry.message);
  };
  const ScratchFolder data(game.options.dataFolder);
  const engine::App app(game.registry, game.options);
  CheckReport report = Checker().Run();
  for (const std::string& message : logged) report.errors.push_back(PlaceOf(message));
  return report;
}

}  // namespace tool
