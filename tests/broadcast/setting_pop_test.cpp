/*
 * Tests the popup in which a broadcast's subject and cat are chosen. Open saves the subscribers,
 * presses the scene's start button and directs the popup's answer to a SetupListener. The tests
 * then tap items and buttons, and read the result from the popup's selection, from the save or
 * from the message that the listener kept. Start sends one message with the subject, the cat and
 * the satisfaction that the pair begins with, while Close sends none. The helpers look items up
 * again on each call.
 */
#include "broadcast/popups/setting_pop.h"

#include <gmock/gmock.h>

#include "base/utility.h"
#include "data/db_manager.h"
#include "tests/broadcast/broadcast_fixture.h"

namespace ww {

// Keeps what the setup popup answers.
class SetupListener final : public Component {
 public:
  std::vector<BroadcastSetterSender> answers;

  // Registers the handler under the name "Hear", which has to match the one Open hands to
  // SetCallback. The plus sign turns the lambda into a plain function pointer.
  static void Describe(Type<SetupListener>& type) {
    type.Message(
        "Hear", +[](SetupListener& self, const BroadcastSetterSender& message) {
          self.answers.push_back(message);
        });
  }
};

WW_COMPONENT(SetupListener);

namespace {

class SetupPop : public BroadcastFixture {
 protected:
  SetupPop() {
    NameChannel("meow");
    Enter();
  }

  // Opens the popup as the start button does, with the channel's subscribers.
  BroadcastSettingPopSetter& Open(std::string_view subscribe = "0") {
    // Saved before the popup opens, because the number of subscribers decides which subjects are
    // for sale.
    BroadcastInfo info = box().GetBroadcastInfo();
    info.Subscribe = subscribe;
    box().SetBroadcastInfo(info);
    scene().ClickedBtnLiveStream();
    Step(30);
    auto& pop = *Find("BroadcastSettingPop")->GetComponent<BroadcastSettingPopSetter>();
    // Created once and kept when the popup is opened again, so the answers of one test add up in
    // the same list.
    if (!listener) listener = Object::Create("Listener")->AddComponent<SetupListener>();
    pop.SetCallback(&listener->object(), "Hear");
    return pop;
  }
  static std::vector<Ref<BroadcastSettingPopItemSetter>> Subjects() {
    return Find("BroadcastSettingPop")->GetComponentsInChildren<BroadcastSettingPopItemSetter>();
  }
  // Gives null when no item carries the id. The tests dereference the result directly, so the ids
  // they pass must be in the list.
  static Ref<BroadcastSettingPopItemSetter> Subject(std::string_view id) {
    for (const auto& item : Subjects()) {
      if (item->GetSubjectID() == id) return item;
    }
    return nullptr;
  }
  static Ref<BroadcastSettingPopCatItemSetter> Cat(std::string_view id) {
    for (const auto& item :
         Find("BroadcastSettingPop")->GetComponentsInChildren<BroadcastSettingPopCatItemSetter>()) {
      if (item->GetCatID() == id) return item;
    }
    return nullptr;
  }
  void TapOn(const Component& item, std::string_view part = "") {
    // Without a part the item itself is tapped, otherwise the child of that name, such as its Buy
    // button.
    Tap(part.empty() ? &item.object() : Utility::FindGameObject(item.object(), part).get());
    Step(30);
  }

  Ref<SetupListener> listener;
};

TEST_F(SetupPop, ANewChannelOwnsTalkAloneAndHasItPicked) {
  BroadcastSettingPopSetter& pop = Open();
  // The test has not added this subject, so the channel owns it from the start.
  EXPECT_TRUE(box().IsExistBroadcastSubjects("Talk"));
  EXPECT_EQ(pop.selectedSubject, "Talk");
  const auto subjects = Subjects();
  ASSERT_GE(subjects.size(), 2u);
  EXPECT_FALSE(subjects[0]->isLocked);
  EXPECT_TRUE(subjects[0]->focus->IsActive());
  EXPECT_EQ(subjects[0]->txtName->text, subjects[0]->data.Name);
  for (size_t i = 1; i < subjects.size(); ++i) {
    EXPECT_TRUE(subjects[i]->isLocked) << subjects[i]->GetSubjectID();
    EXPECT_FALSE(subjects[i]->focus->IsActive());
  }
  // A locked subject cannot be picked.
  TapOn(*subjects[1]);
  EXPECT_EQ(pop.selectedSubject, "Talk");
}

TEST_F(SetupPop, ASubjectIsForSaleFromItsNumberOfSubscribersOn) {
  // Cooking needs 20 subscribers, so 19 is one short and 20 is enough. The last number does not
  // fit a signed 64-bit integer, so the comparison has to cope with counts of any length.
  for (const auto& [subscribe, forSale] :
       {std::pair("19", false), {"20", true}, {"12345678901234567890", true}}) {
    Open(subscribe);
    const auto cooking = Subject("Cooking");
    EXPECT_EQ(cooking->btnBuy->IsActive(), forSale) << subscribe;
    // The buy button and the text take turns: while the subject is not for sale, the text says how
    // many subscribers it needs.
    EXPECT_EQ(cooking->txtName->object().IsActive(), !forSale) << subscribe;
    if (!forSale) {
      EXPECT_EQ(cooking->txtName->text, "구독자 20 필요");
    }
    // Removed so that the next round finds its own popup and not this one.
    Find("BroadcastSettingPop")->Destroy();
    Step();
  }
}

TEST_F(SetupPop, BuyingTakesThePriceOnceAndTheTopBarShowsWhatIsLeft) {
  box().AddCoins("299");
  // Enters again so that the top bar starts out with the 299 coins.
  Enter();
  BroadcastSettingPopSetter& pop = Open("20");
  ASSERT_EQ(scene().txtCoin->text, "299");
  TapOn(*Subject("Cooking"), "Buy");
  EXPECT_EQ(box().GetCoins(), "299");  // Short of 300: nothing happens.
  EXPECT_TRUE(Subject("Cooking")->isLocked);

  // Brings the balance to exactly the price of 300, which must be enough.
  box().AddCoins("1");
  TapOn(*Subject("Cooking"), "Buy");
  EXPECT_EQ(box().GetCoins(), "0");
  EXPECT_TRUE(box().IsExistBroadcastSubjects("Cooking"));
  EXPECT_FALSE(Subject("Cooking")->isLocked);
  EXPECT_FALSE(Subject("Cooking")->btnBuy->IsActive());
  EXPECT_EQ(Subject("Cooking")->txtName->text, Subject("Cooking")->data.Name);
  EXPECT_EQ(pop.selectedSubject, "Talk");  // Bought, not picked.
  // The bar behind the popup follows the purchase at once, without another Enter.
  EXPECT_EQ(scene().txtCoin->text, "0");

  TapOn(*Subject("Cooking"));
  EXPECT_EQ(pop.selectedSubject, "Cooking");
  EXPECT_TRUE(Subject("Cooking")->focus->IsActive());
  // Picking moves the focus, so the former subject has to lose it.
  EXPECT_FALSE(Subject("Talk")->focus->IsActive());
}

TEST_F(SetupPop, OnlyACatAtHomeCanBePickedAndBringsItsAptitude) {
  // The cat and the subject are saved before the popup opens, so its lists already show Jingle at
  // home and Singing as owned.
  box().SetNewCats_Home("Jingle");
  box().AddBroadcastSubjects("Singing");
  BroadcastSettingPopSetter& pop = Open();
  // Cheese comes first in the list, and is not home yet: none is picked.
  EXPECT_EQ(pop.selectedCat, "");
  // A cat that is not at home shows this text in place of its name, and tapping it below changes
  // nothing.
  EXPECT_EQ(Cat("Cheese")->txtName->text, UiText("NeedRescue"));
  TapOn(*Cat("Cheese"));
  EXPECT_EQ(pop.selectedCat, "");

  EXPECT_EQ(Cat("Jingle")->txtName->text, "Jingle");
  TapOn(*Cat("Jingle"));
  EXPECT_EQ(pop.selectedCat, "Jingle");
  EXPECT_TRUE(Cat("Jingle")->focus->IsActive());
  TapOn(*Subject("Singing"));
  TapOn(pop, "Start");
  ASSERT_EQ(listener->answers.size(), 1u);
  EXPECT_EQ(listener->answers[0].subject, "Singing");
  EXPECT_EQ(listener->answers[0].catID, "Jingle");
  // The aptitude of Jingle for Singing, which the scene takes as the satisfaction to start from.
  EXPECT_EQ(listener->answers[0].satisfy, 30);
  EXPECT_FALSE(Find("BroadcastSettingPop"));
}

TEST_F(SetupPop, TheFirstCatAtHomeIsPickedAndAPairWithoutAptitudeStartsAtNothing) {
  box().SetNewCats_Home("Cheese");
  box().AddBroadcastSubjects("Gaming");
  BroadcastSettingPopSetter& pop = Open();
  // Picked without a tap, unlike in the test above, because the first cat in the list is at home
  // this time.
  EXPECT_EQ(pop.selectedCat, "Cheese");
  EXPECT_TRUE(Cat("Cheese")->focus->IsActive());
  TapOn(*Subject("Gaming"));
  TapOn(pop, "Start");
  // Checked with an assert, since the next line reads the first answer.
  ASSERT_EQ(listener->answers.size(), 1u);
  // No aptitude links Cheese with Gaming. The broadcast can still be started, from 0.
  EXPECT_EQ(listener->answers[0].satisfy, 0);
}

TEST_F(SetupPop, ClosingAnswersNothing) {
  BroadcastSettingPopSetter& pop = Open();
  TapOn(pop, "Close");
  EXPECT_TRUE(listener->answers.empty());
  EXPECT_FALSE(Find("BroadcastSettingPop"));
  // Nothing was started, so the idle screen still offers the start button.
  EXPECT_TRUE(scene().btnLiveStream->IsActive());
}

}  // namespace
}  // namespace ww
