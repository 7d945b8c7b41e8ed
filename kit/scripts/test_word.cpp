/*
 * Waits until the answer field is in sight, then judges the typed text by a search that ignores
 * case. ActivePaper prepares the field and the paper's picture, while CheckAnswer arrives as a
 * message and hands the outcome to the PaperEndings found on `game`.
 */
#include "kit/scripts/test_word.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Only ASCII letters change; the bytes of other scripts pass through.
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

WW_COMPONENT(CustomH58);

// The empty word is refused first, because find would report it in any text. "Newspaper" holds
// "News": both are lowered, and the match may sit inside a longer word.
bool HoldsWord(std::string_view typed, std::string_view word) {
  return !word.empty() && Lower(typed).find(Lower(word)) != std::string::npos;
}

void CustomH58::Describe(Type<CustomH58>& type) {
  using Self = CustomH58;
  type.Field("testPaper", &Self::testPaper).Required();
  type.Field("sprPaper", &Self::sprPaper);
  type.Field("inputer", &Self::inputer).Required();
  type.Field("answer", &Self::answer);
  type.Field("game", &Self::game).Required();
  type.Message("CheckAnswer", &Self::CheckAnswer);
  type.Check([](Self& self) {
    if (self.answer.empty()) throw Error("answer must not be empty");
    if (!self.game->GetComponent<PaperEndings>()) throw Error("game needs the paper's script");
  });
}

PaperEndings* CustomH58::Endings() const {
  return game ? game->GetComponent<PaperEndings>().get() : nullptr;
}

Routine CustomH58::ActivePaper() {
  // At least one frame ends before the first look at the field, and Focus waits until the field is
  // active.
  do co_await EndOfFrame();
  while (!inputer || !inputer->object().IsActiveInTree());
  inputer->Focus();
  if (const auto image = testPaper->GetComponent<Image>(); image && sprPaper) {
    image->sprite = sprPaper;
  }
}

void CustomH58::CheckAnswer() {
  const Ref<GameSceneManager> stage = CurrentGame();
  if (!inputer->object().IsActiveInTree() || (stage && stage->IsScreenBlocked())) return;
  PaperEndings* endings = Endings();
  if (!endings) return LogError("{}: game has no paper to end", Where());
  // Nothing here clears isResult, so after one right answer a later wrong one still ends in
  // CustomHardClear.
  if (HoldsWord(inputer->text(), answer)) isResult = true;
  if (isResult) {
    endings->CustomHardClear();
    inputer->Focus();
  } else {
    endings->CustomHardFailed();
  }
}

}  // namespace ww
