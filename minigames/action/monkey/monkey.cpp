/*
 * Drops leaves through an area and moves a monkey from place to place. The spawner copies a leaf
 * after a random wait, sets its place and hands it a kind, a speed and a line through Init; from
 * there the leaf sinks on its own routine until it scatters and destroys itself. The monkey shares
 * nothing with the leaves: a tap plays its leaving clip, and EndOut, called when that clip ends,
 * moves it and plays the entrance.
 */
#include "minigames/action/monkey/monkey.h"

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "minigames/action/falling/spawn_rule.h"

namespace ww {

WW_COMPONENT(MonkeyLeavesItemSetter);
WW_COMPONENT(MonkeyLeavesSetter);
WW_COMPONENT(CatchMonkeyGame);

void MonkeyLeavesItemSetter::Describe(Type<MonkeyLeavesItemSetter>& type) {
  using Self = MonkeyLeavesItemSetter;
  type.Field("leafImgs", &Self::leafImgs);
  type.Field("aniControl", &Self::aniControl).Required();
  type.Field("startAni", &Self::startAni);
  type.Field("endAni", &Self::endAni);
  type.Check([](Self& self) {
    // CreateItem draws kind 0 or 1, and each needs its picture.
    if (self.leafImgs.size() < 2) throw Error("leafImgs needs a picture for each of two kinds");
    if (self.endAni.empty()) throw Error("a leaf needs an endAni to scatter by");
    if (!self.object().GetComponent<Image>()) throw Error("a leaf needs an Image to show its kind");
    CheckStates(self.aniControl->object(), {self.endAni});
    if (!self.startAni.empty()) CheckStates(self.aniControl->object(), {self.startAni});
  });
}

// A kind outside the list keeps the picture the leaf came with; the rest is set up as usual.
void MonkeyLeavesItemSetter::Init(int type, float speed_, Object* endPos_) {
  if (type >= 0 && type < std::ssize(leafImgs)) {
    if (const auto image = GetComponent<Image>()) image->sprite = leafImgs[type];
  }
  speed = speed_;
  endPos = endPos_;
  isMoving_ = true;
  coMove_.Start(*this, Move());
  if (aniControl && !startAni.empty()) aniControl->Play(startAni, 0, 0);
  transform().SetTurn(static_cast<float>(Random::Int(0, 360)));
}

void MonkeyLeavesItemSetter::OnEnable() {
  // False before Init, when there is no speed or line yet, and again once the scatter begins, so
  // neither case starts a fall.
  if (isMoving_) coMove_.Start(*this, Move());
}

Routine MonkeyLeavesItemSetter::Move() {
  while (true) {
    co_await EndOfFrame();
    if (!endPos) co_return;
    const float next = transform().anchoredPosition.y - speed;
    const float line = endPos->transform().anchoredPosition.y;
    // With the line at -300, heights down to -300 are passed freely, each frame from there to -700
    // has 5 chances in 100, and anything lower scatters at once. At 4 units a frame the full depth
    // takes 100 frames, while the chance alone ends the fall after about 20 on average.
    if (next < line && (Random::Int(0, 100) < kScatterChance || next < line - kScatterDepth)) {
      break;
    }
    if (!IsStagePaused()) transform().anchoredPosition.y = next;
  }
  isMoving_ = false;
  if (aniControl) aniControl->Play(endAni, 0, 0);
  object().Destroy(1);
}

void MonkeyLeavesSetter::Describe(Type<MonkeyLeavesSetter>& type) {
  using Self = MonkeyLeavesSetter;
  type.Field("posTL", &Self::posTL).Required();
  type.Field("posBR", &Self::posBR).Required();
  type.Field("fallings", &Self::fallings);
  type.Field("itemRoot", &Self::itemRoot).Required();
  type.Field("endPos", &Self::endPos).Required();
  type.Field("dropGapMin", &Self::dropGapMin);
  type.Field("dropGapMax", &Self::dropGapMax);
  type.Field("speedMin", &Self::speedMin);
  type.Field("speedMax", &Self::speedMax);
  type.Message("CreateItem", &Self::CreateItem);
  type.Message("StopGen", &Self::StopGen);
  type.Check([](Self& self) {
    CheckEntries("fallings", self.fallings);
    for (const Ref<Object>& leaf : self.fallings) {
      if (!leaf->First<MonkeyLeavesItemSetter>()) {
        throw Error("{} in fallings has no MonkeyLeavesItemSetter", leaf->name());
      }
    }
  });
}

void MonkeyLeavesSetter::OnEnable() {
  MendSpawnRange(dropGapMin, dropGapMax);
  MendSpawnRange(speedMin, speedMax);
  coDrop_.Start(*this, DropLeaves());
}

// A switch-off ends the routine for good: switched on again, the spawner starts a fresh one.
void MonkeyLeavesSetter::OnDisable() { StopGen(); }

// Leaves already falling carry on, since each runs its own routine.
void MonkeyLeavesSetter::StopGen() { coDrop_.Stop(); }

Routine MonkeyLeavesSetter::DropLeaves() {
  if (fallings.empty()) co_return;
  while (true) {
    const float wait = Random::Float(dropGapMin, dropGapMax);
    co_await Seconds(wait);
    if (SpawnAfterWait(wait, playTime)) CreateItem();
  }
}

void MonkeyLeavesSetter::CreateItem() {
  // Checked here too, because CreateItem can also be called by message.
  if (fallings.empty()) return;
  const Ref<Object>& leaf = fallings[Random::Int(0, static_cast<int>(fallings.size()))];
  if (!leaf) return;
  const Ref<Object> item = Instantiate(*leaf, itemRoot.get());
  const Vec2 a = posTL->transform().anchoredPosition;
  const Vec2 b = posBR->transform().anchoredPosition;
  item->transform().anchoredPosition = {Random::Float(a.x, b.x), Random::Float(a.y, b.y)};
  const float speed = Random::Float(speedMin, speedMax);
  // Switched on before Init: OnEnable finds isMoving_ false and does nothing, and Init starts the
  // fall once the values are in place.
  item->SetActive(true);
  if (const auto setter = item->GetComponent<MonkeyLeavesItemSetter>()) {
    // Whole-number division splits the draw in two: 37 gives kind 0, 73 gives kind 1.
    setter->Init(Random::Int(0, 100) / 50, speed, endPos.get());
  }
}

void CatchMonkeyGame::Describe(Type<CatchMonkeyGame>& type) {
  using Self = CatchMonkeyGame;
  type.Field("topLeft", &Self::topLeft).Required();
  type.Field("botRight", &Self::botRight).Required();
  type.Message("ClickedMonkey", &Self::ClickedMonkey);
  type.Message("EndOut", &Self::EndOut);
  type.Check([](Self& self) { CheckStates(self.object(), {"MonkeyIn", "MonkeyOut"}); });
}

void CatchMonkeyGame::OnStart() { EndOut(); }

void CatchMonkeyGame::ClickedMonkey() {
  // The monkey's place does not change here; a clip without the closing call to EndOut would not
  // bring it back.
  if (const auto animator = GetComponent<Animator>()) animator->Play("MonkeyOut", 0, 0);
  PlaySfx(SoundCode::SFX_2);
}

void CatchMonkeyGame::EndOut() {
  const Vec2 a = topLeft->transform().position();
  const Vec2 b = botRight->transform().position();
  // Moved before the entrance plays, so that the monkey comes in at the new spot.
  transform().SetPosition({Random::Float(a.x, b.x), Random::Float(a.y, b.y)});
  if (const auto animator = GetComponent<Animator>()) animator->Play("MonkeyIn", 0, 0);
}

}  // namespace ww
