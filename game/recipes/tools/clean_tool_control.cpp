/*
 * Runs one cleaning step: drags change the alpha of spots or hide them, the result becomes a
 * progress share on the bar, and ProgressEndCheck closes the step once that share is high enough.
 * ShowTool has to come first, because it fills the lists and sets `isCleanStart`, which most of
 * the drag handlers test. Paste mode passes through DoInvoke twice: AnimShamp's end switches
 * `cleanId` to the finger phase, and the finger's end raises `OnComplete`.
 */
#include "game/recipes/tools/clean_tool_control.h"

#include <algorithm>

using namespace ExtensionMethods;

namespace {

// Shares added up as floats, such as three picks of 1/3, need not land exactly on 1; this
// threshold ends the step all the same.
constexpr float kEnough = 0.98F;
constexpr float kSpotTime = 0.7F;

// The list must not be empty, as its count is the divisor.
float MeanAlpha(const List<ObjectRef>& objects) { return getAlpha(objects) / static_cast<float>(objects.Count()); }

}  // namespace

void CleanToolControl::Describe(Schema<CleanToolControl>& schema) {
  schema.Required(MEMBER(hand), MEMBER(loader), MEMBER(bar), MEMBER(hitValue))
      .Optional(MEMBER(dropSnd), MEMBER(revealSnd), MEMBER(finishSnd), MEMBER(nextBtn), MEMBER(moreBtn), MEMBER(arrow),
                MEMBER(toolHit), MEMBER(animator), MEMBER(shamppastParent), MEMBER(bloodParent), MEMBER(animShamp),
                MEMBER(runObj), MEMBER(myPopup), MEMBER(cleanId), MEMBER(particleEmitRate), MEMBER(fadeValue),
                MEMBER(defaultStart), MEMBER(isParticleOnType), MEMBER(isPlusMode), MEMBER(isLastHide), MEMBER(rewP),
                MEMBER(cleanParticle), MEMBER(dragSpr), MEMBER(dust), MEMBER(dust1), MEMBER(OnComplete),
                MEMBER(shampPastes), MEMBER(bloods))
      .Methods(MEMBER(StartCleanTool), MEMBER(ShowTool), MEMBER(ShowHint), MEMBER(BeginDrag), MEMBER(onDrag),
               MEMBER(EndDrag), MEMBER(EndDragZoom), MEMBER(BeginDragShamp), MEMBER(onDragShamp), MEMBER(EndDragShamp),
               MEMBER(BeginDragfinger), MEMBER(onDragFinger), MEMBER(EndDragFinger), MEMBER(LevelEnd),
               MEMBER(LevelFinished1))
      .Check([](const CleanToolControl& self) { return self.Fault(); });
}

// Returns the first rule that the scene's values break, or an empty string when they hold.
std::string CleanToolControl::Fault() const {
  // More would be left as they are when the rest has gone.
  if (!dust1.empty() && dust1.Count() != dust.Count()) return "'dust1' needs one entry for each of 'dust', or none";
  if (cleanId == kPick && !rewP) return "picking needs 'rewP'";
  // With a fade of 0 the alpha would stand still, and with a negative one it would move away from
  // its goal, so rubbing could not finish.
  if (cleanId != kPick && fadeValue <= 0) return "rubbing needs a 'fadeValue' above 0";
  if (cleanId != kPaste) return dust.empty() ? "'dust' needs at least one entry" : "";

  if (!(shamppastParent && animShamp && arrow && runObj)) {
    return "paste needs 'shamppastParent', 'animShamp', 'arrow' and 'runObj'";
  }
  // Mirrors ShowTool, which takes the spots from the children of `shamppastParent` when there is
  // no dust, and otherwise leaves the scene's own list in use.
  const int spots = dust.empty() ? shamppastParent->ChildCount() : shampPastes.Count();
  const int results = std::max(bloods.Count(), bloodParent ? bloodParent->ChildCount() : 0);
  // RubIn uses a spot's index for `bloods` and `dust` too, so a shorter list would be read past
  // its end: four spots with three bloods are refused.
  if (spots == 0 || results < spots || (!dust.empty() && dust.Count() < spots)) {
    return "paste needs spots ('shampPastes', when there is 'dust'), and one of 'bloods' and of any 'dust' for each";
  }
  return {};
}

void CleanToolControl::OnFirstFrame() {
  if (defaultStart) StartCleanTool();
}

void CleanToolControl::StartCleanTool() {
  FindHouseAd();
  if (myPopup) return myPopup->SetActive(true);
  ShowTool();
}

void CleanToolControl::ShowTool() {
  Owner()->SetActive(true);
  if (cleanId != kNoPopIn) {
    popUp(Owner(), 0, 1, 1);
    VisibleObj(Owner(), true);
  }
  isCleanStart = true;
  isComplete = false;
  // The groups have to be read before the hand is aimed, since without dust it points from the
  // first paste spot.
  if (dust.empty()) getObjectsFromGroup(shampPastes, shamppastParent);
  if (bloodParent) getObjectsFromGroup(bloods, bloodParent);
  arrowhandAnim(hand, Owner(), dust.empty() ? shampPastes[0] : dust[0], 1);
}

void CleanToolControl::ShowHint() {
  if (!isCleanStart) return;
  // A picked dust is inactive but may still have alpha, so both tests are needed to pass over it.
  const auto spot = std::ranges::find_if(dust, [&](const ObjectRef& d) { return d->IsActive() && NeedsWork(d); });
  if (spot != dust.end()) arrowhandAnim(hand, Owner(), *spot, 1);
}

// The goal is alpha 1 in plus mode and 0 otherwise. A spot that starts at 1 with a `fadeValue` of
// 0.25 reaches 0 after four hits.
bool CleanToolControl::NeedsWork(const ObjectRef& spot) const {
  return isPlusMode ? getAlpha(spot) < 1 : getAlpha(spot) > 0;
}

// --- Rubbing and picking ---

void CleanToolControl::BeginDrag() {
  if (!isCleanStart) return;
  HideHand(hand);
  held.Take(Owner());
  loader->SetActive(true);
  if (cleanId == kUpright) SetRotation(Owner(), 0, 0, 0);
  if (cleanParticle) cleanParticle->Owner()->SetActive(true);
  if (dragSpr) {
    // The tool's own sprite is kept here so that EndDrag can give it back.
    mySpr = GetSprite(Owner());
    SetSprite(Owner(), dragSpr, 100, true);
  }
  if (animator) EnableAnimation(animator, true);
}

void CleanToolControl::onDrag() {
  if (!isCleanStart || !held) return;
  held.Follow();
  // One move can rub several spots. Stopping at `isComplete` keeps a later spot in reach from
  // finishing the step a second time.
  for (int i = 0; i < dust.Count() && !isComplete; ++i) {
    if (!NeedsWork(dust[i])) continue;
    // Without a fade value (a picking tool) a hit would only wipe out the progress that the picks have made.
    if (fadeValue > 0 && getDistance(toolHit ? toolHit : Owner(), dust[i]) < hitValue) Rub(i);
    ProgressEndCheck();
  }
}

// Progress is the mean over the whole list, not the state of this spot. With two dusts at alpha 1
// and a `fadeValue` of 0.5, one hit leaves a mean of 0.75 and so a progress of 0.25. In plus mode
// the mean itself is the progress.
void CleanToolControl::Rub(int index) {
  if (cleanParticle && !isParticleOnType) cleanParticle->Emit(particleEmitRate);
  setAlpha(dust[index], getAlpha(dust[index]) + (isPlusMode ? fadeValue : -fadeValue));
  if (isPlusMode && !dust1.empty()) setAlpha(dust1[index], getAlpha(dust1[index]) - fadeValue);
  SetProgress(isPlusMode ? MeanAlpha(dust) : 1 - MeanAlpha(dust));
}

// Runs when the finger lifts and also from ProgressEndCheck. After a completed step `isCleanStart`
// is false, so the later of the two calls does nothing.
void CleanToolControl::EndDrag() {
  if (!isCleanStart || !held) return;
  if (cleanParticle) cleanParticle->Owner()->SetActive(false);
  if (mySpr) SetSprite(Owner(), mySpr, 100, true);
  if (animator) EnableAnimation(animator, false);
  held.PutBack();
  SetRotation(Owner(), 0, 0, 0);
}

void CleanToolControl::EndDragZoom() {
  if (cleanId != kPick || !held) return;
  for (int i = 0; i < dust.Count() && !isComplete; ++i) {
    // The test for activity keeps a dust that was picked earlier from counting again.
    if (dust[i]->IsActive() && held.IsWithin(hitValue, dust[i])) {
      dust[i]->SetActive(false);
      rewP->PlayAt(dust[i]);
      PlayIfSet(revealSnd);
      // Picking hides a dust without fading it, so progress is counted rather than measured: with
      // four dusts it goes 0.25, 0.5, 0.75, 1, and the fourth pick passes the threshold.
      SetProgress(scaleVal + 1 / static_cast<float>(dust.Count()));
      loader->SetActive(true);
    }
    ProgressEndCheck();
  }
}

// --- Paste, and the finger that rubs it in ---

void CleanToolControl::BeginDragShamp(const ObjectRef& obj) {
  if (!isCleanStart) return;
  HideHand(hand);
  held.Take(obj);
}

void CleanToolControl::onDragShamp() {
  if (isCleanStart && held) held.Follow();
}

void CleanToolControl::EndDragShamp() {
  if (!isCleanStart || !held) return;
  if (held.IsWithin(hitValue, shamppastParent)) {
    // The item goes back to its place unseen; AnimShamp restores its alpha when the spots have
    // been filled.
    VisibleObj(held.Item(), false);
    PlayIfSet(dropSnd);
    StartRoutine(AnimShamp());
  }
  held.PutBack();
}

// Each active spot grows for 0.7 seconds, and `animShamp` takes another 0.7 to reach the next one
// if that is active. Three active spots therefore take 0.7 * 5 = 3.5 seconds.
Routine CleanToolControl::AnimShamp() {
  animShamp->SetActive(true);
  SetPosition(animShamp, shampPastes[0]);
  for (int i = 0; i < shampPastes.Count(); ++i) {
    if (!shampPastes[i]->IsActive()) continue;
    scaleTo(shampPastes[i], 1, 1, 1, kSpotTime);
    co_await Seconds{kSpotTime};
    if (!shampPastes.HasIndex(i + 1) || !shampPastes[i + 1]->IsActive()) continue;
    moveTo(animShamp, animShamp, shampPastes[i + 1], kSpotTime);
    co_await Seconds{kSpotTime};
  }
  // This shuts the paste handlers. The finger handlers test `isComplete` instead, so they still
  // work in the phase that follows.
  isCleanStart = false;
  setAlpha(held.Item(), 1);
  animShamp->SetActive(false);
  LevelEnd();
}

void CleanToolControl::BeginDragfinger() {
  if (isComplete) return;
  HideHand(hand);
  runObj->SetActive(false);
  loader->SetActive(true);
  arrow->SetActive(false);
}

void CleanToolControl::onDragFinger() {
  getMousePosition(runObj);
  for (int i = 0; i < shampPastes.Count() && !isComplete; ++i) {
    if (getAlpha(shampPastes[i]) <= 0) continue;
    if (getDistance(runObj, shampPastes[i]) < hitValue) RubIn(i);
    ProgressEndCheck();
  }
}

// Paste fades by the same amount as its blood appears. The dust of this spot is scaled to the mean
// of all the paste, not to its own spot: with two spots and a `fadeValue` of 0.5, the first hit
// gives a scale of 0.75 and a progress of 0.25.
void CleanToolControl::RubIn(int index) {
  setAlpha(shampPastes[index], getAlpha(shampPastes[index]) - fadeValue);
  setAlpha(bloods[index], getAlpha(bloods[index]) + fadeValue);
  const float remaining = MeanAlpha(shampPastes);
  if (!dust.empty()) SetScale(dust[index], remaining);
  SetProgress(1 - remaining);
}

// --- The end of a step ---

void CleanToolControl::SetProgress(float share) {
  scaleVal = share;
  SetScale(bar, share, 1, 1);
}

void CleanToolControl::ProgressEndCheck() {
  if (scaleVal < kEnough) return;
  isComplete = true;
  // Must come before `isCleanStart` is cleared, or EndDrag would return at once and the tool would
  // keep its drag sprite and its particles.
  EndDrag();
  scaleVal = 0;
  // The threshold can be passed with a trace of dust left, so the rest is wiped out here.
  if (!isPlusMode) setAlpha(dust, 0);
  loader->SetActive(false);
  SetScale(bar, 0.01F, 1, 1);
  if (held) EnableDrag(held.Item(), false);
  isCleanStart = false;
  DoInvoke();
}

// In paste mode the first call, from AnimShamp through LevelEnd, opens the finger phase; the
// second, from ProgressEndCheck, finds `kFinger` and raises `OnComplete`.
void CleanToolControl::DoInvoke() {
  if (cleanId == kPaste) {
    cleanId = kFinger;
    SetPositionAndVisible(arrow, shampPastes[0], true);
    EnableDrag(shamppastParent, true);
  } else {
    OnComplete.Invoke();
  }
  EnableDrag(Owner(), false);
  if (isLastHide) Owner()->SetActive(false);
}

void CleanToolControl::LevelFinished1() {
  ShowEndButtons();
  PlayIfSet(finishSnd);
}
