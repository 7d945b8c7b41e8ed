/*
 * Holds content against the fonts and the game data, and stops at the first fault by throwing.
 * CheckAgainstGame runs one built template through kGameChecks, while the other two checks take
 * any data or the whole list of games.
 */
#include "tools/content/pack/checks.h"

#include "data/db_manager.h"
#include "engine/core/text.h"
#include "engine/text/fonts.h"
#include "tools/content/answers.h"
#include "tools/content/format/values.h"

namespace ww {
namespace {

constexpr std::string_view kStagePrefix = "Prefabs/Game/Stages/Game";

// Walks the object and all its children. `DBText` may be one id or a list, and an empty id passes.
void CheckTextIdsBelow(const Data& object) {
  for (const Data& component : object["components"].AsList()) {
    if (component["class"].AsText() != "TextFromDBChanger") continue;
    for (const Data& id : component["fields"]["DBText"].OneOrMany()) {
      if (!id.AsText().empty() && DBManager::Instance().GetUIText(id.AsText()).empty()) {
        id.Fail("the game data has no text \"{}\"", id.AsText());
      }
    }
  }
  for (const Data& child : object["children"].AsList()) CheckTextIdsBelow(child);
}

void CheckTextIds(const BuiltTemplate& built) { CheckTextIdsBelow(built.compiled); }

void CheckAnswers(const BuiltTemplate& built) {
  if (!built.path.starts_with(kStagePrefix)) return;
  // "Prefabs/Game/Stages/Game12" gives 12. A path whose rest is no number is not checked for
  // answers.
  const auto gameId = ParseInt(std::string_view(built.path).substr(kStagePrefix.size()));
  if (gameId) CheckStage(*gameId, built.compiled, built.root);
}

constexpr void (*kGameChecks[])(const BuiltTemplate&) = {CheckAnswers, CheckTextIds};

}  // namespace

void CheckGlyphs(const Data& data) {
  ForEachText(data, [](const Data& text) {
    for (const char32_t code : DecodeUtf8(text.AsText())) {
      // ASCII passes without a look-up, control characters such as line breaks included.
      if (code < 0x80 || HasGlyph(code)) continue;
      text.Fail("no font has \"{}\" (U+{:04X})", EncodeUtf8({&code, 1}), static_cast<int>(code));
    }
  });
}

void CheckGamesHaveStages(Sources& sources) {
  for (const std::string& game : sources.List("GameData/games", ".yaml")) {
    const std::string stage = fmt::format("{}{}.yaml", kStagePrefix, game);
    if (sources.Find(stage)) continue;
    // A missing stage has no place to blame, so the fault is raised on the game's own file.
    sources.FindYaml(fmt::format("GameData/games/{}.yaml", game))->Fail("there is no {}", stage);
  }
}

void CheckAgainstGame(const BuiltTemplate& built) {
  for (const auto check : kGameChecks) check(built);
}

}  // namespace ww
