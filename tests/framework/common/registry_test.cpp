#include "framework/ads/ad_services.h"
#include "framework/common/singleton.h"
#include "framework/kestrova_manager.h"
#include "framework/loading_screen/loading_services.h"
#include "tests/support/test_app.h"

namespace Kestrova::Common {
namespace {

struct IOven {
  virtual ~IOven() = default;
  virtual std::string Name() const = 0;
};
struct NullOven : IOven {
  std::string Name() const override { return "null"; }
};
struct GasOven : IOven {
  explicit GasOven(int heat) : heat(heat) {}
  std::string Name() const override { return "gas " + std::to_string(heat); }
  int heat;
};
struct WoodOven : GasOven {
  using GasOven::GasOven;
  std::string Name() const override { return "wood"; }
};
struct OvenFactory : Impl::DefaultFactoryBase<IOven, NullOven> {
  using FactoryBase::Register;
};

TEST(Factory, PicksTheFirstRealClassByDefaultAndTheLastForAnyOtherId) {
  OvenFactory ovens;
  ovens.Register<NullOven>();
  EXPECT_EQ(ovens.GetService("gasoven", {200})->Name(), "null");

  ovens.Register<GasOven, int>();
  ovens.Register<WoodOven, int>();
  const std::pair<const char*, const char*> cases[] = {
      {"default", "gas 200"}, {"", "gas 200"}, {"Default", "wood"}, {"gasoven", "wood"}};
  for (const auto& [id, name] : cases) EXPECT_EQ(ovens.GetService(id, {200})->Name(), name) << id;
}

TEST(Factory, LooksIdsUpInAnyCaseAndRefusesUnknownAndDuplicateOnes) {
  OvenFactory ovens;
  ovens.Register<GasOven, int>();
  EXPECT_EQ(ovens.Get("GASoven", {180})->Name(), "gas 180");
  EXPECT_THROW(ovens.Get("gasoven", {}), std::invalid_argument);
  EXPECT_THROW((ovens.Register<GasOven, int>()), std::invalid_argument);
  try {
    ovens.Get("Toaster", {});
    FAIL();
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "id : toaster");
  }
}

using KestrovaManagerTest = test::AppTest;

TEST_F(KestrovaManagerTest, BuildsEveryServiceOnceEvenWhenASceneLoadIsTheFirstTouch) {
  options.contentOverrides["Scenes/Other.yaml"] = "- name: Other";
  Open("- name: First");
  EXPECT_FALSE(Object::Find("AnalyticsBehaviourSession"));

  KestrovaManager::LoadingScreenHandler().LoadSceneAndShowLoadingScreen("Other", true);
  Step(2);
  EXPECT_EQ(Scenes::Active().name, "Other");
  EXPECT_EQ(KestrovaManager::Advertisement().AdHandler().Identifier(), "Single");
  EXPECT_EQ(Object::FindAll<Analytics::Api::AnalyticsBehaviourSession>().Count(), 1);
  EXPECT_EQ(Logged("SingleAdvertisementHandler - network Kestrova.Ads.Api.NullAdNetwork"), 1);
}

struct Pantry : Singleton<Pantry> {
  static void Describe(Schema<Pantry>& schema) { schema.Optional(MEMBER(jars)); }
  using Singleton::WillBeDestroyed;
  void Ini() override { ++initialisations; }
  int jars = 0, initialisations = 0;
};

struct SingletonTest : test::AppTest {
  SingletonTest() { registry.Add<Pantry>(); }
};

TEST_F(SingletonTest, KeepsTheFirstCopyAcrossScenesAndMakesANewOneWhenItIsGone) {
  Open("[{name: A, Pantry: {jars: 1}}, {name: B, Pantry: {jars: 2}}]");
  Open("[{name: C, Pantry: {jars: 3}}]", "Next");
  EXPECT_EQ(Object::FindAll<Pantry>().Count(), 1);
  EXPECT_EQ(Pantry::Instance()->jars, 1);
  EXPECT_EQ(Pantry::Instance()->initialisations, 1);
  EXPECT_TRUE(Object::Create("D")->Add<Pantry>()->WillBeDestroyed());

  Find("A")->DestroyNow();
  EXPECT_FALSE(Pantry::UnSafeInstance());
  EXPECT_EQ(Pantry::Instance()->Owner()->name, "Pantry") << "D is on its way out, and must not be adopted";
}

TEST_F(SingletonTest, ComesFromItsTemplateWhenThereIsOne) {
  options.contentOverrides["Templates/Singleton/Pantry.yaml"] = "object: {Pantry: {jars: 7}}";
  Launch();
  EXPECT_EQ(Pantry::Instance()->jars, 7);

  options.contentOverrides["Templates/Singleton/Pantry.yaml"] = "object: {name: Empty}";
  Launch();
  EXPECT_FALSE(Pantry::Instance());
}

}  // namespace
}  // namespace Kestrova::Common
