/*
 * Walks through naming a broadcast channel, from the popup that asks for a name to the notice that
 * confirms it. Every test begins in the broadcast scene with an unnamed channel, so the name popup
 * is already open. Text goes into the field and is filtered in the next step; Complete then either
 * opens the notice or marks the broken rule in red. The name reaches the save when the notice is
 * answered with Yes.
 */
#include <gmock/gmock.h>

#include "base/utility.h"
#include "broadcast/popups/channel_name_pops.h"
#include "tests/broadcast/broadcast_fixture.h"

namespace ww {
namespace {

class ChannelNamePops : public BroadcastFixture {
 protected:
  ChannelNamePops() { Enter(); }

  // Looks the popup up on each call and needs it to be open.
  static BroadcastChannelNamePopSetter& namePop() {
    return *Find("BroadcastChannelNamePop")->GetComponent<BroadcastChannelNamePopSetter>();
  }
  static Ref<Object> Notice() { return Find("BroadcastChannelNoticePop"); }
  // The field as typing leaves it.
  std::string Typed(std::string_view text) {
    // The filter has done its work after one step, so the text read back can be shorter than what
    // was typed.
    namePop().input->SetText(std::string(text));
    Step();
    return namePop().input->text();
  }
  // Searches inside the named popup alone, since the notice opens while the name popup is still
  // there. The 30 steps let a popup open or close.
  void TapIn(std::string_view popup, std::string_view button) {
    Tap(Utility::FindGameObject(*Find(popup), button).get());
    Step(30);
  }
};

TEST_F(ChannelNamePops, ANewChannelIsAskedForItsName) {
  // A single space is the stored mark of a channel without a name.
  EXPECT_EQ(box().GetBroadcastInfo().LiveName, " ");
  ASSERT_TRUE(Find("BroadcastChannelNamePop"));
  EXPECT_FALSE(namePop().btnComplete->interactable);
}

TEST_F(ChannelNamePops, TheFieldDropsForbiddenCharactersFromTheEnd) {
  // Characters are dropped from the end until no forbidden one is left, so the allowed letters
  // behind it go as well: "aXbcd" ends as "a". Capitals, digits and the plain space are forbidden,
  // while the wide space U+3000 is kept.
  for (const auto& [typed, kept] : {std::pair("a", "a"),
                                    {"ab", "ab"},
                                    {"abC", "ab"},
                                    {"ab7", "ab"},
                                    {"a-b", "a-b"},
                                    {"a b", "a"},
                                    {"aXbcd", "a"},
                                    {"a[b", "a"},
                                    {"고양이😺", "고양이😺"},
                                    {"a😺!", "a😺"},
                                    {"ねこ₩", "ねこ"},
                                    {"ab\u3000", "ab\u3000"}}) {
    EXPECT_EQ(Typed(typed), kept) << typed;
  }
  // Once a name was long enough, the button stays usable.
  Typed("a");
  EXPECT_TRUE(namePop().btnComplete->interactable);
}

TEST_F(ChannelNamePops, CompleteAsksOnlyForANameOfTwoToTwentyThatIsNotBlank) {
  // One emoji is accepted as two, which fits a length counted in UTF-16 units. Wide spaces pass
  // the filter, but a name made of nothing else is blank.
  for (const auto& [name, asks] : {std::pair<std::string, bool>("a", false),
                                   {"ab", true},
                                   {std::string(20, 'a'), true},
                                   {std::string(21, 'a'), false},
                                   {"\u3000\u3000", false},
                                   {"\u3000a", true},
                                   {"😺", true}}) {
    // By the time the name of 21 is tried, "ab" has made the button usable, so its refusal comes
    // from the press and not from a disabled button.
    Typed(name);
    TapIn("BroadcastChannelNamePop", "Complete");
    EXPECT_EQ(static_cast<bool>(Notice()), asks) << name;
    if (Notice()) TapIn("BroadcastChannelNoticePop", "No");
    EXPECT_EQ(namePop().input->text(), name);  // Closing the question keeps the text.
  }
  EXPECT_EQ(box().GetBroadcastInfo().LiveName, " ");
}

TEST_F(ChannelNamePops, ARefusedNameReddensTheRuleItBreaksUntilTheTextChanges) {
  // Both colours are read before any refusal, as the values they must return to.
  const Color calm = namePop().subComment->color, caution = namePop().comment->color;
  const Color red = Color::Rgb(0xDC6252);
  EXPECT_NE(calm, red);  // The rule is not a warning before anything was refused.
  EXPECT_NE(caution, red);
  Typed("ab");  // The button comes alive at the first acceptable length.
  for (const auto& [name, isLength] : {std::pair<std::string, bool>(std::string(21, 'a'), true),
                                       {"a", true},
                                       {"\u3000\u3000", false}}) {
    Typed(name);
    TapIn("BroadcastChannelNamePop", "Complete");
    EXPECT_FALSE(Notice()) << name;
    // A wrong length reddens subComment and a blank name reddens comment, and the other line keeps
    // its colour.
    EXPECT_EQ(namePop().subComment->color, isLength ? red : calm) << name;
    EXPECT_EQ(namePop().comment->color, isLength ? caution : red) << name;
    Typed("ab");
    EXPECT_EQ(namePop().subComment->color, calm);
    EXPECT_EQ(namePop().comment->color, caution);
  }
}

TEST_F(ChannelNamePops, ConfirmingKeepsTheWholeNameAndShowsItsStart) {
  Typed("grannysgame");
  TapIn("BroadcastChannelNamePop", "Complete");
  ASSERT_TRUE(Notice());
  EXPECT_THAT(Utility::FindGameObject(*Notice(), "Comment")->GetComponent<Label>()->text,
              testing::HasSubstr("grannysgame"));
  TapIn("BroadcastChannelNoticePop", "Yes");
  EXPECT_EQ(box().GetBroadcastInfo().LiveName, "grannysgame");
  // The profile shows the first seven characters and two dots, while the save keeps all eleven.
  EXPECT_EQ(scene().txtProfile->text, "grannys..");
  EXPECT_FALSE(Find("BroadcastChannelNamePop"));
  EXPECT_FALSE(Notice());
  // Named once, the channel is not asked again.
  Enter();
  EXPECT_FALSE(Find("BroadcastChannelNamePop"));
}

TEST_F(ChannelNamePops, BackLeavesForTheHomeWithoutAName) {
  Typed("meow");
  TapIn("BroadcastChannelNamePop", "Back");
  // Gives the change to the home scene time to finish. The text that was typed is dropped, and the
  // stored name is still the single space.
  RunFor(3);
  EXPECT_EQ(Global.scene, Scene::Home);
  EXPECT_EQ(box().GetBroadcastInfo().LiveName, " ");
}

}  // namespace
}  // namespace ww
