/*
 * Sets up the book's groups and the cat tiles in them, and handles the claim of a theme's bonus.
 * The same objects are filled repeatedly, so each Init must overwrite whatever the last one left.
 * A grade group counts its cats from the list it is given, whereas a theme group starts at 0 and
 * is told of owned cats through CountUp. Clicks on a tile or a bonus go back to the book through
 * the stored Callback, with the cat or theme as the argument.
 */
#include "mainscene/book/cat_box_items.h"

#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/ui/layout.h"

namespace ww {
namespace {

constexpr int kTilesInRow = 3;
// A row's height includes the gap below it. The lower one is for the grades-only book, whose tiles
// show no marbles.
constexpr float kRowHeight = 430, kRowHeightWithoutMarbles = 368;
constexpr float kRowGap = 40, kGroupFrame = 190;

// The position of a name is the index of its picture in iconImgs, so Coin shows picture 1. The
// names must also match those that CatBoxPopSetter::CallbackClickedBonus compares.
constexpr std::array kBonusItems{"Catfood", "Coin", "Cat", "SPCat"};

constexpr Color kNotOwnedTint = Color::Rgb(0xE2E0EA);
constexpr float kHeartStep = 27, kHeartGap = 35;

void SetHeight(Object& object, float height) {
  object.transform().SetSize({object.transform().size().x, height});
}

}  // namespace

WW_COMPONENT(CatBoxPopItem_RareSetter);
WW_COMPONENT(CatBoxPopItem_ThemeSetter);
WW_COMPONENT(CatBoxPopObjSetter);

void CatBoxPopItem_RareSetter::Describe(Type<CatBoxPopItem_RareSetter>& type) {
  using Self = CatBoxPopItem_RareSetter;
  type.Field("gradeImgs", &Self::gradeImgs).Required();
  type.Field("counter", &Self::counter).Required();
  type.Field("gradeObj", &Self::gradeObj).Required();
  type.Field("bg", &Self::bg).Required();
  type.Field("objRoot", &Self::objRoot).Required();
}

void CatBoxPopItem_RareSetter::Init(int rare, const std::vector<NewCats>& cats) {
  const auto isOfGrade = [rare](const NewCats& cat) { return cat.Rare == rare; };
  const auto total = static_cast<size_t>(std::ranges::count_if(cats, isOfGrade));
  const auto owned = std::ranges::count_if(
      cats, [&](const NewCats& cat) { return isOfGrade(cat) && cat.Home == 1; });
  counter->text = fmt::format("({}/{})", owned, total);
  // Grades start at 1 and the pictures at 0, so grade 4 shows picture 3.
  ShowEntry(*gradeObj, gradeImgs, rare - 1);

  const float rowHeight = Global.isOnlyUseRareCatBox ? kRowHeightWithoutMarbles : kRowHeight;
  // The grid must use the same row height as the sum below, or the tiles would not fit the
  // background.
  objRoot->GetComponent<Grid>()->cell.y = rowHeight;
  // Rounds up, so that a partly filled row counts: 7 cats give (7 + 2) / 3 = 3 rows. At 430 a row
  // that is 1290, less the last row's gap 1250, and with the frame 1440.
  const size_t rows = (total + kTilesInRow - 1) / kTilesInRow;
  const float height = rowHeight * static_cast<float>(rows) - kRowGap;
  SetHeight(object(), height + kGroupFrame);
  SetHeight(*bg, height + kGroupFrame);
  SetHeight(*objRoot, height);
}

void CatBoxPopItem_ThemeSetter::Describe(Type<CatBoxPopItem_ThemeSetter>& type) {
  using Self = CatBoxPopItem_ThemeSetter;
  type.Field("bonusBtnImgs", &Self::bonusBtnImgs).Required();
  type.Field("iconImgs", &Self::iconImgs).Required();
  type.Field("title", &Self::title).Required();
  type.Field("themeName", &Self::themeName).Required();
  type.Field("bonusCount", &Self::bonusCount).Required();
  type.Field("btnBonus", &Self::btnBonus).Required();
  type.Field("bonusIcon", &Self::bonusIcon).Required();
  type.Field("objRoot", &Self::objRoot).Required();
  type.Message("ClickedBonus", &Self::ClickedBonus);
}

void CatBoxPopItem_ThemeSetter::Init(const CatThemePriceData& data, Object* target,
                                     std::string stringCallback) {
  data_ = data;
  callback_ = {target, std::move(stringCallback)};
  // The book calls CountUp afresh after every Init; without the reset a refill would add to the
  // old count.
  itemCount_ = 0;
  themeName->text = UiText("Theme" + data.ThemeID);
  const auto item = std::ranges::find(kBonusItems, data.Item);
  ShowEntry(*bonusIcon, iconImgs, static_cast<int>(item - kBonusItems.begin()));
  bonusCount->text = ToText(data.EA);
  Refresh();
}

// Refreshes each time, so the button turns claimable at the very cat that reaches NeedCat.
void CatBoxPopItem_ThemeSetter::CountUp() {
  ++itemCount_;
  Refresh();
}

void CatBoxPopItem_ThemeSetter::ClickedBonus() {
  // Tested again here, so that a click that arrives once the bonus is claimed pays nothing twice.
  if (!IsClaimable()) return;
  PlaySfx(SoundCode::SFX_2);
  BoxManager& box = BoxManager::Instance();
  // The claim and its payment reach the disk together.
  box.Transaction([&] {
    box.AddUserPriced(data_.ThemeID, data_.Item, data_.EA);
    callback_.Send(data_);
  });
  // The claim is noted by now, so this turns the button idle and stops it from taking hits.
  Refresh();
}

bool CatBoxPopItem_ThemeSetter::IsClaimable() const {
  return itemCount_ >= data_.NeedCat && !BoxManager::Instance().GetUserPriced(data_.ThemeID);
}

void CatBoxPopItem_ThemeSetter::Refresh() {
  title->text = fmt::format("{}<size=40>\n({}/{})", data_.Comment, itemCount_, data_.NeedCat);
  const bool isClaimable = IsClaimable();
  // The flag serves as the index: 0 for the idle picture, 1 for the claimable one.
  ShowEntry(*btnBonus, bonusBtnImgs, isClaimable);
  btnBonus->takesHits = isClaimable;
  SetLit(*bonusIcon, isClaimable);
  SetLit(*bonusCount, isClaimable);
}

void CatBoxPopObjSetter::Describe(Type<CatBoxPopObjSetter>& type) {
  using Self = CatBoxPopObjSetter;
  type.Base<GradedView>();
  type.Field("marbleImgs", &Self::marbleImgs).Required();
  type.Field("heartImgs", &Self::heartImgs).Required();
  type.Field("board", &Self::board).Required();
  type.Field("cat", &Self::cat).Required();
  type.Field("grade", &Self::grade).Required();
  type.Field("heart", &Self::heart).Required();
  type.Field("marbles", &Self::marbles).Required();
  type.Field("catLevel", &Self::catLevel).Required();
  type.Field("catName", &Self::catName).Required();
  type.Message("ClickedBtnObject", &Self::ClickedBtnObject);
}

void CatBoxPopObjSetter::Init(Object* target, std::string stringCallback, const NewCats& data,
                              bool isOnGrade) {
  // Stored before anything else, since IsOwned reads it and most of what follows depends on that.
  data_ = data;
  callback_ = {target, std::move(stringCallback)};
  // ShowGrade stands first because && would skip it where isOnGrade is false, and it is handed the
  // board as well as the grade.
  grade->object().SetActive(ShowGrade(*board, *grade, data.Rare) && isOnGrade);
  board->color = grade->color = IsOwned() ? Color() : kNotOwnedTint;
  heart->object().SetActive(!Global.isOnlyUseRareCatBox);
  ShowEntry(*heart, heartImgs, IsOwned());
  catLevel->text = IsOwned() ? ToText(data.DearLv) : "";
  // A blank record stands in where no marbles are to show, so that a refilled tile does not depend
  // on its last cat.
  ShowMarbles(marbles, marbleImgs, IsOwned() && !Global.isOnlyUseRareCatBox ? data : NewCats());
  Load(data.CatID);
}

void CatBoxPopObjSetter::Load(const std::string& catId) {
  const CatImgData info = CatInfo(catId);
  cat->sprite = LoadCatPicture(info.Thumb);
  cat->color = IsOwned() ? Color() : kSilhouette;
  catName->text = IsOwned() ? info.Name : "";
  // Moves the heart left of the name by the name's length, so the text must be set first. Five
  // characters give -27 * 5 - 35 = -170; a cat that is not owned has no name and gives -35.
  heart->transform().anchoredPosition.x = -kHeartStep * CountCharacters(catName->text) - kHeartGap;
}

void CatBoxPopObjSetter::ClickedBtnObject() {
  PlaySfx(SoundCode::SFX_2);
  callback_.Send(data_);
}

}  // namespace ww
