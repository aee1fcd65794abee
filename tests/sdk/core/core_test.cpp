/*
 * Covers three parts of the SDK core: singletons that live on scene objects, the controller that
 * starts services, and the helper that calls a list of callbacks. The small singleton types differ
 * in whether and how they claim their place when created, which decides how Instance finds or
 * names them. The fake services record how often they were started. A recurring rule is that one
 * failing participant must not stop the rest.
 */
#include "sdk/core/bootstrap.h"
#include "sdk/core/safe_callbacks.h"
#include "tests/support/test_app.h"

namespace test {

using namespace ZelvoSDK::Core;

// Claims its place on creation and remembers whether it won, which tells the kept instance from a
// rejected copy.
struct Oven : SDKSingleton<Oven> {
  void OnCreated() override { claimed = TryClaimInstance(); }
  bool claimed = false;
};

/// Never claims by itself, so that Instance has to find it.
struct Timer : SDKSingleton<Timer> {};

/// Names its own object, as the ad manager does.
struct Stove : SDKSingleton<Stove> {
  void OnCreated() override {
    if (TryClaimInstance()) Owner()->name = "Stove (Runtime)";
  }
};

namespace {

// The start is counted before init runs, so a service that throws still shows that it was started.
// Readiness is set by the test alone.
struct Service final : IBootstrapService {
  explicit Service(std::string name, std::function<void()> init = {}) : name(std::move(name)), init(std::move(init)) {}
  std::string ServiceName() const override { return name; }
  bool IsReady() const override { return ready; }
  void Init() override {
    ++starts;
    if (init) init();
  }

  std::string name;
  std::function<void()> init;
  bool ready = false;
  int starts = 0;
};

using SdkCore = AppTest;

TEST_F(SdkCore, ASingletonOutlivesScenesRepelsCopiesAndIsRemadeAfterItsDeath) {
  Launch();
  EXPECT_FALSE(Oven::TryGetExisting());
  const Ref<Oven> first = Oven::Instance();
  EXPECT_EQ(first->Owner()->name, "(singleton) test.Oven");
  EXPECT_EQ(Stove::Instance()->Owner()->name, "(singleton) test.Stove") << "named after its service was made";

  const ObjectRef copy = Object::Create("Copy");
  // The copy loses the claim at once but is removed only by the next step, so it can still be
  // asked here.
  EXPECT_FALSE(copy->Add<Oven>()->claimed);
  Step();
  EXPECT_FALSE(copy);

  Open("- name: Other");
  ASSERT_TRUE(first);
  EXPECT_EQ(Oven::Instance(), first);

  // After the death of the instance TryGetExisting finds nothing and makes nothing, while Instance
  // builds a new one that can claim the free place.
  first->Owner()->DestroyNow();
  EXPECT_FALSE(Oven::TryGetExisting());
  EXPECT_TRUE(Oven::Instance()->claimed);
}

TEST_F(SdkCore, OfSeveralUnclaimedInstancesTheFirstIsKept) {
  Launch();
  const Ref<Timer> first = Object::Create("A")->Add<Timer>();
  const Ref<Timer> second = Object::Create("B")->Add<Timer>();
  // Neither has claimed, so Instance has to search: it keeps the one created first, logs the
  // surplus, and the other is gone after a step.
  EXPECT_EQ(Timer::Instance(), first);
  Step();
  EXPECT_FALSE(second);
  ExpectLog("[Singleton] Found 2 instances of 'test.Timer'");
}

TEST_F(SdkCore, NoSingletonIsHandedOutOrMadeWhileQuitting) {
  Launch();
  Oven::Instance();
  // Starts as true so that the test also fails if the quitting handler never runs. Oven already
  // exists and Timer does not, which covers both handing out and making.
  bool handedOut = true;
  const Subscription quitting = engine::Lifetime::Quitting().Subscribe(
      [&] { handedOut = Oven::Instance() || Oven::TryGetExisting() || Timer::Instance(); });
  Quit();
  EXPECT_FALSE(handedOut);
}

TEST_F(SdkCore, EveryServiceStartsOnceWheneverItJoinsAndWhoeverThrows) {
  Launch();
  EXPECT_TRUE(BootstrapController::AllReady());

  Service during("During"), late("Late");
  Service broken("Broken", [] { throw std::runtime_error("no gas"); });
  // Registers another service while BeginInit is going through the list, so that one has to be
  // picked up in the same round.
  Service early("Early", [&] { BootstrapController::Register(&during); });
  // The throwing service comes first, so the others are reached only if its exception is
  // contained. Early is registered twice and must still start once.
  for (Service* service : {&broken, &early, &early}) BootstrapController::Register(service);
  EXPECT_EQ(early.starts, 0);

  BootstrapController::BeginInit();
  BootstrapController::BeginInit();
  BootstrapController::Register(&late);
  for (const Service* service : {&broken, &early, &during, &late}) EXPECT_EQ(service->starts, 1) << service->name;
  ExpectLog("[Bootstrap] Broken.Init() threw");

  early.ready = during.ready = true;
  // The names come in order of registration. Broken stays pending after its failed start and holds
  // back AllReady until it is unregistered.
  EXPECT_EQ(BootstrapController::PendingServiceNames(), "Broken, Late");
  late.ready = true;
  EXPECT_FALSE(BootstrapController::AllReady());
  BootstrapController::Unregister(&broken);
  EXPECT_TRUE(BootstrapController::AllReady());
}

TEST_F(SdkCore, ASubscriberThatThrowsOrEmptiesTheListDoesNotStopTheOthers) {
  Launch();
  int sum = 0;
  std::vector<std::function<void(int)>> callbacks;
  // Empties the list during the call, so Invoke must not depend on the caller's vector while it
  // runs. The last callback still adds its 7.
  callbacks.emplace_back([&](int) { callbacks.clear(); });
  callbacks.emplace_back([](int) { throw std::runtime_error("burnt"); });
  // An empty function would throw when called; the single log entry shows that it is skipped
  // silently.
  callbacks.emplace_back();
  callbacks.emplace_back([&](int value) { sum += value; });
  SafeCallbacks::Invoke(callbacks, 7);
  EXPECT_EQ(sum, 7);
  ExpectLog("burnt");
  EXPECT_EQ(log.size(), 1U);
}

}  // namespace
}  // namespace test
