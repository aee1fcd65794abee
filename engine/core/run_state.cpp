#include "engine/core/run_state.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/run.h"

namespace engine::detail {
namespace {

struct Run {
  struct Created {
    size_t slot;
    void (*destroy)(void*);
  };
  std::vector<void*> states;
  std::vector<Created> inOrder;
};

// The process's only mutable global: which app is running.
Run* run = nullptr;

}  // namespace

void BeginRun() {
  if (run) throw std::logic_error("An app is already running");
  run = new Run;
}

void EndRun() {
  // A destructor may bring a state back into being, which then goes in its turn.
  while (!run->inOrder.empty()) {
    const Run::Created newest = run->inOrder.back();
    run->inOrder.pop_back();
    newest.destroy(std::exchange(run->states[newest.slot], nullptr));
  }
  delete std::exchange(run, nullptr);
}

bool IsRunning() { return run != nullptr; }

size_t NewStateSlot() {
  static size_t slots = 0;
  return slots++;
}

void* StateIn(size_t slot, void* (*create)(), void (*destroy)(void*)) {
  if (!run) throw std::logic_error("No app is running");
  if (slot < run->states.size() && run->states[slot]) return run->states[slot];

  void* state = create();
  if (slot >= run->states.size()) run->states.resize(slot + 1);
  run->states[slot] = state;
  run->inOrder.push_back({slot, destroy});
  return state;
}

}  // namespace engine::detail
