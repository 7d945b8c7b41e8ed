#include "engine/physics/dynamics.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/object.h"

namespace ww {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 12;
constexpr int kPositionIterations = 6;

// Shapes are in screen space, so every body starts at the origin and ends at its displacement.
b2Body* CreateBody(b2World& world, const Rigidbody2D* body,
                   std::span<const PlacedCollider> colliders) {
  b2BodyDef definition;
  if (body) {
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    definition.gravityScale = body->gravityScale;
    definition.linearVelocity = ToMetres(body->velocity);
  }
  b2Body* created = world.CreateBody(&definition);
  for (const PlacedCollider& placed : colliders) {
    const Rigidbody2D* mover = placed.IsDynamic() ? placed.body : nullptr;
    if (mover != body || placed.collider->isTrigger) continue;
    for (const Shape::Piece& piece : placed.shape.pieces()) {
      created->CreateFixture(&Shape::Of(piece), 0);
    }
  }
  const b2MassData mass{1, b2Vec2(0, 0), 0};
  created->SetMassData(&mass);
  return created;
}

}  // namespace

// The objects hold the whole state, and drags, clips and code change it at will. Dynamic bodies are
// few, so a world is built for each step rather than kept in line with them.
void Simulate(std::span<Rigidbody2D* const> bodies, std::span<const PlacedCollider> colliders) {
  struct Mover {
    Rigidbody2D* body;
    b2Body* simulated;
    Vec2 start;
  };

  b2World world(b2Vec2(0, -kGravity));
  CreateBody(world, nullptr, colliders);
  std::vector<Mover> movers;
  for (Rigidbody2D* body : bodies) {
    movers.push_back({body, CreateBody(world, body, colliders), body->transform().position()});
  }

  world.Step(1.0f / kStepsPerSecond, kVelocityIterations, kPositionIterations);

  for (const auto& [body, simulated, start] : movers) {
    // What did not change must read back as it was written.
    if (simulated->GetLinearVelocity() != ToMetres(body->velocity)) {
      body->velocity = ToUnits(simulated->GetLinearVelocity());
    }
    const Vec2 moved = ToUnits(simulated->GetPosition());
    if (moved != Vec2(0)) body->transform().SetPosition(start + moved);
  }
}

}  // namespace ww
