#pragma once

#include <string>
#include <vector>

#include "app/popups/popup.h"
#include "app/upper_rooms.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

enum class AdPlacement;

// "HintPop". One serves the whole run, so that hints stay open across a game's retries. Each of the
// three levels has a card (its price and veil) and a panel in front (its hint and picture).
class HintPopSetter final : public PopSetter, public HostedHint {
 public:
  Ref<Object> hintCover;  // Behind an open panel.
  Ref<Label> comment1, comment2, comment3;
  Ref<Image> btnImg1, btnImg2, btnImg3;  // The game's picture,
  Ref<Image> imgSub1, imgSub2, imgSub3;  // and what a tap on it leaves.
  Ref<Label> hintCost1, hintCost2, hintCost3;
  Ref<Object> hint1, hint2, hint3;
  Ref<Object> cover1, cover2, cover3;  // Veil a card until the level below is open.
  // Ask before cat food is spent: entry 1 for level 2, entry 2 for level 3.
  std::vector<Ref<Object>> hintCheckPopup;
  Ref<Object> popBlock;
  Ref<Button> buyBtn;

  // Which levels are open, and for which game.
  bool isOnHint1 = false, isOnHint2 = false, isOnHint3 = false;
  int lastGameID = -1;

  static void Describe(Type<HintPopSetter>& type);

  // The flags count only for another game than the last.
  void Init(const GameData& data, bool isOnHint1, bool isOnHint2, bool isOnHint3) override;
  void ResetLastGameID() override { lastGameID = -1; }
  void RefreshButtons();

  // Shows the hint of a level, from 1, and buys it first if it is not open.
  void ClickedBtnHint(int level);
  void ClickedBtnHint1() { ClickedBtnHint(1); }
  void ClickedBtnHint2() { ClickedBtnHint(2); }
  void ClickedBtnHint3() { ClickedBtnHint(3); }
  // The cards of levels 2 and 3, by the index of their question.
  void ClickedHintCheck(int index);
  void ClosedHintCheck(int index);
  void ClickedCloseHint(int level);
  void ClickedCloseHint1() { ClickedCloseHint(1); }
  void ClickedCloseHint2() { ClickedCloseHint(2); }
  void ClickedCloseHint3() { ClickedCloseHint(3); }
  void ClickedHintImage(int level);
  void ClickedHint1_Image() { ClickedHintImage(1); }
  void ClickedHint2_Image() { ClickedHintImage(2); }
  void ClickedHint3_Image() { ClickedHintImage(3); }
  void ClickedBtnAdsHintCatfood();
  // Buys the shop's row.
  void CallbackSuccess(const std::string& rowId);
  void ClickedClose();

  void OnEnable() override;

 private:
  // One level's parts, as the fields hold them.
  struct Level {
    Ref<Label>& comment;
    Ref<Image>&btnImg, &imgSub;
    Ref<Label>& hintCost;
    Ref<Object>&hint, &cover;
    bool& isOn;
  };
  Level LevelOf(int level);
  Ref<Object> QuestionOf(int level) const;

  void ShowPictures(int level);
  void ShowOffer();
  bool Buy(int level);
  void WatchAdAt(AdPlacement placement);
  Routine AwaitItem(int level);
  Routine AnswerStage();
};

}  // namespace ww
