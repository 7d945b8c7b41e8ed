/*
 * Rolls a prize, books it and then turns the wheel to the matching sector. RouletteStart runs the
 * steps in order: Roll picks a WheelPrize by the level's rates, Settle saves it with the price,
 * and the StartRoteate routine animates over many frames before it answers and closes. The
 * animation decides nothing, so a game that ends in mid-spin has already stored its result.
 */
#include "mainscene/chance/wheel.h"

#include "app/catfood.h"
#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/ui/label.h"
#include "services/firebase_manager.h"
#include "stage/rewards.h"

namespace ww {
namespace {

constexpr float kSectorDegrees = 60;
constexpr float kSlowestSpeed = 0.04f;

constexpr std::string_view kTicks[] = {
    SoundCode::SFX_23_1, SoundCode::SFX_23_2, SoundCode::SFX_23_3, SoundCode::SFX_23_4,
    SoundCode::SFX_23_5, SoundCode::SFX_23_6, SoundCode::SFX_23_7, SoundCode::SFX_23_8,
    SoundCode::SFX_23_9, SoundCode::SFX_23_10};

// The code goes to the popup's caller, sectorStart steers the wheel, and the rest is what Settle
// books. The defaults mean "nothing", so each prize names only what it gives and "Lose" gives
// none.
struct WheelPrize {
  const char* code;
  float sectorStart;  // The wheel's turn at which the pointer enters the sector.
  int catfood = 0;
  int iq = 0;
  std::string cat = "";
};

// With no special cat to give, the wheel still gives something.
WheelPrize RollSpecialCat() {
  std::string cat = DrawSpecialCat();
  // The sector returned is that of the prize really given, so the wheel also stops correctly when
  // a substitute below replaces the cat.
  if (!cat.empty()) return {.code = "SPCat", .sectorStart = 240, .cat = std::move(cat)};
  if (Random::Int(0, 100) < 50) return {.code = "CatfoodX1", .sectorStart = 300, .catfood = 1};
  return {.code = "IQX10", .sectorStart = 180, .iq = 10};
}

WheelPrize Roll(const RouletteRate& rates) {
  // Integer division leaves a whole percent, for example 4257 becomes 42.
  int roll = Random::Int(0, 10000) / 100;
  // Each weight is taken off the roll until it drops below zero. With 42 and weights of 5, 10 and
  // 30, the roll goes to 37, 27 and -3, so the third prize wins. A weight of 0 can't win, and
  // whatever the weights leave over is "Lose". The cat comes first and apart, so that
  // DrawSpecialCat runs only when its sector is hit.
  if ((roll -= rates.SPCat) < 0) return RollSpecialCat();
  const std::pair<int, WheelPrize> prizes[] = {
      {rates.CatfoodX2, {.code = "CatfoodX2", .sectorStart = 120, .catfood = 2}},
      {rates.CatfoodX1, {.code = "CatfoodX1", .sectorStart = 300, .catfood = 1}},
      {rates.IQX50, {.code = "IQX50", .sectorStart = 0, .iq = 10}},
      {rates.IQX10, {.code = "IQX10", .sectorStart = 180, .iq = 5}},
  };
  for (const auto& [weight, prize] : prizes) {
    if ((roll -= weight) < 0) return prize;
  }
  return {.code = "Lose", .sectorStart = 60};
}

// The price and the prize are saved together or not at all.
void Settle(const WheelPrize& prize, bool isAds) {
  BoxManager& box = BoxManager::Instance();
  box.Transaction([&] {
    box.AddHavings(HaveID::Catfood, prize.catfood + (isAds ? 0 : Global.MINIGAME_CATFOOD));
    box.AddHavings(HaveID::IQ, prize.iq);
    if (!prize.cat.empty()) box.SetNewCats_Home(prize.cat);
  });
  // Read back after the transaction, so the counter shows the stored total.
  ShowCatfoodCount(box.GetHavings(HaveID::Catfood));

  FirebaseManager& analytics = FirebaseManager::Instance();
  if (prize.catfood > 0) analytics.AddCatfood(Format("Roulette_{0}", prize.catfood));
  if (!prize.cat.empty()) analytics.CatCollect(prize.cat);
  analytics.RoulettePlay(!isAds);
}

}  // namespace

WW_COMPONENT(RoulettePopSetter);

void RoulettePopSetter::Describe(Type<RoulettePopSetter>& type) {
  type.Field("title", &RoulettePopSetter::title).Required();
  type.Field("resultBoard", &RoulettePopSetter::resultBoard).Required();
  type.Field("limitRound", &RoulettePopSetter::limitRound);
  type.Field("wheelSpeed", &RoulettePopSetter::wheelSpeed);
  type.Field("startDuration", &RoulettePopSetter::startDuration);
}

void RoulettePopSetter::Init(int level, bool isAds) {
  PlaySfx(SoundCode::SFX_4);
  title->text = UiText("RotateRoulette");
  RouletteStart(level, isAds);
}

void RoulettePopSetter::RouletteStart(int level, bool isAds) {
  const auto rates = DBManager::Instance().GetRouletteRate(level);
  if (!rates) {
    // Nothing has been rolled or booked yet, so this way out costs the player nothing.
    StartRoutine(CloseUnspun());
    return;
  }
  const WheelPrize prize = Roll(*rates);
  Settle(prize, isAds);
  // The offset of 1 to 59 degrees keeps the pointer off the sector's borders, where the result
  // would be hard to read.
  StartRoutine(StartRoteate(prize.code, prize.sectorStart + Random::Float(1, kSectorDegrees - 1)));
}

// Takes the code by value, because the routine runs on after RouletteStart has returned.
Routine RoulettePopSetter::StartRoteate(std::string code, float in_angle) {
  co_await Seconds(startDuration);
  // The wheel turns towards negative angles. With the default 3 turns, an in_angle of 150 gives
  // 150 - 1080 = -930, which shows the same position as 150.
  const float goal = in_angle - 360 * limitRound;
  float angle = 0, sinceTick = 0;
  size_t ticks = 0;
  while (angle >= goal + 0.5f) {
    co_await NextFrame();
    // The speed falls with the distance left: by default 930 degrees give 23.25 a frame. Below 1.6
    // degrees the floor takes over, so the end doesn't drag.
    const float speed = std::max(wheelSpeed * (angle - goal) / 360, kSlowestSpeed);
    angle -= speed;
    sinceTick += speed;
    if (sinceTick > kSectorDegrees) {
      // Keeps the remainder, so the ticks stay 60 degrees apart on average.
      sinceTick -= kSectorDegrees;
      PlaySfx(kTicks[ticks++ % std::size(kTicks)]);
    }
    resultBoard->transform().SetTurn(angle);
  }
  // The loop stops up to half a degree short, and this sets the exact angle.
  resultBoard->transform().SetTurn(goal);
  Answer(code);
  PlaySfx(SoundCode::SFX_5);
  Finish();
}

// The caller opens the popup after Init, and only an open popup can close.
Routine RoulettePopSetter::CloseUnspun() {
  co_await NextFrame();
  Finish();
}

}  // namespace ww
