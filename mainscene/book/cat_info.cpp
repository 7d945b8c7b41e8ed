/*
 * Fills the card of an owned cat and lets the cat learn actions for coins. CatInfoPopSetter::Init
 * shows the cat, its affection and the balance, then makes the rows, which keep their own copies
 * of the cat and the action. A press on a row's learn button writes the purchase to BoxManager,
 * marks the row's copy and calls back to the card. The card then reads the coins and marbles anew,
 * refreshes its rows and tells its own target. The rows get the balance from the card's coin
 * label, so that label has to be set before they are made or refreshed.
 */
#include "mainscene/book/cat_info.h"

#include "app/popups/notices.h"
#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"

namespace ww {
namespace {

constexpr float kEmptyBarWidth = 74, kBarTravel = 480;

}  // namespace

WW_COMPONENT(CatInfoPopItemSetter);
WW_COMPONENT(CatInfoPopSetter);
WW_COMPONENT(DearLvLowPopSetter);

void CatInfoPopItemSetter::Describe(Type<CatInfoPopItemSetter>& type) {
  using Self = CatInfoPopItemSetter;
  type.Field("prefDearLvLow", &Self::prefDearLvLow).Required();
  type.Field("prefLowCoin", &Self::prefLowCoin).Required();
  type.Field("marbleImgs", &Self::marbleImgs).Required();
  type.Field("cat", &Self::cat).Required();
  type.Field("marble", &Self::marble).Required();
  type.Field("actName", &Self::actName).Required();
  type.Field("condition", &Self::condition).Required();
  type.Field("btnLearned", &Self::btnLearned).Required();
  type.Field("btnLearnBlock", &Self::btnLearnBlock).Required();
  type.Field("btnLearn", &Self::btnLearn).Required();
  type.Field("learnedText", &Self::learnedText).Required();
  type.Field("learnBlockText", &Self::learnBlockText).Required();
  type.Field("learnText", &Self::learnText).Required();
  type.Field("learnBlockCost", &Self::learnBlockCost).Required();
  type.Field("learnCost", &Self::learnCost).Required();
  type.Message("ClickedBtnLearn", &Self::ClickedBtnLearn);
  type.Message("ClickedBtnLearnBlocked", &Self::ClickedBtnLearnBlocked);
}

// The copies are stored first because RefreshUI judges by them. The figure comes last, from a
// routine, so this first refresh finds thumbObj_ still empty.
void CatInfoPopItemSetter::Init(int idx, Object* target, std::string stringCallback,
                                const NewCats& catData, const CatIdleData& data,
                                const std::string& coin) {
  itemIdx_ = idx;
  callback_ = {target, std::move(stringCallback)};
  catData_ = catData;
  data_ = data;
  actName->text = data.IdleName;
  condition->text = Format(UiText("NeedLevel"), data.DearLv);
  marble->object().SetActive(ShowEntry(*marble, marbleImgs, data.Color));
  learnedText->text = UiText("Learned");
  learnBlockText->text = learnText->text = UiText("Learn");
  learnBlockCost->text = learnCost->text = fmt::format("<sprite=0>-{}", data.Cost);
  RefreshUI(coin);
  StartRoutine(DelayLoad());
}

void CatInfoPopItemSetter::RefreshUI(const std::string& coin) {
  // A learned action is never blocked, so exactly one of the three buttons is active. If an action
  // needs level 3 and costs 500, a cat of level 3 is blocked at 499 coins and can learn at 500.
  const bool isBlocked = !IsLearned() && (catData_.DearLv < data_.DearLv || IsTooDear(coin));
  btnLearned->SetActive(IsLearned());
  btnLearnBlock->SetActive(isBlocked);
  btnLearn->SetActive(!IsLearned() && !isBlocked);
  SetLit(*marble, !isBlocked);
  SetLit(*actName, !isBlocked);
  SetLit(*condition, !isBlocked);
  // A refresh can come before DelayLoad has made the figure. Only a learned action's figure takes
  // presses.
  if (thumbObj_) thumbObj_->GetComponent<Image>()->takesHits = IsLearned();
}

Routine CatInfoPopItemSetter::DelayLoad() {
  co_await Seconds(itemIdx_ * 0.001f);
  thumbObj_ = Instantiate("Prefabs/Home/" + data_.CatID, &*cat);
  thumbObj_->SetName(data_.CatID);
  // The figure belongs to the home, above this room, so it is told by name.
  thumbObj_->Send("InitThumb", data_);
  // RefreshUI skips a figure that isn't there yet, so a new one has to pick up the current state
  // here.
  thumbObj_->GetComponent<Image>()->takesHits = IsLearned();
}

bool CatInfoPopItemSetter::IsTooDear(const std::string& coin) const {
  return Utility::CompareStringNumber(coin, ToText(data_.Cost)) < 0;
}

void CatInfoPopItemSetter::ClickedBtnLearn() {
  PlaySfx(SoundCode::SFX_2);
  BoxManager& box = BoxManager::Instance();
  // The slot, the payment and the spending record belong together: a learned action without its
  // payment, or the reverse, would leave the save inconsistent.
  box.Transaction([&] {
    box.SetNewCats_Idle(data_.CatID, itemIdx_, data_.Color);
    box.AddCoins(fmt::format("-{}", data_.Cost));
    box.AddUserAction(UserActionID::Spends, data_.Cost);
  });
  // IsLearned reads this copy and not the save, so it has to change before the callback makes the
  // card refresh the rows. The other rows' copies may stay as they are, since a row looks only at
  // its own slot and the affection level.
  catData_.*kIdleSlots.at(itemIdx_).color = data_.Color;
  callback_.Send(data_);
}

void CatInfoPopItemSetter::ClickedBtnLearnBlocked() {
  PlaySfx(SoundCode::SFX_2);
  // If coins and affection both fall short, the coin notice wins; the affection notice comes only
  // when the coins suffice.
  IsTooDear(BoxManager::Instance().GetCoins()) ? CreateLowCoinNoticePop() : CreateDearLvLowPop();
}

// Both notices stand beside the card, since the shared book covers the scene's own popups.
void CatInfoPopItemSetter::CreateDearLvLowPop() {
  CreatePopup<DearLvLowPopSetter>(prefDearLvLow, callback_.target->parent())->Init();
}

void CatInfoPopItemSetter::CreateLowCoinNoticePop() {
  CreatePopup<LowCoinNoticePopSetter>(prefLowCoin, callback_.target->parent())->Init("LowCoin");
}

void CatInfoPopSetter::Describe(Type<CatInfoPopSetter>& type) {
  using Self = CatInfoPopSetter;
  type.Base<CatCard>();
  type.Field("marbleImgs", &Self::marbleImgs).Required();
  type.Field("popupParent", &Self::popupParent).Required();
  type.Field("prefItem", &Self::prefItem).Required();
  type.Field("marbles", &Self::marbles).Required();
  type.Field("bar", &Self::bar).Required();
  type.Field("title", &Self::title).Required();
  type.Field("level", &Self::level).Required();
  type.Field("expCounter", &Self::expCounter).Required();
  type.Field("actionText", &Self::actionText).Required();
  type.Field("coin", &Self::coin).Required();
  // The rows call back by this name, which CreateIdleItem passes as text, so both strings have to
  // change together.
  type.Message("CallbackClickedLearn", &Self::CallbackClickedLearn);
}

void CatInfoPopSetter::Init(Object* target, std::string stringCallback, const NewCats& data) {
  PlaySfx(SoundCode::SFX_4);
  callback_ = {target, std::move(stringCallback)};
  const CatImgData info = ShowCat(data);
  title->text = info.Name;
  comment->text = info.Comment;
  RefreshMables(data);

  DBManager& db = DBManager::Instance();
  const int limit = db.GetCatDearLimit(data.CatType, data.DearLv);
  level->text = ToText(data.DearLv);
  expCounter->text = fmt::format("{}/{}", data.DearExp, limit);
  // With 30 of 120 points the width is 74 + 30 * 480 / 120 = 194, and a full bar is 554 wide. A
  // limit of zero or less gives the empty width instead of a division by zero.
  bar->transform().sizeDelta.x =
      kEmptyBarWidth + (limit > 0 ? data.DearExp * kBarTravel / limit : 0);

  actionText->text = UiText("Action");
  coin->text = BoxManager::Instance().GetCoins();
  // The row list is emptied along with the children, so that CallbackClickedLearn doesn't refresh
  // rows of an earlier Init.
  popItems_.clear();
  Utility::ClearActiveChilds(*popupParent);
  // The save has no slot for a sixth action.
  const std::vector<CatIdleData> actions = db.GetCatIdleDataList(data.CatID);
  for (int idx = 0; idx < std::min(std::ssize(actions), std::ssize(kIdleSlots)); ++idx) {
    CreateIdleItem(data, actions[idx], idx);
  }
}

void CatInfoPopSetter::CreateIdleItem(const NewCats& catData, const CatIdleData& data, int idx) {
  const Ref<Object> row = Instantiate(*prefItem, &*popupParent);
  row->SetName(fmt::format("{}{}", data.CatID, data.IdleID));
  popItems_.push_back(row->GetComponent<CatInfoPopItemSetter>());
  popItems_.back()->Init(idx, &object(), "CallbackClickedLearn", catData, data, coin->text);
}

// Learning one action can put another out of reach: with 900 coins and two actions at 500, the
// first leaves 400 and blocks the second. That is why every row is refreshed, not just the sender.
void CatInfoPopSetter::CallbackClickedLearn(const CatIdleData& action) {
  BoxManager& box = BoxManager::Instance();
  coin->text = box.GetCoins();
  RefreshMables(box.GetNewCats(action.CatID).value());
  for (const Ref<CatInfoPopItemSetter>& row : popItems_) row->RefreshUI(coin->text);
  callback_.Send("");
}

void DearLvLowPopSetter::Describe(Type<DearLvLowPopSetter>& type) {
  type.Field("comment", &DearLvLowPopSetter::comment).Required();
  type.Field("helpTitle", &DearLvLowPopSetter::helpTitle).Required();
  type.Message("ClickedClose", &DearLvLowPopSetter::ClickedClose);
}

void DearLvLowPopSetter::Init() {
  comment->text = UiText("DearLvLow");
  helpTitle->text = UiText("HowToDearLv");
}

}  // namespace ww
