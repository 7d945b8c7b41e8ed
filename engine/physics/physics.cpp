/*
 * Steps the bodies and turns overlaps between colliders into enter, stay and exit calls. Step
 * first lets Simulate move the dynamic bodies, then lists the pairs in contact from fresh shapes
 * and compares them with touching_, the pairs kept from the step before. Remove closes the
 * contacts of a collider that goes away between steps. The queries read the same list of colliders
 * but change nothing.
 */
#include "engine/physics/physics.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/dynamics.h"

namespace ww {
namespace {

// Passes over a body that is not live and goes on to the parents, so a switched-off body leaves
// its colliders to the next live one above.
Rigidbody2D* BodyOf(const Collider2D& collider) {
  for (const Object* object = &collider.object(); object; object = object->parent()) {
    Rigidbody2D* body = object->First<Rigidbody2D>();
    if (body && body->IsLive()) return body;
  }
  return nullptr;
}

// The components of the collider's object, then those of its body's.
std::vector<Ref<Component>> ListenersOf(const Collider2D& collider) {
  std::vector<Ref<Component>> listeners = collider.GetComponents<Component>();
  // A body on the collider's own object is left out, or its components would be listed twice.
  if (const Rigidbody2D* body = BodyOf(collider); body && &body->object() != &collider.object()) {
    std::ranges::move(body->GetComponents<Component>(), std::back_inserter(listeners));
  }
  return listeners;
}

}  // namespace

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length) {
  // A zero direction cannot be normalised, so the ray shrinks to a point and hits just what
  // surrounds the origin. Otherwise direction (3, 4) and length 10 give way (6, 8), and a share of
  // 0.25 gives distance 2.5.
  const Vec2 way = direction == Vec2(0) ? direction : glm::normalize(direction) * length;
  std::vector<RayHit> hits;
  for (Collider2D* collider : Service<Physics>().colliders()) {
    if (!collider->IsLive()) continue;
    if (const std::optional<float> share = collider->WorldShape().Cast(origin, origin + way)) {
      hits.push_back({collider, origin + way * *share, length * *share});
    }
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

Ref<Collider2D> FirstOverlap(const Collider2D& collider) {
  if (!collider.IsLive()) return nullptr;
  const Shape shape = collider.WorldShape();
  for (Collider2D* other : Service<Physics>().colliders()) {
    if (!other->IsLive() || &other->object() == &collider.object()) continue;
    if (shape.IsWithin(0, other->WorldShape())) return other;
  }
  return nullptr;
}

float SignedDistance(const Collider2D& a, const Collider2D& b) {
  return a.WorldShape().DistanceTo(b.WorldShape());
}

// The partners hear now, since at the next step there would be nothing left to name.
void Physics::Remove(Collider2D& collider) {
  std::erase(colliders_, &collider);
  for (const Pair& pair : std::exchange(touching_, {})) {
    if (pair.a == &collider || pair.b == &collider) {
      Report(pair, &ContactHandler::OnContactExit);
    } else {
      touching_.push_back(pair);
    }
  }
}

void Physics::Step() {
  std::erase(bodies_, nullptr);
  // Pairs left in touching_ keep the step going after the last body has gone, so that they get
  // their exit.
  if (bodies_.empty() && touching_.empty()) return;

  std::vector<Rigidbody2D*> movers;
  for (Rigidbody2D* body : bodies_) {
    if (body->IsLive() && body->isDynamic) movers.push_back(body);
  }
  if (!movers.empty()) Simulate(movers, Place());

  const std::vector<Pair> now = FindPairs();
  const std::vector<Pair> before = std::exchange(touching_, {});
  for (const Pair& pair : before) {
    // isTrigger is part of the comparison, so a collider that turns into a trigger during a
    // contact causes an exit and then an enter.
    if (std::ranges::find(now, pair) == now.end()) Report(pair, &ContactHandler::OnContactExit);
  }
  for (const Pair& pair : now) {
    const bool isNew = std::ranges::find(before, pair) == before.end();
    // A handler may have switched one off. A contact that had begun is still owed its exit.
    const bool isLive = pair.a->IsLive() && pair.b->IsLive();
    // Stored before the report, so that a Remove from inside a handler finds the pair and sends
    // its exit.
    if (isLive || !isNew) touching_.push_back(pair);
    if (!isLive) continue;
    Report(pair, isNew ? &ContactHandler::OnContactEnter : &ContactHandler::OnContactStay);
  }
}

std::vector<PlacedCollider> Physics::Place() const {
  std::vector<PlacedCollider> placed;
  for (Collider2D* collider : colliders_) {
    if (collider->IsLive()) placed.push_back({collider, BodyOf(*collider), collider->WorldShape()});
  }
  return placed;
}

// Box2D's world reports no pair without a dynamic body, so all pairs are found by their shapes.
std::vector<Physics::Pair> Physics::FindPairs() const {
  const std::vector<PlacedCollider> placed = Place();
  std::vector<Pair> pairs;
  for (auto a = placed.begin(); a != placed.end(); ++a) {
    for (auto b = a + 1; b != placed.end(); ++b) {
      // Skips colliders of one body, and also two that have none, as both are null.
      if (a->body == b->body) continue;
      const bool isTrigger = a->collider->isTrigger || b->collider->isTrigger;
      // Resting solids stop short of each other, so they get the gap; triggers must truly overlap.
      const bool canRest = !isTrigger && (a->IsDynamic() || b->IsDynamic());
      if (a->shape.IsWithin(canRest ? kRestingGap : 0, b->shape)) {
        pairs.push_back({a->collider, b->collider, isTrigger});
      }
    }
  }
  return pairs;
}

void Physics::Report(const Pair& pair, Event event) {
  for (const Contact& contact :
       {Contact{*pair.a, *pair.b, pair.isTrigger}, Contact{*pair.b, *pair.a, pair.isTrigger}}) {
    // A side that is off hears nothing, but its partner still does.
    if (!contact.own.IsLive()) continue;
    for (Component* listener : ListenersOf(contact.own)) {
      ContactHandler* handler = listener->As<ContactHandler>();
      if (handler) listener->Guarded([&] { (handler->*event)(contact); });
    }
  }
}

}  // namespace ww
