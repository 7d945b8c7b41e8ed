/*
 * Keeps the water amounts of three cups as label texts and derives the boys' moods from them. In
 * the hard game OnUpdate writes the labels from the cup sizes until SetCupToPour takes over; the
 * SetCap messages write fixed texts instead. SetBoys reads the labels back, so it has to run after
 * they are set. CheckCups judges the sizes and lets the boys drink, while SensorChecker polls the
 * tilt beside all this and ends in Spill.
 */
#include "minigames/action/water/share_water.h"

#include <regex>

#include "base/global.h"
#include "engine/ui/label.h"
#include "kit/animation/play_action.h"
#include "kit/sensors/sensor_actions.h"
#include "kit/sensors/zoom.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kCups = 3;
constexpr float kLeast = 100, kMost = 175;
// An x scale of 0.5 gives 0.5 * 150 + 25 = 100 and a scale of 1 gives 175, which are exactly the
// limits kLeast and kMost.
constexpr float kPerScale = 150, kBase = 25;
constexpr float kOverflowing = 100;  // A pour of more than this spills over the edge.
constexpr float kDrinkDelay = 1;

bool IsHardGame() { return Global.currentGameID == 10043; }

// Outside the game scene, where the stage is only looked at, nobody hears it.
void TellGame(bool isCorrect, bool isPausing = false) {
  const auto game = CurrentGame();
  if (!game) return;
  if (isPausing) game->SetGamePause(true);
  game->CustomResult(isCorrect);
}

float Amount(const Object& cup) {
  return ShareWaterGame::GetCupScale(cup.transform().scale.x * kPerScale + kBase);
}

// The fraction is cut off, not rounded. GetFloatFromLiter reads this form back, so the "ml" ending
// must match there.
std::string Liters(float amount) { return ToText(static_cast<int>(amount)) + "ml"; }

void PlayAll(const Object& object, const std::string& key) {
  for (const auto& play : object.GetComponents<PlayAction>()) play->Play(key);
}

}  // namespace

WW_COMPONENT(ShareWaterGame);

void ShareWaterGame::Describe(Type<ShareWaterGame>& type) {
  using Self = ShareWaterGame;
  type.Field("sensor", &Self::sensor).Required();
  type.Field("emptyObjs", &Self::emptyObjs);
  type.Field("boysObj", &Self::boysObj).Required();
  type.Field("surpriseObjs", &Self::surpriseObjs);
  type.Field("cupTexts", &Self::cupTexts);
  type.Field("angryObjs", &Self::angryObjs);
  type.Field("happyObjs", &Self::happyObjs);
  type.Field("drinkObjs", &Self::drinkObjs);
  type.Field("cups", &Self::cups);
  type.Field("cupAreas", &Self::cupAreas);
  type.Field("cupToPours", &Self::cupToPours);
  type.Field("emptyCups", &Self::emptyCups);
  type.Field("timeGap", &Self::timeGap);
  type.Message("SetCap1ToPour2", &Self::SetCap1ToPour2);
  type.Message("SetCap1ToPour3", &Self::SetCap1ToPour3);
  type.Message("SetCap2ToPour1", &Self::SetCap2ToPour1);
  type.Message("SetCap2ToPour3", &Self::SetCap2ToPour3);
  type.Message("SetCap3ToPour1", &Self::SetCap3ToPour1);
  type.Message("SetCap3ToPour2", &Self::SetCap3ToPour2);
  type.Message("SetCupToPour", &Self::SetCupToPour);
  type.Message("CheckCups", &Self::CheckCups);
  type.Message(
      "BoyDrink", +[](Self& self) { self.BoyDrink(); });
  type.Message(
      "BoyDrink", +[](Self& self, const std::string& indexes) { self.BoyDrink(indexes); });
  type.Message(
      "SetBoys", +[](Self& self) { self.SetBoys(); });
  type.Message(
      "SetBoys", +[](Self& self, bool isBoysInactive) { self.SetBoys(isBoysInactive); });
  type.Message("SetIsMaxRate", &Self::SetIsMaxRate);
  type.Check(&Self::Check);
}

void ShareWaterGame::Check() const {
  // The other methods index these lists from 0 to kCups - 1 without a test of their own, so a
  // short list has to be refused here.
  const auto perCup = [](std::string_view field, const auto& entries) {
    CheckEntries(field, entries);
    if (entries.size() != kCups)
      throw Error("{} needs one entry for each of the {} cups", field, kCups);
  };
  perCup("emptyObjs", emptyObjs);
  perCup("surpriseObjs", surpriseObjs);
  perCup("cupTexts", cupTexts);
  perCup("angryObjs", angryObjs);
  perCup("happyObjs", happyObjs);
  perCup("drinkObjs", drinkObjs);
  perCup("cups", cups);
  perCup("cupToPours", cupToPours);
  perCup("emptyCups", emptyCups);
  CheckEntries("cupAreas", cupAreas);
  if (!cupAreas.empty() && cupAreas.size() != kCups) throw Error("cupAreas needs one zoom per cup");
  if (boysObj->children().size() != kCups) throw Error("boysObj needs one child per boy");
  for (const auto& pour : cupToPours) {
    // SetCupToPour reaches for children 1 and 2, hence at least three.
    if (pour->children().size() < 3) throw Error("{} needs its overflow and stream", pour->name());
  }
  if (timeGap <= 0) throw Error("timeGap must be above 0");
}

void ShareWaterGame::StartSensorChecker() {
  // Stopping the old routine first keeps a second call from leaving two checkers running, each
  // with its own Spill.
  checker_.Stop();
  checker_ = StartRoutine(SensorChecker());
}

Routine ShareWaterGame::SensorChecker() {
  while (true) {
    const auto game = CurrentGame();
    // Without a game scene nothing holds the check back, so a tilt still spills there.
    const bool isHeld = game && (game->IsGamePause() || game->IsScreenBlocked());
    // The routine ends with the spill, so a spill happens once for each StartSensorChecker.
    if (!isHeld && sensor->IsPitchOK()) co_return Spill();
    co_await Seconds(timeGap);
  }
}

void ShareWaterGame::Spill() {
  for (const auto& objects : {emptyObjs, surpriseObjs}) {
    for (const auto& object : objects) {
      object->SetActive(true);
      if (const auto play = object->GetComponent<PlayAction>()) play->Play();
    }
  }
  boysObj->SetActive(false);
  for (const auto& text : cupTexts) text->text = Liters(0);
  // The same tilt is the right answer in the normal game and a wrong one in the hard game.
  TellGame(!IsHardGame());
}

void ShareWaterGame::OnUpdate() {
  if (!IsHardGame()) return;
  for (int i = 0; i < kCups; ++i) {
    const Vec2 scale = cups[i]->transform().scale;
    emptyObjs[i]->transform().scale = scale;
    emptyCups[i]->transform().scale = scale;
    // Near full size the label jumps to the maximum: a scale of 0.98 would work out as 172ml but
    // reads 175ml.
    if (isTextUpdate) SetLabel(i, scale.x >= kFullScale ? kMost : Amount(*cups[i]));
  }
}

void ShareWaterGame::SetLabel(int cup, float amount) { cupTexts[cup]->text = Liters(amount); }

void ShareWaterGame::SetLabels(int cup, const char* amount, int emptied) {
  cupTexts[cup - 1]->text = amount;
  cupTexts[emptied - 1]->text = Liters(0);
}

// Cups 1, 2 and 3 hold 100, 150 and 175.
void ShareWaterGame::SetCap1ToPour2(const std::string&) { SetLabels(1, "250ml", 2); }
void ShareWaterGame::SetCap1ToPour3(const std::string&) { SetLabels(1, "275ml", 3); }
void ShareWaterGame::SetCap2ToPour1(const std::string&) { SetLabels(2, "250ml", 1); }
void ShareWaterGame::SetCap2ToPour3(const std::string&) { SetLabels(2, "325ml", 3); }
void ShareWaterGame::SetCap3ToPour1(const std::string&) { SetLabels(3, "275ml", 1); }
void ShareWaterGame::SetCap3ToPour2(const std::string&) { SetLabels(3, "325ml", 2); }

void ShareWaterGame::SetCupToPour(const std::string& msg) {
  const std::vector<std::string> parts = Split(msg, ',');
  const auto a = parts.size() == 2 ? ParseInt(Trim(parts[0])) : std::nullopt;
  const auto b = parts.size() == 2 ? ParseInt(Trim(parts[1])) : std::nullopt;
  // The message counts from 1 and the lists from 0, hence the - 1. A cup poured into itself is
  // refused, since its label would be doubled and then set to 0.
  if (!a || !b || *a == *b || !IsValidIndex(*this, *a - 1, kCups) ||
      !IsValidIndex(*this, *b - 1, kCups)) {
    return LogError("{}: \"{}\" names no two cups", Where(), msg);
  }
  // From here on OnUpdate leaves the labels alone; otherwise it would overwrite the sums on the
  // next frame.
  isTextUpdate = false;
  const Object& into = *cups[*a - 1];
  const Object& from = *cups[*b - 1];
  // With cup a at scale 0.5 and cup b at 0.8, 100 and 145 become 245ml and 0ml, and 145 is above
  // kOverflowing, so the overflow shows.
  const float poured = Amount(from);
  SetLabel(*a - 1, Amount(into) + poured);
  SetLabel(*b - 1, 0);

  Object& pour = *cupToPours[*a - 1];
  const Vec2 scale = into.transform().scale;
  pour.transform().scale = scale;
  // The stream is a child of the pour, which already has cup a's scale. Dividing by it gives the
  // stream cup b's width: 0.8 / 0.5 = 1.6, and 0.5 * 1.6 is 0.8 again.
  pour.Child(2)->transform().scale = {from.transform().scale.x / scale.x, 1};
  const bool isOver = poured > kOverflowing;
  pour.Child(1)->SetActive(isOver);
  PlayAll(pour, isOver ? "CupPourOver" : "CupPour");
  SetBoys();
}

void ShareWaterGame::SetBoys() {
  int most = 0;
  float mostAmount = GetFloatFromLiter(cupTexts[0]->text);
  for (int i = 1; i < kCups; ++i) {
    const float amount = GetFloatFromLiter(cupTexts[i]->text);
    // Only a strictly larger amount takes the lead, so on a tie the boy with the lower index is
    // the happy one.
    if (amount > mostAmount) most = i, mostAmount = amount;
  }
  for (int i = 0; i < kCups; ++i) {
    happyObjs[i]->SetActive(i == most);
    angryObjs[i]->SetActive(i != most);
  }
}

void ShareWaterGame::SetBoys(bool isBoysInactive) {
  // False leaves the boys as they are; it doesn't show them again.
  if (isBoysInactive) {
    for (const auto& boy : boysObj->children()) boy->SetActive(false);
  }
  SetBoys();
}

void ShareWaterGame::CheckCups(const std::string& cupIndex) {
  const auto named = ParseInt(Trim(cupIndex));
  if (!named) return LogError("{}: \"{}\" is no cup", Where(), cupIndex);
  isMaxRate = true;
  for (int i = 0; i < kCups; ++i) {
    // The named cup, counted from 0, is skipped whatever its size.
    if (i != *named && cups[i]->transform().scale.x < kFullScale) isMaxRate = false;
  }
  if (!isMaxRate) return;
  // Pinching ends here, so an accepted size can't be changed before the boys drink.
  for (const auto& area : cupAreas) area->SetEnabled(false);
  // The call goes by message name, so the string has to stay the same as the one registered in
  // Describe.
  Invoke("BoyDrink", kDrinkDelay);
  TellGame(true, true);
}

void ShareWaterGame::BoyDrink(const std::string& indexes) {
  // Does nothing unless the last CheckCups passed.
  if (!isMaxRate) return;
  const std::vector<std::string> parts = Split(indexes, ',');
  const auto cup = parts.size() == 2 ? ParseInt(Trim(parts[0])) : std::nullopt;
  const auto boy = parts.size() == 2 ? ParseInt(Trim(parts[1])) : std::nullopt;
  if (!cup || !boy || !IsValidIndex(*this, *cup, kCups) || !IsValidIndex(*this, *boy, kCups)) {
    return LogError("{}: \"{}\" names no cup and boy", Where(), indexes);
  }
  boysObj->Child(*boy)->SetActive(false);
  drinkObjs[*boy]->SetActive(true);
  cups[*cup]->SetActive(false);
  // The result waits until all the drinking boys are showing, so the calls for the first boys stay
  // silent.
  if (!AllAre(drinkObjs, true)) return;
  TellGame(true, true);
}

void ShareWaterGame::BoyDrink() {
  for (int i = 0; i < std::ssize(boysObj->children()); ++i) {
    boysObj->Child(i)->SetActive(false);
    if (i < kCups) {
      drinkObjs[i]->SetActive(true);
      cups[i]->SetActive(false);
    }
  }
}

float ShareWaterGame::GetFloatFromLiter(const std::string& str) {
  static const std::regex kLiters("(.+)ml");
  std::smatch match;
  // A text without "ml", or without a number before it, counts as 0, so a bad label can't win in
  // SetBoys.
  if (!std::regex_search(str, match, kLiters)) return 0;
  return static_cast<float>(ParseNumber(Trim(match[1].str())).value_or(0));
}

float ShareWaterGame::GetCupScale(float scale) { return std::clamp(scale, kLeast, kMost); }

}  // namespace ww
