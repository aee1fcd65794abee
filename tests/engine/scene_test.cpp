// Objects, hooks, routines, delayed calls and scene loads.

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "tests/support/test_app.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Goes with the running app: a new launch starts with an empty diary, as ASecondAppStartsClean
// checks.
struct Diary : RunState<Diary> {
  std::vector<std::string> lines;
};

// Taking the lines empties the diary, so each check sees only what was written since the one
// before.
std::vector<std::string> TakeDiary() { return std::exchange(Diary::Get().lines, {}); }

/// Writes its hooks and calls into the diary.
class Probe : public Component {
 public:
  static void Describe(Schema<Probe>& schema) {
    schema.Optional(MEMBER(other), MEMBER(hooks), MEMBER(Fired)).Methods(MEMBER(Ping), MEMBER(Note), MEMBER(Throw));
  }

  void Note(const std::string& what) { Diary::Get().lines.push_back(Owner()->name + " " + what); }
  void Ping() { Note("ping"); }
  // The engine's List checks its index and throws, which gives the events a listener that fails.
  void Throw() { List<int>{}[0]; }

  ObjectRef other;
  // Off by default, so tests about calls and routines find only their own lines in the diary.
  bool hooks = false;
  SceneEvent Fired;

 private:
  void Hook(const std::string& name) {
    if (hooks) Note(name);
  }
  void OnCreated() override { Hook("created"); }
  void OnEnabled() override { Hook("enabled"); }
  void OnFirstFrame() override { Hook("first"); }
  void OnDisabled() override { Hook("disabled"); }
  // Reads the other object's name while the scene is being torn down, which shows that both are
  // still there when these hooks run.
  void OnDestroyed() override { Hook(other ? "destroyed, sees " + other->name : "destroyed"); }
};

/// Counts the frames in which its hooks ran.
class Ticker : public Component {
 public:
  static void Describe(Schema<Ticker>&) {}
  int frames = 0, lateFrames = 0;

 private:
  void OnFrame() override { ++frames; }
  void OnLateFrame() override { ++lateFrames; }
};

// A Probe whose hooks come before those of a plain one, by its order of -1. The rest is taken over
// from Probe, so its lines look the same in the diary.
class Early : public Probe {
 public:
  static void Describe(Schema<Early>& schema) {
    Probe::Describe(schema);
    schema.Order(-1);
  }
};

class SceneTest : public test::AppTest {
 protected:
  SceneTest() { registry.Add<Probe, Early, Ticker>(); }
  Ref<Probe> OpenProbe() {
    Open("[{name: A, Probe: {}}]");
    return Find<Probe>("A");
  }
};

TEST_F(SceneTest, HooksRunInOrderAndOnlyOnceActive) {
  Open(R"(
- {name: A, Probe: {hooks: true, other: B}}
- {name: B, Early: {hooks: true, other: A}}
- {name: Later, active: false, Probe: {hooks: true}}
- {name: Never, active: false, Probe: {hooks: true}}
- {name: Off, Probe: {hooks: true, enabled: false}})");
  // B stands second in the scene but has the earlier order. The first frame comes only after the
  // creating is done. Off is created without being enabled, and the two inactive objects stay
  // silent.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("B created", "B enabled", "A created", "A enabled", "Off created", "B first", "A first"));

  for (const bool active : {true, false, true}) {
    Find("Later")->SetActive(active);
    Step();
  }
  // Created and first happen once; being shown again brings only another enabled.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("Later created", "Later enabled", "Later first", "Later disabled", "Later enabled"));

  Open("[]", "Empty");
  // Only what was enabled is disabled, so Off goes straight to destroyed. The object Never was not
  // created and writes nothing. Here the order is that of the scene, with A before B.
  EXPECT_THAT(TakeDiary(), ElementsAre("A disabled", "B disabled", "Later disabled", "A destroyed, sees B",
                                       "B destroyed, sees A", "Later destroyed", "Off destroyed"));
}

TEST_F(SceneTest, ASubtreeOutOfSightRestsUntilItIsBackAndIsStillFound) {
  Open(R"(
- {name: Seen, Ticker: {}}
- name: Away
  Ticker: {}
  children:
    - {name: Inner, tag: Kept, Ticker: {}}
    - {name: Leaver, Ticker: {}})");
  const auto frames = [](std::string_view name) {
    const Ref<Ticker> ticker = Find<Ticker>(name);
    return std::pair(ticker->frames, ticker->lateFrames);
  };
  Find("Away")->SetOutOfSight(true);
  Step(3);
  // Opening has run one frame already, so three steps make four, while Inner stays at the one it
  // had.
  EXPECT_EQ(frames("Seen"), std::pair(4, 4));
  EXPECT_EQ(frames("Inner"), std::pair(1, 1));
  EXPECT_TRUE(Find("Inner")->IsOutOfSightInHierarchy() && Shown("Inner"));
  EXPECT_EQ(Object::FindWithTag("Kept"), Find("Inner"));

  // What is made inside rests too; what leaves wakes.
  const ObjectRef late = Object::Create("Late", Find("Inner"));
  late->Add<Ticker>();
  Find("Leaver")->SetParent({});
  Step(2);
  EXPECT_EQ(frames("Late"), std::pair(0, 0));
  // One frame before the rest and two after leaving it.
  EXPECT_EQ(frames("Leaver"), std::pair(3, 3));

  Find("Away")->SetOutOfSight(false);
  Step(2);
  EXPECT_EQ(frames("Inner"), std::pair(3, 3));
  EXPECT_EQ(frames("Late"), std::pair(2, 2));
}

TEST_F(SceneTest, SearchesByTagSeeActiveObjectsInTreeOrder) {
  Open(R"(
- name: First
  children: [{name: Deep, tag: T}]
- {name: Second, tag: T}
- {name: Off, tag: T, active: false}
- {name: Gone, tag: T}
- {name: Retagged, tag: T})");
  const ObjectRef made = Object::Create("Made");
  made->SetTag("T");
  // Tagged after Second but placed under First, so a search in the order of tagging would list it
  // too late.
  made->SetParent(Find("First"), engine::Keep::Local);
  // Made was added behind Deep, so the front child is Deep. Its copy takes the tag along.
  Find("First")->ChildNodes().front()->Clone(Find("Second"));
  Find("Gone")->DestroyNow();
  Find("Retagged")->SetTag("U");
  Step();

  std::vector<std::string> paths;
  for (const ObjectRef& object : Object::FindAllWithTag("T")) paths.push_back(object->Path());
  EXPECT_THAT(paths, ElementsAre("First/Deep", "First/Made", "Second", "Second/Deep(Clone)"));
  EXPECT_EQ(Object::FindWithTag("U"), Find("Retagged"));
  EXPECT_FALSE(Object::FindWithTag("V"));
}

TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndLeavesReferencesDead) {
  const Ref<Probe> probe = OpenProbe();
  const ObjectRef object = probe->Owner();
  int calls = 0;
  // Neither this guarded callback nor the delayed call may run once the probe is gone, though the
  // call would be due within the second that follows.
  auto callback = probe->Weakly([&] { ++calls; });
  probe->CallLater(0.5F, [&] { ++calls; });
  object->Destroy();
  EXPECT_TRUE(probe);

  Run(1);
  callback();
  EXPECT_FALSE(object);
  EXPECT_THROW(probe->Ping(), std::logic_error);
  EXPECT_EQ(calls, 0);
}

TEST_F(SceneTest, AThrowingListenerIsLoggedAndTheRestStillRun) {
  // One listener throws, one belongs to an object destroyed before the event, and the last must
  // still be reached.
  Open("[{name: A, Probe: {Fired: [A.Throw, Gone.Ping, A.Note(after)]}}, {name: Gone, Probe: {}}]");
  Find("Gone")->DestroyNow();
  Find<Probe>("A")->Fired.Invoke();
  EXPECT_THAT(TakeDiary(), ElementsAre("A after"));
  ExpectLog("Probe on 'A': Index 0 is outside a list of 0");

  Find("A")->Send("Nonsense");
  ExpectLog(Object::kUnansweredCall);
  // `Note` takes a string, so a number is turned down with a message and not converted.
  Find("A")->Send("Note", 3);
  ExpectLog("A call by name needs an argument of type");
}

TEST_F(SceneTest, EveryObjectAnswersItsOwnVocabulary) {
  Open(R"([{name: A, Probe: {Fired: [B.Hide, C.Show, D.SetScale(2), D.MoveTo(A), E.SetAlpha(0.25), E.SetInput(false),
                                     F.Destroy, C.SetAsLastSibling]}},
           {name: Parent, children: [{name: C, active: false}, {name: Sibling}]},
           {name: B}, {name: D}, {name: E}, {name: F}])");
  Find("A")->SetPosition({1, 2, 0});
  Find<Probe>("A")->Fired.Invoke();
  // Destroy takes effect at the end of the frame, so F is looked for only after a step.
  Step();

  EXPECT_FALSE(Shown("B"));
  EXPECT_TRUE(Shown("C"));
  EXPECT_EQ(Find("Parent")->Child(1), Find("C"));
  EXPECT_EQ(Find("D")->LocalScale(), Vec3(2));
  EXPECT_EQ(Find("D")->Position(), Vec3(1, 2, 0));
  // E was written without a group, so the calls to SetAlpha and SetInput must have added it.
  const Ref<engine::CanvasGroup> group = Find<engine::CanvasGroup>("E");
  EXPECT_FLOAT_EQ(group->Alpha(), 0.25F);
  EXPECT_FALSE(group->interactable || group->blocksRaycasts);
  EXPECT_THROW(Find("F"), std::exception);
}

// Takes the word by value, so the coroutine keeps a string of its own. The caller's temporary ends
// with the statement that makes the routine, and a reference to it could be dead by the time the
// body reads it.
Routine Inner(Probe* probe, std::string word) {
  probe->Note(word);
  co_await Seconds{0.5};
}

Routine Outer(Probe* probe) {
  Routine inner = Inner(probe, "a word too long to be stored inside its string");
  co_await inner;
  probe->Note("game time");
  co_await RealSeconds{1};
  probe->Note("real time");
}

TEST_F(SceneTest, RoutinesNestAndWaitOnTheirOwnClocks) {
  const Ref<Probe> probe = OpenProbe();
  const RoutineHandle handle = probe->StartRoutine(Outer(probe.Get()));
  // The routine runs at once up to its first wait, so Inner's note is already there.
  EXPECT_EQ(TakeDiary().size(), 1u);
  probe->SetEnabled(false);

  Time::SetScale(0);
  Run(2);
  Time::SetScale(1);
  // Half a second is 30 steps. The two seconds at scale 0 counted for nothing, and disabling the
  // probe did not stop its routine.
  Step(29);
  EXPECT_THAT(TakeDiary(), IsEmpty());
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("A game time"));
  Time::SetScale(0);
  Run(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("A real time"));
  EXPECT_FALSE(handle);
}

Routine EndsItself(Probe* probe, std::function<void()> end) {
  // Waits first, so that the test has `handle` before `end` stops it: StartRoutine runs the body
  // up to its first wait before it returns.
  co_await NextFrame{};
  end();
  // Written straight into the diary, since the probe may be destroyed by now and Note would reach
  // into it. A running body cannot be cut off in the middle: it goes on to its next wait and is
  // not resumed.
  Diary::Get().lines.push_back("ran on");
  co_await EndOfFrame{};
  probe->Note("resumed");
}

TEST_F(SceneTest, ARoutineCanBeEndedFromInside) {
  RoutineHandle handle;
  const std::function<void()> ways[] = {[&] { handle.Stop(); }, [] { Find("A")->SetActive(false); },
                                        [] { Find("A")->DestroyNow(); }};
  for (const auto& way : ways) {
    const Ref<Probe> probe = OpenProbe();
    handle = probe->StartRoutine(EndsItself(probe.Get(), way));
    Step(3);
    EXPECT_THAT(TakeDiary(), ElementsAre("ran on"));
  }
}

TEST_F(SceneTest, DelayedCallsKeepTheirOrderAndGoOnWhileInactive) {
  const Ref<Probe> probe = OpenProbe();
  probe->CallLater(0.3F, [&] { probe->Note("one"); });
  probe->CallLater(0.3F, [&] { probe->Note("two"); });
  // Due at 0.1, 0.35 and 0.6 seconds, so one ping comes before the two notes at 0.3 and two come
  // after them.
  probe->CallEvery("Ping", 0.1F, 0.25F);
  probe->Owner()->SetActive(false);
  Run(0.6);
  probe->CancelCalls("Ping");
  Run(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("A ping", "A one", "A two", "A ping", "A ping"));
}

TEST_F(SceneTest, AHeldLoadWaitsAndOnlyKeptObjectsSurviveIt) {
  options.contentOverrides["Scenes/Second.yaml"] = "[{name: New}]";
  options.contentOverrides["Scenes/Extra.yaml"] = "[{name: Added}]";
  Open("[{name: Old}, {name: Keeper, children: [{name: Kept}]}]");
  // Only the child is marked, yet its parent has to survive with it: the path Keeper/Kept is
  // looked up after the load.
  Find("Kept")->KeepAcrossScenes();

  const auto load = Scenes::LoadAsync("Second");
  load->allowActivation = false;
  Scenes::Load("Extra", engine::LoadMode::Additive);
  Run(1);
  // Loaded but held back: progress stops here until activation is allowed. The additive load
  // started later is not held up by it.
  EXPECT_FLOAT_EQ(load->progress, 0.9F);
  EXPECT_TRUE(Object::Find("Old") && Object::Find("Added"));
  EXPECT_EQ(Scenes::Active().name, "Fixture");

  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Scenes::Active().name, "Second");
  EXPECT_TRUE(Object::Find("Keeper/Kept") && Object::Find("New"));
  // The scene added in the meantime goes together with the old one.
  EXPECT_FALSE(Object::Find("Old") || Object::Find("Added"));
}

// Leaving a scene of very many objects side by side takes about as long as making them did.
TEST_F(SceneTest, LeavingAHugeSceneTakesTimeInProportionToIt) {
  using Clock = std::chrono::steady_clock;
  options.contentOverrides["Scenes/Second.yaml"] = "[{name: New}]";
  Open("[{name: Old}]");
  Clock::time_point start = Clock::now();
  for (int i = 0; i < 100'000; ++i) Object::Create("Crowd");
  const Clock::duration made = Clock::now() - start;

  start = Clock::now();
  Scenes::Load("Second");
  Step();
  const Clock::duration left = Clock::now() - start;
  EXPECT_TRUE(Object::Find("New"));
  EXPECT_FALSE(Object::Find("Crowd") || Object::Find("Old"));
  // Measured against the making on the same machine, so a slow one does not fail. Work that grew
  // with the square of the count would go far past ten times.
  EXPECT_LT(left, 10 * made) << std::chrono::duration<double>(left).count() << " s to leave, "
                             << std::chrono::duration<double>(made).count() << " s to make";
}

TEST_F(SceneTest, ASecondAppStartsClean) {
  OpenProbe()->Ping();
  Time::SetScale(0);
  Launch();
  EXPECT_THAT(TakeDiary(), IsEmpty());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneTest, ClonesReferToTheirOwnPartsAndStillToOutsiders) {
  Open(R"(
- {name: Outside, Probe: {}}
- {name: Mould, prototype: true, Probe: {other: Part, Fired: [Part.Ping, Outside.Ping]},
   children: [{name: Part, Probe: {}}]})");
  EXPECT_FALSE(Shown("Mould"));
  const ObjectRef copy = Find("Mould")->CloneAt({1, 2, 0});
  // The new name tells the copy's part from the original's in the diary.
  copy->Child(0)->name = "CopiedPart";
  copy->Get<Probe>()->Fired.Invoke();
  EXPECT_TRUE(copy->IsActiveInHierarchy());
  EXPECT_EQ(copy->Get<Probe>()->other, copy->Child(0));
  // One world unit is 72 units of layout, so y = 2 becomes 144.
  EXPECT_NEAR(copy->LocalPosition().y, 144, 1e-3);
  EXPECT_THAT(TakeDiary(), ElementsAre("CopiedPart ping", "Outside ping"));
}

TEST_F(SceneTest, PlacementSurvivesNewParentsZeroScalesAndResizing) {
  Open(R"(
- {name: Turned, at: [72, 0], rotate: 90, scale: 2}
- {name: Flat, scale: 0, children: [{name: Inside, at: [5, 5]}]}
- {name: Thing, at: [72, 144]}
- {name: Corner, anchor: top-right, at: [-10, -10]})");
  const ObjectRef thing = Find("Thing");
  thing->SetParent(Find("Turned"));
  // Thing stands 144 above Turned. Undoing the turn of 90 degrees makes that {144, 0}, and undoing
  // the scale of 2 makes it {72, 0}; its own scale is halved for the same reason.
  EXPECT_LT(engine::Distance(thing->LocalPosition(), {72, 0, 0}), 1e-3);
  EXPECT_FLOAT_EQ(thing->LocalScale().x, 0.5F);
  EXPECT_THROW(Find("Turned")->SetParent(thing), std::logic_error);

  // Under a parent of scale 0 no local position leads to the wanted place, so the old one has to
  // stay as it was.
  Find("Inside")->SetPosition({3, 3, 3});
  thing->SetParent(Find("Flat"));
  Find("Turned")->SetLocalScale({1, 1, 0});
  thing->SetParent(Find("Turned"));
  // Turned is flat in z, so x and y are reached while z stays on its plane at 0.
  thing->SetPosition({1, 1, -100});
  EXPECT_EQ(Find("Inside")->LocalPosition(), Vec3(5, 5, 0));
  EXPECT_LT(engine::Distance(thing->Position(), {1, 1, 0}), 1e-3);

  // A clone placed in the world where its original stands keeps to the same anchor when the view changes.
  const ObjectRef twin = Find("Corner")->Clone();
  twin->SetPosition(Find("Corner")->Position());
  // The stage keeps its width of 1280 and becomes 960 high. Its top right corner is then {640,
  // 480}, and ten in from there is {630, 470}.
  host->App().SetScreen({.size = {1024, 768}});
  EXPECT_LT(engine::Distance2D(At("Corner"), {630, 470}), 1e-2);
  EXPECT_LT(engine::Distance(twin->Position(), Find("Corner")->Position()), 1e-4);
}

}  // namespace
