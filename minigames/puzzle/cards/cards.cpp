/*
 * Deals sixteen cards in a four by four grid and judges what turns up. A tap or the devil's pick
 * enters through CardReverseItem::Click, which starts the card's clip directly or through a hand;
 * EndFront then judges the face, and EndBack closes the flip and hands over the turn. Cards read
 * isFlipOn and isNollaTurn from the board at the moment they act, so the board must set them
 * before it starts a card. Outcomes leave through Report or ReportGameOver, which share one latch.
 */
#include "minigames/puzzle/cards/cards.h"

#include <fmt/format.h>

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/resources/sprite.h"
#include "engine/ui/image.h"
#include "kit/animation/play_action.h"
#include "kit/keys/keyed_actions.h"
#include "minigames/puzzle/placing.h"
#include "services/sensors.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kHardGame = 10030;
constexpr int kColumns = 4;
constexpr float kColumnGap = 300, kRowGap = 365;
// The last card, row 3 and column 3, lands at 450, -839: -450 + 3 * 300 and 256 - 3 * 365.
constexpr Vec2 kFirstCard{-450, 256};
constexpr float kGameOverDelay = 0.3f;
constexpr const char* kFaceFolder = "Sprites/30/";
constexpr const char* kAce = "Clover_1";
constexpr const char* kFakeBack = "FakeCard";

}  // namespace

WW_COMPONENT(CardReverseGame);
WW_COMPONENT(CardReverseItem);

// Gives 39 names, three for the number 1 and four for each number from 2 to 10, so a deal of
// sixteen cannot run out. A name is also the name of its sprite under kFaceFolder, so a new
// spelling here must be matched there.
std::vector<std::string> CardFaceNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= 10; ++n) {
    if (n >= 2) names.push_back(fmt::format("Clover_{}", n));
    for (const char* suit : {"Dia", "Spade", "Heart"})
      names.push_back(fmt::format("{}_{}", suit, n));
  }
  return names;
}

void CardReverseGame::Describe(Type<CardReverseGame>& type) {
  using Self = CardReverseGame;
  type.Field("prefCard", &Self::prefCard).Required();
  type.Field("cardPivot", &Self::cardPivot).Required();
  type.Field("nollaHand", &Self::nollaHand);
  type.Field("satanHand", &Self::satanHand);
  type.Field("checkTimeGap", &Self::checkTimeGap);
  type.Message("CreateCards", &Self::CreateCards);
  type.Message("CardFlipOn", &Self::CardFlipOn);
  type.Message("CardFlipOff", &Self::CardFlipOff);
  type.Message("SatanChoose", &Self::SatanChoose);
  type.Message("CheckGameOver", &Self::CheckGameOver);
  type.Message("CardFlipRandom", &Self::CardFlipRandom);
  type.Message("SetIsNollaTurn", &Self::SetIsNollaTurn);
  type.Check([](Self& self) {
    if (!self.prefCard->GetComponent<CardReverseItem>()) {
      throw Error("prefCard {} has no CardReverseItem", self.prefCard->name());
    }
    if (!self.prefCard->GetComponent<PlayAction>()) {
      throw Error("prefCard {} has no PlayAction to flip it", self.prefCard->name());
    }
    CheckStates(*self.prefCard, {"Front", "Back"});
    // A missing hand passes here, as the easy game does without them; OnStart demands both for the
    // hard game.
    for (const Ref<Object>& hand : {self.nollaHand, self.satanHand}) {
      if (hand && !hand->GetComponent<EventTargetAction>()) {
        throw Error("the hand {} has no EventTargetAction to flip the card", hand->name());
      }
    }
    if (self.checkTimeGap <= 0) throw Error("checkTimeGap must be above 0");
  });
}

bool CardReverseGame::IsHardGame() { return Global.currentGameID == kHardGame; }

void CardReverseGame::OnStart() {
  // The list must be full before CreateCards, which deals nothing from an empty one. A CreateCards
  // message that comes later finds the cards in place and leaves them alone.
  indexList.clear();
  for (int i = 0; i < kCardCount; ++i) indexList.push_back(i);
  CreateCards();
  if (IsHardGame()) {
    if (!nollaHand || !satanHand) return LogError("{}: the hard game needs both hands", Where());
    if (!GetComponent<MicrophoneListener>()) {
      return LogError("{}: the hard game needs a MicrophoneListener on the board", Where());
    }
    StartRoutine(StartGame());
  }
}

void CardReverseGame::CreateCards() {
  if (!cards.empty() || !prefCard || !cardPivot) return;
  std::vector<std::string> names = CardFaceNames();
  if (indexList.empty()) return;
  trueindex = indexList[Random::Int(0, static_cast<int>(indexList.size()))];
  // Taking the true place out first keeps fakeindex from drawing the same number.
  std::erase(indexList, trueindex);
  fakeindex =
      indexList.empty() ? -1 : indexList[Random::Int(0, static_cast<int>(indexList.size()))];
  for (int row = 0; row < kColumns; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (names.empty()) return;
      const Ref<Object> copy = PlaceCopy(*prefCard, Vec2(0));
      copy->SetParent(cardPivot.get());
      const int drawn = Random::Int(0, static_cast<int>(names.size()));
      const std::string face = names[drawn];
      // A drawn face leaves the list, so no two cards share one and Card can find a card by its
      // name.
      names.erase(names.begin() + drawn);
      copy->SetName(face);
      copy->transform().SetLocalPosition(kFirstCard + Vec2(column * kColumnGap, row * -kRowGap));
      const Ref<CardReverseItem> card = copy->GetComponent<CardReverseItem>();
      card->Init(*this, face, false);
      cards.emplace_back(face, card);
      if (static_cast<int>(cards.size()) == fakeindex) card->Init(*this, face, true);
    }
  }
}

// Searches by the dealt face, which stays the key even after SetTrueCard has put the ace's picture
// on the card. A name that was not dealt gives null.
CardReverseItem* CardReverseGame::Card(const std::string& face) const {
  for (const auto& [name, card] : cards) {
    if (name == face) return card.get();
  }
  return nullptr;
}

CardReverseItem* CardReverseGame::CardAt(int index) const {
  if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
  return cards[index].second.get();
}

// Samples the loudness once per checkTimeGap and toggles the board, so a blow that lasts over two
// samples turns it up and back again. Samples taken while the stage is paused are ignored.
Routine CardReverseGame::StartGame() {
  while (true) {
    const auto microphone = GetComponent<MicrophoneListener>();
    if (!IsStagePaused() && microphone && microphone->loudness > kLoudness) {
      if (isFlipOn) {
        CardFlipOff();
      } else {
        CardFlipOn();
      }
    }
    co_await Seconds(checkTimeGap);
  }
}

void CardReverseGame::CardFlipOn() {
  if (cards.empty()) return;
  // Set before the loop at the end, since Reverse_AllTarget reads it to choose the side.
  isFlipOn = true;
  // The stored place counts in all sixteen cards, so a card in mid-flip cannot shift the ace.
  const int count = static_cast<int>(cards.size());
  int drawn = Random::Int(0, count);
  while (drawn == fakeindex && count > 1) drawn = Random::Int(0, count);
  // The first turn settles which card is the ace and replaces the place drawn in CreateCards.
  // Later turns come back to the same card, so what the player has seen stays true.
  if (isFixedTrueCard && CardAt(trueindex)) {
    drawn = trueindex;
  } else {
    isFixedTrueCard = true;
    trueindex = drawn;
  }
  trueCard = cards[drawn].first;
  cards[drawn].second->SetTrueCard(true);
  for (const auto& entry : cards) entry.second->Reverse_AllTarget();
}

void CardReverseGame::CardFlipOff() {
  isFlipOn = false;
  if (CardReverseItem* card = Card(trueCard)) card->SetTrueCard(true);
  // After a CardFlipOn the name is kept, because that call sets isFixedTrueCard.
  if (!isFixedTrueCard) trueCard.clear();
  for (const auto& entry : cards) entry.second->Reverse_AllTarget();
}

// Runs from EndBack once the player's card is back down. isNollaTurn must be false by then, or
// Click would take the pick for a tap and turn it away on the blocked screen.
void CardReverseGame::SatanChoose() {
  CardReverseItem* pick = CardAt(trueindex);
  if (!pick) return LogError("{}: the devil has no card at {}", Where(), trueindex);
  const GameSceneManager* game = CurrentGame();
  // His last pick, when the player has no touch left, is the ace.
  if (game && game->GetRestTouchCount() <= 0 && !isFlipOn) {
    trueCard = pick->fakeCard;
    pick->SetTrueCard(true);
  }
  pick->Click();
}

// Does not turn the card itself: it moves the hand onto the card and aims the hand's
// EventTargetAction at the card's PlayAction, which the hand's clip then fires.
void CardReverseGame::PlayHandAni(Object* card) {
  if (!card) return;
  const Ref<Object>& hand = isNollaTurn ? nollaHand : satanHand;
  if (isNollaTurn) {
    // The block holds through the devil's turn as well; EndBack frees the screen when his card is
    // down and touches remain.
    if (GameSceneManager* game = CurrentGame()) game->ScreenBlock();
  }
  if (!hand) return;
  hand->transform().SetPosition(card->transform().position());
  if (const auto action = hand->GetComponent<EventTargetAction>()) {
    action->SetPlayObjects({card->GetComponent<PlayAction>()});
  }
  // Off first, so that a hand still on starts its clip again.
  hand->SetActive(false);
  hand->SetActive(true);
}

void CardReverseGame::CheckGameOver() { Report(false); }

// A board that the stage has switched off is out of play: an outcome of its own, such as the ace
// found elsewhere, is under way.
void CardReverseGame::Report(bool isCorrect) {
  if (isReported_ || !object().IsActiveInTree()) return;
  // Set before the call, so a second outcome reported from inside CustomResult is dropped too.
  isReported_ = true;
  if (GameSceneManager* game = CurrentGame()) game->CustomResult(isCorrect);
}

void CardReverseGame::ReportGameOver(const std::string& textId) {
  if (isReported_ || !object().IsActiveInTree()) return;
  isReported_ = true;
  if (GameSceneManager* game = CurrentGame()) game->CustomResult_GameOver(textId);
}

void CardReverseGame::CardFlipRandom() {
  const GameSceneManager* game = CurrentGame();
  if (game && game->IsScreenBlocked()) return;
  // Cards lying face down and at rest are preferred as the centre. When there are none, a random
  // card serves, and the last loop still passes over cards in a flip of their own.
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    if (!cards[i].second->isPlaying && !cards[i].second->isFront) free.push_back(i);
  }
  if (!isFlipOn) {
    if (CardReverseItem* card = CardAt(trueindex)) {
      trueCard = card->fakeCard;
      card->SetTrueCard(true);
    }
  }
  if (cards.empty()) return;
  const int p = free.empty() ? Random::Int(0, static_cast<int>(cards.size()))
                             : free[Random::Int(0, static_cast<int>(free.size()))];
  const int count = static_cast<int>(cards.size());
  // The centre and its neighbours: place 5 gives 5, 4, 6, 1 and 9, while the corner 3 gives 3, 2
  // and 7. The remainder tests stop a sideways step from wrapping into another row.
  std::vector<int> flipped{p};
  if (p % kColumns != 0) flipped.push_back(p - 1);
  if ((p + 1) % kColumns != 0 && p + 1 < count) flipped.push_back(p + 1);
  if (p >= kColumns) flipped.push_back(p - kColumns);
  if (p + kColumns < count) flipped.push_back(p + kColumns);
  for (const int i : flipped) {
    if (!cards[i].second->isPlaying) cards[i].second->Reverse_AllTarget();
  }
}

void CardReverseItem::Describe(Type<CardReverseItem>& type) {
  using Self = CardReverseItem;
  type.Field("front", &Self::front).Required();
  type.Message("Click", &Self::Click);
  type.Message("SetTrueCard", &Self::SetTrueCard);
  type.Message("Reverse_AllTarget", &Self::Reverse_AllTarget);
  type.Message("EndFront", &Self::EndFront);
  type.Message("EndBack", &Self::EndBack);
  type.Message("DelayGameOver", &Self::DelayGameOver);
}

void CardReverseItem::Init(CardReverseGame& board, const std::string& face, bool fackback) {
  body = Ref<CardReverseGame>(&board);
  // Stays the dealt face when the picture changes to the ace, so it still matches the name in the
  // board's list.
  fakeCard = face;
  if (fackback) {
    if (const auto back = GetComponent<Image>())
      back->sprite = LoadSprite(std::string(kFaceFolder) + kFakeBack);
  }
  if (front) front->sprite = LoadSprite(kFaceFolder + face);
}

// Works one way: false is ignored, so a card that has become the ace remains it.
void CardReverseItem::SetTrueCard(bool isOn) {
  if (!isOn) return;
  if (front) front->sprite = LoadSprite(std::string(kFaceFolder) + kAce);
  isTrueCard = true;
}

Vec2 CardReverseItem::Spot() const { return transform().position(); }

void CardReverseItem::Play(const char* state) {
  if (const auto animator = GetComponent<Animator>()) animator->Play(state);
}

// Serves both the player's tap and the devil's pick. With the board face up a tap is judged at
// once; otherwise it starts a flip that EndFront judges. isPlaying stays set until that flip is
// closed, so another tap on the same face-down card does nothing.
void CardReverseItem::Click() {
  GameSceneManager* game = CurrentGame();
  if (!body || !game || IsStagePaused()) return;
  const bool isHard = CardReverseGame::IsHardGame();
  if (!isHard || body->isNollaTurn) {
    if (game->IsScreenBlocked() || game->GetRestTouchCount() <= 0) return;
    if (body->isFlipOn) {
      if (isTrueCard) {
        body->Report(true);
        game->CountTouch(false, Spot());
      } else {
        game->CountTouch(true, Spot());
        body->ReportGameOver("Willingly");
      }
    } else {
      if (isPlaying) return;
      isPlaying = true;
      if (isHard) {
        body->PlayHandAni(&object());
        // The player's flip pays one touch here, so the devil's last move can come.
        game->CountTouch(false, Spot());
        isTouchCounted_ = true;
      } else {
        Play("Front");
        // Until an ace is settled, an easy flip costs one touch. Afterwards a wrong card ends the
        // game 0.3 seconds into its clip, and the ace is left for EndFront to report.
        if (!body->isFixedTrueCard) {
          game->CountTouch(false, Spot());
        } else if (!isTrueCard) {
          Invoke("DelayGameOver", kGameOverDelay);
        }
      }
    }
  } else {
    // The devil's pick skips the block and touch tests: the screen is still blocked from the
    // player's turn, and his last pick comes when no touch is left.
    if (isPlaying) return;
    isPlaying = true;
    isTouchCounted_ = false;
    body->PlayHandAni(&object());
  }
  PlaySfx(SoundCode::SFX_2);
}

void CardReverseItem::Reverse_AllTarget() {
  // Drops a pending turn back, or OnUpdate could close this card in the middle of an open board.
  // isPlaying is left alone, so a resting card that turns with the board does not pass the turn in
  // EndBack.
  cardViewTime = 0;
  isFront = body && body->isFlipOn;
  Play(isFront ? "Front" : "Back");
}

void CardReverseItem::EndFront() {
  if (!body) return;
  GameSceneManager* game = CurrentGame();
  const bool isHard = CardReverseGame::IsHardGame();
  // With no touch left, the ace on the devil's turn is his and means a loss, so it must not reach
  // Report(true) below.
  const bool isDevilsLast = isHard && !body->isNollaTurn && game && game->GetRestTouchCount() <= 0;
  if (!body->isFlipOn && !isDevilsLast) {
    if (isTrueCard) {
      body->Report(true);
      if (game && !isTouchCounted_) game->CountTouch(false, Spot());
    } else {
      // A wrong face stays up for half a second; OnUpdate then plays Back, and EndBack closes the
      // flip.
      cardViewTime = CARD_VIEWTIME_LIMIT;
      if (game) game->WrongEffectPos(Spot());
    }
  }
  isTouchCounted_ = false;
  if (isDevilsLast) {
    // No turn back follows here, as the view timer was not started, so the flip is closed
    // directly.
    isPlaying = false;
    body->CheckGameOver();
  }
}

// Moves the turn on in the hard game: the player's card going down brings the devil's pick, and
// his card going down frees the screen, or ends the game when no touch is left.
void CardReverseItem::EndBack() {
  if (!isPlaying || !body) return;
  // Cleared before SatanChoose, since his pick may be this very card and Click refuses one that is
  // playing.
  isPlaying = false;
  GameSceneManager* game = CurrentGame();
  const int rest = game ? game->GetRestTouchCount() : 0;
  if (CardReverseGame::IsHardGame()) {
    if (body->isNollaTurn) {
      body->isNollaTurn = false;
      body->SatanChoose();
      return;
    }
    if (rest > 0) {
      body->isNollaTurn = true;
      if (game) game->ScreenFree();
      return;
    }
  } else {
    // In the easy game a flip that closes while the board is face up is a loss, however many
    // touches remain.
    if (body->isFlipOn) return body->CheckGameOver();
    if (rest > 0) return;
  }
  if (!body->endTouch) {
    body->endTouch = true;
    body->CheckGameOver();
  }
}

void CardReverseItem::DelayGameOver() {
  if (body) body->ReportGameOver("Willingly");
}

void CardReverseItem::OnUpdate() {
  if (cardViewTime <= 0) return;
  // Runs on while the game is paused, as the card's own clip does.
  cardViewTime -= Time::Delta();
  // Zero also stands for no timer, so Back is played once for each wrong card shown.
  if (cardViewTime <= 0) {
    cardViewTime = 0;
    Play("Back");
  }
}

}  // namespace ww
