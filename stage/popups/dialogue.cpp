/*
 * Plays the cast's lines one page at a time on two portraits. Begin takes the lines and shows the
 * first, each press of next shows another, and the press after the last answers and finishes.
 * While the popup is open, the late update hides captions that its stack overlaps, and disabling
 * it brings those back. The briefing starts its talk first and then lists the goals that are still
 * open, while the talk after a clear only passes its lines on.
 */
#include "stage/popups/dialogue.h"

#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "stage/popups/speakers.h"

namespace ww {
namespace {

// Whether a clear is sure to bring a cat that the player has not got.
bool PromisesCat(const Stages& stage, const GameData& game) {
  // An empty id and "x" both stand for no cat.
  const auto isNone = [](const std::string& cat) { return cat.empty() || cat == "x"; };
  if (isNone(stage.Rescue)) return false;
  // "o" hands the choice to the game's IfCat, and any other value is the cat's own id. With "o"
  // and an IfCat of "x" the result is true without asking the box, whereas a Rescue of "x" has
  // already returned false.
  const std::string& cat = stage.Rescue == "o" ? game.IfCat : stage.Rescue;
  return isNone(cat) || !BoxManager::Instance().IsExistNewCats(cat);
}

// By the first limit that applies. Empty when none does.
std::string GoalText(const GameChallenge& goal) {
  DBManager& db = DBManager::Instance();
  // Must come before the loop, which would accept 0 as a limit and use the wrong text.
  if (goal.BestTry == 0) return Format(db.GetUIText("BestTryInfo_0"), goal.BonusIQ);
  for (const auto& [id, limit] : {std::pair{"BestTryInfo", goal.BestTry},
                                  {"BestTimeInfo", goal.BestTime},
                                  {"BestActionInfo", goal.BestAction}}) {
    // A negative limit means that there is no such goal. With BestTry -1, BestTime 30 and
    // BestAction 5, the text is the one for time with 30, and the action limit is not mentioned.
    if (limit >= 0) return Format(db.GetUIText(id), limit, goal.BonusIQ);
  }
  return "";
}

}  // namespace

WW_COMPONENT(Portrait);
WW_COMPONENT(ChallengeItem);
WW_COMPONENT(QuizPopSetter);
WW_COMPONENT(ClearTalkPopSetter);

void Portrait::Speak(const GameTalkData& line) {
  object().SetActive(true);
  const Ref<Animator> animator = GetComponent<Animator>();
  // The puppet is rebuilt only when the speaker changes. The comparison relies on SetName below,
  // which gives the new puppet the bare CharID as its name.
  if (!puppet_ || puppet_->name() != line.CharID) {
    if (puppet_) puppet_->Destroy();
    puppet_ = Instantiate("Prefabs/Cast/" + line.CharID, &object());
    puppet_->SetName(line.CharID);
    animator->SetController(LoadController("AnimController/" + line.CharID));
  }
  SetLit(true);
  animator->Play(line.Emotion);
  // Set for each line, so a flip does not carry over to the next one.
  transform().scale.x = line.FlipImg ? -1 : 1;
}

void Portrait::SetLit(bool isLit) {
  // A side that has not spoken yet has no puppet, as when the other side has the first line.
  if (!puppet_) return;
  // Inactive parts are tinted too, so that one switched on later matches the rest.
  for (const Ref<Image>& part : puppet_->GetComponentsInChildren<Image>(Search::IncludeInactive)) {
    if (part->sprite) part->color = Color::Rgb(isLit ? 0xFFFFFF : 0x999999);
  }
  // This is the puppet's own animator, not the portrait's that Speak plays the emotion on.
  puppet_->GetComponent<Animator>()->SetEnabled(isLit);
}

void DialoguePopSetter::Describe(Type<DialoguePopSetter>& type) {
  type.Field("comment", &DialoguePopSetter::comment).Required();
  type.Field("nameText", &DialoguePopSetter::nameText).Required();
  type.Field("nameTag", &DialoguePopSetter::nameTag).Required();
  type.Field("leftChar", &DialoguePopSetter::leftChar).Required();
  type.Field("rightChar", &DialoguePopSetter::rightChar).Required();
  type.Field("stack", &DialoguePopSetter::stack);
  type.Field("koreanFontSize", &DialoguePopSetter::koreanFontSize);
  type.Message("ClickedNext", &DialoguePopSetter::ClickedNext);
}

void DialoguePopSetter::OnLateUpdate() {
  if (!stack) return;
  // The captions are looked for once a showing; the card may still be growing into place.
  if (!hasLookedForCaptions_) captions_ = FindAllWithTag("Caption");
  hasLookedForCaptions_ = true;
  const Rect covered = stack->transform().WorldBounds();
  for (const Ref<Object>& caption : captions_) {
    // Skipping inactive captions puts each one hidden here on the list only once, and keeps those
    // that were already off from being switched on in OnDisable.
    if (!caption || !caption->IsActive() || !caption->transform().WorldBounds().Overlaps(covered)) {
      continue;
    }
    caption->SetActive(false);
    hiddenCaptions_.push_back(caption);
  }
}

void DialoguePopSetter::OnDisable() {
  for (const Ref<Object>& caption : hiddenCaptions_) {
    // The caption may have been destroyed since it was hidden.
    if (caption) caption->SetActive(true);
  }
  hiddenCaptions_.clear();
  captions_.clear();
  hasLookedForCaptions_ = false;
}

void DialoguePopSetter::ClickedNext() {
  PlaySfx(SoundCode::SFX_3);
  Next();
}

// Counts on pageIdx_ still being 0, as it is not set back here. An empty list makes Next answer
// and finish at once.
void DialoguePopSetter::Begin(std::vector<GameTalkData> datas) {
  datas_ = std::move(datas);
  Next();
  PlaySfx(SoundCode::SFX_4);
  PlaySfx(SoundCode::SFX_27);
}

void DialoguePopSetter::Next() {
  // With three lines, Begin shows the first, two presses show the others, and the third press ends
  // the talk.
  if (pageIdx_ >= datas_.size()) {
    PlaySfx(SoundCode::SFX_5);
    Answer();
    return Finish();
  }
  const GameTalkData& line = datas_[pageIdx_++];
  // A CharID of "x" is narration: no name tag or portraits, and the text sits at -17 instead of
  // -50.
  const bool isNarration = line.CharID == "x";
  comment->text = line.Text;
  comment->fontSize = Global.LANGUAGE == "ko" ? koreanFontSize : 72;
  comment->transform().anchoredPosition = {0, isNarration ? -17 : -50};
  nameTag->SetActive(!isNarration);
  leftChar->object().SetActive(!isNarration);
  rightChar->object().SetActive(!isNarration);
  if (isNarration) return;
  (line.RightPos ? rightChar : leftChar)->Speak(line);
  (line.RightPos ? leftChar : rightChar)->Listen();
  ChangeName(line.CharID);
}

// An id that is not in kSpeakers, or a language other than these four, leaves the name that was
// shown before.
void DialoguePopSetter::ChangeName(std::string_view key) {
  const SpeakerName* speaker = std::ranges::find(kSpeakers, key, &SpeakerName::id);
  if (speaker == std::end(kSpeakers)) return;
  for (const auto& [language, name] : {std::pair{"en", speaker->en},
                                       {"ko", speaker->ko},
                                       {"ja", speaker->ja},
                                       {"tw", speaker->tw}}) {
    if (Global.LANGUAGE == language) nameText->text = name;
  }
}

void ChallengeItem::Describe(Type<ChallengeItem>& type) {
  type.Field("icon", &ChallengeItem::icon).Required();
  type.Field("comment", &ChallengeItem::comment).Required();
}

void ChallengeItem::Init(Sprite picture, std::string text) {
  icon->sprite = std::move(picture);
  comment->text = std::move(text);
}

void QuizPopSetter::Describe(Type<QuizPopSetter>& type) {
  type.Base<DialoguePopSetter>();
  type.Field("prefChallenge", &QuizPopSetter::prefChallenge).Required();
  type.Field("challengeParent", &QuizPopSetter::challengeParent).Required();
}

void QuizPopSetter::Init(const GameData& data) {
  DBManager& db = DBManager::Instance();
  Begin(db.GetTalkQuizList(data.GameID));
  const auto& stage = Global.currentStageData;
  // The talk has already begun, so a won stage still gets its lines, but no goals.
  if (!stage || stage->Win == 1) return;
  if (PromisesCat(*stage, data)) CreateChallengeItem(true, db.GetUIText("IfWinRescueCat"));
  for (const GameChallenge& goal : db.GetGameChallengeList_ASC(data.GameID)) {
    if (std::string text = GoalText(goal); !text.empty())
      CreateChallengeItem(false, std::move(text));
  }
}

void QuizPopSetter::CreateChallengeItem(bool isCat, std::string text) {
  const Ref<ChallengeItem> item = Instantiate(*prefChallenge, challengeParent);
  item->Init(LoadSprite(isCat ? "Sprites/Talk/IconCat" : "Sprites/Talk/IconIQ"), std::move(text));
  // Switched on only after Init, so the template itself can be kept inactive.
  item->object().SetActive(true);
}

void ClearTalkPopSetter::Describe(Type<ClearTalkPopSetter>& type) {
  type.Base<DialoguePopSetter>();
}

void ClearTalkPopSetter::Init(std::vector<GameTalkData> datas) {
  // Without lines nothing is shown or played. The first press of next then answers and finishes,
  // since page 0 is already past the end.
  if (!datas.empty()) Begin(std::move(datas));
}

}  // namespace ww
