// The pages of a panel, given as one digit a page: "43" is four buttons and then three.
#pragma once

#include <algorithm>
#include <numeric>

#include "game/recipes/recipe_step.h"

class Pages {
 public:
  Pages() = default;
  explicit Pages(std::string_view digits) {
    for (const char digit : digits) sizes.push_back(digit - '0');
  }

  /// What is wrong with `digits` for a panel of that many buttons; empty when nothing is.
  static std::string Fault(std::string_view digits, int buttons) {
    const auto fits = [&](char digit) { return digit >= '0' && digit <= '0' + std::min(buttons, 9); };
    if (!digits.empty() && std::ranges::all_of(digits, fits)) return "";
    return fmt::format("the pages '{}' must be digits of at most {}", digits, buttons);
  }

  int Current() const { return current; }
  int Size() const { return sizes[current]; }
  /// How many buttons the pages before this one hold.
  int Start() const { return std::accumulate(sizes.begin(), sizes.begin() + current, 0); }

  /// Stops at the first page and at the last.
  void Turn(bool forward) {
    if (const int next = current + (forward ? 1 : -1); sizes.HasIndex(next)) current = next;
  }
  /// Shows each where there is a page to turn to.
  void ShowButtons(const ObjectRef& previous, const ObjectRef& next) const {
    ShowIfSet(previous, current > 0);
    ShowIfSet(next, current + 1 < sizes.Count());
  }

 private:
  List<int> sizes;
  int current = 0;
};
