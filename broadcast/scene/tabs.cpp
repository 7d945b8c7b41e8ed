/*
 * Runs the four pages of the bottom panel and the upgrades sold on two of them. A tab click goes
 * through SetBotUIAction, which picks the page, fills it and lets one animation routine fade the
 * panel in or out; opendTapUI holds the target tab, or -1 for closing. Filling an upgrade page
 * also copies the selected item's effect into the values that the broadcast uses. An upgrade is
 * checked here for level and price and handed to a popup, whose success message raises the saved
 * level and fills the page again.
 */
#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "broadcast/popups/upgrade_pop.h"
#include "data/box_manager.h"
#include "data/db_manager.h"

namespace ww {
namespace {

// How far the stream buttons move up when the panel is fully open.
constexpr float kPanelHeight = 660;

// One item of the upgrade pages: its level in the channel, and its table's row at that level.
struct LevelRow {
  int level = 0, last = 0;
  int upRate = 0;
  std::string cost;
};

// Brings the rows of the different tables, which share UpRate and Cost, into one form. A level
// without a row gives nullopt, which RequestUpgrade treats like the last level.
template <class Row>
std::optional<LevelRow> Level(int level, int last, const std::optional<Row>& row,
                              std::string_view table) {
  if (!row) {
    Log("broadcast: {} has no level {}; its effect stays as it was", table, level);
    return std::nullopt;
  }
  return LevelRow{level, last, row->UpRate, row->Cost};
}

// Shows the "on" look of the selected item's button and the "off" look of the others.
void Select(std::initializer_list<std::pair<Label*, Label*>> buttons, int selected) {
  int index = 0;
  for (const auto& [on, off] : buttons) {
    if (on) on->object().SetActive(index == selected);
    if (off) off->object().SetActive(index != selected);
    // Advances for unset labels too, so that positions keep matching the tab numbers.
    ++index;
  }
}

std::string Cost(const std::string& cost) {
  return "<sprite=0>" + Utility::GetStringNumberAsCompressedUnitNumber(cost);
}

}  // namespace

void BroadcastSceneManager::ClickedBtnUpgrade() { ClickedTab(0); }
void BroadcastSceneManager::ClickedBtnCharacter() { ClickedTab(1); }
void BroadcastSceneManager::ClickedBtnInterior() { ClickedTab(2); }
void BroadcastSceneManager::ClickedBtnUpload() { ClickedTab(3); }

void BroadcastSceneManager::ClickedTab(int tab) {
  // The pages cannot be opened or switched while the live panel is showing.
  if (groupLiveStreamPanel->object().IsActive()) return;
  PlaySfx(SoundCode::SFX_2);
  SetBotUIAction(tab);
}

// A click on the current tab closes the panel if it is nearly opaque and opens it if it is nearly
// invisible. Between 0.1 and 0.9 the fade is still running and the click changes nothing there. A
// click on another tab switches the page at once.
void BroadcastSceneManager::SetBotUIAction(int target_ui) {
  Object& panel = groupBotUIPanel->object();
  if (target_ui == opendTapUI) {
    if (groupBotUIPanel->alpha > 0.9f) {
      // Tells the animation to close. The next click on the same tab then no longer matches and
      // takes the other branch, which fills the page afresh.
      opendTapUI = -1;
      RestartBotUIAnimation();
    } else if (groupBotUIPanel->alpha < 0.1f) {
      SetBotUI(opendTapUI);
      panel.SetActive(true);
      RestartBotUIAnimation();
    }
  } else {
    opendTapUI = target_ui;
    SetBotUI(target_ui);
    const BroadcastInfo info = BoxManager::Instance().GetBroadcastInfo();
    if (target_ui == 0) SetUpgradeTabUI(selectedUpgradeTab, info);
    if (target_ui == 1) SetCharacterTabUI(selectedCharacterTab, info);
    if (target_ui == 2) SetInteriorTabUI(selectedInteriorTab, info);
    if (target_ui == 3) {
      RefreshUploadUI();
    } else {
      coUploadTimer.Stop();
    }
    // From 0.1 upwards the panel is open or still fading. A fade that was closing reads opendTapUI
    // on its next frame and turns back to opening, so no restart is needed.
    if (groupBotUIPanel->alpha < 0.1f) {
      panel.SetActive(true);
      RestartBotUIAnimation();
    }
  }
  if (target_ui == 3) {
    // Stopping the old timer first keeps two of them from running side by side.
    coUploadTimer.Stop();
    coUploadTimer = StartRoutine(StartUploadTimer());
  }
}

void BroadcastSceneManager::RestartBotUIAnimation() {
  // Two animations at once would both change alpha in the same frame and fade at double speed.
  coBotUIAnimation.Stop();
  coBotUIAnimation = StartRoutine(StartBotUIAnimation());
}

void BroadcastSceneManager::SetBotUI(int selected) {
  goUpgrade->SetActive(selected == 0);
  goCharacter->SetActive(selected == 1);
  goInterior->SetActive(selected == 2);
  goUpload->SetActive(selected == 3);
}

Routine BroadcastSceneManager::StartBotUIAnimation() {
  co_await EndOfFrame();
  Object& buttons = groupLiveStreamBtns->object();
  Vec2& rise = buttons.transform().anchoredPosition;
  while (true) {
    co_await EndOfFrame();
    float& alpha = groupBotUIPanel->alpha;
    // Read anew each frame, so a click in the middle of a fade reverses it from the current alpha
    // without a jump.
    if (opendTapUI >= 0) {
      // Covers a fifth of the remaining way per frame: 0.2, 0.36, 0.488 and so on. From 0 it
      // passes 0.9 on the eleventh step and is then set to exactly 1, since the formula alone
      // would not reach it.
      alpha += (1 - alpha) * 0.2f;
      // The buttons move ahead of the fade and are fully up from alpha 0.5: 0.488 gives about 644,
      // the next step 660.
      if (buttons.IsActive()) rise.y = std::min(alpha * kPanelHeight * 2, kPanelHeight);
      if (alpha > 0.9f) {
        alpha = 1;
        if (buttons.IsActive()) rise.y = kPanelHeight;
        co_return;
      }
    } else {
      alpha *= 0.8f;
      // Going down, the height follows half the alpha: the first step from 1 gives 0.8 and so 264.
      if (buttons.IsActive()) rise.y = alpha * kPanelHeight * 0.5f;
      if (alpha < 0.1f) {
        alpha = 0;
        // Switched off only at the end, because an inactive panel could not show the fade.
        groupBotUIPanel->object().SetActive(false);
        if (buttons.IsActive()) rise.y = 0;
        co_return;
      }
    }
  }
}

// The numbers are shared: SetUpgradeTabUI, RequestUpgrade and the levels list in
// ItemUpgradeSuccess use the same order, and the character items have theirs.
void BroadcastSceneManager::ClickedBtnCamera() { PickUpgrade(0); }
void BroadcastSceneManager::ClickedBtnComputer() { PickUpgrade(1); }
void BroadcastSceneManager::ClickedBtnStand() { PickUpgrade(2); }
void BroadcastSceneManager::ClickedBtnMic() { PickUpgrade(3); }
void BroadcastSceneManager::ClickedBtnGrandma() { PickCharacter(0); }
void BroadcastSceneManager::ClickedBtnCat() { PickCharacter(1); }
void BroadcastSceneManager::ClickedBtnFever() { PickCharacter(2); }

void BroadcastSceneManager::PickUpgrade(int item) {
  PlaySfx(SoundCode::SFX_2);
  selectedUpgradeTab = item;
  SetUpgradeTabUI(selectedUpgradeTab, BoxManager::Instance().GetBroadcastInfo());
}

void BroadcastSceneManager::PickCharacter(int item) {
  PlaySfx(SoundCode::SFX_2);
  selectedCharacterTab = item;
  SetCharacterTabUI(selectedCharacterTab, BoxManager::Instance().GetBroadcastInfo());
}

// Does more than display: a found row also sets the effect of the selected item, tabPeopleLimit,
// revenueAdder or autoTapAdder; the microphone sets none here. Items that are not selected keep
// their values. If the level has no row, the page's texts and the effect both stay as they were.
void BroadcastSceneManager::SetUpgradeTabUI(int selected, const BroadcastInfo& info) {
  Select({{&*txtBtnCameraOn, &*txtBtnCameraOff},
          {&*txtBtnComputerOn, &*txtBtnComputerOff},
          {&*txtBtnStandOn, &*txtBtnStandOff},
          {&*txtBtnMicOn, &*txtBtnMicOff}},
         selected);
  DBManager& data = DBManager::Instance();
  const auto show = [&](const char* info1, std::string effect, const char* picture,
                        const std::string& cost) {
    txtUpgradeEft1->text = UiText(info1);
    txtUpgradeEft2->text = std::move(effect);
    imgUpgradeItem->sprite = LoadSprite(std::string("Sprites/Broadcast/") + picture);
    txtUpgradeCost->text = Cost(cost);
  };
  const auto missing = [](std::string_view table, int level) {
    Log("broadcast: {} has no level {}; its effect stays as it was", table, level);
  };
  if (selected == 0) {
    if (const auto row = data.GetBroadcastCamera(info.Camera)) {
      show("CameraInfo1",
           Format(UiText("CameraInfo2"),
                  Utility::GetStringNumberAsCompressedUnitNumber(ToText(row->Viewer))),
           "img_camera", row->Cost);
      tabPeopleLimit = row->Viewer;
    } else {
      missing("BroadcastCamera", info.Camera);
    }
  } else if (selected == 1) {
    if (const auto row = data.GetBroadcastComputer(info.Computer)) {
      show("ComputerInfo1", Format(UiText("ComputerInfo2"), row->Revenue), "img_computer",
           row->Cost);
      revenueAdder = row->Revenue;
    } else {
      missing("BroadcastComputer", info.Computer);
    }
  } else if (selected == 2) {
    if (const auto row = data.GetBroadcastStand(info.Stand)) {
      show("StandInfo1", Format(UiText("StandInfo2"), row->AutoTab), "img_stand", row->Cost);
      autoTapAdder = row->AutoTab;
    } else {
      missing("BroadcastStand", info.Stand);
    }
  } else if (selected == 3) {
    if (const auto row = data.GetBroadcastMic(info.Mic)) {
      show("MicInfo1", Format(UiText("MicInfo2"), row->Subscribe, row->Subscribe), "img_mic",
           row->Cost);
    } else {
      missing("BroadcastMic", info.Mic);
    }
  }
}

void BroadcastSceneManager::SetCharacterTabUI(int selected, const BroadcastInfo& info) {
  Select({{&*txtBtnGrandmaOn, &*txtBtnGrandmaOff},
          {&*txtBtnCatOn, &*txtBtnCatOff},
          {&*txtBtnFeverOn, &*txtBtnFeverOff}},
         selected);
  DBManager& data = DBManager::Instance();
  const auto show = [&](const char* info1, std::string effect, const char* picture,
                        const std::string& cost) {
    txtCharacterEft1->text = UiText(info1);
    txtCharacterEft2->text = std::move(effect);
    imgCharacterItem->sprite = LoadSprite(std::string("Sprites/Broadcast/") + picture);
    txtCharacterCost->text = Cost(cost);
  };
  const auto missing = [](std::string_view table, int level) {
    Log("broadcast: {} has no level {}; its effect stays as it was", table, level);
  };
  if (selected == 0) {
    const auto first = data.GetBroadcastGranma(0);
    // Two rows are needed because the text shows the base time and the gain over it: with 30 at
    // level 0 and 36 now, it gets 30 and 6.
    const auto row = data.GetBroadcastGranma(info.Granma);
    if (first && row) {
      show("GranmaInfo1",
           Format(UiText("GranmaInfo2"), first->GranmaTime, row->GranmaTime - first->GranmaTime),
           "img_granma", row->Cost);
    } else {
      missing("BroadcastGranma", info.Granma);
    }
  } else if (selected == 1) {
    if (const auto row = data.GetBroadcastCat(info.CatLv)) {
      show("CatInfo1", Format(UiText("CatInfo2"), row->NeedTab), "img_catlv", row->Cost);
      // The row's limit applies only with a cat chosen for the broadcast; without one it is 100,
      // though the page still shows the row's NeedTab.
      satisfyLimit = selctedLiveCat.empty() ? 100 : row->NeedTab;
    } else {
      missing("BroadcastCat", info.CatLv);
    }
  } else if (selected == 2) {
    const auto first = data.GetBroadcastFever(0);
    const auto row = data.GetBroadcastFever(info.Fever);
    if (first && row) {
      show("FeverInfo1",
           Format(UiText("FeverInfo2"), first->FeverTime,
                  ToFixed(row->FeverTime - first->FeverTime, 1)),
           "img_catlv", row->Cost);
      feverTimeMax = row->FeverTime;
    } else {
      missing("BroadcastFever", info.Fever);
    }
  }
}

void BroadcastSceneManager::ClickedBtnUpgradeItem() { RequestUpgrade(false); }
void BroadcastSceneManager::ClickedBtnUpgradeCharacter() { RequestUpgrade(true); }

// Only checks and asks; no coins are taken and no level is raised here. The last level is tested
// before the price, so a finished item reports that and not a lack of coins.
void BroadcastSceneManager::RequestUpgrade(bool is_character) {
  PlaySfx(SoundCode::SFX_2);
  const BroadcastInfo info = BoxManager::Instance().GetBroadcastInfo();
  const std::string coins = BoxManager::Instance().GetCoins();
  DBManager& data = DBManager::Instance();
  std::optional<LevelRow> item;
  const int tab = is_character ? selectedCharacterTab : selectedUpgradeTab;
  if (!is_character) {
    if (tab == 0) {
      item = Level(info.Camera, data.GetBroadcastCamera_LastLv(),
                   data.GetBroadcastCamera(info.Camera), "BroadcastCamera");
    } else if (tab == 1) {
      item = Level(info.Computer, data.GetBroadcastComputer_LastLv(),
                   data.GetBroadcastComputer(info.Computer), "BroadcastComputer");
    } else if (tab == 2) {
      item = Level(info.Stand, data.GetBroadcastStand_LastLv(), data.GetBroadcastStand(info.Stand),
                   "BroadcastStand");
    } else if (tab == 3) {
      item = Level(info.Mic, data.GetBroadcastMic_LastLv(), data.GetBroadcastMic(info.Mic),
                   "BroadcastMic");
    }
  } else if (tab == 0) {
    item = Level(info.Granma, data.GetBroadcastGranma_LastLv(),
                 data.GetBroadcastGranma(info.Granma), "BroadcastGranma");
  } else if (tab == 1) {
    item = Level(info.CatLv, data.GetBroadcastCat_LastLv(), data.GetBroadcastCat(info.CatLv),
                 "BroadcastCat");
  } else if (tab == 2) {
    item = Level(info.Fever, data.GetBroadcastFever_LastLv(), data.GetBroadcastFever(info.Fever),
                 "BroadcastFever");
  }
  // Past the last row, or on a tab that has none, there is nothing to upgrade.
  if (!item || item->level >= item->last) {
    CreateToastPop("더 이상 업그레이드 할 수 없습니다");
    return;
  }
  // Amounts are decimal text, so they are compared as numbers in that form. Having exactly the
  // price is enough.
  if (Utility::CompareStringNumber(coins, item->cost) < 0) {
    CreateToastPop(UiText("NeedCoin"));
    return;
  }
  if (is_character) {
    // The offset of 10 keeps character items apart from equipment: the fever tab, 2, is sent as
    // 12, and CharacterUpgradeSuccess takes the 10 off again.
    CreateBroadcastUpgradePop(tab + 10, item->upRate, item->cost, &object(),
                              "CharacterUpgradeSuccess", "CharacterUpgradeFail");
  } else {
    CreateBroadcastUpgradePop(tab, item->upRate, item->cost, &object(), "ItemUpgradeSuccess",
                              "ItemUpgradeFail");
  }
}

void BroadcastSceneManager::CreateBroadcastUpgradePop(int item_type, int up_rate,
                                                      const std::string& cost, Object* target,
                                                      const std::string& successCallback,
                                                      const std::string& failCallback) {
  const Ref<Object> popup = OpenPopupObject("BroadcastUpgradePop");
  if (!popup) return;
  const auto setter = popup->GetComponent<BroadcastUpgradePopSetter>();
  setter->Init(item_type, up_rate, cost);
  setter->SetCallback(target, successCallback, failCallback);
  setter->Open();
}

void BroadcastSceneManager::ItemUpgradeSuccess(const std::string& msg) {
  BoxManager& box = BoxManager::Instance();
  BroadcastInfo info = box.GetBroadcastInfo();
  // Pointers into the local copy, in the order of the item numbers; the raised level counts once
  // SetBroadcastInfo has stored the copy.
  int* levels[] = {&info.Camera, &info.Computer, &info.Stand, &info.Mic};
  const std::optional<int> item = ParseInt(msg);
  // Text that is no number, or is out of range, ends here before anything is changed or saved.
  if (!item || *item < 0 || *item > 3) return;
  ++*levels[*item];
  box.SetBroadcastInfo(info);
  AfterUpgrade(true);
  // Uses the raised level, so the page shows the next price and the new effect takes hold at once.
  SetUpgradeTabUI(selectedUpgradeTab, info);
}

void BroadcastSceneManager::CharacterUpgradeSuccess(const std::string& msg) {
  BoxManager& box = BoxManager::Instance();
  BroadcastInfo info = box.GetBroadcastInfo();
  int* levels[] = {&info.Granma, &info.CatLv, &info.Fever};
  const std::optional<int> item = ParseInt(msg);
  // Accepts 10 to 12, the range that RequestUpgrade hands out for characters.
  if (!item || *item < 10 || *item > 12) return;
  ++*levels[*item - 10];
  box.SetBroadcastInfo(info);
  AfterUpgrade(true);
  SetCharacterTabUI(selectedCharacterTab, info);
}

void BroadcastSceneManager::ItemUpgradeFail(const std::string& msg) {
  // The message "-1" is passed over without a toast; other text counts as a failed attempt.
  if (msg != "-1") AfterUpgrade(false);
}

void BroadcastSceneManager::CharacterUpgradeFail(const std::string& msg) {
  if (msg != "-1") AfterUpgrade(false);
}

void BroadcastSceneManager::AfterUpgrade(bool is_success) {
  // Shows the current coins again. It is skipped while the stream buttons are hidden, so that the
  // saved figures do not replace those of a running broadcast.
  if (groupLiveStreamBtns->object().IsActive()) SetTopUI(false);
  CreateToastPop(is_success ? "업그레이드 성공!!" : "업그레이드 실패!!");
}

}  // namespace ww
