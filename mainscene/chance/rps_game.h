#pragma once

#include <vector>

#include "app/popups/popup.h"
#include "engine/resources/sprite.h"
#include "stage/content.h"

namespace ww {

class Animator;
class Image;
class Label;

// Five turns of rock-paper-scissors, each win raising the chance of the prize. The game data's
// rates decide a turn, and the opponent's hand is chosen to fit. It answers "OK" or "Fail".
class RPSGamePopSetter final : public PopSetter, public ChanceRoundPopup {
 public:
  static constexpr int kTurns = 5;
  // Each hand beats the next, and the last the first.
  static constexpr int kRock = 0, kScissors = 1, kPaper = 2, kHands = 3;

  Ref<Label> winRate;
  Ref<Image> gauge;
  std::vector<Ref<Image>> icons;                         // A mark for each turn.
  std::vector<Sprite> iconImgs;                          // Won, lost.
  std::vector<Sprite> rockImgs, scissorImgs, paperImgs;  // Normal, pressed.
  Ref<Image> btnRockImg, btnScissorImg, btnPaperImg;
  Ref<Object> uiBlock, btnFailDone;
  Ref<Label> btnFailDoneText;
  Ref<Animator> gameAction, uiAni, priceOK, priceX;
  Ref<Image> satanHand, nollaHand;
  std::vector<Sprite> satanHands, nollaHands;
  Ref<Object> imgXKr, imgXEn;

  static void Describe(Type<RPSGamePopSetter>& type);

  void Init(bool isAds) override;
  void SetCallback(Object* target, std::string callbackEndGame) override {
    PopSetter::SetCallback(target, std::move(callbackEndGame));
  }

  void ClickedRock() { Choose(kRock); }
  void ClickedScissor() { Choose(kScissors); }
  void ClickedPaper() { Choose(kPaper); }
  void ClickedFialDone();

  // The ends of the animations: of a turn, of the prize, and of no prize.
  void CheckResult();
  void OKAniEnd() { End("OK"); }
  void FailAniEnd();

 private:
  static constexpr int kNoHand = -1;

  void Choose(int hand);
  void StartGame(int hand_idx);
  void ShowPressed(int hand);
  void ShowChance(int percent);
  void DrawPrize(int percent);
  void End(const char* result);

  int sequence_ = 1;
  int win_ = 0;
  bool isTurnWon_ = false;
  bool isPlaying_ = false;
};

// Passes the ends of the game's animations on to its popup.
class RPSGamePopResultTrigger final : public Component {
 public:
  Ref<RPSGamePopSetter> body;

  static void Describe(Type<RPSGamePopResultTrigger>& type);

  void CheckResult() { body->CheckResult(); }
  void OKAniEnd() { body->OKAniEnd(); }
  void FailAniEnd() { body->FailAniEnd(); }
};

}  // namespace ww
