/*
 * Fills a rectangle with clones of a prefab that is stored switched off, and walks them across it.
 * The creator's routine waits, counts the marked children, then clones, places the clone while it
 * is still off, and switches it on, so that its walker starts with a direction already set. The
 * walker destroys its object past the far side, which makes room for another clone.
 */
#include "kit/ambient/crowds.h"

namespace ww {
namespace {

// A step lasts this many units of the walker's way, and squashes it by this share in the middle.
constexpr float kAniLimit = 100, kSquash = 1 / 20.0f;

// Just behind the nearest of the others that stand lower.
void SortByHeight(Object& clone, const std::vector<Ref<AutoObjMarker>>& others) {
  const auto height = [](const auto& thing) { return thing.transform().position().y; };
  const AutoObjMarker* nearest = nullptr;
  for (const AutoObjMarker* other : others) {
    // Equal heights are passed over. With others at 10, 30 and 50, a clone at 40 picks the one at
    // 30.
    if (height(*other) >= height(clone)) continue;
    if (!nearest || height(*other) > height(*nearest)) nearest = other;
  }
  // With no lower one, the clone keeps the index it has.
  if (nearest) clone.SetSiblingIndex(nearest->object().siblingIndex());
}

}  // namespace

WW_COMPONENT(AutoObjMarker);
WW_COMPONENT(AutoObjCreator);
WW_COMPONENT(ObjWalker);

void AutoObjCreator::Describe(Type<AutoObjCreator>& type) {
  type.Field("style", &AutoObjCreator::style);
  type.Field("isLayerSort", &AutoObjCreator::isLayerSort);
  type.Field("prefObj", &AutoObjCreator::prefObj).Required();
  type.Field("pointTopLeft", &AutoObjCreator::pointTopLeft).Required();
  type.Field("pointBotRight", &AutoObjCreator::pointBotRight).Required();
  type.Field("timeGapMin", &AutoObjCreator::timeGapMin);
  type.Field("timeGapMax", &AutoObjCreator::timeGapMax);
  type.Field("objMax", &AutoObjCreator::objMax);
  type.Field("genLimit", &AutoObjCreator::genLimit);
  type.Check([](AutoObjCreator& self) {
    if (self.prefObj->IsActive()) throw Error("prefObj must be stored with active: false");
  });
}

Routine AutoObjCreator::AutoCreate() {
  for (int count = 0; genLimit == 0 || count <= genLimit;) {
    co_await Seconds(Random::Float(timeGapMin, timeGapMax));
    const auto live = object().GetComponentsInChildren<AutoObjMarker>();
    // A full crowd costs a wait but no count; the next try comes after a new random gap.
    if (std::ssize(live) >= objMax) continue;
    const Ref<Object> clone = Instantiate(*prefObj, &object());
    Place(*clone);
    clone->SetActive(true);
    if (isLayerSort) SortByHeight(*clone, live);
    ++count;
  }
}

void AutoObjCreator::Place(Object& clone) const {
  const Vec2 topLeft = pointTopLeft->transform().position();
  const Vec2 botRight = pointBotRight->transform().position();
  Vec2 at{Random::Float(topLeft.x, botRight.x), Random::Float(topLeft.y, botRight.y)};
  const bool isFirstSide = Random::Int(0, 2) == 0;
  // With edges at x -400 and 400, the first side starts at -400 and heads right for 400; the other
  // starts at 400 and heads left for -400.
  const Vec2 from = isFirstSide ? topLeft : botRight, to = isFirstSide ? botRight : topLeft;
  if (style == GenStyle::Vertical) at.y = from.y;
  if (style == GenStyle::Horizontal) {
    at.x = from.x;
    if (auto* walker = clone.First<ObjWalker>()) {
      walker->Init(isFirstSide ? Direction::Right : Direction::Left, to.x);
    }
  }
  clone.transform().SetPosition(at);
}

void ObjWalker::Describe(Type<ObjWalker>& type) {
  type.Field("minSpeed", &ObjWalker::minSpeed);
  type.Field("maxSpeed", &ObjWalker::maxSpeed);
}

void ObjWalker::Init(Direction direction, float endX) {
  way_ = direction == Direction::Left ? -1 : 1;
  endX_ = endX;
  // The picture must face left at scale 1. This overwrites the prefab's own x scale.
  transform().scale.x = direction == Direction::Right ? -1 : 1;
}

void ObjWalker::OnStart() {
  // At speed 0 a walker would not reach its end and would keep its place in the crowd.
  if (minSpeed == 0) minSpeed = 1;
  maxSpeed = std::max(minSpeed, maxSpeed);
  if (way_ != 0) coMove_.Start(*this, Move(Random::Float(minSpeed, maxSpeed)));
}

Routine ObjWalker::Move(float moveSpeed) {
  constexpr float kHalf = kAniLimit / 2;
  const Vec2 startSize = transform().size();
  for (float ani = 0;; ani = ani + moveSpeed > kAniLimit ? 0 : ani + moveSpeed) {
    co_await EndOfFrame();
    transform().SetPosition(transform().position() + Vec2(way_ * moveSpeed, 0));
    // One test serves both ways: going right to 400, x = 403 gives 3; going left to -400, x = -403
    // gives -1 * -3 = 3.
    if (way_ * (transform().position().x - endX_) > 0) break;
    // At ani 25 the phase is 0.5 and the squash 0.025; at 50 the phase is back at 0, so 1 - phase
    // gives the full 0.05: 1.025 of the width and 0.95 of the height.
    const float phase = std::fmod(std::floor(ani), kHalf) / kHalf;
    const float squash = (ani < kHalf ? phase : 1 - phase) * kSquash;
    transform().SetSize(startSize * Vec2(1 + squash / 2, 1 - squash));
  }
  object().Destroy();
}

}  // namespace ww
