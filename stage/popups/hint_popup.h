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

// One of the three hints: its card in the popup and its panel in front of it.
struct HintLevel {
  Ref<Label> hintCost;
  Ref<Object> cover;           // Veils the card until the level below is open.
  Ref<Object> hintCheckPopup;  // Asks before cat food is spent.
  Ref<Object> hint;
  Ref<Label> comment;
  Ref<Image> btnImg, imgSub;  // The game's picture, and what a tap on it leaves.
  bool isOn = false;

  static void Describe(Type<HintLevel>& type);
};

// "HintPop". One serves the whole run, so that hints stay open across a game's retries. Levels
// count from 1, and the `index` of a confirmation is its level less 1.
class HintPopSetter final : public PopSetter, public HostedHint {
 public:
  std::vector<HintLevel> levels;
  Ref<Object> hintCover, popBlock;
  Ref<Button> buyBtn;

  static void Describe(Type<HintPopSetter>& type);

  // The flags count only for another game than the last.
  void Init(const GameData& data, bool isOnHint1, bool isOnHint2, bool isOnHint3) override;
  void ResetLastGameID() override { lastGameID_ = -1; }
  void RefreshButtons();

  // Shows the hint, and buys it first if it is not open.
  void ClickedBtnHint(int level);
  void ClickedHintCheck(int index);
  void ClosedHintCheck(int index);
  void ClickedCloseHint(int level);
  void ClickedHintImage(int level);
  void ClickedBtnHint1() { ClickedBtnHint(1); }
  void ClickedBtnHint2() { ClickedBtnHint(2); }
  void ClickedBtnHint3() { ClickedBtnHint(3); }
  void ClickedCloseHint1() { ClickedCloseHint(1); }
  void ClickedCloseHint2() { ClickedCloseHint(2); }
  void ClickedCloseHint3() { ClickedCloseHint(3); }
  void ClickedHint1_Image() { ClickedHintImage(1); }
  void ClickedHint2_Image() { ClickedHintImage(2); }
  void ClickedHint3_Image() { ClickedHintImage(3); }
  void ClickedBtnAdsHintCatfood();
  // Buys the shop's row.
  void CallbackSuccess(const std::string& rowId);
  void ClickedClose();

  void OnEnable() override;

 private:
  HintLevel& Level(int level) { return levels.at(level - 1); }
  void ShowPictures(int level);
  void ShowOffer();
  bool Buy(int level);
  void WatchAdAt(AdPlacement placement);
  Routine AwaitItem(int level);
  Routine AnswerStage();

  int lastGameID_ = -1;
};

}  // namespace ww
