// A running game under watch, as both automatic players drive it.
#pragma once

#include <functional>
#include <optional>

#include "engine/prelude.h"
#include "host/headless_host.h"
#include "tools/tool/game.h"

namespace tool {

/// What a player found wrong with the game. It ends the run.
struct Failure : std::runtime_error {
  explicit Failure(const std::string& what, std::string scene = Scenes::Active().name)
      : std::runtime_error(what), scene(std::move(scene)) {}

  std::string scene;
};

/// Whatever lets time pass throws a Failure after a fault in the log or a position that is not finite.
class Trial {
 public:
  explicit Trial(Game game);

  /// Starts the app as a player does. Called again, it is a restart on the same data folder.
  void Launch();
  /// Ends the app, which must go without a fault too.
  void Quit();
  /// Ends it whatever it logs.
  void Abandon();
  bool IsRunning() const { return host.has_value(); }
  engine::App& App() { return host->App(); }

  void Step();
  void Wait(double seconds);
  /// False when `limitSeconds` passed first.
  bool WaitUntil(const std::function<bool()>& done, double limitSeconds);

  /// Over all launches.
  double Seconds() const { return static_cast<double>(frames) / Time::kStepsPerSecond; }
  /// How many scenes have been opened; one that is opened again counts again.
  int Visits() const { return visits; }
  /// Each scene that was opened, once, in the order of their first visits.
  const std::vector<std::string>& Visited() const { return visited; }

  /// Called after every frame.
  std::function<void()> afterFrame;

 private:
  void ThrowFault();

  Game game;
  ScratchFolder data{game.options.dataFolder};
  std::optional<Failure> fault;  ///< The first.
  int64_t frames = 0;
  int visits = 0;
  std::vector<std::string> visited;
  std::optional<host::HeadlessHost> host;
  Subscription sceneLoaded;
};

/// What a player has to say at its end.
struct Verdict {
  std::string failure;  ///< Empty on success.
  std::string scene;    ///< Where it failed.
  std::string picture;  ///< The file that shows it; empty when there is none.
  std::string summary;  ///< What it played.
};

/// Runs `play` and quits the game. After a failure, the screen is saved as `picture` unless that is empty.
Verdict Judge(Trial& trial, const std::function<void()>& play, const std::string& picture);

}  // namespace tool
