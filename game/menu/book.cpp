/*
 * Keeps one spread open and at most one leaf in the air, and draws them from `current`,
 * `direction` and `progress`. Buttons and drags both begin a turn through Lift; OnFrame then
 * carries a released leaf over or lets it fall back, and Land settles it and reports a completed
 * turn. ShowGuide's onFlip brings the arrows and the remembered page up to date.
 */
#include "game/menu/book.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "game/kit/common_manager.h"

using engine::PointerEvent;

namespace {

constexpr float kLeastSwipe = 50;
/// How much taller an upright leaf looks, being nearer to the eye.
constexpr float kLoom = 0.1F;

}  // namespace

void Book::Describe(Schema<Book>& schema) {
  schema.AtLeast(2, MEMBER(pages))
      .Optional(MEMBER(flipTime), MEMBER(OnFlip))
      .Methods(MEMBER(FlipForward), MEMBER(FlipBack), MEMBER(SetCurrentPage))
      .Check([](const Book& self) -> std::string { return self.pages.Count() % 2 ? "`pages` come in pairs" : ""; });
}

void Book::OnCreated() {
  for (const ObjectRef& page : pages) rests.push_back({page->LocalPosition(), page->LocalScale()});
  Lay();
}

void Book::SetCurrentPage(int page) {
  current = std::clamp(page, 0, LastFlippablePage() + 1);
  direction = 0;
  held = false;
  Lay();
}

void Book::Flip(int towards) {
  Land();
  // With no leaf that way, goesOver becomes false and direction stays 0, so OnFrame has nothing to
  // move.
  goesOver = Lift(towards);
}

bool Book::Lift(int towards) {
  if (current + towards < 0 || current + towards > LastFlippablePage() + 1) return false;
  direction = towards;
  progress = 0;
  return true;
}

void Book::Land() {
  if (direction == 0) return;
  // This clears direction and sets the new page before OnFlip runs, so a handler that asks for
  // CurrentPage gets the landed one.
  SetCurrentPage(goesOver ? current + direction : current);
  if (goesOver) OnFlip.Invoke(Owner());
}

void Book::OnFrame() {
  if (direction == 0 || held) return;
  progress += (goesOver ? 1 : -1) * Time::Delta() / flipTime;
  if (progress > 0 && progress < 1) {
    // While time stands still, a leaf just lifted keeps progress 0; without this test it would
    // land at once.
    Lay();
  } else if (Time::Delta() > 0) {
    Land();
  }
}

float Book::Pull(const PointerEvent& event) const {
  const engine::Affine toWorld = Owner()->LocalToWorld();
  const auto x = [&](Vec2 pixel) { return toWorld.Unapply(engine::Screen::ToWorld(pixel)).x; };
  return toWorld.IsInvertible() ? x(event.pressPosition) - x(event.position) : 0;
}

void Book::OnBeginDrag(const PointerEvent&) { Land(); }

void Book::OnDrag(const PointerEvent& event) {
  const float pull = Pull(event);
  const int towards = pull > 0 ? 1 : -1;
  if (towards != direction && !Lift(towards)) return SetCurrentPage(current);
  held = true;
  goesOver = std::abs(pull) >= kLeastSwipe;
  // A full turn takes a pull of two page widths: with pages 300 wide, a pull of 150 gives 0.25.
  progress = engine::Clamp01(std::abs(pull) / (2 * pages[0]->Size().x));
  Lay();
}

void Book::OnEndDrag(const PointerEvent&) { held = false; }

void Book::Lay() {
  if (rests.empty()) return;  // Not created yet; OnCreated lays it.
  // A leaf lies between two spreads: its front is the earlier one's right page, its back the later one's left page.
  const int earlier = std::min(current, current + direction), later = std::max(current, current + direction);
  const float openness = std::cos(engine::kPi * (direction > 0 ? progress : 1 - progress));
  // Going forward from spread 0, page 1 is the leaf up to the halfway point and page 2 after it,
  // while pages 0 and 3 lie beneath. Going back runs the same angles in reverse.
  const int leaf = direction == 0 ? -1 : openness > 0 ? 2 * earlier + 1 : 2 * later;
  for (int i = 0; i < pages.Count(); ++i) {
    pages[i]->SetActive(i == 2 * earlier || i == 2 * later + 1 || i == leaf);
    ShowPage(i, i == leaf ? std::abs(openness) : 1);
  }
  if (leaf >= 0) pages[leaf]->SetAsLastSibling();
}

void Book::ShowPage(int index, float openness) {
  const Rest& rest = rests[index];
  // Scaling x about the spine narrows the page towards it. Both values start from the rest pose,
  // so repeated calls do not add up.
  pages[index]->SetLocalPosition(rest.position * Vec3(openness, 1, 1));
  pages[index]->SetLocalScale(rest.scale * Vec3(openness, 1 + kLoom * (1 - openness), 1));
}

void ShowGuide::Describe(Schema<ShowGuide>& schema) {
  schema.Required(MEMBER(prevBtn), MEMBER(NextBtn), MEMBER(bk), MEMBER(omlet)).Methods(MEMBER(onFlip));
}

void ShowGuide::OnFirstFrame() {
  bk->SetCurrentPage(CommonManager::Get().currentPage);
  // The book may open anywhere, so the scene cannot know which arrows to start with.
  onFlip(bk);
  omlet->ResetProgress();
}

void ShowGuide::onFlip(Ref<Book> book) {
  const int page = book->CurrentPage();
  prevBtn->SetActive(page != 0);
  NextBtn->SetActive(page != book->LastFlippablePage() + 1);
  CommonManager::Get().currentPage = page;
}
