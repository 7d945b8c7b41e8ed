/*
 * One routine, started in OnStart, runs both the arrow and the leap: it swings the arrow until
 * isThrow is set, then carries the cat to the aim and down to its landing place. ThrowObject sets
 * that flag and fixes the landing place, and the routine picks both up at a frame's end. The other
 * messages judge the bins by which objects are on, and report a win or a loss to the current game.
 * The handlers rely on the check in Describe for the components and children that they use
 * untested.
 */
#include "minigames/action/trash/trash_drop.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

#include "base/global.h"
#include "base/utility.h"
#include "engine/ui/image.h"
#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kHardGame = 10098;
constexpr float kThrowEase = 0.05f;  // Of the way to the aim, each frame.
constexpr float kDropSpeed = 3;      // The drop is three times as quick as the leap.
constexpr float kRightOfAim = 10, kLeftOfAim = 20;
// Compared with a bin's clickKey: the thrown object wears the picture of the bin that has this
// key.
const std::string kClicked = "Clicked";
// Sixty float steps of a sixtieth fall a hair short of 1; the leap still ends in its 60th frame.
constexpr float kWhole = 1 - 1e-4f;

// A triangle wave between 0 and `length`: it climbs for the first half of a period and comes back
// in the second. With length 10, t = 13 leaves a rest of 13 and gives 20 - 13 = 7. A length of 0
// is caught first, since fmod by zero gives NaN.
float PingPong(float t, float length) {
  if (length <= 0) return 0;
  const float rest = std::fmod(t, 2 * length);
  return rest <= length ? rest : 2 * length - rest;
}

void ReportResult(bool isCorrect) {
  if (const auto game = CurrentGame()) game->CustomResult(isCorrect);
}

// A whole number and nothing else, or none.
std::optional<int> ReadIndex(std::string_view text) {
  int value = 0;
  // from_chars takes no leading space or plus sign, and the test of `end` refuses leftovers: "2"
  // gives 2, while "2 ", "" and a number too large for an int give none. "-1" does pass, so
  // callers still have to test the range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

void CopyPicture(const Object& from, Object& to) {
  const auto source = from.GetComponent<Image>();
  const auto target = to.GetComponent<Image>();
  // Without an Image on both sides neither the sprite nor the size changes.
  if (!source || !target) return;
  target->sprite = source->sprite;
  to.transform().SetSize(from.transform().size());
}

}  // namespace

WW_COMPONENT(TrashDropGame);

void TrashDropGame::Describe(Type<TrashDropGame>& type) {
  using Self = TrashDropGame;
  type.Field("blockObjs", &Self::blockObjs);
  type.Field("arrowObj", &Self::arrowObj).Required();
  type.Field("arrowBgObj", &Self::arrowBgObj);
  type.Field("clearObjs", &Self::clearObjs);
  type.Field("arrowAngleMax", &Self::arrowAngleMax);
  type.Field("arrowSpeed", &Self::arrowSpeed);
  type.Field("jumpCat", &Self::jumpCat).Required();
  type.Field("fallCat", &Self::fallCat).Required();
  type.Field("throwObj", &Self::throwObj).Required();
  type.Field("arrowAim", &Self::arrowAim).Required();
  type.Field("trashes", &Self::trashes);
  type.Field("trashHoldCats", &Self::trashHoldCats);
  type.Field("foodTrash", &Self::foodTrash);
  type.Field("cat", &Self::cat);
  type.Message("ThrowObject", &Self::ThrowObject);
  type.Message("CheckOnBlockObjects", &Self::CheckOnBlockObjects);
  type.Message("CheckOnClearObjects", &Self::CheckOnClearObjects);
  type.Message("FoodTrashCapDown", &Self::FoodTrashCapDown);
  type.Message("WrongTrash", &Self::WrongTrash);
  type.Message("FishHoldIn", &Self::FishHoldIn);
  type.Message("ChangeTrashes", &Self::ChangeTrashes);
  type.Message("SetThrowObjFishBorn", &Self::SetThrowObjFishBorn);
  // Secures what the handlers use untested: ChangeTrashes the ActionObj of a bin, FishHoldIn the
  // parent of a holder, IsCatInTrash the TrashHoldCat of the food bin. Loosening a test here means
  // adding one there.
  type.Check([](Self& self) {
    CheckEntries("blockObjs", self.blockObjs);
    CheckEntries("clearObjs", self.clearObjs);
    CheckEntries("trashes", self.trashes);
    CheckEntries("trashHoldCats", self.trashHoldCats);
    for (const Ref<Object>& trash : self.trashes) {
      if (!trash->GetComponent<ActionObj>())
        throw Error("{} in trashes has no ActionObj", trash->name());
    }
    for (const Ref<Object>& holder : self.trashHoldCats) {
      if (!holder->parent() || !CapOf(*holder->parent())) {
        throw Error("{} in trashHoldCats is not in a bin with a cap under its CapArea",
                    holder->name());
      }
    }
    if (self.foodTrash && (!CapOf(*self.foodTrash) || !self.foodTrash->Child("TrashHoldCat"))) {
      throw Error("the food bin {} needs a cap under its CapArea, and a TrashHoldCat",
                  self.foodTrash->name());
    }
    if (!self.throwObj->Child(0))
      throw Error("the thrown {} needs a picture as its first child", self.throwObj->name());
  });
}

Ref<Object> TrashDropGame::CapOf(const Object& bin) {
  const Ref<Object> area = bin.Child("CapArea");
  return area ? area->Child(0) : nullptr;
}

float TrashDropGame::GetAngle(Vec2 start, Vec2 end) { return Utility::GetAngle(start, end); }

void TrashDropGame::OnStart() {
  // These are taken before the routine starts: Swing counts from startTime, and the leap and the
  // landing are worked out from the cats' first places.
  startTime = Time::Now();
  jumpCatStart = jumpCat->transform().position();
  fallCatStart = fallCat->transform().position();
  coAni = StartRoutine(Aim());
}

// The arrow starts at -arrowAngleMax, where the wave is 0. With a maximum of 60 and a speed of 30,
// five seconds make 150 degrees of travel; PingPong over 120 turns that into 90, and the arrow
// stands at 90 - 60 = 30.
void TrashDropGame::Swing() {
  if (IsStagePaused()) return;
  // From the game clock, so that a pause leaves the arrow where the clock says when it ends.
  arrowAngle = PingPong((Time::Now() - startTime) * arrowSpeed, 2 * arrowAngleMax) - arrowAngleMax;
  arrowObj->transform().SetTurn(arrowAngle);
}

Routine TrashDropGame::Aim() {
  while (true) {
    // Read before the wait, so a throw made during a frame is acted on one pass later, and that
    // frame still ends with a swing.
    const bool wasThrown = isThrow;
    co_await EndOfFrame();
    if (!wasThrown) {
      Swing();
      continue;
    }
    const Vec2 aim = arrowAim->transform().position();
    if (!isFall) {
      aniRate += catSpeed / kStepsPerSecond;
      const Vec2 thrown = throwObj->transform().position();
      throwObj->transform().SetPosition(Approach(thrown, aim, kThrowEase));
      // Interpolated from the fixed start and not from the present place, so the cat moves in
      // equal steps: at catSpeed 1 it is halfway after 30 frames.
      jumpCat->transform().SetPosition(jumpCatStart +
                                       (aim - jumpCatStart) * std::min(aniRate, 1.0f));
      if (aniRate >= kWhole) {
        isFall = true;
        throwObj->SetActive(false);
      }
      continue;
    }
    // At catSpeed 1 each frame adds 3/60 = 0.05, so the drop takes 20 frames. Its end also ends
    // the routine, so one start serves one throw.
    fallAniRate += kDropSpeed * catSpeed / kStepsPerSecond;
    jumpCat->transform().SetPosition(aim + (fallCatPos - aim) * std::min(fallAniRate, 1.0f));
    if (fallAniRate >= kWhole) co_return;
  }
}

void TrashDropGame::ThrowObject() {
  isThrow = true;
  const Vec2 aim = arrowAim->transform().position();
  // The cat lands on the far side of the aim as seen from its start, at the height of fallCat.
  // From a start at x = 0, an aim at 100 lands at 110 and an aim at -100 lands at -120; an aim
  // level with the start counts as left.
  fallCatPos = {aim.x > jumpCatStart.x ? aim.x + kRightOfAim : aim.x - kLeftOfAim, fallCatStart.y};
  fallCat->transform().SetPosition(fallCatPos);
  const Vec2 from = jumpCat->transform().position();
  // atan2 measures from the x axis, and the 90 taken off makes straight up a turn of 0: an aim
  // directly above gives 90 - 90 = 0, one directly to the right gives -90.
  const float toAim = std::atan2(aim.y - from.y, aim.x - from.x) * 180 / std::numbers::pi_v<float>;
  jumpCat->transform().SetTurn(toAim - 90);
}

void TrashDropGame::CheckOnBlockObjects(const std::string&) {
  if (!AllAre(blockObjs, true)) return;
  for (const Ref<Object>& arrow : {arrowObj, arrowBgObj}) {
    if (!arrow) continue;
    if (const auto picture = arrow->GetComponent<Image>()) picture->takesHits = true;
  }
  // Swing, leap and drop share this routine, so stopping it halts whichever of them is under way.
  coAni.Stop();
}

void TrashDropGame::CheckOnClearObjects(const std::string&) {
  // Stored before the hard game's early return, because FoodTrashCapDown reads it later. It is
  // worked out afresh at each call, so an object that has gone off again takes the clear back.
  isClear = AllAre(clearObjs, true);
  if (!isClear) return;
  // The hard game also wants the food bin shut; its cap reports the clear when it comes down.
  if (Global.currentGameID == kHardGame && !(foodTrash && IsOn(CapOf(*foodTrash).get()))) return;
  ReportResult(true);
}

void TrashDropGame::FoodTrashCapDown() {
  if (isClear) ReportResult(true);
}

void TrashDropGame::WrongTrash() { ReportResult(false); }

// A fish put into a bin whose cap is on counts as a wrong answer. With the cap off, the waiting
// cat is swapped for the one inside that bin.
void TrashDropGame::FishHoldIn(const std::string& trashIdx) {
  const std::optional<int> index = ReadIndex(trashIdx);
  if (!index) {
    LogError("{}: FishHoldIn wants the number of a bin, not \"{}\"", Where(), trashIdx);
    return;
  }
  if (!IsValidIndex(*this, *index, trashHoldCats.size())) return;
  const Ref<Object>& holder = trashHoldCats[*index];
  if (IsOn(CapOf(*holder->parent()).get())) {
    WrongTrash();
    return;
  }
  if (cat) cat->SetActive(false);
  holder->SetActive(true);
}

// Takes two indices into `trashes`, split at the first comma: "0,2" swaps entries 0 and 2. "0, 2"
// is refused for its space, and "0,1,2" because "1,2" is no whole number.
void TrashDropGame::ChangeTrashes(const std::string& idxes) {
  const size_t comma = idxes.find(',');
  const std::optional<int> a =
      comma == std::string::npos ? std::nullopt : ReadIndex(idxes.substr(0, comma));
  const std::optional<int> b =
      comma == std::string::npos ? std::nullopt : ReadIndex(idxes.substr(comma + 1));
  if (!a || !b) {
    LogError("{}: ChangeTrashes wants two bin numbers such as \"0,2\", not \"{}\"", Where(), idxes);
    return;
  }
  if (!IsValidIndex(*this, *a, trashes.size()) || !IsValidIndex(*this, *b, trashes.size())) return;
  Object& first = *trashes[*a];
  Object& second = *trashes[*b];
  const auto firstAction = first.GetComponent<ActionObj>();
  const auto secondAction = second.GetComponent<ActionObj>();
  // Place and key are swapped together, so the key belongs to the place and not to the bin. The
  // bins are moved afterwards, each to the startPos it has just received.
  std::swap(firstAction->startPos, secondAction->startPos);
  std::swap(firstAction->clickKey, secondAction->clickKey);
  first.transform().SetPosition(firstAction->startPos);
  second.transform().SetPosition(secondAction->startPos);

  // What travels with the fish bin goes where it went.
  const ActionObj* fish = first.name() == "Fish"    ? firstAction.get()
                          : second.name() == "Fish" ? secondAction.get()
                                                    : nullptr;
  if (fish && trashes.size() > 1) {
    Object& follower = *trashes[1];
    const auto follows = follower.GetComponent<ActionObj>();
    follows->startPos = fish->startPos;
    follows->clickKey = fish->clickKey;
    follower.transform().SetPosition(fish->startPos);
  }

  // Looked up after the swap, so that the thrown object shows the bin that holds the key now.
  // Entry 1, when it merely followed the fish bin, is not considered here; SetThrowObjFishBorn
  // does that.
  const Object* clicked = firstAction->clickKey == kClicked    ? &first
                          : secondAction->clickKey == kClicked ? &second
                                                               : nullptr;
  if (clicked) CopyPicture(*clicked, *throwObj->Child(0));
}

void TrashDropGame::SetThrowObjFishBorn() {
  if (trashes.size() < 2) return;
  const Object& born = *trashes[1];
  if (born.GetComponent<ActionObj>()->clickKey == kClicked) CopyPicture(born, *throwObj->Child(0));
}

// More than a question: when the apple is on and the food bin's cap is off, it also hides the
// waiting cat and shows the one in the bin before it answers true.
bool TrashDropGame::IsCatInTrash() {
  Ref<Object> apple;
  for (const Ref<Object>& block : blockObjs) {
    if (block->name() == "AppleInOn") {
      apple = block;
      break;
    }
  }
  if (!IsOn(apple.get()) || !foodTrash || IsOn(CapOf(*foodTrash).get())) return false;
  if (cat) cat->SetActive(false);
  foodTrash->Child("TrashHoldCat")->SetActive(true);
  return true;
}

}  // namespace ww
