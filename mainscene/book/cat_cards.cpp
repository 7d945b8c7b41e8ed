/*
 * Fills the cards that open from the cat book: a picture with name and comment for an owned cat, a
 * silhouette or a list of conditions for one still to be found. CatCard holds what they share, and
 * each Init calls its ShowCat before setting its own texts. ClosedCatPopSetter goes further and
 * compares the cat's thresholds with the player's progress, making one row for each condition that
 * applies.
 */
#include "mainscene/book/cat_cards.h"

#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"

namespace ww {
namespace {

// Indexes into iconImgs, so the template must list its pictures in this order; at() throws if one
// is missing.
enum ConditionIcon { kStageIcon, kChanceIcon, kIQIcon, kAffectionIcon, kCoinIcon };

// Korean comments are set larger than those in other languages.
float CommentFontSize() { return Global.LANGUAGE == "ko" ? 80 : 68; }

}  // namespace

WW_COMPONENT(SimpleCatInfoPopSetter);
WW_COMPONENT(SimpleClosedCatPopSetter);
WW_COMPONENT(ClosedCatPopSetter);
WW_COMPONENT(ClosedCatPopItemSetter);

void CatCard::Describe(Type<CatCard>& type) {
  type.Base<GradedView>();
  // The cards of owned cats call their pictures boardObj, gradeObj and catObj; either name will do.
  type.Field("board", &CatCard::board);
  // Not marked as required, since a template fills only one of the two names for each picture. The
  // Check below makes sure that each was given under one or the other.
  type.Field("grade", &CatCard::grade);
  type.Field("cat", &CatCard::cat);
  type.Field("boardObj", &CatCard::board);
  type.Field("gradeObj", &CatCard::grade);
  type.Field("catObj", &CatCard::cat);
  type.Field("comment", &CatCard::comment).Required();
  type.Check([](CatCard& self) {
    if (!self.board || !self.grade || !self.cat) throw Error("it needs its board, grade and cat");
  });
  type.Message("ClickedClose", &CatCard::ClickedClose);
}

// Draws the picture, board and grade, and returns the cat's data, so that a card can take its
// texts from it without a second lookup.
CatImgData CatCard::ShowCat(const NewCats& data) {
  const CatImgData info = CatInfo(data.CatID);
  ShowCatPicture(*cat, info.Thumb, info.ThumbW, info.ThumbH);
  ShowGrade(*board, *grade, data.Rare);
  return info;
}

void SimpleCatInfoPopSetter::Describe(Type<SimpleCatInfoPopSetter>& type) {
  type.Base<CatCard>();
  type.Field("title", &SimpleCatInfoPopSetter::title).Required();
}

void SimpleCatInfoPopSetter::Init(const NewCats& data) {
  PlaySfx(SoundCode::SFX_4);
  const CatImgData info = ShowCat(data);
  title->text = info.Name;
  comment->text = info.Comment;
  comment->fontSize = CommentFontSize();
}

void SimpleClosedCatPopSetter::Init(const NewCats& data) {
  PlaySfx(SoundCode::SFX_4);
  ShowCat(data);
  // ShowCat has set the picture itself; this colour leaves only its outline to see, and no name is
  // shown.
  cat->color = kSilhouette;
  comment->text = UiText("NotExistCat");
  comment->fontSize = CommentFontSize();
}

void ClosedCatPopSetter::Describe(Type<ClosedCatPopSetter>& type) {
  using Self = ClosedCatPopSetter;
  type.Base<CatCard>();
  type.Field("popupParent", &Self::popupParent).Required();
  type.Field("prefItem", &Self::prefItem).Required();
  type.Field("iconImgs", &Self::iconImgs).Required();
  type.Field("howTo", &Self::howTo).Required();
}

void ClosedCatPopSetter::Init(const NewCats& data) {
  // Kept because CreateClosedCatPopItem names its rows after the theme in it.
  data_ = data;
  ShowCat(data);
  comment->text = UiText("NotExistCat");
  howTo->text = UiText("HowToRescue");
  // Clears the rows of an earlier cat, so that a second Init does not add to them.
  Utility::ClearActiveChilds(*popupParent);
  const bool isFixed = data.CatType == "Fixed";
  // The first row tells how the cat is won at all, by a stage or by the chance game, and is lit
  // whatever the progress.
  CreateClosedCatPopItem(iconImgs.at(isFixed ? kStageIcon : kChanceIcon),
                         UiText(isFixed ? "GetCatGameWin" : "GetCatRPSWin"), true);

  BoxManager& box = BoxManager::Instance();
  using enum UserActionID;
  // Pairs each threshold of the cat with the player's own figure. The rows appear in the order of
  // this table, and a new condition needs only an entry here with its text and icon.
  const struct {
    int threshold;
    const char* textId;
    ConditionIcon icon;
    int reached;
  } conditions[] = {
      {data.Rescued, "GetCatRescued", kStageIcon,
       static_cast<int>(box.GetNewCats_List_InHome().size())},
      {data.MoreIQ, "GetCatMoreIQ", kIQIcon, box.GetHavings(HaveID::IQ)},
      {data.Failed, "GetCatFailed", kStageIcon, box.GetUserAction(Failed)},
      {data.Challenges, "GetCatChallenges", kStageIcon, box.GetUserAction(Challenges)},
      {data.ClearLv, "GetCatClearLv", kStageIcon, box.GetStages_LastWinStageID()},
      {data.DearExps, "GetCatDearExps", kAffectionIcon, box.GetUserAction(DearExps)},
      {data.Spends, "GetCatSpends", kCoinIcon, box.GetUserAction(Spends)},
      {data.MiniPlays, "GetCatMiniPlays", kChanceIcon, box.GetUserAction(MiniPlays)},
      {data.MiniWins, "GetCatMiniWins", kChanceIcon, box.GetUserAction(MiniWins)},
  };
  for (const auto& [threshold, textId, icon, reached] : conditions) {
    // A threshold of 0 or less means that the cat does not ask for this, so it gets no row.
    if (threshold <= 0) continue;
    // Reaching the threshold exactly is enough: for a MoreIQ of 120, the row is dim at 119 and lit
    // at 120. The text is given the threshold, not the progress.
    CreateClosedCatPopItem(iconImgs.at(icon), Format(UiText(textId), threshold),
                           reached >= threshold);
  }
}

void ClosedCatPopSetter::CreateClosedCatPopItem(const Sprite& icon, const std::string& text,
                                                bool isOn) {
  const Ref<Object> row = Instantiate(*prefItem, &*popupParent);
  row->SetName(data_.ThemeID);
  row->GetComponent<ClosedCatPopItemSetter>()->Init(icon, text, isOn);
}

void ClosedCatPopItemSetter::Describe(Type<ClosedCatPopItemSetter>& type) {
  type.Field("icon", &ClosedCatPopItemSetter::icon).Required();
  type.Field("comment", &ClosedCatPopItemSetter::comment).Required();
}

// Lights or dims the icon and the text together, so that a row reads as met or not met.
void ClosedCatPopItemSetter::Init(const Sprite& picture, const std::string& text, bool isOn) {
  icon->sprite = picture;
  comment->text = text;
  SetLit(*icon, isOn);
  SetLit(*comment, isOn);
}

}  // namespace ww
