#include "mainscene/map/map_node.h"

#include "base/utility.h"
#include "data/box_manager.h"
#include "mainscene/main_scene_manager.h"
#include "mainscene/map/road.h"

namespace ww {
namespace {

constexpr float kLargestPulse = 1.2f;
constexpr float kMarksOverLock = 101, kMarksOverBoard = 45, kMarkBesideCharacter = 220;
constexpr float kMarksAside = 150;
// A badge's picture around its place when it stands on the right, and a stage's board around the
// stage.
constexpr Rect kBadge{{-61, -40}, {91, 120}}, kBoard{{-130, -126}, {130, 94}};
// How far along the road a stage may lie and still be close enough to be covered.
constexpr int kNeighbourReach = 2;

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 overlap = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
  return overlap.x * overlap.y;
}

// 1 for the right of the stage at `place`, -1 for the left: the side where badges that stand
// `height` over it cover the least of the stages near it on the road, the right if that is none.
float SideWithRoom(int place, float height) {
  const auto covered = [&](float side) {
    const float inner = side * (kMarksAside + kBadge.min.x),
                outer = side * (kMarksAside + kBadge.max.x);
    const Rect badge{{std::min(inner, outer), height + kBadge.min.y},
                     {std::max(inner, outer), height + kBadge.max.y}};
    float area = 0;
    for (int near = std::max(place - kNeighbourReach, 0); near <= place + kNeighbourReach; ++near) {
      if (near == place) continue;
      const Vec2 at =
          Road::PointAt(static_cast<float>(near)) - Road::PointAt(static_cast<float>(place));
      area += OverlapArea(badge, {kBoard.min + at, kBoard.max + at});
    }
    return area;
  };
  return covered(-1) < covered(1) ? -1 : 1;
}

Sprite MapPicture(std::string_view name) {
  return LoadSprite(fmt::format("Sprites/MapObj/{}", Trim(name)));
}

bool IsNext(const Stages& row) {
  return row.Usable != 0 && row.Win == 0 && row.StageID == Global.currentStageID;
}

const char* BoardOf(const Stages& row) {
  if (row.Usable != 0 && row.Win == 1) return "ClearBoard";
  return IsNext(row) ? "PlayBoard" : "EmptyBoard";
}

}  // namespace

WW_COMPONENT(MapStageMarkObjItem);
WW_COMPONENT(MapStageSetter);

bool IsGiven(std::string_view code) { return Trim(code) != "x" && !Trim(code).empty(); }

void MapStageMarkObjItem::Describe(Type<MapStageMarkObjItem>& type) {
  type.Field("sizerSpeed", &MapStageMarkObjItem::sizerSpeed);
  type.Message("ClickedMarkObj", &MapStageMarkObjItem::ClickedMarkObj);
}

void MapStageMarkObjItem::Init(const std::string& id, Object* target, std::string method) {
  callback_ = {target, std::move(method)};
  GetComponent<Image>()->sprite = MapPicture(id);
}

void MapStageMarkObjItem::SetFocus(bool isFocus) {
  sizer_ = isFocus ? 1 : 0;
  if (!isFocus) transform().scale = Vec2(1);
}

void MapStageMarkObjItem::OnUpdate() {
  if (sizer_ == 0) return;
  const float goal = sizer_ > 0 ? kLargestPulse : 1;
  transform().scale = Vec2(MoveTowards(transform().scale.x, goal, sizerSpeed * Time::Delta()));
  if (transform().scale.x == goal) sizer_ = -sizer_;
}

void MapStageSetter::Describe(Type<MapStageSetter>& type) {
  using Self = MapStageSetter;
  type.Field("boardObj", &Self::boardObj).Required();
  type.Field("blockObj", &Self::blockObj).Required();
  type.Field("stageNumber", &Self::stageNumber).Required();
  type.Field("markObj", &Self::markObj).Required();
  type.Field("beacon", &Self::beacon).Required();
  type.Field("markChangeTimeGap", &Self::markChangeTimeGap);
  type.Message("ClickedStage", &Self::ClickedStage);
  type.Message("ClickedMarkObj", &Self::ClickedStage);
}

void MapStageSetter::ClickedStage() { MainScene().ClickedStageAction(stage()); }

void MapStageSetter::FollowBand(bool isInBand) {
  if (isInBand && !isTryLoad_ && MainScene().IsInit()) Load();
  if (std::exchange(isInBand_, isInBand) != isInBand) ShowParts();
}

void MapStageSetter::ShowParts() {
  boardObj->SetEnabled(isInBand_);
  blockObj->SetEnabled(isInBand_);
  stageNumber->SetEnabled(isInBand_);
  markObj->SetActive(isInBand_ && !marks_.empty());
  beacon->SetActive(isInBand_ && data_ && IsNext(*data_));
}

const std::optional<Stages>& MapStageSetter::GetStageData() {
  if (!isTryLoad_) Load();
  return data_;
}

void MapStageSetter::Load() {
  isTryLoad_ = true;
  stageNumber->text = name();
  data_ = BoxManager::Instance().GetStages(stage());
  if (!data_) return;

  const bool isWon = data_->Win == 1, hasLock = !isWon && IsGiven(data_->ObjImg);
  if (hasLock) {
    blockObj->sprite = MapPicture(data_->ObjImg);
    blockObj->SetNativeSize();
  }
  blockObj->object().SetActive(hasLock);
  markObj->transform().anchoredPosition.y = hasLock ? kMarksOverLock : kMarksOverBoard;

  for (const auto& [id, isHeld] : {std::pair("StageAds", data_->Ads == 1),
                                   {"StageGift", IsGiven(data_->Gift)},
                                   {"StageCat", IsGiven(data_->Rescue)},
                                   {"StageBonus", data_->Bonus == 1}}) {
    if (isHeld && !isWon) CreateMarkObj(id);
  }
  RefreshUI(false);
}

void MapStageSetter::RefreshUI(bool isDataReload) {
  if (isDataReload && GetStageData()) data_ = BoxManager::Instance().GetStages(stage());
  if (!data_) return;
  boardObj->sprite = MapPicture(BoardOf(*data_));
  RefreshMarks();
  if (stage() < Global.currentStageID || (stage() == Global.currentStageID && data_->Ads == 0)) {
    blockObj->object().SetActive(false);
  }
  ShowParts();
}

void MapStageSetter::CreateMarkObj(const std::string& id) {
  const Ref<Object> badge = Instantiate(*Utility::GetPrefabs_Main("MarkObj"), markObj);
  badge->SetName("MarkObj");
  marks_.push_back({id, badge->GetComponent<MapStageMarkObjItem>()});
  marks_.back().item->Init(id, &object(), "ClickedMarkObj");
}

void MapStageSetter::RemoveMark(std::string_view id) {
  const auto found = std::ranges::find(marks_, id, &Mark::id);
  if (found == marks_.end()) return;
  found->item->object().Destroy();
  marks_.erase(found);
  markIdx_ = 0;
  if (marks_.size() == 1) marks_.front().item->FadeIn();
}

// The badges go from the list too: a badge kept there after its object was gone would break
// the next refresh.
void MapStageSetter::RemoveAllMarks() {
  for (const Mark& mark : marks_) {
    if (mark.item) mark.item->object().Destroy();
  }
  marks_.clear();
  markIdx_ = 0;
}

void MapStageSetter::RefreshMarks() {
  const bool isCurrent = stage() == Global.currentStageID;
  // The character waits on the stage before a locked one.
  const float lift = isCurrent && data_->Ads == 0 ? kMarkBesideCharacter : 0;
  for (const Mark& mark : marks_) {
    mark.item->SetFocus(isCurrent);
    mark.item->transform().anchoredPosition.y = lift;
  }
  // Where the road bends, the next stage may lie where the badges would stand; they then stand on
  // the other side, mirrored, so that they still point at their own stage.
  Transform& marks = markObj->transform();
  const float side = SideWithRoom(place, marks.anchoredPosition.y + lift);
  marks.anchoredPosition.x = side * kMarksAside;
  marks.scale.x = side;
  RestartMarkChanger();
}

void MapStageSetter::RestartMarkChanger() {
  coMarkChanger_.Stop();
  if (marks_.size() > 1) coMarkChanger_ = StartRoutine(ChangeMarks());
}

Routine MapStageSetter::ChangeMarks() {
  while (marks_.size() > 1) {
    if (std::exchange(hasCycled_, true)) markIdx_ = (markIdx_ + 1) % marks_.size();
    for (const Mark& mark : marks_) mark.item->FadeOut();
    marks_[markIdx_].item->FadeIn();
    co_await Seconds(markChangeTimeGap);
  }
}

}  // namespace ww
