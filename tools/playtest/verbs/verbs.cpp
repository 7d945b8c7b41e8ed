/*
 * Runs one line of a play: finds its verb, sets how long waits may last, calls the verb and
 * refuses any words left over.
 */
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

const Verb& TakeVerb(Words& words) {
  const Verb* best = nullptr;
  for (const std::span<const Verb> table :
       {GameVerbs(), StageVerbs(), MapVerbs(), InputVerbs(), CheckVerbs()}) {
    for (const Verb& verb : table) {
      if (best && best->name.size() >= verb.name.size()) continue;
      // Tried on a copy, so the line stays whole until the longest name is known: `game again`
      // wins over `game`.
      if (Words(words).Take(verb.name)) best = &verb;
    }
  }
  if (!best) words.FailExpecting("a verb");
  words.Require(best->name);
  return *best;
}

}  // namespace

void Perform(Player& player, std::string_view line) {
  Words words(line);
  const Verb& verb = TakeVerb(words);
  if (verb.needsEngine && !player.IsRunning()) throw Error("nothing has been started yet");
  // Set anew for each line, so a `within` does not carry over to the next.
  player.patience = words.TakeOption("within").value_or(Player::kPatience);
  verb.perform(player, words);
  if (!words.IsEmpty()) words.FailExpecting("the end of the line");
}

}  // namespace ww::playtest
