/*
 * Turns the points of a LineRenderer3D into the colliders of a wall. OnEnableCallback styles the
 * line, CreateCollider clears and rebuilds the wall, and UpdateHeightRadius sizes it. Capsules sit
 * on the generator's own object and boxes on its children; sizing and clearing find them by that
 * place, not from a kept list.
 */
#include "kit/authoring/wall_collider_generator.h"

#include "engine/physics/colliders_3d.h"

namespace ww {

WW_COMPONENT(LineRenderer3D);
WW_COMPONENT(WallColliderGenerator);

void LineRenderer3D::Describe(Type<LineRenderer3D>& type) {
  type.Field("points", &LineRenderer3D::points);
}

void WallColliderGenerator::Describe(Type<WallColliderGenerator>& type) {
  using Self = WallColliderGenerator;
  type.Field("height", &Self::height);
  type.Field("radious", &Self::radious);
  type.Message("OnEnableCallback", &Self::OnEnableCallback);
  type.Message("CreateCollider", &Self::CreateCollider);
  type.Message("UpdateHeightRadius", &Self::UpdateHeightRadius);
  type.Message("ClearCollider", &Self::ClearCollider);
  type.Check([](Self& self) {
    if (!self.lineRenderer()) throw Error("it needs a LineRenderer3D");
  });
}

void WallColliderGenerator::OnEnableCallback() {
  LineRenderer3D& line = *lineRenderer();
  line.receivesShadows = line.usesWorldSpace = false;
  line.startWidth = line.endWidth = Diameter();
  line.cornerVertices = line.capVertices = 10;
  if (!line.sharedMaterial) line.sharedMaterial = {"Sprites/Default", {0.5f, 0.5f, 0.5f}};
}

void WallColliderGenerator::CreateCollider() {
  ClearCollider();
  const std::vector<Vec3>& points = lineRenderer()->points;
  for (const Vec3& point : points) object().AddComponent<CapsuleCollider3D>()->centre = point;
  // No points, or a single one, make no box.
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = points[i - 1], to = points[i];
    const auto box = Object::Create("Box", &object())->AddComponent<BoxCollider3D>();
    box->centre = (from + to) / 2.0f;
    box->size.z = glm::distance(from, to);
    // Two equal points in a row have no direction to normalize, so that box keeps its default
    // forward.
    if (from != to) box->forward = glm::normalize(to - from);
  }
  UpdateHeightRadius();
}

void WallColliderGenerator::UpdateHeightRadius() {
  for (const auto& capsule : GetComponents<CapsuleCollider3D>()) {
    capsule->radius = radious;
    capsule->height = height;
  }
  for (const auto& box : object().GetComponentsInChildren<BoxCollider3D>(Search::IncludeInactive)) {
    // The length along z comes from CreateCollider and is kept. With the defaults of 3 and 0.5 a
    // box becomes 1 wide and 2 high.
    box->size = {Diameter(), height - Diameter(), box->size.z};
  }
  lineRenderer()->startWidth = lineRenderer()->endWidth = Diameter();
}

// Takes every capsule and every child, whoever added them, so nothing else of that sort can be
// kept on this object.
void WallColliderGenerator::ClearCollider() {
  for (const auto& capsule : GetComponents<CapsuleCollider3D>()) capsule->Remove();
  for (const auto& child : object().Children()) child->Destroy();
}

}  // namespace ww
