#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "mainscene/map/map_node.h"

namespace ww {

// On the map's scroll content. Lays a node along the road for each stage, and keeps only the lands
// that are in sight.
class StageMap final : public Component {
 public:
  Ref<Object> landParent, nodeParent;
  Ref<MapStageSetter> node;        // The template of all.
  Ref<Object> roadEnd;             // Is moved to the last node.
  std::vector<Ref<Object>> lands;  // Templates, from the bottom up. The last repeats.

  static void Describe(Type<StageMap>& type);

  // Takes stage 1 and the stages that follow from it.
  void Build(const std::vector<StageData>& stages);

  // None for a stage that is not on the map.
  Ref<MapStageSetter> Node(int stage) const;
  // The scroll position that brings the stage nearest to the middle of the screen, or else 0.
  float FocusOf(int stage) const;
  void RefreshNodes();

  void OnLateUpdate() override;

 private:
  void AddLand(int land);

  std::map<int, Ref<MapStageSetter>> nodes_;
  std::vector<Ref<MapStageSetter>> alongRoad_;  // The same, for the walk of every frame.
  std::map<int, Ref<Object>> landsInSight_;
};

// A stretch of the map's scenery.
class MapLand final : public Component {
 public:
  Ref<Object> road;
  Color surface, kerb;
  Sprite track;

  static void Describe(Type<MapLand>& type);

  // Draws the road between two places, with a trail of paw prints on it.
  void LayRoad(int from, int to);

 private:
  Vec2 LocalPoint(float place) const;
};

// A tile of the ground, which holds its picture only while it is in sight.
class MapBgSpriteSetter final : public Component {
 public:
  Sprite mySprite;  // The image's own picture when the template names none.

  static void Describe(Type<MapBgSpriteSetter>& type);

  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  Ref<Image> myImage_;
};

// Eases the map back when it is left above the player's progress.
class ScrollBreaker final : public Component {
 public:
  float targetNomalize = 1;
  bool isDraged = false;

  static void Describe(Type<ScrollBreaker>& type);

  void SetLimitNormalize(float limit) { targetNomalize = limit; }
  void SetChangedCheck(bool isDragging) { isDraged = isDragging; }

  void OnUpdate() override;
};

}  // namespace ww
