// The sums of games 16, 33 and 109 and their hard versions: a question, answer boxes, and a cat
// that must be put into the box that counts before the pusher squashes it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/resources/sprite.h"
#include "stage/answers/subjects.h"

namespace ww {

class Image;
class Label;
class MathProblemItem;
class ObjectLimitTimeMover;

// What the question asks, and which box is marked as the one that counts.
enum class ProblemType { oPoMo, oPnoMdoHinge, oPoHinge, oCompare };
constexpr auto EnumNames(ProblemType) {
  return std::array{"oPoMo", "oPnoMdoHinge", "oPoHinge", "oCompare"};
}

// Writes the question and fills the boxes when it is first updated.
class MathProblemCreator final : public Component, public KeyHolder {
 public:
  ProblemType problem = ProblemType::oPoMo;
  Ref<Label> questionTxt;
  std::vector<Ref<MathProblemItem>> answerItems;
  Ref<Label> questionATxt, questionBTxt, questionCTxt;  // The hard games show operands apart.
  Ref<Object> key;                                      // What game 109 drags to a box.
  Vec2 initKeyPos{0};
  float mathAnswer = 0;  // The value of the box that counts.
  float a = 0, b = 0, c = 0;
  std::vector<float> wrong;  // The traps of oPnoMdoHinge.
  // A template may set these; the game goes without them.
  Ref<ObjectLimitTimeMover> limitTime;
  float wrongAnswer = 0;

  static void Describe(Type<MathProblemCreator>& type);

  bool CheckAnswer(float answer) const;
  // Puts the key back where it started. The name is the caller's and is not read.
  void InitKeyPosition(const std::string& name) override;

  // oCompare: the question reads the number minus one of its own digits, and the box that counts
  // holds the number with that digit taken away.
  void MakeQuestion(const std::string& digits);
  void CreateMultipleChoices(const std::string& correct, const std::string& digits, char removed);
  // oPnoMdoHinge.
  void SetRandomSign();
  void SetMakeWrongAnswer();
  // Moves the hinge off the true result onto another box.
  void FakeAnswer();
  void SetMakeAnswer() { mathAnswer = a + b * c; }
  static float MakeWrongValue(int type, float a, float b);

  void OnUpdate() override;

 private:
  void Check() const;
  void Make();
  void MakeOrderOfOperations();
  void MakeTraps();
  void MakeHingeSwap();
  void MakeCompare();

  bool isMade_ = false;
};

// An answer box. The cat dropped into it settles on it, and the box then fires its right or
// wrong key.
class MathProblemItem final : public Component {
 public:
  Ref<Label> answerTxt;
  Ref<Object> hinges;
  Ref<Object> catTrigerPos;  // Below the cat's pivot: its height tells that the cat has arrived.
  Ref<Object> timeMoverObj;
  Ref<Object> catWaitingPos;
  Ref<class CatPusher> catPusher;
  Ref<Image> cat;
  Sprite moveCatImg;
  std::string correctTargetKey, wrongTargetKey;
  // A template may set these; the box goes without them.
  bool isResult = false;
  Ref<Object> escapeEft;
  Ref<MathProblemCreator> target;
  bool isCorrect = false;
  bool isClosed = false;

  static void Describe(Type<MathProblemItem>& type);

  void Init(MathProblemCreator* creator, float val);
  void SetValue(float val, bool is_hinge);
  std::string GetAnswer() const;
  // The cat has been dropped into this box.
  void ReportAnswer();
  void StartMoveChecker();

  void OnEnable() override;
  void OnDestroy() override { coMove.Stop(); }

 private:
  Routine Settle();

  RoutineHandle coMove;
  bool hasMove_ = false;
};

// Keeps the cat no higher than itself, and squashes it the first time it presses.
class CatPusher final : public Component {
 public:
  Ref<Image> targetCat;
  Sprite pushedCatImg;
  bool isPushed = false;

  static void Describe(Type<CatPusher>& type);

  void OnUpdate() override;
};

// The shortest decimal text of a whole number: 7, not 7.0.
std::string NumberText(float value);

}  // namespace ww
