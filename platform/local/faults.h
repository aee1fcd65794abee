// Makes any local client answer late, fail, fall silent or throw. Operations are named "client.operation":
//
//   Faults::Get().Inject("consent.update", Fault::Fail("offline").Times(2));
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/run_state.h"
#include "platform/completion.h"

namespace platform::local {

struct ClientError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Fault {
  enum class Kind { None, Fail, Silence, Throw };

  static Fault Late(double realSeconds) { return Fault{}.After(realSeconds); }
  static Fault Fail(std::string message) { return {Kind::Fail, std::move(message)}; }
  static Fault Silence() { return {Kind::Silence}; }
  static Fault Throw(std::string message) { return {Kind::Throw, std::move(message)}; }

  Fault After(double realSeconds) const { return {kind, message, realSeconds, times, spared, doubled}; }
  /// Only for that many calls.
  Fault Times(int calls) const { return {kind, message, delay, calls, spared, doubled}; }
  /// Lets that many calls through first.
  Fault Sparing(int calls) const { return {kind, message, delay, times, calls, doubled}; }
  /// Answers a second time, a frame or two later.
  Fault Doubled() const { return {kind, message, delay, times, spared, true}; }

  Kind kind = Kind::None;
  std::string message;
  double delay = 0;
  int times = -1;  ///< Negative: for ever.
  int spared = 0;
  bool doubled = false;
};

class Faults : public engine::RunState<Faults> {
 public:
  /// Replaces the operation's earlier fault.
  void Inject(const std::string& operation, Fault fault) { operations[operation].fault = std::move(fault); }
  void Clear(const std::string& operation) { operations[operation].fault.reset(); }
  /// How often the operation has been called in this run.
  int Calls(const std::string& operation) { return operations[operation].calls; }

  // A client begins each operation with one of these two.

  /// For an operation that returns at once: throws a ClientError when it is to fail or throw.
  static void Enter(const std::string& operation);
  /// For one that answers: throws at once, or calls `answer` on a later frame, or never. `usual` is how it behaves
  /// when nothing is injected. Nothing cancels the answer, so it must hold what it uses weakly.
  static void Answer(const std::string& operation, Completion answer, const Fault& usual = {});

 private:
  struct Operation {
    std::optional<Fault> fault;
    int calls = 0;
  };

  Fault Next(const std::string& name, const Fault& usual);

  std::map<std::string, Operation> operations;
};

}  // namespace platform::local
