/*
 * Builds the choice of a subject and a cat for a broadcast and turns it into one message. Init
 * stores the subscriber count and makes sure "Talk" is owned, so it has to run before OnStart,
 * which makes the entries of both lists from the game data. A tapped entry sends its id back to
 * the popup, which keeps it and lights only the matching entry. The start button sends what is
 * kept; buying a subject is handled inside its entry.
 */
#include "broadcast/popups/setting_pop.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "mainscene/book/cat_pictures.h"

namespace ww {
namespace {

constexpr Color kEntryBrown = Color::Rgb(0x503120);  // (80, 49, 32)
constexpr Color kDimmed = Color::Rgb(0x000000, 0.5f);

// The tap sound of an entry, played under the code of the back sound so that they cut each other.
void PlayPick() {
  SoundManager::Instance().PlaySound(SoundType::SFX, std::string(SoundCode::SFX_3),
                                     SoundCode::SFX_2);
}

}  // namespace

WW_COMPONENT(BroadcastSettingPopSetter);
WW_COMPONENT(BroadcastSettingPopItemSetter);
WW_COMPONENT(BroadcastSettingPopCatItemSetter);

void BroadcastSettingPopSetter::Describe(Type<BroadcastSettingPopSetter>& type) {
  using Self = BroadcastSettingPopSetter;
  type.Field("title", &Self::title).Required();
  type.Field("groupTitle1", &Self::groupTitle1).Required();
  type.Field("listRoot1", &Self::listRoot1).Required();
  type.Field("prefItem1", &Self::prefItem1).Required();
  type.Field("groupTitle2", &Self::groupTitle2).Required();
  type.Field("listRoot2", &Self::listRoot2).Required();
  type.Field("prefItem2", &Self::prefItem2).Required();
  type.Message("ClickedBtnLiveStream", &Self::ClickedBtnLiveStream);
  type.Message("ClickedClose", &Self::ClickedClose);
  // The entries reach the popup through these names: CreateSubjectItem and CreateCatItem pass them
  // as text, so renaming a message means changing the string there too.
  type.Message("ClickedSubjectItem", &Self::ClickedSubjectItem);
  type.Message("ClickedCatItem", &Self::ClickedCatItem);
}

void BroadcastSettingPopSetter::Init(std::string given) {
  PlaySfx(SoundCode::SFX_4);
  subscribe = std::move(given);
  title->text = UiText("BroadcastSetting");
  groupTitle1->text = UiText("SelectContent");
  groupTitle2->text = UiText("SelectCat");
  BoxManager& box = BoxManager::Instance();
  // Makes one subject available without a purchase: its entry finds it owned and comes up
  // unlocked. The check keeps a later opening from adding it again.
  if (!box.IsExistBroadcastSubjects("Talk")) box.AddBroadcastSubjects("Talk");
}

void BroadcastSettingPopSetter::OnStart() {
  const std::vector<BroadcastSubjectData> subjects =
      DBManager::Instance().GetBroadcastSubjectDataList_All();
  for (size_t i = 0; i < subjects.size(); ++i) {
    CreateSubjectItem(subjects[i], i == 0, subscribe);
    if (i == 0) selectedSubject = subjects[i].SubjectID;
  }
  const std::vector<CatAptitudeData> cats =
      DBManager::Instance().GetCatAptitudeDataList_GroupCatID();
  for (size_t i = 0; i < cats.size(); ++i) {
    const bool isRescued = BoxManager::Instance().IsExistNewCats(cats[i].CatID);
    // Only the first cat can start selected, and only when rescued. If it is not, selectedCat
    // stays empty even when a later cat is at home, and the broadcast starts without a cat unless
    // one is tapped.
    const bool isSelected = i == 0 && isRescued;
    if (isSelected) selectedCat = cats[i].CatID;
    CreateCatItem(cats[i], isRescued, isSelected);
  }
}

void BroadcastSettingPopSetter::CreateSubjectItem(const BroadcastSubjectData& data,
                                                  bool is_selected, const std::string& given) {
  const Ref<Object> made = Instantiate(*prefItem1, &*listRoot1);
  made->transform().scale = Vec2(1);
  made->SetName("Item");
  made->SetActive(true);
  const auto item = made->GetComponent<BroadcastSettingPopItemSetter>();
  item->Init(data, given, &object(), "ClickedSubjectItem");
  item->SetFocous(is_selected);
}

void BroadcastSettingPopSetter::CreateCatItem(const CatAptitudeData& data, bool is_rescued,
                                              bool is_selected) {
  const Ref<Object> made = Instantiate(*prefItem2, &*listRoot2);
  made->transform().scale = Vec2(1);
  made->SetName("Item");
  made->SetActive(true);
  const auto item = made->GetComponent<BroadcastSettingPopCatItemSetter>();
  item->Init(data.CatID, is_rescued, &object(), "ClickedCatItem");
  item->SetFocous(is_selected);
}

void BroadcastSettingPopSetter::ClickedSubjectItem(const std::string& subject_id) {
  selectedSubject = subject_id;
  for (const auto& item : listRoot1->GetComponentsInChildren<BroadcastSettingPopItemSetter>()) {
    item->SetFocous(item->GetSubjectID() == subject_id);
  }
}

void BroadcastSettingPopSetter::ClickedCatItem(const std::string& cat_id) {
  selectedCat = cat_id;
  for (const auto& item : listRoot2->GetComponentsInChildren<BroadcastSettingPopCatItemSetter>()) {
    item->SetFocous(item->GetCatID() == cat_id);
  }
}

void BroadcastSettingPopSetter::ClickedBtnLiveStream() {
  PlayPick();
  BroadcastSetterSender message{.subject = selectedSubject, .catID = selectedCat};
  // Without a cat, or without an aptitude row for this pair, satisfy keeps the message's default.
  // A row whose FamousBonus is 20 makes it 20, which ClickedStartLiveStream clamps to 0 to 100 and
  // uses as the starting mySatisfy.
  if (!selectedCat.empty()) {
    if (const auto aptitude = DBManager::Instance().GetCatAptitude(selectedSubject, selectedCat)) {
      message.satisfy = aptitude->FamousBonus;
    }
  }
  Answer(message);
  Finish();
}

void BroadcastSettingPopSetter::ClickedClose() {
  PlaySfx(SoundCode::SFX_3);
  PlaySfx(SoundCode::SFX_5);
  Finish();
}

void BroadcastSettingPopItemSetter::Describe(Type<BroadcastSettingPopItemSetter>& type) {
  using Self = BroadcastSettingPopItemSetter;
  type.Field("imgIcon", &Self::imgIcon).Required();
  type.Field("imgLock", &Self::imgLock).Required();
  type.Field("txtName", &Self::txtName).Required();
  type.Field("focus", &Self::focus).Required();
  type.Field("btnBuy", &Self::btnBuy).Required();
  type.Field("txtBtnBuy", &Self::txtBtnBuy).Required();
  type.Message("ClickedItem", &Self::ClickedItem);
  type.Message("ClickedBtnBuy", &Self::ClickedBtnBuy);
}

void BroadcastSettingPopItemSetter::Init(const BroadcastSubjectData& row, std::string given,
                                         Object* target, std::string stringMethod) {
  data = row;
  subscribe = std::move(given);
  // Ownership alone decides the lock; the subscriber count only decides what a locked entry shows.
  isLocked = !BoxManager::Instance().IsExistBroadcastSubjects(data.SubjectID);
  txtBtnBuy->text = Format("<sprite=5>{0}", data.Cost);
  // A subject without a picture keeps the sprite the prefab came with.
  if (const Sprite icon = LoadSprite("Sprites/Broadcast/subject_" + data.SubjectID)) {
    imgIcon->sprite = icon;
  }
  // Reads data, subscribe and isLocked, so all three have to be set by now.
  RefreshUI();
  answer_ = {target, std::move(stringMethod)};
}

void BroadcastSettingPopItemSetter::RefreshUI() {
  // The counts are text but compared as numbers: as plain strings "90" would come after "100".
  const bool isShort = Utility::CompareStringNumber(subscribe, ToText(data.NeedSubscribe)) < 0;
  txtName->color = kEntryBrown;
  // Three states, here for a subject that needs 100 subscribers. Not owned with 40: the
  // requirement shows and there is no buy button. Not owned with 150: the name is hidden and the
  // button with the cost takes over. Owned: the name shows, even below 100.
  if (isLocked && isShort) {
    txtName->text = Format("구독자 {0} 필요", data.NeedSubscribe);
    txtName->object().SetActive(true);
  } else if (!isLocked) {
    txtName->text = data.Name;
    txtName->object().SetActive(true);
  } else {
    txtName->object().SetActive(false);
  }
  btnBuy->SetActive(isLocked && !isShort);
  imgIcon->color = isLocked ? kDimmed : Color::Rgb(0xFFFFFF);
  imgLock->object().SetActive(isLocked);
}

void BroadcastSettingPopItemSetter::ClickedItem() {
  if (isLocked) return;
  PlayPick();
  // Lit at once; the popup's ClickedSubjectItem then clears the others.
  focus->SetActive(true);
  answer_.Send(data.SubjectID);
}

void BroadcastSettingPopItemSetter::ClickedBtnBuy() {
  PlaySfx(SoundCode::SFX_2);
  BoxManager& box = BoxManager::Instance();
  // An owned subject cannot be paid for again, and coins equal to the cost are enough: 500 against
  // 500 compares as 0 and passes. The subscriber rule is kept by RefreshUI, which hides the button
  // while the count is short.
  if (!isLocked || Utility::CompareStringNumber(box.GetCoins(), ToText(data.Cost)) < 0) return;
  // Paying and unlocking share the transaction so that one is not stored without the other.
  // AddCoins takes signed text: a cost of 300 goes in as "-300".
  box.Transaction([&] {
    box.AddCoins("-" + ToText(data.Cost));
    box.AddBroadcastSubjects(data.SubjectID);
  });
  // Updated by hand, since isLocked is read from the box only in Init. Buying does not select the
  // subject: that takes another tap on the entry.
  isLocked = false;
  RefreshUI();
  // The top bar shows the coins that are left, once the popup closes.
  if (const Ref<BroadcastSceneManager> scene = AppManager::Instance().broadcastMgr;
      scene && scene->groupLiveStreamBtns->object().IsActive()) {
    scene->SetTopUI(false);
  }
}

void BroadcastSettingPopCatItemSetter::Describe(Type<BroadcastSettingPopCatItemSetter>& type) {
  using Self = BroadcastSettingPopCatItemSetter;
  type.Field("imgIcon", &Self::imgIcon).Required();
  type.Field("txtName", &Self::txtName).Required();
  type.Field("focus", &Self::focus).Required();
  type.Message("ClickedItem", &Self::ClickedItem);
}

void BroadcastSettingPopCatItemSetter::Init(std::string cat_id, bool is_rescue, Object* target,
                                            std::string stringMethod) {
  catID = std::move(cat_id);
  isRescued = is_rescue;
  if (const CatImgData info = CatInfo(catID); !info.Thumb.empty()) {
    imgIcon->sprite = LoadCatPicture(info.Thumb);
  }
  if (isRescued) {
    imgIcon->color = Color::Rgb(0xFFFFFF);
    txtName->text = catID;
    txtName->color = kEntryBrown;
  } else {
    imgIcon->color = kDimmed;
    txtName->text = UiText("NeedRescue");
    txtName->color = Color::Rgb(0x503120, 0.5f);
  }
  answer_ = {target, std::move(stringMethod)};
}

void BroadcastSettingPopCatItemSetter::ClickedItem() {
  if (!isRescued) return;
  PlaySfx(SoundCode::SFX_2);
  // No focus is set here; the popup's ClickedCatItem lights this entry when the answer arrives.
  answer_.Send(catID);
}

}  // namespace ww
