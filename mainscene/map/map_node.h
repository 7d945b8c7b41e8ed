#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/progress.h"
#include "data/records/stage_definitions.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

// Whether a stage's gift, picture or cat is one: "x" and the empty text mean none.
bool IsGiven(std::string_view code);

// A badge on a node.
class MapStageMarkObjItem final : public Component {
 public:
  float sizerSpeed = 0.5f;

  static void Describe(Type<MapStageMarkObjItem>& type);

  void Init(const std::string& id, Object* target, std::string method);
  // A badge in focus pulses.
  void SetFocus(bool isFocus);
  void FadeIn() { GetComponent<Image>()->color.a = 1; }
  void FadeOut() { GetComponent<Image>()->color.a = 0; }
  void ClickedMarkObj() { callback_.Send(""); }

  void OnUpdate() override;

 private:
  Callback callback_;
  int sizer_ = 0;  // 1 growing, -1 shrinking.
};

// A stage on the map, named by its number. It reads its row when it first comes into sight, and
// shows nothing while it is out of sight.
class MapStageSetter final : public Component {
 public:
  Ref<Image> boardObj, blockObj;
  Ref<Label> stageNumber;
  Ref<Object> markObj;
  Ref<Object> beacon;  // Shown on the stage to play next.
  float markChangeTimeGap = 1.6f;
  int place = 0;  // Along the road.

  static void Describe(Type<MapStageSetter>& type);

  int stage() const { return ParseInt(name()).value_or(0); }
  // Reads the row first if the node has not been in sight yet.
  const std::optional<Stages>& GetStageData();
  bool HasGift() { return GetStageData() && IsGiven(data_->Gift); }

  void ClickedStage();
  void RefreshUI(bool isDataReload);
  void RemoveAds() { RemoveMark("StageAds"); }
  void RemoveGift() { RemoveMark("StageGift"); }
  void RemoveAllMarks();
  void CreateMarkObj(const std::string& id);

  void OnEnable() override { RestartMarkChanger(); }
  // Once a frame, whether the node is in the visible band: it loads its row the first time, and
  // shows its parts only while it is.
  void FollowBand(bool isInBand);

 private:
  struct Mark {
    std::string id;
    Ref<MapStageMarkObjItem> item;
  };

  void Load();
  void ShowParts();
  void RemoveMark(std::string_view id);
  void RefreshMarks();
  void RestartMarkChanger();
  Routine ChangeMarks();

  std::optional<Stages> data_;
  bool isTryLoad_ = false;
  bool isInBand_ = true;
  std::vector<Mark> marks_;
  int markIdx_ = 0;
  RoutineHandle coMarkChanger_;
  bool hasCycled_ = false;
};

}  // namespace ww
