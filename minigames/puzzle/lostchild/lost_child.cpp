/*
 * Builds a street of houses from random roofs, doors and windows, gives two picture hints and
 * judges the house at which the child arrives. At the start it draws the look and number of the
 * right house, then one of two set-ups fills the lists of picture indices, and only after that are
 * pictures and names put on the objects. From then on messages drive it: they switch the hint,
 * note the tag, slide the child and report the arrival. The result depends on the house number and
 * on the tag having been noted first, and it is reported once.
 */
#include "minigames/puzzle/lostchild/lost_child.h"

#include <fmt/format.h>

#include <charconv>

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/global.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr const char* kTagNumber = "\n<size=71>123 - 4567";
constexpr float kSnapDistance = 0.5f;
constexpr float kMoveRate = 20;

// Callers use the result directly as an index, so they count on 0 to count - 1 and must pass a
// count above 0.
int Draw(int count) { return Random::Int(0, count); }

// Every index below `count` but `but`.
std::vector<int> AllBut(int count, int but) {
  std::vector<int> rest;
  for (int i = 0; i < count; ++i) {
    if (i != but) rest.push_back(i);
  }
  return rest;
}

// One of the list at random, or -1 once it is empty; with `isTaken` it leaves the list.
int DrawFrom(std::vector<int>& list, bool isTaken) {
  if (list.empty()) return -1;
  const int at = Draw(static_cast<int>(list.size()));
  const int drawn = list[at];
  if (isTaken) list.erase(list.begin() + at);
  return drawn;
}

// An index outside the list, such as the -1 of a part that was not drawn, leaves the picture that
// the object already has.
void Show(const Ref<Image>& image, const std::vector<Sprite>& pictures, int index) {
  if (image && index >= 0 && index < static_cast<int>(pictures.size())) {
    image->sprite = pictures[index];
  }
}

// A house number from 1 as the stage passes it, or 0 when the text is none.
int HouseNumber(const std::string& text, int houseCount) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: on a street of five, "3" gives 3, while "3a", an empty text
  // and "6" give 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return number >= 1 && number <= houseCount ? number : 0;
}

}  // namespace

WW_COMPONENT(LostChildGame);

void LostChildGame::Describe(Type<LostChildGame>& type) {
  using Self = LostChildGame;
  type.Field("houseRoops", &Self::houseRoops).Required();
  type.Field("houseDoors", &Self::houseDoors).Required();
  type.Field("houseWindows", &Self::houseWindows).Required();
  type.Field("roops", &Self::roops).Required();
  type.Field("doors", &Self::doors).Required();
  type.Field("windows", &Self::windows).Required();
  type.Field("wordBox", &Self::wordBox);
  type.Field("hint", &Self::hint).Required();
  type.Field("roopObjs", &Self::roopObjs).Required();
  type.Field("doorObjs", &Self::doorObjs).Required();
  type.Field("windowObjs", &Self::windowObjs).Required();
  type.Field("names", &Self::names).Required();
  type.Field("clearChilds", &Self::clearChilds).Required();
  type.Field("tagName", &Self::tagName);
  type.Field("rightHouse", &Self::rightHouse);
  type.Field("child", &Self::child).Required();
  type.Message("TagOn", &Self::TagOn);
  type.Message("WordBoxOn", &Self::WordBoxOn);
  type.Message("MoveChild", &Self::MoveChild);
  type.Message("ArrivedChild", &Self::ArrivedChild);
  type.Check([](Self& self) {
    const auto pair = [](const char* what, const std::vector<Sprite>& house,
                         const std::vector<Sprite>& bubble) {
      if (house.empty()) throw Error("{}: no pictures", what);
      // One index picks the picture on the house and the one in the bubble, so both lists need the
      // same length.
      if (house.size() != bubble.size()) {
        throw Error("{}: {} on the houses but {} in the bubble", what, house.size(), bubble.size());
      }
    };
    pair("roofs", self.houseRoops, self.roops);
    pair("doors", self.houseDoors, self.doors);
    pair("windows", self.houseWindows, self.windows);
    const std::size_t houses = self.roopObjs.size();
    // The decoy and the wrong name on the drawing are each drawn from the houses other than the
    // right one, so there must be one.
    if (houses < 2) throw Error("the street needs at least two houses, not {}", houses);
    if (self.doorObjs.size() != houses || self.windowObjs.size() != houses ||
        self.names.size() != houses || self.clearChilds.size() != houses) {
      throw Error("each of the {} houses needs a door, a window, a name and an arrival", houses);
    }
    for (const Ref<Object>& arrival : self.clearChilds) CheckStates(*arrival, {"Good", "Bad"});
    if (self.wordBox) CheckStates(*self.wordBox, {"Start"});
  });
}

bool LostChildGame::IsHardGame() { return Global.currentGameID == kHardGame; }

void LostChildGame::OnStart() {
  const int houses = static_cast<int>(roopObjs.size());
  if (houses < 2) return LogError("{}: a street of {} houses", Where(), houses);
  // -1 stands for a part that keeps its template picture. The set-ups take the number of houses
  // from the length of this list, so it is sized before they run.
  roofs_.assign(houses, -1);
  doors_.assign(houses, -1);
  windows_.assign(houses, -1);
  a_ = Draw(static_cast<int>(houseRoops.size()));
  b_ = Draw(static_cast<int>(houseDoors.size()));
  c_ = Draw(static_cast<int>(houseWindows.size()));
  // House numbers start at 1, as in the arrival messages, while the lists start at 0.
  correctHouse = Draw(houses) + 1;
  // Steps 1 to houses - 1 places on from the right house and wraps, so it never lands on it: with
  // 5 houses, right house 4 and a draw of 2, 7 becomes 2.
  decoy_ = correctHouse + Draw(houses - 1) + 1;
  if (decoy_ > houses) decoy_ -= houses;
  if (a_ < static_cast<int>(roops.size())) hintSprite1 = roops[a_];
  if (IsHardGame()) {
    // No house has the number 0, so this means that there is no decoy.
    decoy_ = 0;
    SetUpNoSuchHouse();
  } else {
    SetUpStreet();
  }
  ShowParts();
  NameHouses();
}

// The right house and the decoy share the roof and the hinted part, while the part that is not
// hinted is kept from the decoy. With right house 4 and decoy 2, both get roof a_, and the other
// houses draw from the roofs that remain.
void LostChildGame::SetUpStreet() {
  const int houses = static_cast<int>(roofs_.size());
  std::vector<int> otherRoofs = AllBut(static_cast<int>(houseRoops.size()), a_);
  std::vector<int> otherDoors = AllBut(static_cast<int>(houseDoors.size()), b_);
  std::vector<int> otherWindows = AllBut(static_cast<int>(houseWindows.size()), c_);
  const auto isPair = [&](int house) { return house + 1 == correctHouse || house + 1 == decoy_; };
  const auto isRight = [&](int house) { return house + 1 == correctHouse; };
  // No two of the other houses share a roof; once the roofs run out the rest keep the template's.
  for (int house = 0; house < houses; ++house) {
    roofs_[house] = isPair(house) ? a_ : DrawFrom(otherRoofs, true);
  }
  // Running out of roofs is only logged; the street is still used.
  if (roofs_.end() != std::ranges::find(roofs_, -1)) {
    DebugLog("-- {}: too few roofs for {} houses", Where(), houses);
  }
  isDoorHinted_ = Draw(100) < 50;
  for (int house = 0; house < houses; ++house) {
    if (isDoorHinted_) {
      // Drawn doors and windows stay in their lists, so unlike the roofs they may repeat among the
      // other houses.
      doors_[house] = isPair(house) ? b_ : DrawFrom(otherDoors, false);
      windows_[house] = isRight(house) ? c_ : DrawFrom(otherWindows, false);
    } else {
      doors_[house] = isRight(house) ? b_ : DrawFrom(otherDoors, false);
      windows_[house] = isPair(house) ? c_ : DrawFrom(otherWindows, false);
    }
  }
  const std::vector<Sprite>& second = isDoorHinted_ ? doors : windows;
  const int secondIndex = isDoorHinted_ ? b_ : c_;
  if (secondIndex < static_cast<int>(second.size())) hintSprite2 = second[secondIndex];
}

// Draws every part freely, then corrects the street in two passes. The one against the hints comes
// last, because the changes made for variety could produce a match again.
void LostChildGame::SetUpNoSuchHouse() {
  const int houses = static_cast<int>(roofs_.size());
  const int roofCount = static_cast<int>(houseRoops.size());
  const int doorCount = static_cast<int>(houseDoors.size());
  const int windowCount = static_cast<int>(houseWindows.size());
  for (int house = 0; house < houses; ++house) {
    roofs_[house] = Draw(roofCount);
    doors_[house] = Draw(doorCount);
    windows_[house] = Draw(windowCount);
  }
  isDoorHinted_ = Draw(2) != 1;
  if (isDoorHinted_) {
    if (b_ < static_cast<int>(doors.size())) hintSprite2 = doors[b_];
  } else if (c_ < static_cast<int>(windows.size())) {
    hintSprite2 = windows[c_];
  }
  // A street of one look would give the game away.
  const auto isAllSame = [](const std::vector<int>& parts) {
    return std::ranges::all_of(parts, [&](int part) { return part == parts.front(); });
  };
  if (isAllSame(roofs_)) {
    std::vector<int> list;
    // Collects roofs that differ from the shared one. With 4 houses, 3 roofs and roof 1
    // everywhere, the steps give 2, 3 and 0; 3 does not exist, so 2 and 0 are left.
    for (int step = 1; step < houses; ++step) {
      const int roof = (roofs_.front() + step) % houses;
      if (roof < roofCount) list.push_back(roof);
    }
    const int l = Draw(houses);
    const int drawn = DrawFrom(list, true);
    if (drawn >= 0) roofs_[l] = drawn;
    if (!list.empty()) roofs_[(l + Draw(houses - 1)) % houses] = list.front();
  }
  // Changes one house when all share a part: if all have 0, one becomes 1; if all have 3, one
  // becomes 0. With a single picture there is nothing to change to.
  const auto vary = [&](std::vector<int>& parts, int count) {
    if (!isAllSame(parts) || count < 2) return;
    parts[Draw(houses)] = parts.front() == 0 ? 1 : 0;
  };
  vary(doors_, doorCount);
  vary(windows_, windowCount);
  // No house may fit the bubble's two pictures.
  for (int house = 0; house < houses; ++house) {
    // A reference, so that the change below is written into the list itself.
    int& part = isDoorHinted_ ? doors_[house] : windows_[house];
    const int hinted = isDoorHinted_ ? b_ : c_;
    const int count = isDoorHinted_ ? doorCount : windowCount;
    if (roofs_[house] != a_ || part != hinted) continue;
    // Breaking either half of the match is enough. A coin decides which, but a part with a single
    // picture leaves only the roof to change.
    if (Draw(2) == 1 && count >= 2) {
      part = part == 0 ? 1 : 0;
    } else {
      // The remainder wraps past the last roof: with 4 roofs, an a_ of 3 gives 0.
      roofs_[house] = (a_ + 1) % roofCount;
    }
  }
  // The drawing is optional. It shows the look from which the hints were taken, not that of a
  // house read from the street.
  if (!rightHouse) return;
  // Its roof, door and window, in that order.
  if (const Ref<Object> parts = rightHouse->Child(1)) {
    const std::vector<Sprite>* pictures[] = {&houseRoops, &houseDoors, &houseWindows};
    const int drawn[] = {a_, b_, c_};
    for (int i = 0; i < 3; ++i) {
      const Ref<Object> part = parts->Child(i);
      if (part) Show(part->GetComponent<Image>(), *pictures[i], drawn[i]);
    }
  }
}

void LostChildGame::ShowParts() {
  for (std::size_t house = 0; house < roofs_.size(); ++house) {
    Show(roopObjs[house], houseRoops, roofs_[house]);
    Show(doorObjs[house], houseDoors, doors_[house]);
    Show(windowObjs[house], houseWindows, windows_[house]);
  }
}

void LostChildGame::NameHouses() {
  const int houses = static_cast<int>(names.size());
  // Collected even where a label is missing, since the tag and the drawing take their names from
  // this list.
  std::vector<std::string> texts;
  for (int house = 1; house <= houses; ++house) {
    texts.push_back(UiText(fmt::format("Stage96_{}", house)));
    if (const Ref<Label>& label = names[house - 1]) label->text = texts.back();
  }
  if (tagName) tagName->text = texts[correctHouse - 1] + kTagNumber;
  if (!rightHouse) return;
  // The drawing carries the name of some other house.
  const Ref<Object> frame = rightHouse->Child(2);
  const Ref<Object> inner = frame ? frame->Child(0) : nullptr;
  const Ref<Object> holder = inner ? inner->Child(0) : nullptr;
  const Ref<Label> label = holder ? holder->GetComponent<Label>() : nullptr;
  if (!label) return LogError("{}: the drawing {} has no name label", Where(), rightHouse->name());
  // Skips the right house without drawing twice: with 5 houses and right house 3, the draw gives 1
  // to 4; 1 and 2 stay, 3 and 4 become 4 and 5.
  int other = Draw(houses - 1) + 1;
  if (other >= correctHouse) ++other;
  label->text = texts[other - 1];
}

// Has to come before the arrival, which otherwise counts as wrong even at the right house.
void LostChildGame::TagOn(const std::string&) { isTagOn = true; }

// Each call shows one hint and switches to the other for the next call: index 0 is the roof, any
// other the door or window chosen at the set-up.
void LostChildGame::WordBoxOn() {
  if (hint) hint->sprite = hintIdx == 0 ? hintSprite1 : hintSprite2;
  hintIdx = hintIdx == 0 ? 1 : 0;
  if (wordBox) {
    if (const auto animator = wordBox->GetComponent<Animator>()) animator->Play("Start");
  }
  PlaySfx(SoundCode::SFX_2);
}

void LostChildGame::MoveChild(const std::string& direction) {
  if (!child) return;
  float factor = 0;
  if (direction == "Left") {
    factor = -1;
  } else if (direction == "Right") {
    factor = 1;
  } else if (direction != "Center") {
    return LogError("{}: no way to move the child \"{}\"", Where(), direction);
  }
  const Ref<Object> street = child->parent();
  const float width = street ? street->transform().size().x : 0;
  // The stops lie a quarter of the street's width from the centre: a width of 800 gives -200, 0 or
  // 200. The height is kept, and without a parent each direction leads to 0.
  const Vec2 target(factor * width / 4, child->transform().anchoredPosition.y);
  // Touches are off during the slide; Move turns them on again on arrival.
  if (const auto image = child->GetComponent<Image>()) image->takesHits = false;
  // A move started during another one takes over from it.
  move_.Start(*this, Move(target));
}

Routine LostChildGame::Move(Vec2 target) {
  while (!IsStageFinished()) {
    // Tested again on each frame, as the child may be gone after a wait.
    if (!child) co_return;
    Transform& placed = child->transform();
    placed.anchoredPosition = Approach(placed.anchoredPosition, target, Time::Delta() * kMoveRate);
    // Close enough counts as arrived: the child is set exactly on the target, so the loop does not
    // go on over a tiny remainder.
    if (glm::distance(placed.anchoredPosition, target) < kSnapDistance) {
      placed.anchoredPosition = target;
      // Told only after the snap, so the start position it receives is the final one.
      if (const auto touchable = child->GetComponent<ActionObj>()) {
        touchable->SetStartPos(placed.position());
      }
      if (const auto image = child->GetComponent<Image>()) image->takesHits = true;
      co_return;
    }
    co_await NextFrame();
  }
}

void LostChildGame::ArrivedChild(const std::string& msg) {
  const int house = HouseNumber(msg, static_cast<int>(clearChilds.size()));
  // A message that names no house is refused before the report is marked as made, so a valid one
  // can still follow.
  if (house == 0) return LogError("{}: no house \"{}\" to arrive at", Where(), msg);
  if (isReported_) return;
  isReported_ = true;
  // With right house 3, a "3" that comes before the tag plays "Bad" and reports a failure; after
  // the tag it plays "Good".
  const bool isHome = house == correctHouse && isTagOn;
  if (const Ref<Object>& arrival = clearChilds[house - 1]) {
    arrival->SetActive(true);
    if (const auto animator = arrival->GetComponent<Animator>()) {
      animator->Play(isHome ? "Good" : "Bad");
    }
  }
  // Stands outside the test for the arrival object, so the result is reported even without one.
  if (GameSceneManager* game = CurrentGame()) game->CustomResult(isHome);
}

}  // namespace ww
