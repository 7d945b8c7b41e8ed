/*
 * Runs a live broadcast from its start to its last second. ClickedStartLiveStream loads the
 * effects of the upgrade levels, resets the counters and starts the count-in; when that sends
 * "end", EndStartCount starts StartOnAir, which ticks every 0.1 seconds. Each tick outside a pause
 * takes time off and may make a fan chat. At zero it calls EndOnAir and opens the result popup.
 * These steps share the scene's members, so the values have to be reset before the count-in ends.
 */
#include "app/popups/floating_texts.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "broadcast/popups/on_air_items.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/input/input.h"

namespace ww {
namespace {

constexpr Color kTimeHighlight = {1, 0.92156863f, 0.015686275f, 1};
constexpr float kTick = 0.1f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// A level's row of an upgrade table, or a line in the log when the game data lacks it.
template <class Row>
std::optional<Row> Checked(std::optional<Row> row, std::string_view table, int lv) {
  if (!row) Log("broadcast: {} has no level {}; its effect stays as it was", table, lv);
  return row;
}

// Gives a pointer into the list, or null when it is empty, so the list has to outlive the pointer:
// StartOnAir keeps the fans in a local for this. The upper bound of Random::Int is not drawn, so
// the size itself never serves as an index.
template <class List>
const auto* PickAny(const List& list) {
  return list.empty() ? nullptr : &list[Random::Int(0, static_cast<int>(list.size()))];
}

}  // namespace

void BroadcastSceneManager::ClickedStartLiveStream(const BroadcastSetterSender& msg_data) {
  if (msg_data.subject.empty()) return;
  selctedLiveCat = msg_data.catID;
  if (groupBotUIPanel->object().IsActive() && groupBotUIPanel->alpha > 0.9f) {
    SetBotUIAction(opendTapUI);
  }
  selectedOnAirData = msg_data;
  StartRoutine(StartOnAirAnimation());

  DBManager& data = DBManager::Instance();
  const BroadcastInfo info = BoxManager::Instance().GetBroadcastInfo();
  if (const auto row =
          Checked(data.GetBroadcastCamera(info.Camera), "BroadcastCamera", info.Camera)) {
    tabPeopleLimit = row->Viewer;
  }
  if (const auto row =
          Checked(data.GetBroadcastComputer(info.Computer), "BroadcastComputer", info.Computer)) {
    revenueAdder = row->Revenue;
  }
  if (const auto row = Checked(data.GetBroadcastStand(info.Stand), "BroadcastStand", info.Stand)) {
    autoTapAdder = row->AutoTab;
  }
  if (const auto row = Checked(data.GetBroadcastFever(info.Fever), "BroadcastFever", info.Fever)) {
    feverTimeMax = row->FeverTime;
  }
  Utility::ClearChilds(*buffPos);
  if (const auto row = Checked(data.GetBroadcastCat(info.CatLv), "BroadcastCat", info.CatLv)) {
    satisfyLimit = row->NeedTab;
  }
  if (!selctedLiveCat.empty()) {
    // A pair without an aptitude row, or with a bonus below 1, shows no buff.
    if (const auto aptitude = data.GetCatAptitude(msg_data.subject, selctedLiveCat);
        aptitude && aptitude->FamousBonus >= 1) {
      CreateBroadcastBuffObj("고양이 버프", Format("<sprite=11>+{0}", aptitude->FamousBonus));
    }
  }
  if (const auto row =
          Checked(data.GetBroadcastGranma(info.Granma), "BroadcastGranma", info.Granma)) {
    onAirTimeMax = row->GranmaTime;
  }
  // Copied after the granma row is read, so that the countdown starts from this level's time.
  onAirTime = onAirTimeMax;

  myPeople = "0";
  myRevenue = "0";
  tabCount = 0;
  tabPeopleCount = 0;
  feverCount = 0;
  feverTime = 0;
  // A bonus of 130 starts at 100. StartOnAir uses the value as the percent chance that a known fan
  // chats.
  mySatisfy = std::clamp(static_cast<float>(msg_data.satisfy), 0.0f, 100.0f);
  txtHeartFamous->text = Format("{0}%", ToFixed(mySatisfy));

  imgGrandMa->SetActive(true);
  imgGrandMaLeft->SetActive(true);
  groupFeverUI->SetActive(true);
  sliderFever->SetValue(0);
  txtFeverCount->text = Format("{0}/{1}", feverCount, feverMax);
  // A broadcast quit in its last seconds would leave the time highlighted.
  goOnAirTime->transform().scale = Vec2(1);
  txtOnAirTime->color = Color::Rgb(0xFFFFFF);
  txtOnAirTime->text = "방송종료까지 " + ToFixed(onAirTime) + "s";
  sliderTime->SetValue(onAirTime / onAirTimeMax);

  // Held until EndStartCount releases the screen at the end of the count.
  ScreenBlock();
  CreateEffectObj_StartCount();
  if (groupBotUIPanel->object().IsActive()) SetBotUIAction(opendTapUI);
  botUI->SetActive(false);
  btnBack->SetActive(false);
  btnEnd->SetActive(true);

  // The people count starts from the channel's subscribers, not from the "0" set above; an empty
  // count is read as "0".
  myPeople = info.Subscribe.empty() ? "0" : info.Subscribe;
  txtPeople->text = Utility::GetStringNumberAsCompressedUnitNumber(myPeople);
  txtCoin->text = Utility::GetStringNumberAsCompressedUnitNumber(myRevenue);
}

Routine BroadcastSceneManager::StartOnAirAnimation() {
  groupLiveStreamPanel->alpha = 0;
  groupLiveStreamPanel->object().SetActive(true);
  SetTopUI(true);
  // Each frame covers a fifth of the remaining way, which alone would only creep towards the end,
  // hence the cut-offs. From alpha 1 the buttons pass 0.8 and 0.64 and fall below 0.1 on the 11th
  // frame; the panel passes 0.9 on the same one. The routine ends once both are done.
  while (true) {
    co_await EndOfFrame();
    if (groupLiveStreamBtns->object().IsActive()) {
      groupLiveStreamBtns->alpha = Lerp(groupLiveStreamBtns->alpha, 0, 0.2f);
      if (groupLiveStreamBtns->alpha < 0.1f) {
        groupLiveStreamBtns->alpha = 0;
        groupLiveStreamBtns->object().SetActive(false);
      }
    }
    groupLiveStreamPanel->alpha = Lerp(groupLiveStreamPanel->alpha, 1, 0.2f);
    if (groupLiveStreamPanel->alpha > 0.9f) {
      groupLiveStreamPanel->alpha = 1;
      if (!groupLiveStreamBtns->object().IsActive()) co_return;
    }
  }
}

void BroadcastSceneManager::CreateBroadcastBuffObj(const std::string& str_name,
                                                   const std::string& str_effect) {
  // Counted before the new child is added: 0 children give y 180, 1 gives 0 and 2 give -180, so
  // each buff hangs 180 below the last.
  const int n = buffPos->childCount();
  const Ref<Object> made = Instantiate(*prefObjBuff, &*buffPos);
  made->transform().scale = Vec2(1);
  made->transform().anchoredPosition = Vec2(0, static_cast<float>(n - 1) * -180);
  made->SetAsLastSibling();
  made->SetName("Buff");
  made->GetComponent<BroadcastBuffObjSetter>()->Init(str_name, str_effect);
}

void BroadcastSceneManager::CreateEffectObj_StartCount() {
  const Ref<Object> made = Instantiate(*prefStartCountEft, &*effectTop);
  made->transform().scale = Vec2(1);
  made->transform().anchoredPosition = Vec2(0, 440);
  made->SetName("Counter");
  made->GetComponent<EffectObj_StartCountSetter>()->Init(&object(), "EndStartCount");
}

void BroadcastSceneManager::EndStartCount(const std::string& msg) {
  if (msg != "end") return;
  ScreenRelease();
  // A loop still running from before is stopped, or two would take time off at once.
  coOnAir.Stop();
  coOnAir = StartRoutine(StartOnAir());
  if (autoTapAdder > 0) {
    coOnAirAutoTab.Stop();
    coOnAirAutoTab = StartRoutine(StartOnAirAutoTab());
  }
}

void BroadcastSceneManager::ShowOnAirTime() {
  txtOnAirTime->text = "방송종료까지 " + ToFixed(onAirTime) + "s";
  sliderTime->SetValue(onAirTime / onAirTimeMax);
}

Routine BroadcastSceneManager::StartOnAir() {
  bool isListRefresh = false;
  ShowOnAirTime();
  co_await Seconds(kTick);
  while (true) {
    // While paused the loop keeps waiting and redrawing, but neither time nor chat moves on.
    if (!isBroadcastPause) {
      onAirTime -= kTick;
      if (onAirTime <= 0) {
        onAirTime = 0;
        ShowOnAirTime();
        EndOnAir();
        CreateBroadcastResultPop(onAirTimeMax);
        co_return;
      }
      if (onAirTime <= 6) {
        // b is one more than the number shown. With 5 shown, b is 6 and the time is enlarged while
        // above 5.1, then returns to normal, so it pulses as it runs out.
        const float b = static_cast<float>(*ParseNumber(ToFixed(onAirTime))) + 1;
        if (b - 0.9f < onAirTime && onAirTime <= b) {
          goOnAirTime->transform().scale = Vec2(1.1f);
          txtOnAirTime->color = kTimeHighlight;
        } else if (goOnAirTime->transform().scale.x != 1) {
          goOnAirTime->transform().scale = Vec2(1);
          txtOnAirTime->color = Color::Rgb(0xFFFFFF);
        }
      }
      // Set by a comment on an earlier tick: the list scrolls one tick after the comment is made.
      if (isListRefresh) {
        isListRefresh = false;
        commentList->SetNormalizedY(0);
      }
      const int r = Random::Int(0, 100);
      // r runs from 0 to 99. The values 0 to 4, 5 percent, bring a new fan. At mySatisfy 30 the
      // values 5 to 34 make a known fan chat, 30 percent; at 0 none does.
      if (r <= 4) {
        if (const BroadcastFanNameData* nick = PickAny(fanListAll)) {
          const int colour = Random::Int(0, 10);
          const int type = Random::Int(0, 100) % 3;
          const BroadcastFans fan =
              BoxManager::Instance().AddBroadcastFans(nick->Nickname, colour, type, 0);
          isListRefresh = Chat(fan) || isListRefresh;
        }
      } else if (mySatisfy + 5 > static_cast<float>(r)) {
        const std::vector<BroadcastFans> fans = BoxManager::Instance().GetBroacastFans_List();
        if (const BroadcastFans* fan = PickAny(fans)) isListRefresh = Chat(*fan) || isListRefresh;
      }
    }
    ShowOnAirTime();
    co_await Seconds(kTick);
  }
}

bool BroadcastSceneManager::Chat(const BroadcastFans& fan) {
  const std::vector<BroadcastCommentData>& comments = fan.FanType == 1   ? goodComments
                                                      : fan.FanType == 0 ? normalComments
                                                                         : hateComments;
  const BroadcastCommentData* comment = PickAny(comments);
  // No comment of this type means no new entry, so the caller does not scroll.
  if (!comment) return false;
  CreateBroadcastItem_Comment(fan, comment->Text);
  return true;
}

void BroadcastSceneManager::EndOnAir() {
  imgGrandMa->SetActive(false);
  imgGrandMaLeft->SetActive(false);
  groupFeverUI->SetActive(false);
  txtFeverCount->object().SetActive(true);
  // coOnAir is not stopped here: StartOnAir itself calls this as it ends and returns soon after.
  for (RoutineHandle* routine : {&coOnAirAutoTab, &coFeverTime}) {
    routine->Stop();
    *routine = {};
  }
}

void BroadcastSceneManager::CreateBroadcastItem_Comment(const BroadcastFans& data,
                                                        const std::string& text) {
  const Ref<Object> made = Instantiate(*prefItemComment, &*commentRoot);
  made->transform().scale = Vec2(1);
  made->SetName("Item");
  made->SetActive(true);
  made->GetComponent<BroadcastItemSetter_Comment>()->Init(data, text, &object(),
                                                          "ClickedItemComment");
}

}  // namespace ww
