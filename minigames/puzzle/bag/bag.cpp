/*
 * Packs items into a grid bag and decides whether the packing wins. A pressed item frees the cells
 * it held, dragging marks where it would land, and the end of the drag hands it to the cell under
 * its base core, which asks the grid to place it. Release comes before that end, so the item waits
 * for the end of the frame and then goes to its bag place or back to its start. Cells and items
 * each remember the link, and both sides must change together. Game 10077 also moves items between
 * two parents and leaves the carrier alone.
 */
#include "minigames/puzzle/bag/bag.h"

#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/templates/templates.h"
#include "engine/ui/graphic.h"
#include "kit/drops/drop_targets.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kHardBagGame = 10077;
constexpr float kVerdictDelay = 0.5f;
constexpr float kClimbLook = 0.25f;  // How often a climbing cat looks at the bag.

bool IsHardBag() { return Global.currentGameID == kHardBagGame; }

// A null item counts as not packed, so the optional cats can stay unset without a test at each
// use.
bool IsPacked(const Ref<HoldInvenItemSetter>& item) { return item && item->IsLinked(); }

}  // namespace

WW_COMPONENT(HoldInvenSetter);
WW_COMPONENT(HoldInvenCellSetter);
WW_COMPONENT(HoldInvenCoreSetter);
WW_COMPONENT(HoldInvenItemSetter);
WW_COMPONENT(HoldInvenAniTrigger);
WW_COMPONENT(HoldInvenCatClimber);
WW_COMPONENT(HoldInvenCarrierDistanceChecker);

void HoldInvenSetter::Describe(Type<HoldInvenSetter>& type) {
  using Self = HoldInvenSetter;
  type.Field("prefCell", &Self::prefCell).Required();
  type.Field("cellXEA", &Self::cellXEA);
  type.Field("cellYEA", &Self::cellYEA);
  type.Field("cellW", &Self::cellW);
  type.Field("cellH", &Self::cellH);
  type.Field("root", &Self::root).Required();
  type.Field("catItem", &Self::catItem);
  type.Field("catItem_2nd", &Self::catItem_2nd);
  type.Field("catImg", &Self::catImg);
  type.Field("catImg_2nd", &Self::catImg_2nd);
  type.Field("carrier", &Self::carrier);
  type.Field("coverClose", &Self::coverClose);
  type.Field("items", &Self::items).Required();
  type.Field("invenItems", &Self::invenItems);
  type.Field("clearCheckTarget", &Self::clearCheckTarget);
  type.Message("ClearCheck", &Self::ClearCheck);
  type.Message("CheckCatLink", &Self::CheckCatLink);
  type.Message("CheckItems", &Self::CheckItems);
  type.Message("SetActiveRoot", &Self::SetActiveRoot);
  type.Check([](Self& self) {
    if (self.cellXEA <= 0 || self.cellYEA <= 0) throw Error("the grid needs a column and a row");
    if (self.cellW <= 0 || self.cellH <= 0) throw Error("cellW and cellH must be above 0");
    CheckEntries("clearCheckTarget", self.clearCheckTarget);
    // SetCarrierUsable passes over a carrier without an ActionObj in silence, and the carrier
    // would then stay usable with items in the bag, so the setup is refused here.
    if (self.carrier && !self.carrier->GetComponent<ActionObj>()) {
      throw Error("the carrier needs an ActionObj");
    }
    if (self.coverClose && !self.coverClose->GetComponent<Animator>()) {
      throw Error("the cover needs clips");
    }
  });
}

// The cells are laid from the root's anchor, columns to the right and rows downward.
void HoldInvenSetter::OnStart() {
  // The table is indexed column first, as invens_[x][y]. Until this has run it is empty, so CellAt
  // gives null for every cell and ClimbIn refuses.
  invens_.assign(cellXEA, std::vector<Ref<HoldInvenCellSetter>>(cellYEA));
  for (int y = 0; y < cellYEA; ++y) {
    for (int x = 0; x < cellXEA; ++x) {
      const Ref<HoldInvenCellSetter> cell = Instantiate(*prefCell, root.get());
      // The half steps put the cell's position at the middle of its slot: with cellW and cellH of
      // 100, cell (2, 1) lies at (250, -150).
      cell->transform().anchoredPosition = {(x + 0.5f) * cellW, -(y + 0.5f) * cellH};
      // The cell learns its grid and indices before it is switched on, so it is never active
      // without them.
      cell->Init(*this, x, y);
      cell->object().SetActive(true);
      invens_[x][y] = cell;
    }
  }
}

// Gives null for a place off the grid, so callers can pass the raw sums of a base cell and a
// core's offset. The column is tested before invens_[x] is read.
HoldInvenCellSetter* HoldInvenSetter::CellAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= std::ssize(invens_) || y >= std::ssize(invens_[x])) return nullptr;
  return invens_[x][y].get();
}

// Lists the cells an item would cover with its base at the given cell, one for each core. A core
// with offset (1, 0) on base (2, 1) gives (3, 1). The result may lie off the grid, and callers
// must check it through CellAt.
std::vector<glm::ivec2> HoldInvenSetter::Footprint(const HoldInvenItemSetter& item, int base_x,
                                                   int base_y) const {
  std::vector<glm::ivec2> cells;
  // Inactive cores must be included: coreBox is already off when a drop is tried after the
  // release, and also when a cat climbs in by itself.
  const auto cores =
      item.coreBox->GetComponentsInChildren<HoldInvenCoreSetter>(Search::IncludeInactive);
  for (const auto& core : cores) cells.emplace_back(base_x + core->offsetX, base_y + core->offsetY);
  return cells;
}

// Redraws the marks from nothing on each call, so those of the last position never linger; a null
// base only clears them. The landing fits when each covered cell exists and is free. If one fails,
// all covered cells that exist get the blocked mark, not just the one in the way.
void HoldInvenSetter::MarkLanding(const HoldInvenItemSetter& item,
                                  const HoldInvenCellSetter* base) {
  for (const auto& column : invens_) {
    for (const auto& cell : column) {
      if (cell) cell->Mark(false, false);
    }
  }
  if (!base) return;
  const std::vector<glm::ivec2> cells = Footprint(item, base->idxX, base->idxY);
  const bool isFit = std::ranges::all_of(cells, [this](glm::ivec2 at) {
    const HoldInvenCellSetter* cell = CellAt(at.x, at.y);
    return cell && !cell->IsLinked();
  });
  for (const glm::ivec2 at : cells) {
    if (HoldInvenCellSetter* cell = CellAt(at.x, at.y)) cell->Mark(isFit, !isFit);
  }
}

// Places the item wholly or not at all: the cells are collected and tested first, and links are
// written only once all of them are free. It records the bag position but does not move the item
// there; Settle or DelayRetunrPos does that afterwards.
bool HoldInvenSetter::TrySetInven(HoldInvenItemSetter& item, int base_x, int base_y) {
  std::vector<HoldInvenCellSetter*> targets;
  for (const glm::ivec2 at : Footprint(item, base_x, base_y)) {
    HoldInvenCellSetter* cell = CellAt(at.x, at.y);
    if (!cell || cell->IsLinked()) {
      // An item lifted out of the bag may still be under invenItems, so a refused one goes back
      // under the parent it has outside the bag.
      if (IsHardBag()) item.object().SetParent(items.get());
      return false;
    }
    targets.push_back(cell);
  }
  for (HoldInvenCellSetter* cell : targets) {
    // Both directions are stored: the cell's link blocks other items, and the item's list tells
    // OnPress which cells to free.
    cell->SetLinkedItem(&item.object());
    item.SetInvenLinked(cell->idxX, cell->idxY);
  }
  const HoldInvenCellSetter* base = CellAt(base_x, base_y);
  if (base) item.SetInvenPos(base->transform().position());
  if (IsHardBag()) {
    item.SetBody(*this);
    if (invenItems) item.object().SetParent(invenItems.get());
  } else if (!targets.empty()) {
    // An item without cores covers nothing, and its press would never give the carrier back.
    SetCarrierUsable(false);
  }
  return true;
}

void HoldInvenSetter::TryReleaseInven(int link_x, int link_y) {
  HoldInvenCellSetter* cell = CellAt(link_x, link_y);
  if (!cell) {
    LogError("{}: there is no cell ({}, {})", Where(), link_x, link_y);
    return;
  }
  cell->SetLinkedItem(nullptr);
  // An item frees its cells one by one, so for an item of three cells in an otherwise empty bag
  // only the third call finds no link left and gives the carrier back.
  if (!IsAnyLinked() && !IsHardBag()) SetCarrierUsable(true);
}

bool HoldInvenSetter::IsAnyLinked() const {
  for (const auto& column : invens_) {
    for (const auto& cell : column) {
      if (cell && cell->IsLinked()) return true;
    }
  }
  return false;
}

void HoldInvenSetter::SetCarrierUsable(bool isUsable) {
  if (!carrier) return;
  if (const auto touchable = carrier->GetComponent<ActionObj>()) touchable->SetEnabled(isUsable);
}

void HoldInvenSetter::SetActiveRoot(bool isOn) { root->SetActive(isOn); }

// Puts an item in without a drag, and returns false with nothing placed if the moment is wrong or
// there is no room. It refuses after a verdict, on a blocked screen, and while any item under
// `items` is in the hand, so that it can't take the cells a player is about to use.
bool HoldInvenSetter::ClimbIn(HoldInvenItemSetter& item) {
  if (isReported_ || item.IsLinked() || item.IsClicked() || invens_.empty()) return false;
  if (!carrier || !carrier->IsActiveInTree()) return false;
  const auto game = CurrentGame();
  if (game && game->IsScreenBlocked()) return false;
  for (const auto& held : items->GetComponentsInChildren<HoldInvenItemSetter>()) {
    if (held->IsClicked()) return false;
  }
  // The search runs from the last column of the bottom row to the left, then row by row upward: in
  // a grid of 4 by 3 it tries (3, 2), (2, 2) and so on, ending at (0, 0). The first base cell
  // where the whole footprint fits is taken.
  for (int y = cellYEA - 1; y >= 0; --y) {
    for (int x = cellXEA - 1; x >= 0; --x) {
      const HoldInvenCellSetter* cell = CellAt(x, y);
      if (!cell || cell->IsLinked()) continue;
      if (!TrySetInven(item, x, y)) continue;
      // There is no release here to move the item, so it is brought to its bag place at once.
      item.Settle();
      return true;
    }
  }
  return false;
}

// Hides the picture that DelayCheck showed for a packed cat, once that cat is lifted out again.
void HoldInvenSetter::TakenOut(const HoldInvenItemSetter& item) {
  if (&item == catItem.get() && catImg) catImg->SetActive(false);
  if (&item == catItem_2nd.get() && catImg_2nd) catImg_2nd->SetActive(false);
}

void HoldInvenSetter::ClearCheck() { StartRoutine(DelayCheck()); }

Routine HoldInvenSetter::DelayCheck() {
  // Links made or undone later in this frame still count in the check.
  co_await EndOfFrame();
  const auto packed = std::ranges::count_if(clearCheckTarget, IsPacked);
  const bool cat = IsPacked(catItem), cat2 = IsPacked(catItem_2nd);
  // A full set of targets wins before the cats are looked at. With three targets, three packed
  // clears even with a cat inside; two packed and a cat opens the cover and gives no verdict, so
  // play goes on; with no cat, two packed fails as "BackOutCat" and none as "BagEmpty".
  if (packed == std::ssize(clearCheckTarget)) co_return Clear();
  if (cat || cat2) {
    const auto animator = coverClose ? coverClose->GetComponent<Animator>() : nullptr;
    if (cat) {
      alreadyClose = true;
      if (animator) animator->Play("Open");
      if (catImg) catImg->SetActive(true);
    }
    if (cat2) {
      // With both cats packed the first has already started the clip, and playing it again would
      // restart it.
      if (animator && !alreadyClose) animator->Play("Open");
      if (catImg_2nd) catImg_2nd->SetActive(true);
    }
    co_return;
  }
  FailAsReported(packed == 0 ? "BagEmpty" : "BackOutCat");
}

// Looks at the cats alone: either one in the bag loses, and otherwise the stage clears whatever
// else is packed.
void HoldInvenSetter::CheckCatLink() {
  if (IsPacked(catItem) || IsPacked(catItem_2nd)) return Fail("BackInCat");
  Clear();
}

// Clears only when no direct child of `items` is active. Items packed in game 10077 don't count
// when invenItems is set, as TrySetInven moves them there.
void HoldInvenSetter::CheckItems() {
  for (const auto& child : items->Children()) {
    if (child->IsActive()) return Fail("");
  }
  Clear();
}

// Several verdicts may be asked for in one frame; the stage hears only the first.
bool HoldInvenSetter::Decide() { return !std::exchange(isReported_, true); }

void HoldInvenSetter::Clear() {
  if (Decide()) CurrentGame()->GameClear(kVerdictDelay, true);
}

void HoldInvenSetter::Fail(const std::string& fail_id) {
  if (Decide()) CurrentGame()->GameOver(kVerdictDelay, fail_id, true);
}

void HoldInvenSetter::FailAsReported(const std::string& wrong_text_id) {
  if (Decide()) CurrentGame()->CustomResult_GameOver(wrong_text_id);
}

void HoldInvenCellSetter::Describe(Type<HoldInvenCellSetter>& type) {
  using Self = HoldInvenCellSetter;
  type.Field("body", &Self::body);
  type.Field("idxX", &Self::idxX);
  type.Field("idxY", &Self::idxY);
  type.Field("fitMark", &Self::fitMark);
  type.Field("blockMark", &Self::blockMark);
}

void HoldInvenCellSetter::Init(HoldInvenSetter& setter, int x_idx, int y_idx) {
  body = &setter;
  idxX = x_idx;
  idxY = y_idx;
}

void HoldInvenCellSetter::Mark(bool isFit, bool isBlocked) {
  if (fitMark) fitMark->SetActive(isFit);
  if (blockMark) blockMark->SetActive(isBlocked);
}

// The result is dropped here; the item finds out in DelayRetunrPos, by asking whether it is
// linked.
void HoldInvenCellSetter::Hit(HoldInvenItemSetter& item) {
  if (body) body->TrySetInven(item, idxX, idxY);
}

void HoldInvenCoreSetter::Describe(Type<HoldInvenCoreSetter>& type) {
  type.Field("offsetX", &HoldInvenCoreSetter::offsetX);
  type.Field("offsetY", &HoldInvenCoreSetter::offsetY);
}

void HoldInvenItemSetter::Describe(Type<HoldInvenItemSetter>& type) {
  using Self = HoldInvenItemSetter;
  type.Field("body", &Self::body).Required();
  type.Field("coreBox", &Self::coreBox).Required();
  type.Field("baseCore", &Self::baseCore).Required();
  type.Field("isPickCenter", &Self::isPickCenter);
  type.Field("isReturnPosition", &Self::isReturnPosition);
  type.Check([](Self& self) {
    if (!self.baseCore->IsWithin(*self.coreBox)) throw Error("the base core lies outside coreBox");
  });
}

Vec2 HoldInvenItemSetter::Gap() const {
  return coreBox->transform().position() - baseCore->transform().position();
}

void HoldInvenItemSetter::OnStart() {
  // Game 10077 keeps the start relative to the parent, since the item changes parents and is put
  // back under `items` before this value is used. The other games keep the position itself and
  // need no change of parent.
  if (IsHardBag()) {
    startPos = transform().anchoredPosition;
  } else {
    startPos = transform().position();
    gapPos = Gap();
  }
  offsetPos = Vec2(0);
  coreBox->SetActive(false);
}

void HoldInvenItemSetter::OnPress(const PointerEvent& event) {
  // The grid comes on even if the press is then refused; OnRelease switches it off again on a
  // blocked screen.
  body->SetActiveRoot(true);
  isClicked = false;
  if (CurrentGame()->IsScreenBlocked()) return;

  if (IsHardBag()) gapPos = Gap();
  if (isPickCenter) {
    transform().SetPosition(event.position);
  } else {
    // Keeps the distance between item and finger, so the item doesn't jump to the finger when it
    // is gripped away from its centre.
    offsetPos = transform().position() - event.position;
  }
  BringToFront(object());
  isClicked = true;
  coreBox->SetActive(true);
  // The list is emptied as it is taken, so the item holds no old cells when the drop adds new
  // ones. Freeing them now also lets the item be put back over its own former place.
  for (const glm::ivec2 cell : std::exchange(linkedInvens, {})) {
    body->TryReleaseInven(cell.x, cell.y);
  }
  body->TakenOut(*this);
  PlayTouchSound();
}

void HoldInvenItemSetter::OnDrag(const PointerEvent& event) {
  if (CurrentGame()->IsScreenBlocked()) return;
  transform().SetPosition(HeldAt(event.position));
  body->MarkLanding(*this, CellUnderBase());
}

// Ends the hold but leaves the placing to OnEndDrag. With isReturnPosition the grid stays on until
// DelayRetunrPos is done, because the drop still has to find a cell under the base core. Without
// it the item stays where it was let go and the grid is hidden at once.
void HoldInvenItemSetter::OnRelease(const PointerEvent& event) {
  isClicked = false;
  coreBox->SetActive(false);
  body->MarkLanding(*this, nullptr);
  if (CurrentGame()->IsScreenBlocked()) return body->SetActiveRoot(false);
  if (isReturnPosition) {
    StartRoutine(DelayRetunrPos());
    return;
  }
  transform().SetPosition(HeldAt(event.position));
  body->SetActiveRoot(false);
}

// Does for an item placed by ClimbIn what DelayRetunrPos does for a dragged one. invenPos must
// have been set by a successful TrySetInven just before.
void HoldInvenItemSetter::Settle() {
  transform().SetPosition(invenPos);
  coreBox->SetActive(true);
  BringToFront(object());
}

// It waits for the drag's end, which comes after the release and decides where the item goes.
Routine HoldInvenItemSetter::DelayRetunrPos() {
  co_await EndOfFrame();
  if (IsLinked()) {
    transform().SetPosition(invenPos);
    coreBox->SetActive(true);
    if (Global.isDebug) {
      Log("LinkCheck --- {} {} {}", object().name(), linkedInvens.size(), IsLinked());
    }
  } else if (IsHardBag()) {
    // Back under the floor's parent first, so that its place there is the one it started at.
    object().SetParent(body->GetItems().get());
    transform().anchoredPosition = startPos;
  } else {
    transform().SetPosition(startPos);
  }
  body->SetActiveRoot(false);
}

void HoldInvenItemSetter::OnEndDrag(const PointerEvent&) {
  if (CurrentGame()->IsScreenBlocked()) return;
  Drop();
}

// Returns the first cell among the hits at the base core, or null. The dragged item lies at that
// point too, so hits with its name are passed over.
HoldInvenCellSetter* HoldInvenItemSetter::CellUnderBase() const {
  for (const Ref<Object>& hit :
       ObjPickController::ShotRaycast_All(baseCore->transform().position())) {
    if (!hit || hit->name() == object().name()) continue;
    if (const auto cell = hit->GetComponent<HoldInvenCellSetter>()) return cell.get();
  }
  return nullptr;
}

// What lies under the base core counts, not the finger: the footprint is what the player lines up.
void HoldInvenItemSetter::Drop() {
  if (HoldInvenCellSetter* cell = CellUnderBase()) return cell->Hit(*this);
  if (!GetComponent<MatchAction>()) return;
  for (const Ref<Object>& hit :
       ObjPickController::ShotRaycast_All(baseCore->transform().position())) {
    const auto target = hit ? hit->GetComponent<MatchAction>() : nullptr;
    if (!target || !target->IsEnabled()) continue;
    if (!target->IsMatchBreak()) {
      target->SetAction(&object());
    } else if (hit->name() != object().name()) {
      target->SetAction(&object());
      return;
    }
  }
}

void HoldInvenAniTrigger::Describe(Type<HoldInvenAniTrigger>& type) {
  type.Field("body", &HoldInvenAniTrigger::body).Required();
  type.Message("ClearCheck", &HoldInvenAniTrigger::ClearCheck);
}

void HoldInvenAniTrigger::ClearCheck() { body->ClearCheck(); }

void HoldInvenCatClimber::Describe(Type<HoldInvenCatClimber>& type) {
  using Self = HoldInvenCatClimber;
  type.Field("cat", &Self::cat).Required();
  type.Field("bag", &Self::bag).Required();
  type.Field("firstAfter", &Self::firstAfter);
  type.Field("every", &Self::every);
  type.Field("climbClip", &Self::climbClip);
  type.Check([](Self& self) {
    // firstAfter may be 0, and the cat then tries at its first look, after a quarter of a second;
    // `every` may not.
    if (self.firstAfter < 0 || self.every <= 0)
      throw Error("the cat needs a time to wait, above 0");
  });
}

void HoldInvenCatClimber::OnStart() { StartRoutine(Wander()); }

// The wait counts only while the cat is out and not in the hand, so one lifted out stays out a
// while; a try refused (something held, no room) is made again at the next look.
Routine HoldInvenCatClimber::Wander() {
  float wait = firstAfter, idle = 0;
  for (;;) {
    co_await Seconds(kClimbLook);
    if (!cat || !bag) continue;
    if (cat->IsLinked() || cat->IsClicked()) {
      idle = 0;
      continue;
    }
    idle += kClimbLook;
    // ClimbIn is called only once the wait is over. With firstAfter at 1, the fourth look is the
    // first to try; a refusal leaves `idle` as it is, so the fifth tries again.
    if (idle < wait || !bag->ClimbIn(*cat)) continue;
    idle = 0;
    wait = every;
    if (!climbClip.empty()) PlayClip(cat->object(), climbClip);
    PlaySfx("MeowHappy");
  }
}

void HoldInvenCarrierDistanceChecker::Describe(Type<HoldInvenCarrierDistanceChecker>& type) {
  using Self = HoldInvenCarrierDistanceChecker;
  type.Field("camper", &Self::camper).Required();
  type.Field("targetDistance", &Self::targetDistance);
  type.Check([](Self& self) {
    CheckBeside<CanvasGroup>(self, "a CanvasGroup (alpha)");
    if (!self.camper->GetComponent<MatchAction>()) throw Error("the camper needs a MatchAction");
  });
}

// The camper can't be matched until the carrier has been dragged far enough away from it.
void HoldInvenCarrierDistanceChecker::OnStart() {
  camper->GetComponent<MatchAction>()->SetEnabled(false);
}

// Acts once, at the end of the first drag that leaves the two more than targetDistance apart;
// exactly that distance is not enough. Both places are anchored positions, so the distance means
// something only if the two objects share a parent and anchors.
void HoldInvenCarrierDistanceChecker::OnEndDrag(const PointerEvent&) {
  if (isHide || !camper) return;
  const float distance =
      glm::distance(transform().anchoredPosition, camper->transform().anchoredPosition);
  if (distance <= targetDistance) return;
  isHide = true;
  if (const auto target = camper->GetComponent<MatchAction>()) target->SetEnabled(true);
  StartRoutine(HideAni());
}

Routine HoldInvenCarrierDistanceChecker::HideAni() {
  const auto group = GetComponent<CanvasGroup>();
  while (group) {
    co_await EndOfFrame();
    // Each frame keeps nine tenths of the alpha, which alone would never reach 0, hence the cut
    // below 0.1. From 1 that takes 22 frames, so the fade's length in seconds depends on the frame
    // rate.
    group->alpha = Lerp(group->alpha, 0.0f, 0.1f);
    if (group->alpha < 0.1f) break;
  }
  if (group) group->alpha = 0;
  object().SetActive(false);
}

}  // namespace ww
