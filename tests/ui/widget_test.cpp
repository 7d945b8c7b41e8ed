/*
 * Exercises buttons, toggles, sliders and input fields with touches and keys, and checks their
 * values, their events and in one test the drawn pixels. The fixtures nest a box in a larger
 * panel, so that a widget on the box can be told apart from one behind it. Input is queued on the
 * device and takes effect when the engine steps, and a counter from Count goes on rising after it
 * is fetched, so tests read it again after each action.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "tests/ui/ui_fixture.h"

namespace ww {
namespace {

using namespace std::string_literals;

class WidgetTest : public UiFixture {
 protected:
  Ref<Object> panel = Box("panel", {700, 700}, {1200, 1200});
  // Spans 500 to 900 across and 650 to 750 upwards; the points that the tests touch are chosen
  // from these edges.
  Ref<Object> box = Box("box", {700, 700}, {400, 100}, panel);
};

TEST_F(WidgetTest, ALockedButtonSwallowsTheClickAndADisabledOnePassesItOn) {
  const Ref<Button> outer = panel->AddComponent<Button>(), inner = box->AddComponent<Button>();
  const Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();
  const int &outerClicks = Count(*outer, outer->onClick), &clicks = Count(*inner, inner->onClick);
  Tap(box);
  // Locks the button itself, then the group around it, and undoes each lock before the next so
  // that they are tested one at a time. Neither tap may count on the inner button or fall through
  // to the outer one.
  for (bool* lock : {&inner->interactable, &group->interactable}) {
    *lock = false;
    Tap(box);
    *lock = true;
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(outerClicks, 0);

  inner->SetEnabled(false);
  Tap(box);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(outerClicks, 1);
}

TEST_F(WidgetTest, AButtonSquashesAtOnceAndSpringsBackWithoutTouchingTheScale) {
  const Ref<Button> button = box->AddComponent<Button>();
  Press({700, 700});
  EXPECT_LT(button->DrawnScale(), 0.97f);
  EXPECT_EQ(box->transform().scale, Vec2(1));
  Release();
  RunFor(0.3f);
  EXPECT_EQ(button->DrawnScale(), 1);

  Press({700, 700});
  // The button is hidden while still pressed and misses the release, so it must drop its squash
  // without one.
  box->SetActive(false);
  Release();
  box->SetActive(true);
  EXPECT_EQ(button->DrawnScale(), 1);
}

TEST_F(WidgetTest, TheSquashAndTheDimmingReachThePicture) {
  // Black behind the box makes the blue channel tell how much of the button covers a point: 255
  // for all, 0 for none.
  panel->GetComponent<Image>()->color = Color::Rgb(0);
  const Ref<Button> button = box->AddComponent<Button>();
  // Draws a frame and reads one pixel's lowest byte. Screen y grows upwards but pixel rows run
  // downwards, hence the flip, and the picture may be smaller or larger than the screen's units,
  // hence the factor.
  const auto blueAt = [&](Vec2 point) {
    engine->Step(true);
    const Viewport view = device.viewport();
    const Vec2 pixel = Vec2(point.x, kScreenSize.y - point.y) * (view.width / kScreenSize.x);
    return view.pixels[static_cast<int>(pixel.y) * view.stride + static_cast<int>(pixel.x)] & 255;
  };
  // Lies 5 inside the left edge. The half width is 200, so a scale below 195 / 200 = 0.975
  // uncovers the panel here.
  const Vec2 edge(505, 700);
  EXPECT_EQ(blueAt(edge), 255);
  Press(edge);
  RunFor(0.1f);
  EXPECT_EQ(blueAt(edge), 0);
  Release();
  RunFor(0.3f);
  button->interactable = false;
  EXPECT_NEAR(blueAt(edge), 128, 2);
}

TEST_F(WidgetTest, AToggleRaisesOnlyChanges) {
  const Ref<Toggle> toggle = box->AddComponent<Toggle>();
  toggle->mark = Object::Create("mark", box);
  const int& changes = Count(*toggle, toggle->onValueChanged);
  Tap(box);
  EXPECT_TRUE(toggle->isOn());
  // The toggle is on already, so this must not raise the event.
  toggle->SetOn(true);
  EXPECT_EQ(changes, 1);
  Tap(box);
  EXPECT_FALSE(toggle->mark->IsActive());
  EXPECT_EQ(changes, 2);
}

TEST_F(WidgetTest, ASliderFollowsTheFingerToItsExactEnds) {
  const Ref<Slider> slider = box->AddComponent<Slider>();
  slider->handle = Box("handle", {700, 700}, {80, 80}, box);
  slider->fill = Box("fill", {700, 700}, {400, 40}, box);
  slider->maxValue = 10;
  Tap({600, 700});
  // The tap is 100 along a track of 400, and a quarter of 10 is 2.5.
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  EXPECT_THAT(CentreOf(slider->handle), IsAt(600, 700));
  EXPECT_THAT(slider->fill->transform().WorldBounds().max, IsAt(600, 720));

  // Grabs the handle 30 right of its centre at 600. Moving by 100 puts the centre at 700, halfway,
  // and the 200 upwards do not matter.
  Drag({630, 700}, {730, 900});
  EXPECT_FLOAT_EQ(slider->value(), 5) << "the handle is held where it was grabbed";

  const int& changes = Count(*slider, slider->onValueChanged);
  // Runs 400 past the track's end at 900. The value must stop at exactly 10, and staying there
  // must not raise the event again.
  Drag({700, 700}, {1300, 700}, 2);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(changes, 1);

  slider->direction = Slider::Direction::Down;
  // Downwards the value counts from the top edge: (750 - 730) / 100 = 0.2, which gives 2.
  Tap({600, 730});
  EXPECT_FLOAT_EQ(slider->value(), 2);
  slider->interactable = false;
  Drag({600, 700}, {600, 0});
  EXPECT_FLOAT_EQ(slider->value(), 2);
}

class InputFieldTest : public WidgetTest {
 protected:
  // The members are built before this body runs, so the field exists when it gets its label and
  // placeholder. The tap then gives it the keyboard, which the tests rely on from their first
  // line.
  InputFieldTest() {
    field->label = Object::Create("text", box)->AddComponent<Label>();
    field->placeholder = Object::Create("hint", box);
    Tap(box);
  }

  // Queues all the events before a single step, so the field must handle them in order within one
  // frame.
  void Type(std::initializer_list<DeviceEvent> events) {
    for (const DeviceEvent& event : events) device.Queue(event);
    Step();
  }

  Ref<InputField> field = box->AddComponent<InputField>();
};

TEST_F(InputFieldTest, EditsByCharactersAtTheCaret) {
  // Left and Backspace remove the 양 before the caret, and 猫 takes its place. Backspace at the
  // start and Delete at the end do nothing, while Delete at the start takes the a. The line break
  // is dropped, but the tag stays as plain text.
  Type({TextEvent{"a고양이"}, KeyEvent{Key::Left}, KeyEvent{Key::Backspace}, TextEvent{"猫"},
        KeyEvent{Key::Home}, KeyEvent{Key::Backspace}, KeyEvent{Key::Delete}, KeyEvent{Key::End},
        KeyEvent{Key::Delete}, TextEvent{"<size=9>\n"}});
  EXPECT_EQ(field->text(), "고猫이<size=9>");
  EXPECT_FALSE(field->label->richText);
  EXPECT_FALSE(field->placeholder->IsActive());

  field->SetText("ab");
  // Touches the left end of the field, which puts the caret before the a.
  Tap({510, 700});
  Type({TextEvent{"c"}});
  EXPECT_EQ(field->label->text, "cab");
}

TEST_F(InputFieldTest, LimitsWhatIsTypedAndRaisesOnlyChanges) {
  field->digitsOnly = true;
  field->characterLimit = 3;
  const int& changes = Count(*field, field->onValueChanged);
  // The middle piece raises one change for all its characters. The x is no digit and the 5 comes
  // when three characters are in, so neither raises any.
  Type({TextEvent{"x"}, TextEvent{"1-２34"}, TextEvent{"5"}});
  field->SetText("123");
  EXPECT_EQ(field->text(), "123");
  EXPECT_EQ(changes, 1);
}

TEST_F(InputFieldTest, ComposedTextIsShownAndCommittedBeforeAButtonReadsIt) {
  // Events marked true are still being composed: each replaces the one before, and the label shows
  // them though text() does not. Backspace must leave the committed 나 alone while a composition is
  // open.
  Type({TextEvent{"ㄴ", true}, TextEvent{"나"}, TextEvent{"ㅂ", true}, TextEvent{"비", true},
        KeyEvent{Key::Backspace}});
  EXPECT_EQ(field->text(), "나");
  EXPECT_EQ(field->label->text, "나비");

  std::string read;
  const Ref<Button> confirm = panel->AddComponent<Button>();
  confirm->onClick.Listen(*confirm, [&](const Argument&) { read = field->text(); });
  // Down and up arrive in the same step, so the field must commit its composition before the click
  // is raised.
  Type({TouchEvent{TouchEvent::Kind::Down, 0, {200, 200}},
        TouchEvent{TouchEvent::Kind::Up, 0, {200, 200}}});
  EXPECT_EQ(read, "나비");
}

// Strictly: no overlong forms, surrogates or code points past U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Leads 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could begin nothing but
    // overlong forms, so all of them get length 0.
    const int length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The mask keeps the lead's payload bits: 0x7F >> 3 = 0x0F for three bytes. E3 81 82 thus
    // gives 3, then 0xC1, then 0x3042.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      character = character << 6 | (next & 0x3F);
    }
    // Indexed by length: the smallest code point that needs so many bytes. E0 80 80 decodes to 0,
    // which is below 0x800 and so overlong.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < least[length] || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

TEST_F(InputFieldTest, OddTextIsTakenWholeOrLeftOutAndDrawn) {
  // Each malformed sequence becomes one U+FFFD, however many bytes it has. Control characters
  // vanish, but what follows them stays, such as the [2J after an escape. That case needs the s
  // suffix, or its text would end at the \0.
  const struct {
    const char* name;
    std::string typed, kept;
  } kCases[] = {
      {"emoji", "\U0001F431\U0001F468\u200D\U0001F469\u200D\U0001F467",
       "\U0001F431\U0001F468\u200D\U0001F469\u200D\U0001F467"},
      {"right to left", "\u05E9\u05DC\u05D5\u05DD \u202Eabc\u202C \u0645\u0631\u062D\u0628\u0627",
       "\u05E9\u05DC\u05D5\u05DD \u202Eabc\u202C \u0645\u0631\u062D\u0628\u0627"},
      {"combining marks", "e\u0301\u0301\u0301\u0301\u0301\u0301\u0301",
       "e\u0301\u0301\u0301\u0301\u0301\u0301\u0301"},
      {"control characters", "a\tb\nc\rd\x7F\x1B[2Je\0f\u0085g\u009B"s, "abcd[2Jefg"},
      {"a truncated sequence", "a\xE3\x81", "a\uFFFD"},
      {"a stray continuation", "\x80z", "\uFFFDz"},
      {"an overlong nul", "\xC0\x80x", "\uFFFDx"},
      {"a surrogate", "\xED\xA0\x80y", "\uFFFDy"},
      {"past the last code point", "\xF4\x90\x80\x80w\xF7\xBF\xBF\xBF", "\uFFFDw\uFFFD"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    field->SetText("");
    Type({TextEvent{c.typed}});
    engine->Step(true);
    EXPECT_EQ(field->text(), c.kept);
    EXPECT_TRUE(IsValidUtf8(field->text()));
    EXPECT_TRUE(IsValidUtf8(field->label->text));
  }

  // Far more than any field shows, typed a piece at a time, which must not take long.
  field->SetText("");
  // Four code points, the combining accent counting as one, so 500 pieces make 2000.
  const std::string piece = "\u05E9\U0001F431w\u0301";
  for (int i = 0; i < 500; ++i) device.Queue(TextEvent{piece});
  Step();
  engine->Step(true);
  EXPECT_EQ(CountCharacters(field->text()), 2000);
}

TEST_F(InputFieldTest, GivesTheKeyboardBack) {
  const int &ends = Count(*field, field->onEndEdit), &submits = Count(*field, field->onSubmit);
  EXPECT_TRUE(device.isTyping());
  // Enter ends the edit at once, so the b queued behind it in the same step must not arrive.
  Type({TextEvent{"a"}, KeyEvent{Key::Enter}, TextEvent{"b"}});
  EXPECT_EQ(field->text(), "a");
  EXPECT_FALSE(device.isTyping());

  field->Focus();
  // Touching elsewhere ends the edit without submitting it, so ends rises to 2 and submits stays
  // at 1.
  Tap({10, 10});
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(submits, 1);

  field->Focus();
  box->Destroy();
  Step();
  EXPECT_FALSE(device.isTyping());
}

}  // namespace
}  // namespace ww
