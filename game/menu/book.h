// A book whose leaves turn about its spine, by buttons or under the finger, and the recipe guide that is read in it.
#pragma once

#include "engine/input/handlers.h"
#include "game/dish/savers.h"

/// The spine runs upright through the origin of the pages' parent. Swipes count on the book's own rectangle.
class Book : public Component, public engine::DragHandler {
 public:
  static void Describe(Schema<Book>& schema);

  /// Which pair of pages lies open, from 0.
  int CurrentPage() const { return current; }
  /// Opens it at once, without OnFlip.
  void SetCurrentPage(int page);
  /// The last page that can be turned forward.
  int LastFlippablePage() const { return pages.Count() / 2 - 2; }

  /// A leaf that is still in the air lands first, so that no tap is lost.
  void FlipForward() { Flip(1); }
  void FlipBack() { Flip(-1); }

  /// When a turned leaf has landed. Its value is the book's object.
  SceneEventOf<ObjectRef> OnFlip;

 private:
  struct Rest {
    Vec3 position, scale;
  };

  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override { held = false; }
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  void Flip(int towards);
  /// Begins a turn; false when there is no leaf that way.
  bool Lift(int towards);
  void Land();
  void Lay();
  void ShowPage(int index, float openness);
  /// How far the finger has gone to the left, in the book's units.
  float Pull(const engine::PointerEvent& event) const;

  List<ObjectRef> pages;  ///< Left, right, left, right, ...
  float flipTime = 0.6F;

  List<Rest> rests;
  int current = 0;
  int direction = 0;      ///< Of the leaf in the air: 1 forward, -1 back, 0 when there is none.
  float progress = 0;     ///< Of that leaf, from 0 to 1.
  bool held = false;      ///< It follows the finger.
  bool goesOver = false;  ///< Left alone, it completes its turn instead of falling back.
};

/// Opens the recipe book where it was left, and shows only the arrows that lead somewhere.
class ShowGuide : public Component {
 public:
  static void Describe(Schema<ShowGuide>& schema);

  void onFlip(Ref<Book> book);

 private:
  void OnFirstFrame() override;

  ObjectRef prevBtn, NextBtn;
  Ref<Book> bk;
  Ref<Omelettes> omlet;
};
