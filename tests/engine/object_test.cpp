/*
 * Pins down the order and timing of component callbacks through activation, destruction, scene
 * changes and teardown. LifeProbe writes its callbacks into one shared journal; a test arranges
 * objects, steps the engine and compares what Take returns, which also empties the journal for the
 * next phase. Hooks let a probe act inside a callback, to change the tree, load a scene or fail in
 * the middle of a walk.
 */
#include "engine/resources/resources.h"
#include "engine/templates/scenes.h"
#include "tests/engine/probe.h"

namespace ww {

WW_COMPONENT(LifeProbe);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Keeper final : public Singleton<Keeper> {
 public:
  static constexpr const char* kObjectName = "Keeper";
};
WW_COMPONENT(Keeper);

class ObjectTest : public EngineFixture {
 protected:
  // The journal is static, so entries left by an earlier test would otherwise turn up in this one.
  ObjectTest() { LifeProbe::Take(); }

  // Gives each root one LifeProbe, so that loading and unloading the scene show up in the journal.
  static void ProvideScene(const std::string& name, const std::vector<std::string>& roots) {
    Data::List children;
    for (const std::string& root : roots) {
      const Data probe = Data::Map{{"class", "LifeProbe"}};
      children.push_back(Data::Map{{"name", root}, {"components", Data::List{probe}}});
    }
    Service<Resources>().Provide("Scenes/" + name, Data::Map{{"children", children}});
  }
};

TEST_F(ObjectTest, CallbacksFollowTheSwitches) {
  const Ref<Object> parent = Object::Create("parent");
  parent->SetActive(false);
  const Ref<LifeProbe> a = LifeProbe::Make("a", parent);
  const Ref<LifeProbe> b = LifeProbe::Make("b", &a->object());
  b->SetEnabled(false);
  Step();
  EXPECT_EQ(LifeProbe::Take(), "");
  // IsActive tells the object's own switch, which stays on under a parent that is off.
  EXPECT_TRUE(a->object().IsActive());

  parent->SetActive(true);
  // b's object is active now, so b is created, but its enable waits for the component's own
  // switch.
  EXPECT_EQ(LifeProbe::Take(), "a.create a.enable b.create");
  Step(2);
  EXPECT_EQ(LifeProbe::Take(), "a.start a.update a.update");

  b->SetEnabled(true);
  parent->SetActive(false);
  parent->SetActive(true);
  Step();
  // b.start comes before a.update because a step runs pending starts before updates. Switching on
  // a second time brings no second create.
  EXPECT_EQ(LifeProbe::Take(),
            "b.enable a.disable b.disable a.enable b.enable b.start a.update b.update");
}

// So that nothing made in a frame is drawn before it has set itself up.
TEST_F(ObjectTest, WhatAFrameMakesStartsBeforeThatFrameIsDrawn) {
  const Ref<LifeProbe> maker = LifeProbe::Make("maker");
  Step();
  LifeProbe::Take();
  maker->hook = [&](std::string_view callback) {
    if (callback == "update" && !maker->object().Child("made")) {
      LifeProbe::Make("made", &maker->object());
    }
  };
  Step();
  // The new probe starts in the frame that made it, but its first update comes a frame later.
  EXPECT_EQ(LifeProbe::Take(), "maker.update made.create made.enable made.start");
  Step();
  EXPECT_EQ(LifeProbe::Take(), "maker.update made.update");
}

TEST_F(ObjectTest, DestructionIsDeferredAndClearsReferences) {
  const Ref<Object> parent = Object::Create("parent");
  const Ref<LifeProbe> now = LifeProbe::Make("now", parent);
  const Ref<LifeProbe> later = LifeProbe::Make("later", parent);
  now->object().Destroy();
  // A repeated Destroy changes nothing. The delayed one takes 0.1 s, six steps, so later lives
  // through five and is gone after the sixth.
  now->object().Destroy();
  later->object().Destroy(0.1f);
  EXPECT_EQ(parent->childCount(), 2);

  Step();
  EXPECT_FALSE(now);
  EXPECT_THROW(now->SetEnabled(false), Error);
  Step(4);
  EXPECT_TRUE(later);
  Step();
  EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(ObjectTest, ACallbackMayChangeTheTreeThatIsBeingWalked) {
  const Ref<Object> parent = Object::Create("parent");
  parent->SetActive(false);
  const Ref<LifeProbe> a = LifeProbe::Make("a", parent);
  const Ref<LifeProbe> b = LifeProbe::Make("b", parent);
  a->hook = [&](std::string_view callback) {
    // The walk hasn't reached b yet, so b is not created and stays silent to the end.
    if (callback == "create") b->object().SetActive(false);
    if (callback == "update") parent->Destroy();
    // The parent is on its way out by now; b leaves it here and so survives.
    if (callback == "disable") b->object().SetParent(nullptr);
  };
  parent->SetActive(true);
  Step();
  EXPECT_EQ(LifeProbe::Take(), "a.create a.enable a.start a.update a.disable a.destroy");
  EXPECT_TRUE(b);
}

TEST_F(ObjectTest, AnErrorEndsOnlyItsOwnCallback) {
  // Using an empty reference throws. Make has already run create and enable, so the hook first
  // acts at start.
  LifeProbe::Make("a")->hook = [](std::string_view callback) {
    if (callback == "start") Ref<Object>()->SetActive(false);
  };
  LifeProbe::Make("b");
  LifeProbe::Take();
  Step();
  EXPECT_EQ(LifeProbe::Take(), "a.start b.start a.update b.update");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LifeProbe on a")));
}

TEST_F(ObjectTest, SearchesSeeWhatTheyShould) {
  const Ref<LifeProbe> top = LifeProbe::Make("top");
  const Ref<LifeProbe> hidden = LifeProbe::Make("twin", &top->object());
  const Ref<LifeProbe> box = LifeProbe::Make("box", &top->object());
  const Ref<LifeProbe> inner = LifeProbe::Make("twin", &box->object());
  hidden->object().SetActive(false);
  inner->SetEnabled(false);

  // inner is listed although its component is off; what leaves out the other twin is its object's
  // switch.
  EXPECT_THAT(top->object().GetComponentsInChildren<LifeProbe>(), ElementsAre(top, box, inner));
  EXPECT_EQ(top->object().GetComponentsInChildren<LifeProbe>(Search::IncludeInactive).size(), 4u);
  EXPECT_EQ(top->object().Child("twin"), &hidden->object());
  EXPECT_EQ(Find("twin"), &inner->object());
  EXPECT_THAT(FindNearest(top->object(), "twin"), ElementsAre(&hidden->object()));
  EXPECT_THAT(FindNearest(box->object(), "twin"), ElementsAre(&inner->object()));
  // Nothing called box lies below hidden, so the search goes on from its parent, top.
  EXPECT_THAT(FindNearest(hidden->object(), "box/twin"), ElementsAre(&inner->object()));

  hidden->object().SetSiblingIndex(99);
  EXPECT_EQ(top->object().Child(1), &hidden->object());
  EXPECT_THROW(top->object().SetParent(&inner->object()), Error);
}

TEST_F(ObjectTest, ASceneGoesBeforeTheNextComesAndKeptRootsStay) {
  ProvideScene("One", {"a"});
  ProvideScene("Two", {"b", "c"});
  Service<Scenes>().Load("Scenes/One");
  const Ref<Keeper> keeper = &Keeper::Instance();
  // Outside a step the scene exists as soon as Load returns, so a can be found before it starts. A
  // load asked for inside start waits: a still gets its update, then is destroyed before b is
  // created.
  Find("a")->GetComponent<LifeProbe>()->hook = [](std::string_view callback) {
    if (callback == "start") Service<Scenes>().Load("Two");
  };
  Step(2);
  EXPECT_EQ(LifeProbe::Take(),
            "a.create a.enable a.start a.update a.disable a.destroy "
            "b.create b.enable c.create c.enable b.start c.start b.update c.update");

  const Ref<Keeper> second = Object::Create("second")->AddComponent<Keeper>();
  Step();
  // The first Keeper wins; a later one is removed within a step.
  EXPECT_FALSE(second);
  EXPECT_EQ(&Keeper::Instance(), keeper);
  Reboot();
  EXPECT_FALSE(Keeper::Existing());
}

TEST_F(ObjectTest, AHeldLoadWaitsAndLaterOnesQueue) {
  ProvideScene("One", {});
  ProvideScene("Two", {});
  Scenes& scenes = Service<Scenes>();
  const auto held = scenes.LoadAsync("One");
  held->allowsActivation = false;
  const auto next = scenes.LoadAsync("Two");
  Step(5);
  // A held load stops at 0.9 and keeps the one queued behind it waiting.
  EXPECT_EQ(held->progress, 0.9f);
  EXPECT_EQ(scenes.current(), "");

  held->allowsActivation = true;
  Step();
  EXPECT_EQ(scenes.current(), "One");
  Step(2);
  EXPECT_TRUE(next->isDone);
  EXPECT_THROW(scenes.Load("../Scenes/One"), Error);
}

TEST_F(ObjectTest, NoSingletonIsMadeDuringTeardown) {
  LifeProbe::Make("a")->hook = [](std::string_view callback) {
    // No Keeper was made before the reboot, so this would have to create one. The refusal is
    // caught like other callback errors and recorded.
    if (callback == "destroy") Keeper::Instance();
  };
  Reboot();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Keeper is gone")));
}

}  // namespace
}  // namespace ww
