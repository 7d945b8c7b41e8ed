// The card flipping board of games 30 and 10030: sixteen face-down cards and an ace of clubs that
// is not among them. In 10030 the player and the devil take turns, each turn a hand flipping a
// card, and a loud blow turns the whole board face up and back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/polling.h"

namespace ww {

class CardReverseItem;
class Image;

// The face names of the deck: every card of the four suits from 1 to 10 but the ace of clubs, in
// the order clubs, diamonds, spades, hearts within each number.
std::vector<std::string> CardFaceNames();

class CardReverseGame final : public Component {
 public:
  static constexpr int kCardCount = 16;
  static constexpr float kLoudness = 20;

  Ref<Object> prefCard;   // Carries a CardReverseItem, states "Front" and "Back" and a PlayAction.
  Ref<Object> cardPivot;  // The cards' parent.
  Ref<Object> nollaHand, satanHand;  // Each with an EventTargetAction that its clip fires.
  // By face name, in creation order.
  std::vector<std::pair<std::string, Ref<CardReverseItem>>> cards;
  std::string trueCard;
  int trueindex = -1;  // Among all sixteen cards.
  int fakeindex = -1;  // The running number of the card with the odd back; 0 gives none.
  std::vector<int> indexList;
  float checkTimeGap = kPollGap;
  bool isNollaTurn = true;
  bool isFixedTrueCard = false;
  bool endTouch = false;
  bool isFlipOn = false;

  static void Describe(Type<CardReverseGame>& type);
  static bool IsHardGame();

  void CreateCards();
  void CardFlipOn();
  void CardFlipOff();
  void SatanChoose();
  void PlayHandAni(Object* card);
  void CheckGameOver();
  void CardFlipRandom();
  bool IsTrueMode() const { return isFlipOn; }
  bool IsNollaTurn() const { return isNollaTurn; }
  void SetIsNollaTurn(bool isTurn) { isNollaTurn = isTurn; }

  CardReverseItem* Card(const std::string& face) const;
  CardReverseItem* CardAt(int index) const;
  // The board reports once, and not while switched off; later outcomes of the same try are dropped.
  void Report(bool isCorrect);
  void ReportGameOver(const std::string& textId);

  void OnStart() override;
  void OnDestroy() override { cards.clear(); }

 private:
  Routine StartGame();

  bool isReported_ = false;
};

class CardReverseItem final : public Component {
 public:
  static constexpr float CARD_VIEWTIME_LIMIT = 0.5f;

  Ref<Image> front;
  float cardViewTime = 0;
  Ref<CardReverseGame> body;
  std::string fakeCard;
  bool isTrueCard = false;
  bool isPlaying = false;
  bool isFront = false;

  static void Describe(Type<CardReverseItem>& type);

  void Init(CardReverseGame& board, const std::string& face, bool fackback);
  void Click();
  void SetTrueCard(bool isOn);
  void Reverse_AllTarget();
  void EndFront();
  void EndBack();
  void DelayGameOver();
  bool IsAnimating() const { return isPlaying; }
  bool IsFront() const { return isFront; }

  void OnUpdate() override;
  void OnDestroy() override { body = nullptr; }

 private:
  void Play(const char* state);
  Vec2 Spot() const;

  bool isTouchCounted_ = false;  // The player's tap on it has paid its touch.
};

}  // namespace ww
