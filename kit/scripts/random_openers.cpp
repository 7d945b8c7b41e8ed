/*
 * Draws the answer of four tutorial stages in OnStart and sets the scene to match. Three of them
 * pick one index and use it across lists that run in parallel, so their Check methods insist on
 * entries for each. The fourth makes up a set of numbers and derives both the pictures and the
 * expected total from it. Only the first goes on working after the start, when contacts reveal the
 * spot it drew.
 */
#include "kit/scripts/random_openers.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "kit/animation/play_action.h"
#include "kit/polling.h"
#include "kit/results/typed_answers.h"

namespace ww {
namespace {

constexpr size_t kBurrs = 6, kMostNuts = 3;

// Lets through trigger contacts only, and of those just the ones with an object of the right tag.
bool IsTester(const Contact& contact) {
  return contact.isTrigger && contact.other.object().tag == "ActObj";
}

}  // namespace

WW_COMPONENT(CustomTutorial5);
WW_COMPONENT(CustomTutorial7);
WW_COMPONENT(CustomTutorial8);
WW_COMPONENT(CustomTutorial10);

void CustomTutorial5::Describe(Type<CustomTutorial5>& type) {
  using Self = CustomTutorial5;
  type.Field("airconCollider", &Self::airconCollider).Required();
  type.Field("correctObj", &Self::correctObj).Required();
  type.Field("incorretObjs", &Self::incorretObjs).Required();
  type.Field("anim", &Self::anim);
  type.Field("enterAnim", &Self::enterAnim);
  type.Field("exitAnim", &Self::exitAnim);
  type.Check(&Self::Check);
}

// The colliders must be stored disabled because OnStart enables the drawn one and leaves the rest
// as they are; another enabled spot would reveal the answer too. A collider on a different object
// reports its contacts through a Rigidbody2D, hence the demand for one here.
void CustomTutorial5::Check() const {
  CheckEntries("airconCollider", airconCollider, 1);
  CheckEntries("incorretObjs", incorretObjs, airconCollider.size());
  if (anim) CheckStates(anim->object(), {enterAnim, exitAnim});
  for (const auto& spot : airconCollider) {
    if (spot->IsEnabled()) throw Error("the collider of {} must be stored disabled", spot->name());
    if (&spot->object() != &object() && !GetComponent<Rigidbody2D>()) {
      throw Error("it needs a Rigidbody2D to hear of the contacts of {}", spot->name());
    }
  }
  CheckTagged(*this, "ActObj");
}

void CustomTutorial5::OnStart() {
  onAirCon_ = Random::Int(0, std::ssize(airconCollider));
  // The right object is put in place now but not shown; OnContactEnter switches it on.
  correctObj->transform().SetPosition(airconCollider.at(onAirCon_)->transform().position());
  airconCollider[onAirCon_]->SetEnabled(true);
}

void CustomTutorial5::OnContactEnter(const Contact& contact) {
  if (!IsTester(contact)) return;
  if (anim) anim->Play(enterAnim);
  incorretObjs.at(onAirCon_)->SetActive(false);
  correctObj->SetActive(true);
}

void CustomTutorial5::OnContactExit(const Contact& contact) {
  if (IsTester(contact) && anim) anim->Play(exitAnim);
}

void CustomTutorial7::Describe(Type<CustomTutorial7>& type) {
  using Self = CustomTutorial7;
  type.Field("gamewindows", &Self::gamewindows).Required();
  type.Field("disCorrectObjects", &Self::disCorrectObjects).Required();
  type.Field("correctObject", &Self::correctObject).Required();
  type.Check(&Self::Check);
}

void CustomTutorial7::Check() const {
  CheckEntries("gamewindows", gamewindows, 1);
  CheckEntries("disCorrectObjects", disCorrectObjects, gamewindows.size());
}

// Hides every window except the drawn one. That one is not switched on here, so it must be stored
// active to be seen.
void CustomTutorial7::OnStart() {
  const int randomint = Random::Int(0, std::ssize(gamewindows));
  for (int i = 0; i < std::ssize(gamewindows); ++i) {
    if (i != randomint) gamewindows[i]->SetActive(false);
  }
  // The same index picks the place, so the right object always belongs to the window that stays.
  correctObject->transform().SetPosition(disCorrectObjects.at(randomint)->transform().position());
}

void CustomTutorial8::Describe(Type<CustomTutorial8>& type) {
  using Self = CustomTutorial8;
  type.Field("playActions", &Self::playActions).Required();
  type.Field("succeedName", &Self::succeedName).Required();
  type.Field("failedName", &Self::failedName).Required();
  type.Check(&Self::Check);
}

void CustomTutorial8::Check() const {
  CheckEntries("playActions", playActions, 1);
  for (const auto& driver : playActions) CheckStates(driver->object(), {succeedName, failedName});
}

// Writes only the state's name into each driver and plays nothing. With a single driver the draw
// can only be 0, so that one succeeds.
void CustomTutorial8::OnStart() {
  const int succeedObj = Random::Int(0, std::ssize(playActions));
  for (int i = 0; i < std::ssize(playActions); ++i) {
    playActions[i]->playName = i == succeedObj ? succeedName : failedName;
  }
}

void CustomTutorial10::Describe(Type<CustomTutorial10>& type) {
  using Self = CustomTutorial10;
  type.Field("chestnutSprites", &Self::chestnutSprites).Required();
  type.Field("chestNuts", &Self::chestNuts).Required();
  type.Field("correct", &Self::correct).Required();
  type.Check(&Self::Check);
}

// The count of six is what OnStart deals out, and the three sprites cover its nut numbers 1 to 3.
void CustomTutorial10::Check() const {
  CheckEntries("chestNuts", chestNuts);
  if (chestNuts.size() != kBurrs || chestnutSprites.size() != kMostNuts) {
    throw Error("it needs {} chestNuts and {} chestnutSprites", kBurrs, kMostNuts);
  }
  if (!correct->GetComponent<InputChecker>()) {
    throw Error("{} needs the InputChecker that takes the total", correct->name());
  }
}

void CustomTutorial10::OnStart() {
  // Two or three single nuts, one triple fewer than that, and twos or threes for the rest.
  const int singles = Random::Int(2, 4);
  // The upper bound of the draw is left out, so singles is 2 or 3. With 2 the list starts as 1, 1,
  // 3 and draws three more; draws of 2, 3, 2 make a total of 12. With 3 it starts as 1, 1, 1, 3, 3
  // and draws one more. Either way the list ends at six entries, and the total lies between 11 and
  // 14.
  std::vector<int> nuts(singles, 1);
  nuts.insert(nuts.end(), singles - 1, 3);
  while (nuts.size() < kBurrs) nuts.push_back(Random::Int(2, 4));
  // Without the shuffle the single nuts would always lie in the first burrs.
  Random::Shuffle(nuts);

  // Sprites count from 0 and nuts from 1, so a burr with three nuts takes sprite 2.
  for (size_t i = 0; i < kBurrs; ++i) chestNuts.at(i)->sprite = chestnutSprites.at(nuts[i] - 1);
  const std::string total = ToText(std::reduce(nuts.begin(), nuts.end()));
  correct->SetText(total);
  // The checker gets the very text given to the field, so the two cannot differ.
  correct->GetComponent<InputChecker>()->correctState = total;
}

}  // namespace ww
