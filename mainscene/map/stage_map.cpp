/*
 * Builds the scrolling map and keeps its moving parts in step with the view. Build lays one node
 * per stage and sets the map's height; after that, each late update tells the nodes whether they
 * are in the band, drops the lands that have left the view and adds those that enter it. A new
 * land draws its own stretch of road, whose end depends on how many nodes there are, so Build has
 * to come before the first land. Ground tiles give up their pictures outside the band, and the
 * scroll is eased back down when it rests above its limit.
 */
#include "mainscene/map/stage_map.h"

#include "base/utility.h"
#include "engine/ui/polyline.h"
#include "mainscene/main_scene_manager.h"
#include "mainscene/map/road.h"

namespace ww {
namespace {

constexpr float kHalfScreen = kScreenSize.y / 2;
// How far a land's scenery may reach above it.
constexpr float kOverhang = 300;

constexpr float kKerbWidth = 164, kSurfaceWidth = 136;
constexpr int kPointsPerStage = 8;

}  // namespace

WW_COMPONENT(StageMap);
WW_COMPONENT(MapLand);
WW_COMPONENT(MapBgSpriteSetter);
WW_COMPONENT(ScrollBreaker);

void StageMap::Describe(Type<StageMap>& type) {
  type.Field("landParent", &StageMap::landParent).Required();
  type.Field("nodeParent", &StageMap::nodeParent).Required();
  type.Field("node", &StageMap::node).Required();
  type.Field("roadEnd", &StageMap::roadEnd).Required();
  type.Field("lands", &StageMap::lands).Required();
}

void StageMap::Build(const std::vector<StageData>& stages) {
  Vec2 end = Road::PointAt(0);
  for (const StageData& stage : stages) {
    // A stage is taken only if its parent already has a node, so parents must come before their
    // children in the list. A stage whose parent was skipped is skipped as well.
    if (stage.StageID != 1 && !nodes_.contains(stage.Parent)) continue;
    const Ref<MapStageSetter> made = Instantiate(*node, nodeParent);
    made->object().SetName(ToText(stage.StageID));
    // Read before the stage is added, so the first gets place 0, at a height of 760 + 130 = 890,
    // and the thirteenth gets place 12, the first of the second land.
    made->place = std::ssize(nodes_);
    made->transform().anchoredPosition = end = Road::PointAt(made->place);
    nodes_[stage.StageID] = made;
    alongRoad_.push_back(made);
  }
  roadEnd->transform().anchoredPosition = end;
  // Half a screen above the last node lets that node scroll to the middle. The map is never lower
  // than one screen, even with no stages.
  transform().sizeDelta.y = std::max(end.y + kHalfScreen, kScreenSize.y);
}

Ref<MapStageSetter> StageMap::Node(int stage) const {
  const auto found = nodes_.find(stage);
  return found == nodes_.end() ? nullptr : found->second;
}

float StageMap::FocusOf(int stage) const {
  const Ref<MapStageSetter> found = Node(stage);
  const float range = transform().size().y - kScreenSize.y;
  if (!found || range <= 0) return 0;
  // The last node of a tall map lies half a screen below its top, which gives exactly 1. Nodes
  // within half a screen of the bottom clamp to 0.
  return Clamp01((found->transform().anchoredPosition.y - kHalfScreen) / range);
}

void StageMap::RefreshNodes() {
  for (const auto& [stage, shown] : nodes_) shown->RefreshUI(false);
}

// The nodes are placed in the band from one frame of their holder, not each from the root.
void StageMap::OnLateUpdate() {
  const MainSceneManager& scene = MainScene();
  const float bottom = scene.GetBottomRightLimit().position().y,
              top = scene.GetTopLeftLimit().position().y;
  const Transform::Frame holder = nodeParent->transform().frame();
  for (const Ref<MapStageSetter>& shown : alongRoad_) {
    if (!shown || !shown->IsLive()) continue;
    const float y = shown->transform().PositionIn(holder).y;
    shown->FollowBand(y >= bottom && y <= top);
  }

  if (!scene.IsInit()) return;
  // Turns a height on the screen into the number of a land. A point 4000 above the map's origin
  // gives (4000 - 760) / 3240 = 1, the second land; the room below the first land counts as land
  // 0.
  const auto landAt = [this](float screenY) {
    const float y = screenY - transform().position().y - Road::kFootHeight;
    return std::max(0, static_cast<int>(y / Road::kLandHeight));
  };
  // The scenery of a land may rise above its top edge, so the land stays until that overhang has
  // left the screen too.
  const int lowest = landAt(bottom - kOverhang);
  const int highest = landAt(top);
  // The object is destroyed before its entry goes, because the map holds the handle by which it is
  // found.
  std::erase_if(landsInSight_, [&](const auto& entry) {
    const bool isGone = entry.first < lowest || entry.first > highest;
    if (isGone) entry.second->Destroy();
    return isGone;
  });
  for (int land = lowest; land <= highest; ++land) {
    if (!landsInSight_.contains(land)) AddLand(land);
  }
}

void StageMap::AddLand(int land) {
  const Ref<Object> made = Instantiate(*lands[std::min<int>(land, lands.size() - 1)], landParent);
  // Has to be set before LayRoad, which subtracts this position from each point of the road.
  made->transform().anchoredPosition = {0, Road::BottomOfLand(land)};
  const int first = land * Road::kStagesPerLand;
  // With 30 nodes, land 0 draws places -3 to 12, land 1 draws 12 to 24 and land 2 draws 24 to 29.
  // Land 3 would start at 36, beyond the last node, and draws nothing.
  made->GetComponent<MapLand>()->LayRoad(
      land == 0 ? -Road::kDriveLength : first,
      std::min<int>(first + Road::kStagesPerLand, std::ssize(nodes_) - 1));
  // The loop below goes up by number and puts each land first in turn, so lands 0, 1 and 2 end in
  // the order 2, 1, 0.
  landsInSight_[land] = made;
  // Nearer lands stand in front.
  for (const auto& [number, shown] : landsInSight_) shown->SetAsFirstSibling();
}

void MapLand::Describe(Type<MapLand>& type) {
  type.Field("road", &MapLand::road).Required();
  type.Field("surface", &MapLand::surface);
  type.Field("kerb", &MapLand::kerb);
  type.Field("track", &MapLand::track).Required();
}

Vec2 MapLand::LocalPoint(float place) const {
  return Road::PointAt(place) - transform().anchoredPosition;
}

// Each stage has lines of its own, so that those out of sight cost nothing.
void MapLand::LayRoad(int from, int to) {
  // All the kerbs are added before any surface, so that no kerb follows a surface where two stages
  // meet. The difference in width leaves (164 - 136) / 2 = 14 units of kerb on either side.
  for (const auto& [width, color] : {std::pair(kKerbWidth, kerb), {kSurfaceWidth, surface}}) {
    for (int place = from; place < to; ++place) {
      const Ref<Polyline> line = road->AddComponent<Polyline>();
      line->width = width;
      line->color = color;
      // Nine points for eight pieces: the last is also the first of the next stage's line, which
      // closes the joint. The counter is a float so that the division below keeps its fraction.
      for (float i = 0; i <= kPointsPerStage; ++i) {
        line->points.push_back(LocalPoint(place + i / kPointsPerStage));
      }
    }
  }
  for (int place = from; place < to; ++place) {
    // Two prints for each stage, one just before its middle and to the left of the way, one just
    // after and to the right.
    for (const auto& [along, aside] : {std::pair(0.42f, 24.0f), {0.58f, -24.0f}}) {
      const Vec2 point = LocalPoint(place + along);
      const Vec2 ahead = glm::normalize(LocalPoint(place + along + 0.05f) - point);
      const Ref<Image> print = Object::Create("Print", road)->AddComponent<Image>();
      print->sprite = track;
      print->color = kerb.WithAlpha(0.6f);
      print->transform().SetSize(Vec2(46));
      print->transform().anchoredPosition = point + aside * Vec2(-ahead.y, ahead.x);
      print->transform().SetTurn(Utility::GetAngle(Vec2(0), ahead) - 90);
    }
  }
}

void MapBgSpriteSetter::Describe(Type<MapBgSpriteSetter>& type) {
  type.Field("mySprite", &MapBgSpriteSetter::mySprite);
}

void MapBgSpriteSetter::OnCreate() {
  myImage_ = GetComponent<Image>();
  // Has to happen before the first late update, which may clear the image's sprite; from then on
  // mySprite is what brings the picture back.
  if (!mySprite) mySprite = myImage_->sprite;
}

void MapBgSpriteSetter::OnLateUpdate() {
  const Rect bounds = transform().WorldBounds();
  const bool isInBand = MainScene().IsInBand(bounds.min.y, bounds.max.y);
  myImage_->sprite = isInBand ? mySprite : nullptr;
  myImage_->SetEnabled(isInBand);
}

void ScrollBreaker::Describe(Type<ScrollBreaker>& type) {
  type.Message("SetLimitNormalize", &ScrollBreaker::SetLimitNormalize);
  type.Message("SetChangedCheck", &ScrollBreaker::SetChangedCheck);
}

void ScrollBreaker::OnUpdate() {
  constexpr float kEasing = 0.35f;
  const Ref<ScrollView> view = GetComponent<ScrollView>();
  const float y = view->normalizedPosition().y;
  // Easing never quite arrives, and each step of it would stop the wheel.
  const float nearEnough = 0.5f / view->content->transform().size().y;
  // Acts only above the limit and while no drag is on; below it the scroll is left alone. From 0.8
  // with a limit of 0.6, the next frames give 0.73 and then about 0.68, until less than half a
  // unit remains.
  if (!isDraged && y > targetNomalize + nearEnough) {
    view->SetNormalizedY(Lerp(y, targetNomalize, kEasing));
  }
}

}  // namespace ww
