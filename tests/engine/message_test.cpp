/*
 * Checks how named messages reach components: sent from code with a typed argument, written as
 * text in a template, or raised by an event. Inbox notes in got which handler ran, so a test sends
 * something and compares that text. The fixture keeps one Inbox on an object called target, to
 * which the tests add children, a second Inbox or a clone.
 */
#include "tests/support/engine_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Side { Left, Right };
constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }

struct Parcel {
  Ref<Object> to;
  int weight = 0;

  static void Describe(Type<Parcel>& type) {
    type.Field("to", &Parcel::to);
    type.Field("weight", &Parcel::weight);
  }
};

class Inbox final : public Component {
 public:
  std::string got;
  Ref<Object> outside;
  std::vector<Parcel> parcels;
  Event onOpen;

  static void Describe(Type<Inbox>& type) {
    type.Field("outside", &Inbox::outside);
    type.Field("parcels", &Inbox::parcels);
    type.Field("onOpen", &Inbox::onOpen);
    // Handlers may share a name, and the argument's type picks between them. This one without a
    // parameter also takes an argument that fits no other, such as a Vec2. The + turns the lambda
    // into a plain function pointer.
    type.Message(
        "Take", +[](Inbox& self) { self.got = "anything"; });
    type.Message(
        "Take", +[](Inbox& self, const std::string& text) { self.got = "text " + text; });
    type.Message(
        "Take", +[](Inbox& self, bool) { self.got = "bool"; });
    type.Message(
        "Take", +[](Inbox& self, int) { self.got = "int"; });
    type.Message(
        "Take", +[](Inbox& self, float) { self.got = "float"; });
    type.Message(
        "Take", +[](Inbox& self, Side) { self.got = "side"; });
    type.Message(
        "Take", +[](Inbox& self, const Parcel&) { self.got = "parcel"; });
    type.Message(
        "Take", +[](Inbox& self, Object*) { self.got = "object"; });
    type.Message(
        "Take", +[](Inbox& self, const Ref<Inbox>&) { self.got = "inbox"; });
    type.Message("Turn", &Inbox::Turn);
  }

  void Turn(Side side) { got = EnumNames(side)[static_cast<int>(side)]; }
};
WW_COMPONENT(Inbox);

class MessageTest : public EngineFixture {
 protected:
  const Ref<Object> target = Object::Create("target");
  const Ref<Inbox> inbox = target->AddComponent<Inbox>();
};

TEST_F(MessageTest, OverloadsAreChosenByType) {
  const Ref<Inbox> second = target->AddComponent<Inbox>();
  target->SetActive(false);
  const std::pair<Argument, std::string> cases[] = {
      {{}, "anything"}, {"ok", "text ok"},    {true, "bool"},       {2, "int"},
      {2.5f, "float"},  {Side::Left, "side"}, {Parcel{}, "parcel"}, {target, "object"},
      {inbox, "inbox"}, {Vec2(1), "anything"}};
  for (const auto& [argument, expected] : cases) {
    target->Send("Take", argument);
    EXPECT_EQ(inbox->got, expected);
    EXPECT_EQ(second->got, expected);
  }
  // Text sent from code isn't read as a Side, so no handler fits. That is recorded as one error
  // for both inboxes, not thrown.
  target->Send("Turn", "Right");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("takes the message Turn")));
}

TEST_F(MessageTest, ATemplatesCallFindsItsTargetAndReadsItsConstant) {
  Object& button = *Object::Create("button", target);
  // The button has no Inbox, so the call is found on its parent. Here Right is read as a Side,
  // because Turn takes one.
  Read<Call>("Turn(Right)", button).Send();
  EXPECT_EQ(inbox->got, "Right");
  Read<Call>("target.Take(@self)", button).Send();
  EXPECT_EQ(inbox->got, "object");
  // These fail on reading, before anything is sent: an unknown constant, an unknown message, an
  // object without an Inbox, an unknown object and an unclosed bracket.
  for (const char* bad : {"Turn(Up)", "Fly", "button.Take", "nobody.Take", "Take(a"}) {
    EXPECT_THROW(Read<Call>(bad, button), DataError) << bad;
  }
}

TEST_F(MessageTest, ACloneTakesCurrentValuesAndPointsAtItsOwnParts) {
  inbox->outside = Object::Create("outside");
  inbox->parcels = {{Object::Create("child", target), 7}};
  inbox->onOpen = Read<Event>("Turn(Right)", *target);
  target->SetActive(false);

  const Ref<Inbox> clone = Instantiate(*inbox);
  EXPECT_EQ(clone->name(), "target(Clone)");
  EXPECT_FALSE(clone->object().IsActive());
  EXPECT_EQ(clone->outside, inbox->outside);
  // A reference into the copied tree moves to the copy's own child, even inside a list of structs,
  // while one to an object outside stays as it was.
  EXPECT_EQ(clone->parcels.at(0).to, clone->object().Child("child"));
  EXPECT_EQ(clone->parcels.at(0).weight, 7);
  // The call was read against target; in the clone it must reach the clone's inbox and leave the
  // original's got empty.
  clone->onOpen.Raise();
  EXPECT_EQ(clone->got, "Right");
  EXPECT_EQ(inbox->got, "");
}

}  // namespace
}  // namespace ww
