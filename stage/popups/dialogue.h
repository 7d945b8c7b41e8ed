// The popups in which the cast talks: the briefing before a stage and the talk after a clear.
#pragma once

#include <string>
#include <vector>

#include "app/popups/popup.h"
#include "data/records/stage_definitions.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

// One side of a dialogue. It holds the speaker's puppet, which its animator directs.
class Portrait final : public Component {
 public:
  void Speak(const GameTalkData& line);
  // Greys the puppet and holds it still.
  void Listen() { SetLit(false); }

 private:
  void SetLit(bool isLit);

  Ref<Object> puppet_;
};

// Shows lines page by page, and answers and closes after the last. A caption of the stage that
// its card and goals would only half cover is hidden while it is open.
class DialoguePopSetter : public PopSetter {
 public:
  Ref<Label> comment, nameText;
  Ref<Object> nameTag;  // What `nameText` stands on.
  Ref<Portrait> leftChar, rightChar;
  Ref<Object> stack;  // The card and what stands below it.
  float koreanFontSize = 80;

  static void Describe(Type<DialoguePopSetter>& type);

  void ClickedNext();

  void OnLateUpdate() override;
  void OnDisable() override;

 protected:
  void Begin(std::vector<GameTalkData> datas);

 private:
  void Next();
  void ChangeName(std::string_view key);

  std::vector<GameTalkData> datas_;
  size_t pageIdx_ = 0;
  std::vector<Ref<Object>> captions_, hiddenCaptions_;
  bool hasLookedForCaptions_ = false;
};

// A goal line of the briefing.
class ChallengeItem final : public Component {
 public:
  Ref<Image> icon;
  Ref<Label> comment;

  static void Describe(Type<ChallengeItem>& type);

  void Init(Sprite picture, std::string text);
};

// "QuizPop": the briefing, with what can still be earned on this stage.
class QuizPopSetter final : public DialoguePopSetter {
 public:
  Ref<ChallengeItem> prefChallenge;
  Ref<Object> challengeParent;

  static void Describe(Type<QuizPopSetter>& type);

  void Init(const GameData& data);

 private:
  void CreateChallengeItem(bool isCat, std::string text);
};

// "ClearTalkPop".
class ClearTalkPopSetter final : public DialoguePopSetter {
 public:
  static void Describe(Type<ClearTalkPopSetter>& type);

  void Init(std::vector<GameTalkData> datas);
};

}  // namespace ww
