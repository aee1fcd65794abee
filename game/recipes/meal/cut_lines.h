// A food cut or scored along several lines, one stroke of the knife each, whose hint hand always shows a line still
// to cut.
#pragma once

#include "engine/prelude.h"

/// Sits beside a `StrokeArea` whose *Stroke* calls `Cut`. Line i runs from `starts`[i] to `ends`[i]; `lines`[i], when
/// given, appears once it is cut. With `nearest` a stroke cuts the line not yet cut that lies nearest to where the
/// finger went, else the lines are cut in their order. After each cut the places `from` and `to`, between which
/// `hand` slides, move onto the next line still to cut, so that a child who copies the hand cuts there.
class CutLines : public Component {
 public:
  static void Describe(Schema<CutLines>& schema);

  void Cut();
  /// The lines cut so far, in the order of their cutting.
  const List<int>& CutSoFar() const { return cut; }

 private:
  void OnFirstFrame() override { Lead(); }
  int NextLeft() const;
  int Chosen() const;
  /// Shows the next line still to cut with the hand.
  void Lead();

  ObjectRef hand, from, to;
  List<ObjectRef> starts, ends, lines;
  ObjectRef tool;  ///< Stands at the start of each line as it is cut, so that its stroke is played there.
  bool nearest = false;
  SceneEvent OnCut, OnComplete;

  List<int> cut;
};
