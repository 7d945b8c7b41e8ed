/*
 * Draws the chance part of four stages and answers the messages that depend on it. The places, the
 * dogs and the vending layout are drawn once as the stage starts, while the doughnut is drawn anew
 * at each message. The dog stage borrows its draw of different numbers from CustomRandomPosition,
 * and keeps the result so that later messages can be compared with it by name. The Check methods
 * make sure that indexes and components used later without a test do exist.
 */
#include "kit/scripts/random_layouts.h"

#include <numeric>

#include "engine/ui/image.h"
#include "kit/animation/play_action.h"
#include "kit/keys/keyed_actions.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr const char* kShakeHand = "ShakeHand";
constexpr Vec2 kBallPlace{0, -85};
constexpr const char* kRealMark = "Real";

constexpr const char* kVenderLight = "VenderLight";
constexpr const char* kVenderOut = "VenderOut";
constexpr int kBottles = 3;
// Each size goes with one kind of picture; SelectDrink picks between them by the drink's index.
constexpr Vec2 kBottleSize{79, 159}, kCanSize{77, 112};

// Null if the machine has no OutMask, if that has no child, or if its first child has no Image.
// Check rules out all three, so SelectDrink can use the result untested.
Ref<Image> DrinkOf(const Object& machine) {
  const Ref<Object> tray = machine.Child("OutMask");
  return tray && tray->Child(0) ? tray->Child(0)->GetComponent<Image>() : nullptr;
}

}  // namespace

WW_COMPONENT(CustomRandomPosition);
WW_COMPONENT(CustomFoundDog);
WW_COMPONENT(VenderSnakeSetter);
WW_COMPONENT(DogDonutGame);

void CustomRandomPosition::Describe(Type<CustomRandomPosition>& type) {
  using Self = CustomRandomPosition;
  type.Field("TargetPosObj", &Self::TargetPosObj).Required();
  type.Field("manObj", &Self::manObj);
  type.Field("devilObj", &Self::devilObj);
  type.Check(&Self::Check);
}

void CustomRandomPosition::Check() const {
  // Two places are needed, since OnStart reads the drawn order at 0 and at 1.
  CheckEntries("TargetPosObj", TargetPosObj, 2);
  CheckEntries("manObj", manObj);
  CheckEntries("devilObj", devilObj);
}

// Lists the whole range, shuffles it and keeps the front, so no number can come twice. For 3
// numbers from 0 to below 5 it shuffles 0, 1, 2, 3, 4 and keeps the first three.
std::vector<int> CustomRandomPosition::GetRandomInt(int length, int min, int max) {
  // This also catches a max below min: the difference is then negative and any length exceeds it,
  // so the vector never gets a negative size. A length of 0 passes and gives an empty list.
  if (length < 0 || length > max - min) {
    throw Error("there are no {} different numbers from {} to below {}", length, min, max);
  }
  std::vector<int> numbers(max - min);
  std::iota(numbers.begin(), numbers.end(), min);
  Random::Shuffle(numbers);
  numbers.resize(length);
  return numbers;
}

// The positions are copied before OnStart moves anything, so a man or devil may itself serve as
// one of the places.
void CustomRandomPosition::OnCreate() {
  for (const auto& place : TargetPosObj) randomPos_.push_back(place->transform().anchoredPosition);
  Random::Shuffle(randomPos_);
}

void CustomRandomPosition::OnStart() {
  for (const auto& man : manObj) man->transform().anchoredPosition = randomPos_.at(0);
  for (const auto& devil : devilObj) devil->transform().anchoredPosition = randomPos_.at(1);
}

void CustomFoundDog::Describe(Type<CustomFoundDog>& type) {
  using Self = CustomFoundDog;
  type.Field("dogList", &Self::dogList).Required();
  type.Field("ball", &Self::ball).Required();
  type.Field("spottedSprite", &Self::spottedSprite).Required();
  type.Message("PlayShakeHandAnimation", &Self::PlayShakeHandAnimation);
  type.Message("ActiveWrongEffect", &Self::ActiveWrongEffect);
  type.Check(&Self::Check);
}

// The rest of the class knows dogs by name, hence the ban on equal names. Animator and
// ObjectAction must start disabled because OnStart enables them for the drawn dog only, and never
// turns the others off.
void CustomFoundDog::Check() const {
  CheckEntries("dogList", dogList, 3);
  for (const auto& dog : dogList) {
    CheckStates(*dog, {kShakeHand});
    if (!dog->First<Image>() || !dog->First<ObjectAction>()) {
      throw Error("{} needs a picture and an ObjectAction", dog->name());
    }
    if (dog->First<Animator>()->IsEnabled() || dog->First<ObjectAction>()->IsEnabled()) {
      throw Error("the Animator and ObjectAction of {} must be stored disabled", dog->name());
    }
    // The count includes the dog itself, so 1 is the normal result.
    if (std::ranges::count(dogList, dog->name(), [](Object* other) { return other->name(); }) > 1) {
      throw Error("two dogs are called {}", dog->name());
    }
  }
}

void CustomFoundDog::OnStart() {
  // The three numbers differ, so no dog gets two roles. A draw of 4, 0, 2 gives the ball to dog 4,
  // the spots to dog 0 and the blink to dog 2, which takes at least five dogs.
  const std::vector<int> drawn = CustomRandomPosition::GetRandomInt(3, 0, std::ssize(dogList));
  const Ref<Object> leashed = dogList[drawn[0]], spotted = dogList[drawn[1]];
  leashDog_ = leashed->name();
  spottedDog_ = spotted->name();
  blinkDog_ = dogList[drawn[2]];

  // The ball joins the dog first, because its anchored position is then counted from the new
  // parent.
  ball->SetParent(leashed);
  ball->transform().anchoredPosition = kBallPlace;
  spotted->GetComponent<Image>()->sprite = spottedSprite;
  blinkDog_->GetComponent<Animator>()->SetEnabled(true);
  blinkDog_->GetComponent<ObjectAction>()->SetEnabled(true);
  // A flag of its own, for the stage's gates to tell the real dog from the toys.
  if (const Ref<Object> mark = blinkDog_->Child(kRealMark)) mark->SetActive(true);
}

// Only the blinking dog has had its Animator enabled, so the names of other dogs are ignored.
// Before OnStart there is no such dog, and nothing happens.
void CustomFoundDog::PlayShakeHandAnimation(const std::string& name) {
  if (blinkDog_ && name == blinkDog_->name()) blinkDog_->GetComponent<Animator>()->Play(kShakeHand);
}

// Every name but the three drawn ones brings the wrong result, so callers should send only names
// from dogList.
void CustomFoundDog::ActiveWrongEffect(const std::string& name) {
  if (name == leashDog_ || name == spottedDog_ || name == GetBlinkDogName()) return;
  CurrentGame()->CustomResult(false);
}

void VenderSnakeSetter::Describe(Type<VenderSnakeSetter>& type) {
  using Self = VenderSnakeSetter;
  type.Field("venderSet1", &Self::venderSet1).Required();
  type.Field("venderSet2", &Self::venderSet2).Required();
  type.Field("canImgs", &Self::canImgs).Required();
  type.Field("venderLeft", &Self::venderLeft).Required();
  type.Field("venderRight", &Self::venderRight).Required();
  type.Field("nollaLeft", &Self::nollaLeft).Required();
  type.Field("nollaRight", &Self::nollaRight).Required();
  type.Message("SelectDrinkStart", &Self::SelectDrinkStart);
  type.Message("SelectDrink", &Self::SelectDrink);
  type.Check(&Self::Check);
}

void VenderSnakeSetter::Check() const {
  for (const auto& machine : {venderLeft, venderRight}) {
    CheckStates(machine->object(), {kVenderLight, kVenderOut});
    if (!DrinkOf(machine->object())) {
      throw Error("{} needs a child OutMask whose first child is a picture", machine->name());
    }
  }
  nollaLeft->CheckPlayable();
  nollaRight->CheckPlayable();
}

void VenderSnakeSetter::OnStart() {
  // The draw runs from 0 to 99, so 50 splits it into two equal halves.
  const bool isSecond = Random::Int(0, 100) >= 50;
  venderSet1->SetActive(!isSecond);
  venderSet2->SetActive(isSecond);
}

// Null for anything but the two exact words; both callers then do nothing.
Ref<Animator> VenderSnakeSetter::MachineOn(std::string_view side) const {
  if (side == "left") return venderLeft;
  return side == "right" ? venderRight : nullptr;
}

void VenderSnakeSetter::SelectDrinkStart(const std::string& direction) {
  if (const auto machine = MachineOn(direction)) machine->Play(kVenderLight);
}

// Takes a side and an index counted from 0. "left,2" is the last bottle and gets the bottle size,
// while "left,3" is the first can and gets the can size. Text that does not split into two parts
// with a number second is logged, whereas an unknown side or an unlit machine is passed over in
// silence.
void VenderSnakeSetter::SelectDrink(const std::string& value) {
  const std::vector<std::string> parts = Split(value, ',');
  const std::optional<int> index = parts.size() == 2 ? ParseInt(Trim(parts[1])) : std::nullopt;
  if (!index) return LogError("{}: \"{}\" is no side and drink number", Where(), value);
  const auto machine = MachineOn(parts[0]);
  // The machine must be in the state that SelectDrinkStart plays. The drop below plays VenderOut,
  // so it has to be lit again for the next drink.
  if (!machine || machine->CurrentState().name != kVenderLight) return;
  if (!IsValidIndex(*this, *index, canImgs.size())) return;

  const Ref<Image> drink = DrinkOf(machine->object());
  // Picture and size are set before VenderOut is played, so the animation shows the chosen drink.
  drink->sprite = canImgs[*index];
  drink->transform().SetSize(*index < kBottles ? kBottleSize : kCanSize);
  machine->Play(kVenderOut);
  // Both are tried, whichever side dropped the drink, and an inactive one is skipped.
  for (const auto& nolla : {nollaLeft, nollaRight}) {
    if (nolla->object().IsActive()) nolla->Play();
  }
}

void DogDonutGame::Describe(Type<DogDonutGame>& type) {
  using Self = DogDonutGame;
  type.Field("donutAnis", &Self::donutAnis).Required();
  type.Field("failAnis", &Self::failAnis).Required();
  type.Message("RandomAnimation", &Self::RandomAnimation);
  type.Message("DragSatan", &Self::DragSatan);
  type.Check(&Self::Check);
}

void DogDonutGame::Check() const {
  CheckEntries("donutAnis", donutAnis, 1);
  // RandomAnimation uses one index for both lists, so each doughnut needs its failing twin at the
  // same place.
  CheckEntries("failAnis", failAnis, donutAnis.size());
}

// Nothing is remembered between calls: a second one may draw the same pair, which changes nothing,
// or swap another pair as well.
void DogDonutGame::RandomAnimation() {
  const int drawn = Random::Int(0, std::ssize(donutAnis));
  donutAnis.at(drawn)->SetActive(true);
  failAnis.at(drawn)->SetActive(false);
}

void DogDonutGame::DragSatan() { CurrentGame()->PlayActionResult("Observer"); }

}  // namespace ww
