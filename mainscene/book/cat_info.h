// The full card of an owned cat, where it learns its actions for coins.
#pragma once

#include "mainscene/book/cat_cards.h"

namespace ww {

// One action: learned, learnable, or blocked by the cat's affection or the player's coins.
class CatInfoPopItemSetter final : public Component {
 public:
  Ref<Object> prefDearLvLow, prefLowCoin;
  std::vector<Sprite> marbleImgs;
  Ref<Object> cat;  // Holds the figure.
  Ref<Image> marble;
  Ref<Label> actName, condition;
  Ref<Object> btnLearned, btnLearnBlock, btnLearn;
  Ref<Label> learnedText, learnBlockText, learnText, learnBlockCost, learnCost;

  static void Describe(Type<CatInfoPopItemSetter>& type);

  // `idx` is the cat's slot for it, and `target` the card.
  void Init(int idx, Object* target, std::string stringCallback, const NewCats& catData,
            const CatIdleData& data, const std::string& coin);
  void RefreshUI(const std::string& coin);
  void ClickedBtnLearn();
  void ClickedBtnLearnBlocked();

 private:
  Routine DelayLoad();
  bool IsLearned() const { return catData_.*kIdleSlots.at(itemIdx_).color != 0; }
  bool IsTooDear(const std::string& coin) const;
  void CreateDearLvLowPop();
  void CreateLowCoinNoticePop();

  CatIdleData data_;
  NewCats catData_;
  Ref<Object> thumbObj_;
  Callback callback_;
  int itemIdx_ = 0;
};

// The card: the cat's affection, the player's coins, and a row for each action.
class CatInfoPopSetter final : public CatCard {
 public:
  std::vector<Sprite> marbleImgs;
  Ref<Object> popupParent, prefItem;
  std::vector<Ref<Image>> marbles;
  Ref<Object> bar;
  Ref<Label> title, level, expCounter, actionText, coin;

  static void Describe(Type<CatInfoPopSetter>& type);

  // The target is told whenever an action was learned.
  void Init(Object* target, std::string stringCallback, const NewCats& data);
  void CallbackClickedLearn(const CatIdleData& action);

 private:
  void RefreshMables(const NewCats& data) { ShowMarbles(marbles, marbleImgs, data); }
  void CreateIdleItem(const NewCats& catData, const CatIdleData& data, int idx);

  Callback callback_;
  std::vector<Ref<CatInfoPopItemSetter>> popItems_;
};

// Says that the cat's affection is too low, and how to raise it.
class DearLvLowPopSetter final : public Component {
 public:
  Ref<Label> comment, helpTitle;

  static void Describe(Type<DearLvLowPopSetter>& type);

  void Init();
  void ClickedClose() { object().Destroy(); }
};

}  // namespace ww
