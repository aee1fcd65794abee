// What the menu remembers from run to run: which recipes are still new, and which boards have been played.
#pragma once

#include "engine/prelude.h"

/// Shows its badge the first few times that it is enabled, counted over all runs.
class NewRecipe : public Component {
 public:
  static constexpr std::string_view NewSeenPrefsKey = "NewSeenKey_";
  static constexpr std::string_view DefaultName = "Default";

  static void Describe(Schema<NewRecipe>& schema);

  std::string Name() const { return _name.empty() ? std::string(DefaultName) : _name; }
  std::string GetPrefsKey() const { return std::string(NewSeenPrefsKey) + Name(); }
  int SeenAmount() const;
  void SeenAmount(int count);
  /// Whether the recipe still counts as new. Not the component's own switch.
  bool IsEnabled() const { return SeenAmount() <= _seenLimit; }
  void SetState(bool shown);

 private:
  void OnCreated() override { SetState(false); }
  void OnEnabled() override;

  std::string _name;
  int _seenLimit = 2;
  ObjectRef _object;
};

/// Hides each board whose level has been played.
class MyMenuControl : public Component {
 public:
  static void Describe(Schema<MyMenuControl>& schema);

  /// The preference that is 1 once that board's level has been played.
  static std::string PlayedKey(int board) { return "MyMenu" + std::to_string(board); }

 private:
  void OnFirstFrame() override;

  List<ObjectRef> newBoards;
};
