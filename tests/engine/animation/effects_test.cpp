/*
 * Covers particle emission and its limits, particles in world and local space, and the calls that
 * overlapping BoxTriggers make on handlers of both objects. Each test opens a scene of its own and
 * advances it by hand.
 */
#include "engine/animation/box_trigger.h"
#include "engine/animation/particles.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using EffectsTest = test::AppTest;

TEST_F(EffectsTest, ParticlesFollowBurstRateAndDurationAndAreBounded) {
  Open("- {name: Steam, Particles: {playOnStart: false, burst: 5, rate: 20, duration: 0.51, lifetime: 1}}");
  const auto steam = Find<Particles>("Steam");
  EXPECT_FALSE(steam->IsPlaying());
  steam->Play();
  Run(0.9);
  // The burst gives 5 and 0.51 seconds at 20 a second give 10 more. With a lifetime of 1, none has
  // died at 0.9; by 1.9 all have, and playing has ended.
  EXPECT_EQ(steam->Count(), 15);
  Run(1);
  EXPECT_FALSE(steam->IsPlaying());

  steam->emission = false;
  steam->Play();
  Step(10);
  EXPECT_EQ(steam->Count(), 0);
  steam->Emit(1'000'000);
  EXPECT_EQ(steam->Count(), Particles::kMaxParticles);
  Find("Steam")->SetActive(false);
  EXPECT_FALSE(steam->IsPlaying());
}

TEST_F(EffectsTest, OnlyWorldParticlesStayBehind) {
  for (bool world : {true, false}) {
    Open(fmt::format("- {{name: Dust, at: [50, 0], Particles: {{burst: 1, speed: 0, world: {}}}}}", world));
    Find("Dust")->SetAnchoredPosition({150, 0});
    Mesh mesh;
    Find<Particles>("Dust")->BuildMesh(mesh);
    // The mesh is relative to its object, so a particle left at 50 while the object went to 150
    // lies at -100.
    EXPECT_NEAR(mesh.vertices.at(0).position.x, world ? -100 : 0, 0.01);
  }
}

struct Feeler : Component, TriggerHandler {
  void OnTriggerEnter(BoxTrigger& other) override {
    felt += "+";
    // Destroys the other side in the middle of the trigger's own calls, which must cope with that.
    if (eats) other.Owner()->DestroyNow();
  }
  void OnTriggerStay(BoxTrigger&) override { felt += "="; }
  void OnTriggerExit(BoxTrigger&) override { felt += "-"; }
  std::string felt;
  bool eats = false;
};

TEST_F(EffectsTest, TriggersTellBothSidesButNotOfDeactivation) {
  Open(R"(
- {name: Dough, size: [100, 100], BoxTrigger: {}}
- {name: Pin, at: [200, 0], BoxTrigger: {size: [20, 20]}}
)");
  const auto dough = Find("Dough")->Add<Feeler>(), pin = Find("Pin")->Add<Feeler>();
  // The half widths are 50 and 10, so the boxes touch up to a distance of 60. The five places give
  // nothing, enter, stay, exit and enter.
  for (float x : {61, 59, 0, 61, 0}) {
    Find("Pin")->SetAnchoredPosition({x, 0});
    Step();
  }
  Find("Pin")->SetActive(false);
  Step();
  EXPECT_EQ(dough->felt, "+=-+");
  EXPECT_EQ(pin->felt, "+=-+");

  dough->eats = true;
  Find("Pin")->SetActive(true);
  Step(3);
  // One more enter and no stay or exit, since the pin was destroyed within that call.
  EXPECT_EQ(dough->felt, "+=-++");
}

}  // namespace
}  // namespace engine
