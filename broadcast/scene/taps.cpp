/*
 * Turns presses on the background of a running broadcast into satisfaction, viewers, revenue and
 * fever progress. A press sets isClickedBackground, and a release while the live panel shows
 * clears it and runs TabResult, which updates counters and texts and starts the heart and fever
 * routines. TabResult fills feverTime and StartFever drains it; while it is above 0 a tap counts
 * double. StartOnAirAutoTab adds viewers and revenue on a timer, without taps.
 */
#include "app/popups/floating_texts.h"
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "engine/input/input.h"

namespace ww {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void BroadcastSceneManager::OnPointerDownBackground(const PointerEvent&) {
  isClickedBackground = true;
}

void BroadcastSceneManager::OnPointerUpBackground(const PointerEvent&) {
  if (!groupLiveStreamPanel->object().IsActive() || !isClickedBackground) return;
  isClickedBackground = false;
  TabResult();
}

void BroadcastSceneManager::ClickedBackground() {
  // The alpha test ignores clicks while the bottom panel is still largely transparent.
  if (!groupLiveStreamPanel->object().IsActive() && groupBotUIPanel->object().IsActive() &&
      groupBotUIPanel->alpha > 0.9f) {
    SetBotUIAction(opendTapUI);
  }
}

void BroadcastSceneManager::TabResult() {
  const int worth = feverTime <= 0 ? 1 : 2;
  tabCount += worth;
  tabPeopleCount += worth;
  // The limit must be passed, not just met: with a limit of 10, the 11th single tap or the 6th
  // double one (12) raises satisfaction. Any excess is dropped.
  if (satisfyLimit < static_cast<float>(tabCount)) {
    tabCount = 0;
    if (mySatisfy < 100) {
      mySatisfy = std::min(mySatisfy + 1, 100.0f);
      // A new pulse takes over from one that is still shrinking, which would pull against it.
      coHeart_.Stop();
      coHeart_ = StartRoutine(StartHeartAnimation());
    }
  }
  txtHeartFamous->text = Format("{0}%", ToFixed(mySatisfy));

  const std::vector<Touch>& touches = Input::Touches();
  if (touches.empty()) return;
  const Vec2 p = touches.back().position;
  // Maps screen pixels to a 1440 by 2560 area centred on 0: the left edge gives x = -720, the
  // middle 0.
  CreateEffectObj_AddHeart(
      Vec3(p.x / kScreenSize.x * 1440 - 720, p.y / kScreenSize.y * 2560 - 1280, 0));

  // Double taps can step over the limit, hence >=: with a limit of 5 they count 2, 4, 6, and the
  // third adds one viewer.
  if (tabPeopleCount >= tabPeopleLimit) {
    tabPeopleCount = 0;
    myPeople = Utility::CombineStringNumber(myPeople, "1");
    CreateEffectObj_AddPeopleCount("1");
    myRevenue = Utility::CombineStringNumber(myRevenue, ToText(revenueAdder));
  }
  txtPeople->text = Utility::GetStringNumberAsCompressedUnitNumber(myPeople);
  txtCoin->text = Utility::GetStringNumberAsCompressedUnitNumber(myRevenue);

  if (feverTime <= 0) {
    ++feverCount;
    txtFeverCount->text = Format("{0}/{1}", feverCount, feverMax);
    // The text can reach feverMax/feverMax; the next tap starts the fever. Its text is reset
    // before hiding, so it reads 0 when StartFever shows it again.
    if (feverCount > feverMax) {
      feverCount = 0;
      txtFeverCount->text = Format("{0}/{1}", 0, feverMax);
      feverTime = feverTimeMax;
      txtFeverCount->object().SetActive(false);
      coFeverTime.Stop();
      coFeverTime = StartRoutine(StartFever());
    }
  }
}

// Each frame covers a fixed share of the remaining distance, which alone never quite arrives, so
// both loops stop within 0.01 and snap to the target. From scale 1 the first steps give 1.1 and
// 1.18.
Routine BroadcastSceneManager::StartHeartAnimation() {
  Transform& heart = imgHeart->transform();
  while (true) {
    co_await EndOfFrame();
    heart.scale = Vec2(Lerp(heart.scale.x, 1.5f, 0.2f), Lerp(heart.scale.y, 1.5f, 0.2f));
    if (heart.scale.x >= 1.49f) break;
  }
  heart.scale = Vec2(1.5f);
  while (true) {
    co_await EndOfFrame();
    heart.scale = Vec2(Lerp(heart.scale.x, 1, 0.3f), Lerp(heart.scale.y, 1, 0.3f));
    if (heart.scale.x <= 1.01f) break;
  }
  heart.scale = Vec2(1);
}

Routine BroadcastSceneManager::StartFever() {
  co_await EndOfFrame();
  while (true) {
    co_await EndOfFrame();
    // A pause freezes the countdown but keeps the routine alive.
    if (isBroadcastPause) continue;
    feverTime -= Time::Delta();
    if (feverTime < 0) {
      feverTime = 0;
      sliderFever->SetValue(0);
      txtFeverCount->object().SetActive(true);
      co_return;
    }
    sliderFever->SetValue(feverTime / feverTimeMax);
  }
}

// Waits a full interval before the first gain. A pause skips the gain, while a hidden live panel
// ends the routine at the next check. With autoTapAdder 3 and revenueAdder 2, a round adds 3
// viewers and 6 revenue.
Routine BroadcastSceneManager::StartOnAirAutoTab() {
  co_await Seconds(autoTapSec);
  while (true) {
    if (!groupLiveStreamPanel->object().IsActive()) co_return;
    if (!isBroadcastPause) {
      myPeople = Utility::CombineStringNumber(myPeople, ToText(autoTapAdder));
      CreateEffectObj_AddPeopleCount(ToText(autoTapAdder));
      myRevenue = Utility::CombineStringNumber(
          myRevenue,
          Utility::MultiplyStringNumber(ToText(autoTapAdder), static_cast<float>(revenueAdder)));
      txtPeople->text = Utility::GetStringNumberAsCompressedUnitNumber(myPeople);
      txtCoin->text = Utility::GetStringNumberAsCompressedUnitNumber(myRevenue);
    }
    co_await Seconds(autoTapSec);
  }
}

void BroadcastSceneManager::CreateEffectObj_AddHeart(Vec3 pos) {
  const Ref<Object> made = Instantiate(*prefAddCountEft, &*effectTop);
  made->transform().scale = Vec2(1);
  made->transform().anchoredPosition = Vec2(pos.x, pos.y);
  made->SetName("Heart");
  made->GetComponent<EffectObj_AddCountSetter>()->Init("<sprite=13>", 120, 120);
}

void BroadcastSceneManager::CreateEffectObj_AddPeopleCount(const std::string& num) {
  const Ref<Object> made = Instantiate(*prefAddCountEft, &*effectTop);
  made->transform().scale = Vec2(1);
  made->transform().SetPosition(peopleEftPos->transform().position());
  made->SetName("People");
  made->GetComponent<EffectObj_AddCountSetter>()->Init(
      "+" + Utility::GetStringNumberAsCompressedUnitNumber(num), 120, -120);
}

// Shows num exactly as given, so the caller supplies any sign or shortening.
void BroadcastSceneManager::CreateEffectObj_AddGold(Vec3 pos, const std::string& num,
                                                    bool isPopRoot) {
  const Ref<Object> made = Instantiate(*prefAddCountEft, isPopRoot ? &*popupParent : &*effectTop);
  made->transform().scale = Vec2(1);
  made->transform().anchoredPosition = Vec2(pos.x, pos.y);
  made->SetAsLastSibling();
  made->SetName("Gold");
  made->GetComponent<EffectObj_AddCountSetter>()->Init(num, 120, -120);
}

}  // namespace ww
