#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace ww {

// A line in space. Like the 3D colliders it is plain data: nothing draws it.
class LineRenderer3D final : public Component {
 public:
  struct Material {
    std::string shader;
    Color color;
  };

  std::vector<Vec3> points;
  float startWidth = 1, endWidth = 1;
  int cornerVertices = 0, capVertices = 0;
  bool receivesShadows = true, usesWorldSpace = true;
  std::optional<Material> sharedMaterial;

  static void Describe(Type<LineRenderer3D>& type);
};

// Builds a wall along its object's line: a capsule at each point, and a box between each two.
class WallColliderGenerator final : public Component {
 public:
  float height = 3;
  float radious = 0.5f;

  static void Describe(Type<WallColliderGenerator>& type);

  float Diameter() const { return 2 * radious; }

  // Prepares the line.
  void OnEnableCallback();
  void CreateCollider();
  // Applies a changed height or thickness to the wall that stands.
  void UpdateHeightRadius();
  void ClearCollider();

 private:
  Ref<LineRenderer3D> lineRenderer() const { return GetComponent<LineRenderer3D>(); }
};

}  // namespace ww
