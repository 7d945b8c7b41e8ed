// Contacts and queries. Two colliders are in contact while they overlap and either has a body.
#pragma once

#include <vector>

#include "engine/physics/colliders.h"

namespace ww {

struct PlacedCollider;

struct Contact {
  Collider2D& own;
  Collider2D& other;
  // Whether either of them is a trigger. Otherwise it is a collision of solids.
  bool isTrigger;
};

// For a component that hears of the contacts of its object's colliders, or of its object's body.
// It does so while disabled too, but never through a collider that is off.
class ContactHandler {
 public:
  virtual void OnContactEnter(const Contact&) {}
  // At every later step of the contact.
  virtual void OnContactStay(const Contact&) {}
  // Also at the step after the other is switched off, or just before it is destroyed.
  virtual void OnContactExit(const Contact&) {}

 protected:
  ~ContactHandler() = default;
};

struct RayHit {
  Ref<Collider2D> collider;
  Vec2 point{0};
  float distance = 0;
};

// Queries see the live colliders where they are now, triggers and those without a body included.

// One hit for each collider, nearest first. A collider around the origin is hit at distance 0.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length);
// The oldest collider of another object that overlaps this one, or none.
Ref<Collider2D> FirstOverlap(const Collider2D& collider);
// The gap between them, negative while they overlap.
float SignedDistance(const Collider2D& a, const Collider2D& b);

// Steps the bodies and reports contacts, always in the order of the colliders' creation.
class Physics {
 public:
  void Add(Collider2D& collider) { colliders_.push_back(&collider); }
  void Add(Rigidbody2D& body) { bodies_.push_back(&body); }
  void Remove(Collider2D& collider);
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  void Step();

 private:
  struct Pair {
    Collider2D *a, *b;
    bool isTrigger;

    bool operator==(const Pair&) const = default;
  };
  using Event = void (ContactHandler::*)(const Contact&);

  std::vector<PlacedCollider> Place() const;
  std::vector<Pair> FindPairs() const;
  static void Report(const Pair& pair, Event event);

  std::vector<Collider2D*> colliders_;
  std::vector<Ref<Rigidbody2D>> bodies_;
  std::vector<Pair> touching_;
};

}  // namespace ww
