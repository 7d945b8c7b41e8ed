/*
 * Checks what the game shows, and prints or pictures the screen on demand. An expect verb reads
 * its words once, up front, then hands player.Await a check that returns an empty text when it
 * holds and otherwise the reason it does not. The checks look the target up afresh on each call,
 * so they follow a screen that changes. The verbs are reached through the table at the end.
 */
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

Target TakeThing(Words& words) {
  Target target = words.TakeTarget();
  if (target.kind == Target::Kind::Point) throw Error("this needs a name or a text, not a point");
  return target;
}

void ExpectShown(Player& player, Words& words) {
  const Target target = TakeThing(words);
  player.Await([&] { return FindShown(target).problem; });
}

void ExpectHidden(Player& player, Words& words) {
  const Target target = TakeThing(words);
  // A misspelt name is never shown and would pass at once, so the name must be one the player has
  // known.
  if (!player.Knows(target)) throw Error("nothing was ever called {}", target.text);
  player.Await([&] { return FindShown(target) ? target.ToString() + " is shown" : ""; });
}

void ExpectText(Player& player, Words& words) {
  const Target target = TakeThing(words);
  const std::string wanted = words.TakeText();
  player.Await([&] {
    const Spot spot = FindPlace(target);
    if (!spot) return spot.problem;
    std::vector<std::string> texts = ReadTexts(*spot.object);
    // A thing without any text counts as reading "", so that an empty text can be expected of it.
    if (texts.empty()) texts.emplace_back();
    if (std::ranges::count(texts, wanted) > 0) return std::string();
    return fmt::format("{} reads \"{}\"", target.ToString(), fmt::join(texts, "\", \""));
  });
}

void ExpectAnywhere(Player& player, Words& words) {
  const Target wanted = words.TakeTarget();
  if (wanted.kind != Target::Kind::Text) throw Error("cannot expect `{}`", wanted.ToString());
  player.Await([&] {
    for (const std::string& text : ReadTexts(Service<World>().screen())) {
      // Part of a label is enough here, whereas ExpectText wants one whole text to be equal:
      // "Score" is found in "Score: 10" here but does not match it there.
      if (text.find(wanted.text) != std::string::npos) return std::string();
    }
    return "no label shows " + wanted.ToString();
  });
}

void ExpectTidy(Player& player, Words&) {
  // Only long enough for things to slide in: a fault must not pass by leaving the screen.
  player.patience = std::min(player.patience, 1.0f);
  // Joining an empty list gives the empty text, which is the pass.
  player.Await([] { return fmt::to_string(fmt::join(FindUntidyLabels(), "\n  ")); });
}

void ExpectResponsive(Player& player, Words&) {
  player.Await([] {
    const auto isFree = [](Object* control) { return bool(PressSpotOf(*control)); };
    // any_of is false for an empty list, so a screen without controls fails too.
    return std::ranges::any_of(FindControls(), isFree) ? "" : "nothing can be pressed";
  });
}

void Look(Player&, Words&) { fmt::print("{}", DescribeScreen()); }

void Shot(Player& player, Words& words) { player.Shot(words.IsEmpty() ? "" : words.TakeText()); }

constexpr Verb kVerbs[] = {
    {"expect", ExpectAnywhere},
    {"expect shown", ExpectShown},
    {"expect hidden", ExpectHidden},
    {"expect text", ExpectText},
    {"expect tidy", ExpectTidy},
    {"expect responsive", ExpectResponsive},
    {"look", Look},
    {"shot", Shot},
};

}  // namespace

std::span<const Verb> CheckVerbs() { return kVerbs; }

}  // namespace ww::playtest
