/*
 * Counts the calls of each named operation and picks the fault that a call must act out. Enter and
 * Answer both draw it through Next, so a call to either can use up one turn of a limited fault.
 */
#include "platform/local/faults.h"

#include "engine/core/time.h"

namespace platform::local {

Fault Faults::Next(const std::string& name, const Fault& usual) {
  auto& [fault, calls] = operations[name];
  ++calls;
  if (!fault || fault->times == 0) return usual;
  // Spared calls do not use up `times`: with Sparing(1) and Times(2), call 1 passes, calls 2 and 3
  // are faulted, and call 4 finds `times` at 0.
  if (fault->spared > 0) {
    --fault->spared;
    return usual;
  }
  if (fault->times > 0) --fault->times;
  return *fault;
}

void Faults::Enter(const std::string& operation) {
  const Fault fault = Get().Next(operation, {});
  if (fault.kind == Fault::Kind::Fail || fault.kind == Fault::Kind::Throw) throw ClientError(fault.message);
}

void Faults::Answer(const std::string& operation, Completion answer, const Fault& usual) {
  const Fault fault = Get().Next(operation, usual);
  if (fault.kind == Fault::Kind::Throw) throw ClientError(fault.message);
  if (fault.kind == Fault::Kind::Silence || !answer) return;
  const Failure failure = fault.kind == Fault::Kind::Fail ? Failure(fault.message) : std::nullopt;
  // Takes a copy of `answer`, as the post after it moves the original away.
  if (fault.doubled) engine::Time::Post(fault.delay + 2 * engine::Time::kStep, [answer, failure] { answer(failure); });
  engine::Time::Post(fault.delay, [answer = std::move(answer), failure] { answer(failure); });
}

}  // namespace platform::local
