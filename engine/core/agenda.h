// Things that fall due, handed out in order of due time and then of entry.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/time.h"

namespace engine {

template <class Task>
class Agenda {
 public:
  void Add(double due, Task task) {
    const auto place = std::ranges::upper_bound(entries, due, {}, &Entry::due);
    entries.insert(place, {due, nextSerial++, std::move(task)});
  }

  /// Calls `run(task, due)` for what is due. It may add and remove tasks; those it adds wait for the next call.
  template <class Run>
  void RunDue(double now, Run&& run) {
    const uint64_t firstNew = nextSerial;
    while (true) {
      const auto next = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.serial < firstNew; });
      if (next == entries.end() || !Time::Reached(now, next->due)) return;
      Entry entry = std::move(*next);
      entries.erase(next);
      run(entry.task, entry.due);
    }
  }

  template <class Test>
  void RemoveIf(Test&& test) {
    std::erase_if(entries, [&](const Entry& entry) { return test(entry.task); });
  }

 private:
  struct Entry {
    double due;
    uint64_t serial;
    Task task;
  };
  std::vector<Entry> entries;
  uint64_t nextSerial = 0;
};

}  // namespace engine
