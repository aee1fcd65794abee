/*
 * Handles drops onto a pie through a run object, with `count` as the index of the next cut or
 * piece. A cutting drop shows the knife animation; the delayed KnifeEndCheck then slides the piece
 * away, advances `count`, and either brings the knife back or shows the done button. The other two
 * drops share the drag and the target but don't use `pieceEndPoses`.
 */
#include "game/recipes/oven/pie_cut.h"

#include <algorithm>

using namespace ExtensionMethods;

void PieCut::Describe(Schema<PieCut>& schema) {
  schema
      .Required(MEMBER(dropSnd), MEMBER(revealSnd), MEMBER(finishSnd), MEMBER(hand), MEMBER(nextBtn), MEMBER(doneBtn),
                MEMBER(moreBtn), MEMBER(runObj), MEMBER(knife), MEMBER(animKnifeP), MEMBER(animKnife), MEMBER(piecesP),
                MEMBER(piecesP1), MEMBER(rewP))
      .AtLeast(1, MEMBER(pieces), MEMBER(animKnifePos))
      .Optional(MEMBER(pieceEndPoses))
      .Methods(MEMBER(BeginDragRunObj), MEMBER(DragRunObj), MEMBER(EndDragKnife), MEMBER(EndDragBowl),
               MEMBER(EndDragPiece), MEMBER(PlayReveal), MEMBER(LevelFinished1), MEMBER(KnifeEndCheck),
               MEMBER(EnableKnife), MEMBER(EnablePieces))
      .Check([](const PieCut& self) -> std::string {
        // Cuts index all three lists by `count`. Three end places need at least three pieces and
        // three knife positions; a fourth piece would simply stay uncut.
        const bool enough = std::min(self.pieces.Count(), self.animKnifePos.Count()) >= self.pieceEndPoses.Count();
        return enough ? "" : "'pieces' and 'animKnifePos' need an entry for each of 'pieceEndPoses'";
      });
}

void PieCut::OnFirstFrame() {
  FindHouseAd();
  isPlaced.assign(pieceEndPoses.size(), false);
  popUp(knife, 0, 1, 1);
  arrowhandAnim(hand, knife, animKnifePos[0], 1);
}

void PieCut::BeginDragRunObj(const ObjectRef& obj) {
  HideHand(hand);
  drag.BeginSparingPlate(runObj, obj);
}

void PieCut::EndDragKnife() {
  // `isPlaced` is set at the drop, but `count` moves on only two seconds later, so a second drop
  // in between is refused. After the last cut `count` is past the end, which is refused too.
  if (!isPlaced.HasIndex(count) || isPlaced[count]) return drag.End(false);
  if (!drag.Drop(8, piecesP)) return;
  isPlaced[count] = true;
  dropSnd->Play();
  SetPosition(animKnifeP, animKnifePos[count]);
  animKnifeP->SetSiblingIndex(count + 1);
  animKnifeP->SetActive(true);
  Play(animKnife, "PieKnifeAnim", true);
  CallLater("KnifeEndCheck", 2);
}

void PieCut::KnifeEndCheck() {
  animKnifeP->SetActive(false);
  // Has to start before `count` goes up, since it is the piece just cut that slides.
  moveTo(pieces[count], pieces[count], pieceEndPoses[count], 0.7F, Owner(), "EnableKnife");
  if (++count < pieceEndPoses.Count()) return knife->SetActive(true);
  ShowDone();
}

void PieCut::EnableKnife() { EnableDrag(knife, true); }

void PieCut::EndDragBowl() {
  if (!drag.Drop(4, piecesP)) return;
  dropSnd->Play();
  animKnifeP->SetActive(true);
  FadeTo(animKnife, 0, 1, 3);
  CallLater("EnablePieces", 3);
}

void PieCut::EnablePieces() {
  animKnifeP->SetActive(false);
  EnableDrag(piecesP1, true);
  arrowhandAnim(hand, piecesP1, piecesP, 1);
}

void PieCut::EndDragPiece() {
  if (!drag.Drop(2, piecesP)) return;
  dropSnd->Play();
  pieces[count]->SetActive(true);
  // Measured against `pieces`, not against the end places as in cutting.
  if (++count == pieces.Count()) ShowDone();
}

void PieCut::ShowDone() {
  doneBtn->SetActive(true);
  finishSnd->Play();
}

void PieCut::PlayReveal(const ObjectRef& obj) {
  revealSnd->Play();
  rewP->PlayAt(obj);
}

void PieCut::LevelFinished1() {
  ShowEndButtons();
  finishSnd->Play();
}
