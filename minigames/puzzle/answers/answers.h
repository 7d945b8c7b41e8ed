// Five one-screen answer checks. Each sits on its stage's board; its messages come from the
// stage's buttons, keys and clip events and take the number they are about as text ("0", "1" ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace ww {

class Animator;

// The place that `text` names among `count`, or none (and a logged error) for anything else: a
// stage's argument that is no such place is a fault of the stage, not of the player.
std::optional<int> PlaceAmong(std::string_view text, int count, std::string_view where);

// Several peafowls fly about; one of them is only painted, and the right tap is on it.
class PeafowlGame final : public Component {
 public:
  std::vector<Ref<Image>> wings;  // The flying peafowls, each with an Animator.
  int correctIdx = 0;             // The painted one.
  // Per tail a marker; its parent's picture is see-through while the marker is on.
  std::vector<Ref<Object>> tailOn;
  Ref<Object> rainCloud;  // Its clips are the stage's own.
  Sprite peafowlSprite, normalFlyingSprite, paintFlyingSprite;
  std::vector<Vec2> peafowlPos;  // Where each peafowl rests.

  static void Describe(Type<PeafowlGame>& type);

  void SetPaintPeafowl();
  void ClickPeafowlFly(const std::string& idx);
  void PlayWetPeafowlAnimation();
  // The peafowl of that name lands: back where it rests, wings folded.
  void PlayEndFlyingAnimation(const std::string& name);

  void OnStart() override;

 private:
  Routine CheckOnTail();
};

// A number typed into a field and confirmed.
class ShortAnswerQuestionGame final : public Component {
 public:
  Ref<InputField> inputField;
  Ref<Label> placehold;
  int correct = 0;
  // When set, a wrong answer is this fail by id, for a stage whose rows leave a wrong answer
  // unanswered.
  std::string failID;

  static void Describe(Type<ShortAnswerQuestionGame>& type);

  void OnclickCheckCorrect();

  void OnStart() override;
};

// Two pictures, one right; the right one shows itself once two seconds are left.
class RandomPictureGame final : public Component {
 public:
  static constexpr float kShowTime = 2;
  static constexpr float kReportDelay = 0.2f;

  std::vector<Ref<Object>> correctPictures;
  int picture = 0;
  // Seconds left when the right one shows itself. The countdown rounds, so a stage may set 2.5 to
  // show it as the number turns to 2 and leave the player all of the last two.
  float showTime = kShowTime;

  static void Describe(Type<RandomPictureGame>& type);

  void CheckPicture(const std::string& index);

  void OnStart() override;
  void OnUpdate() override;
};

// Cards that each turn over by a clip, "Start" at a tap and "Reverse" the other way; the card
// that hides the cat shows so under its "Answer" only when turned the other way.
class CatCardGame final : public Component {
 public:
  std::vector<Ref<Animator>> cards;
  int correctIdx = 1;

  static void Describe(Type<CatCardGame>& type);

  void ClickCard(const std::string& idx);
  void Reverse(const std::string& idx);

  void OnStart() override;
};

// Three cats take turns on a chair; the chair slides away from under the target cat only.
class CatBotherGame final : public Component {
 public:
  enum class SlideDirection { Left = 0, Right = 1 };

  std::vector<Ref<Object>> cats;
  Ref<Animator> chair;  // States "Left" and "Right".
  int targetCat = 2;
  int currentCat = 0;

  static void Describe(Type<CatBotherGame>& type);

  void ClickCat(const std::string& catIdx);
  void SlideChair(const std::string& direction);

  void OnStart() override;
};

}  // namespace ww
