/*
 * Runs a scene of two fruits, two crocodiles and a figure that swings between two sides.
 * FruitClick on his own side swaps in the tarzan object of that side; on the other side it marks
 * the fruit in a parameter and lets it fall. TarzanAni plays a swing, OnSwingEnd looks for the
 * mark and flips isRight, and OnThrowEnd clears the mark, knocks out the crocodile and may show
 * the cat's ending. A throw has to end after its swing has, since both read isRight as the side he
 * is on.
 */
#include "minigames/puzzle/stories/crocodiles.h"

#include "engine/animation/animator.h"
#include "kit/animation/play_action.h"
#include "stage/game_scene_manager.h"

namespace ww {

WW_COMPONENT(CrocodileGame);

void CrocodileGame::Describe(Type<CrocodileGame>& type) {
  using Self = CrocodileGame;
  type.Field("fruits", &Self::fruits).Required();
  type.Field("crocodileAreas", &Self::crocodileAreas).Required();
  type.Field("tarzanLeft", &Self::tarzanLeft).Required();
  type.Field("tarzanRight", &Self::tarzanRight).Required();
  type.Field("tarzanAni", &Self::tarzanAni).Required();
  type.Field("vine", &Self::vine).Required();
  type.Field("cat", &Self::cat).Required();
  type.Field("catAni", &Self::catAni).Required();
  type.Field("vineArea", &Self::vineArea).Required();
  type.Message("FruitClick", &Self::FruitClick);
  type.Message("TarzanAni", &Self::TarzanAni);
  type.Message("OnSwingEnd", &Self::OnSwingEnd);
  type.Message("OnThrowEnd", &Self::OnThrowEnd);
  type.Check([](Self& self) {
    if (self.fruits.size() != 2 || !self.fruits[0] || !self.fruits[1]) {
      throw Error("fruits needs the left and the right one");
    }
    if (self.crocodileAreas.size() != 2 || !self.crocodileAreas[0] || !self.crocodileAreas[1]) {
      throw Error("crocodileAreas needs the left and the right one");
    }
    // Show passes over a missing part in silence, so a wrong name is caught here instead.
    for (const char* part :
         {"Tarzan1", "Tarzan3", "Crocodile1", "Crocodile2", "CrocodileFaint1", "CrocodileFaint2"}) {
      if (!self.Part(part)) throw Error("tarzanAni needs a child {}", part);
    }
    const auto swing = self.tarzanAni->GetComponent<Animator>();
    for (const char* state : {"TarzanSwingLeft", "TarzanSwingRight"}) {
      if (!swing || !swing->HasState(state)) throw Error("tarzanAni needs a state {}", state);
    }
    if (!self.fruits[0]->HasState("FruitFall1") || !self.fruits[1]->HasState("FruitFall3")) {
      throw Error("the fruits need states FruitFall1 and FruitFall3");
    }
  });
}

Ref<Object> CrocodileGame::Part(std::string_view name) const {
  return tarzanAni->object().Child(name);
}

void CrocodileGame::Show(std::string_view name, bool isShown) const {
  if (const Ref<Object> part = Part(name)) part->SetActive(isShown);
}

// After the stage has ended, the scene stands still: nothing more may end it again.
bool CrocodileGame::IsOver() const {
  const Ref<GameSceneManager> game = CurrentGame();
  // The last throw switches catAni on, so from then on clicks are ignored even while the game has
  // no ending yet.
  return (game && game->ending() != Ending::None) || catAni->IsActive();
}

void CrocodileGame::OnUpdate() {
  if (isStarted_) return;
  isStarted_ = true;
  // Kept because OnSwingEnd puts vineArea back here after each swing.
  vineAreaPos = vineArea->transform().anchoredPosition;
}

void CrocodileGame::FruitClick(const std::string& direction) {
  if (IsOver()) return;
  const bool isLeft = direction != "right";
  if ((direction == "left" && !isRight) || (direction == "right" && isRight)) {
    fruits[isRight ? 1 : 0]->object().SetActive(false);
    (isRight ? tarzanRight : tarzanLeft)->object().SetActive(true);
    Show("Tarzan1", false);
    Show("Tarzan3", false);
    return;
  }
  // With isRight false, a click on "right" sets isRightFruit and drops fruits[1]; OnSwingEnd reads
  // that mark when he arrives on the right.
  tarzanAni->SetParameter(isLeft ? "isLeftFruit,true" : "isRightFruit,true");
  fruits[isLeft ? 0 : 1]->Play(isLeft ? "FruitFall1" : "FruitFall3");
}

void CrocodileGame::TarzanAni(const std::string& direction) {
  const auto swing = tarzanAni->GetComponent<Animator>();
  if (direction == "left") {
    swing->Play("TarzanSwingLeft");
  } else if (direction == "right") {
    swing->Play("TarzanSwingRight");
  } else {
    LogError("{}: no swing \"{}\"", Where(), direction);
  }
}

void CrocodileGame::OnSwingEnd() {
  vine->SetActive(true);
  vineArea->transform().anchoredPosition = vineAreaPos;
  // At this point isRight still names the side he left, so the mark of the opposite side is read:
  // isRightFruit when he comes from the left. A parameter that is not there counts as no mark.
  const std::optional<ParameterValue> marked =
      tarzanAni->GetParameter(isRight ? "isLeftFruit" : "isRightFruit");
  if (marked && ToNumber(*marked) != 0) {
    // He catches the fruit that fell on the side he swung to; the throw frees the screen.
    fruits[isRight ? 0 : 1]->object().SetActive(false);
  } else if (const Ref<GameSceneManager> game = CurrentGame()) {
    game->ScreenFree();
  }
  // The flip comes last because the lines above need the old side; OnThrowEnd then finds the side
  // he landed on.
  isRight = !isRight;
}

void CrocodileGame::OnThrowEnd() {
  const Ref<GameSceneManager> game = CurrentGame();
  if (game) game->ScreenFree();
  // Part names count the sides from 1 and crocodileAreas from 0: on the right, side is 2, which
  // picks Crocodile2, CrocodileFaint2 and crocodileAreas[1].
  const int side = isRight ? 2 : 1;
  tarzanAni->SetParameter(isRight ? "isRightFruit,false" : "isLeftFruit,false");
  Show(fmt::format("Crocodile{}", side), false);
  Show(fmt::format("CrocodileFaint{}", side), true);
  crocodileAreas[side - 1]->SetActive(false);
  const bool isFruitLeft =
      std::any_of(fruits.begin(), fruits.end(),
                  [](const Ref<Animator>& fruit) { return fruit->object().IsActive(); });
  // The ending waits until both fruits are switched off, and IsOver keeps it from starting twice
  // or after another ending.
  if (isFruitLeft || IsOver()) return;
  cat->SetActive(false);
  catAni->SetActive(true);
}

}  // namespace ww
