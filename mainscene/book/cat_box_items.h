// The groups and tiles of the cat book.
#pragma once

#include "engine/ui/label.h"
#include "mainscene/book/cat_pictures.h"

namespace ww {

// The cats of one grade, under their count.
class CatBoxPopItem_RareSetter final : public Component {
 public:
  std::vector<Sprite> gradeImgs;
  Ref<Label> counter;
  Ref<Image> gradeObj;
  Ref<Object> bg, objRoot;

  static void Describe(Type<CatBoxPopItem_RareSetter>& type);

  // Counts those of `cats` that have the grade `rare`.
  void Init(int rare, const std::vector<NewCats>& cats);
  Ref<Object> GetObjRoot() const { return objRoot; }
};

// The cats of one theme, and the button of its bonus, which can be claimed once.
class CatBoxPopItem_ThemeSetter final : public Component {
 public:
  std::vector<Sprite> bonusBtnImgs;  // Idle, claimable.
  std::vector<Sprite> iconImgs;      // Cat food, coins, a cat, a special cat.
  Ref<Label> title, themeName, bonusCount;
  Ref<Image> btnBonus, bonusIcon;
  Ref<Object> objRoot;

  static void Describe(Type<CatBoxPopItem_ThemeSetter>& type);

  void Init(const CatThemePriceData& data, Object* target, std::string stringCallback);
  // Once for each cat that is owned.
  void CountUp();
  void ClickedBonus();
  Ref<Object> GetObjRoot() const { return objRoot; }

 private:
  bool IsClaimable() const;
  void Refresh();

  CatThemePriceData data_;
  Callback callback_;
  int itemCount_ = 0;
};

// One cat: in colour with its name if it is owned, else as a silhouette.
class CatBoxPopObjSetter final : public GradedView {
 public:
  std::vector<Sprite> marbleImgs;  // By colour.
  std::vector<Sprite> heartImgs;   // Not owned, owned.
  Ref<Image> board, cat, grade, heart;
  std::vector<Ref<Image>> marbles;
  Ref<Label> catLevel, catName;

  static void Describe(Type<CatBoxPopObjSetter>& type);

  void Init(Object* target, std::string stringCallback, const NewCats& data, bool isOnGrade);
  void ClickedBtnObject();

 private:
  void Load(const std::string& catId);
  bool IsOwned() const { return data_.Home == 1; }

  NewCats data_;
  Callback callback_;
};

}  // namespace ww
