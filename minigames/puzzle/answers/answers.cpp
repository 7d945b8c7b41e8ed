/*
 * Runs five small answer checks and passes the results they decide to the scene's
 * GameSceneManager, which is fetched through CurrentGame() at the moment it is needed. Each
 * component declares its fields, messages and stage checks in Describe, prepares its state in
 * OnStart and then waits for messages from the stage. Numbers that arrive as text go through
 * PlaceAmong first, so the code behind it can index its lists without a second range test. The
 * checks in Describe do the same for list sizes and child objects, which later methods use without
 * looking again.
 */
#include "minigames/puzzle/answers/answers.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr Color kShown{1, 1, 1, 1}, kSeeThrough{1, 1, 1, 0};

}  // namespace

WW_COMPONENT(PeafowlGame);
WW_COMPONENT(ShortAnswerQuestionGame);
WW_COMPONENT(RandomPictureGame);
WW_COMPONENT(CatCardGame);
WW_COMPONENT(CatBotherGame);

// A returned place can be used as an index at once: with a count of 3, "2" gives 2, while "3",
// "-1" and text that does not parse give none.
std::optional<int> PlaceAmong(std::string_view text, int count, std::string_view where) {
  const std::optional<int> place = ParseInt(text);
  if (place && *place >= 0 && *place < count) return place;
  LogError("{}: \"{}\" is no place among {}", where, text, count);
  return std::nullopt;
}

void PeafowlGame::Describe(Type<PeafowlGame>& type) {
  using Self = PeafowlGame;
  type.Field("wings", &Self::wings).Required();
  type.Field("correctIdx", &Self::correctIdx);
  type.Field("tailOn", &Self::tailOn);
  type.Field("rainCloud", &Self::rainCloud);
  type.Field("peafowlSprite", &Self::peafowlSprite).Required();
  type.Field("normalFlyingSprite", &Self::normalFlyingSprite).Required();
  type.Field("paintFlyingSprite", &Self::paintFlyingSprite).Required();
  type.Field("peafowlPos", &Self::peafowlPos);
  type.Message("ClickPeafowlFly", &Self::ClickPeafowlFly);
  type.Message("PlayWetPeafowlAnimation", &Self::PlayWetPeafowlAnimation);
  type.Message("PlayEndFlyingAnimation", &Self::PlayEndFlyingAnimation);
  type.Check([](Self& self) {
    if (self.wings.empty()) throw Error("wings lists no peafowl");
    // CheckOnTail and PlayWetPeafowlAnimation follow marker->parent() without testing it, so a
    // marker with nothing above it has to be refused here.
    for (const Ref<Object>& marker : self.tailOn) {
      if (!marker->parent() || !marker->parent()->GetComponent<Image>()) {
        throw Error("the tail marker {} is not under a picture", marker->name());
      }
    }
  });
}

void PeafowlGame::OnStart() {
  SetPaintPeafowl();
  StartRoutine(CheckOnTail());
}

// Random::Int leaves its upper bound out, so the drawn index always fits wings. The draw replaces
// whatever correctIdx the stage had set.
void PeafowlGame::SetPaintPeafowl() {
  const int count = static_cast<int>(wings.size());
  correctIdx = Random::Int(0, count);
  // The stage may list fewer places than birds; each bird keeps its own.
  peafowlPos.resize(wings.size());
  for (int i = 0; i < count; ++i) {
    // The resting place is wherever the bird stands now, so this must run before a clip has
    // carried it away; PlayEndFlyingAnimation brings the bird back to this point.
    peafowlPos[i] = wings[i]->transform().anchoredPosition;
    wings[i]->sprite = i == correctIdx ? paintFlyingSprite : normalFlyingSprite;
  }
}

// Copies each marker's on or off state to the picture above it, once a frame. It ends with the
// game and leaves the tails as they last were.
Routine PeafowlGame::CheckOnTail() {
  while (true) {
    const Ref<GameSceneManager> game = CurrentGame();
    if (game && game->IsGameFinished()) co_return;
    for (const Ref<Object>& marker : tailOn) {
      if (!marker) continue;
      if (const Ref<Image> tail = marker->parent()->GetComponent<Image>()) {
        // The whole colour is written, not only the alpha, so a tint given to the tail on the
        // stage does not survive the first pass.
        tail->color = marker->IsActive() ? kSeeThrough : kShown;
      }
    }
    co_await EndOfFrame();
  }
}

void PeafowlGame::ClickPeafowlFly(const std::string& idx) {
  const std::optional<int> place = PlaceAmong(idx, static_cast<int>(wings.size()), Where());
  // An empty optional never equals an int, so a bad index leaves here together with a tap on a
  // wrong bird, and neither reports a result.
  if (place != correctIdx) return;
  if (const Ref<GameSceneManager> game = CurrentGame()) game->CustomResult(true);
}

void PeafowlGame::PlayWetPeafowlAnimation() {
  for (const Ref<Object>& marker : tailOn) {
    if (!marker) continue;
    if (const Ref<Animator> animator = marker->parent()->GetComponent<Animator>()) {
      animator->Play("WetPeafowl");
    }
  }
}

// Birds are matched by object name and the first match ends the search, so the names in wings have
// to differ for each bird to land.
void PeafowlGame::PlayEndFlyingAnimation(const std::string& name) {
  for (std::size_t i = 0; i < wings.size(); ++i) {
    if (wings[i]->object().name() != name) continue;
    if (const Ref<Animator> animator = wings[i]->GetComponent<Animator>()) {
      // The animator goes off before the position and sprite are set, so that the flying clip
      // cannot write over them afterwards.
      animator->SetEnabled(false);
    }
    wings[i]->transform().anchoredPosition = peafowlPos[i];
    wings[i]->sprite = peafowlSprite;
    return;
  }
  LogError("{}: no peafowl is named {}", Where(), name);
}

void ShortAnswerQuestionGame::Describe(Type<ShortAnswerQuestionGame>& type) {
  using Self = ShortAnswerQuestionGame;
  type.Field("inputField", &Self::inputField).Required();
  type.Field("placehold", &Self::placehold);
  type.Field("correct", &Self::correct);
  type.Field("failID", &Self::failID);
  type.Message("OnclickCheckCorrect", &Self::OnclickCheckCorrect);
}

void ShortAnswerQuestionGame::OnStart() {
  if (placehold) placehold->text.clear();
}

// The comparison is between texts, so an empty field is simply a wrong answer and there is no
// parse that could fail.
void ShortAnswerQuestionGame::OnclickCheckCorrect() {
  // Exactly the number's own digits: " 7" and "07" are not 7.
  const bool isCorrect = inputField->text() == ToText(correct);
  const Ref<GameSceneManager> game = CurrentGame();
  if (!game) return;
  // With a failID a wrong answer ends as that particular fail; without one it goes on to
  // CustomResult(false) below. A right answer ignores failID.
  if (!isCorrect && !failID.empty()) return game->CustomResult_GameOver(failID);
  game->CustomResult(isCorrect);
}

void RandomPictureGame::Describe(Type<RandomPictureGame>& type) {
  using Self = RandomPictureGame;
  type.Field("correctPictures", &Self::correctPictures).Required();
  type.Field("showTime", &Self::showTime);
  type.Message("CheckPicture", &Self::CheckPicture);
  type.Check([](Self& self) {
    // OnStart draws 0 or 1 and uses it as an index, so the list must hold exactly two.
    if (self.correctPictures.size() != 2) throw Error("correctPictures needs two pictures");
    if (self.showTime <= 0) throw Error("showTime {} leaves no time to pick", self.showTime);
  });
}

void RandomPictureGame::OnStart() { picture = Random::Int(0, 2); }

void RandomPictureGame::OnUpdate() {
  const Ref<GameSceneManager> game = CurrentGame();
  // With showTime at 2, a remaining time of 2.01 still returns and 2 goes on. From then on the
  // rest runs every frame, hence the test before SetActive.
  if (!game || game->GetLimitTime() > showTime) return;
  const Ref<Object>& right = correctPictures[picture];
  if (!right->IsActive()) right->SetActive(true);
}

void RandomPictureGame::CheckPicture(const std::string& index) {
  const std::optional<int> place =
      PlaceAmong(index, static_cast<int>(correctPictures.size()), Where());
  if (!place) return;
  const Ref<GameSceneManager> game = CurrentGame();
  if (!game) return;
  if (*place == picture) {
    game->GameClear(kReportDelay, true);
  } else {
    game->GameOver(kReportDelay, "WrongPicture", true);
  }
}

void CatCardGame::Describe(Type<CatCardGame>& type) {
  using Self = CatCardGame;
  type.Field("cards", &Self::cards).Required();
  type.Field("correctIdx", &Self::correctIdx);
  type.Message("ClickCard", &Self::ClickCard);
  type.Message("Reverse", &Self::Reverse);
  type.Check([](Self& self) {
    // Reverse walks down to Answer/Correct and Answer/Fail without testing either step, so a card
    // that lacks one must fail here and not in the middle of play.
    for (const Ref<Animator>& card : self.cards) {
      CheckStates(card->object(), {"Start", "Reverse"});
      const Ref<Object> answer = card->object().Child("Answer");
      if (!answer || !answer->Child("Correct") || !answer->Child("Fail")) {
        throw Error("the card {} needs Answer/Correct and Answer/Fail", card->object().name());
      }
    }
    if (self.correctIdx < 0 || self.correctIdx >= static_cast<int>(self.cards.size())) {
      throw Error("correctIdx {} is no card", self.correctIdx);
    }
  });
}

void CatCardGame::OnStart() {
  const Ref<GameSceneManager> game = CurrentGame();
  if (game && game->GetResetIcon()) game->GetResetIcon()->SetActive(false);
}

void CatCardGame::ClickCard(const std::string& idx) {
  const std::optional<int> place = PlaceAmong(idx, static_cast<int>(cards.size()), Where());
  if (place) cards[*place]->Play("Start");
}

void CatCardGame::Reverse(const std::string& idx) {
  const std::optional<int> place = PlaceAmong(idx, static_cast<int>(cards.size()), Where());
  if (!place) return;
  const Ref<Animator>& card = cards[*place];
  // Only the card at correctIdx has its face changed, and that happens before the clip starts to
  // turn it. The other cards keep the face the stage gave them.
  if (*place == correctIdx) {
    const Ref<Object> answer = card->object().Child("Answer");
    answer->Child("Correct")->SetActive(true);
    answer->Child("Fail")->SetActive(false);
  }
  card->Play("Reverse");
}

void CatBotherGame::Describe(Type<CatBotherGame>& type) {
  using Self = CatBotherGame;
  type.Field("cats", &Self::cats).Required();
  type.Field("chair", &Self::chair).Required();
  type.Field("targetCat", &Self::targetCat);
  type.Message("ClickCat", &Self::ClickCat);
  type.Message("SlideChair", &Self::SlideChair);
  type.Check([](Self& self) {
    if (self.cats.size() != 3) throw Error("cats needs three cats");
    CheckStates(self.chair->object(), {"Left", "Right"});
    if (self.targetCat < 0 || self.targetCat >= 3)
      throw Error("targetCat {} is no cat", self.targetCat);
  });
}

void CatBotherGame::OnStart() {
  // Never the last, which is the one wanted, so the chair is never right at the start.
  currentCat = Random::Int(0, static_cast<int>(cats.size()) - 1);
  cats[currentCat]->SetActive(true);
}

void CatBotherGame::ClickCat(const std::string& catIdx) {
  const std::optional<int> clicked = PlaceAmong(catIdx, static_cast<int>(cats.size()), Where());
  if (!clicked) return;
  // The clicked cat is left out of the draw, so it cannot come straight back: a click on 1 draws
  // from 0 and 2.
  std::vector<int> others;
  for (int i = 0; i < static_cast<int>(cats.size()); ++i) {
    if (i != *clicked) others.push_back(i);
  }
  currentCat = others[Random::Int(0, static_cast<int>(others.size()))];
  cats[*clicked]->SetActive(false);
  cats[currentCat]->SetActive(true);
}

void CatBotherGame::SlideChair(const std::string& direction) {
  const std::optional<int> side = PlaceAmong(direction, 2, Where());
  // While a cat other than targetCat is current, the slide is ignored without a result, and the
  // player can go on clicking cats.
  if (!side || currentCat != targetCat) return;
  if (const Ref<GameSceneManager> game = CurrentGame()) game->CustomResult(true);
  // PlaceAmong lets only 0 and 1 through, so the cast always meets a named direction: "0" plays
  // Left and "1" plays Right.
  chair->Play(static_cast<SlideDirection>(*side) == SlideDirection::Left ? "Left" : "Right");
}

}  // namespace ww
