/*
 * Checks contacts, ray casts, distances and moving bodies against geometry that can be worked out
 * by hand. Make puts a collider and a ContactProbe on one object, GiveBody adds a body, and Heard
 * returns and empties what the probe has noted since the last call. A contact needs a body on at
 * least one side, so a test without GiveBody asks the queries directly. Shapes are 100 by 100
 * unless a size is given.
 */
#include "engine/physics/physics.h"

#include "tests/support/engine_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes down its contacts, as "enter:Other", with a "~" for a trigger.
class ContactProbe final : public Component, public ContactHandler {
 public:
  std::function<void(const Contact&)> onEnter;

  std::string Take() { return std::exchange(heard_, {}); }

  // Notes the contact before the hook runs, so the journal has it even when the hook throws or
  // removes the collider.
  void OnContactEnter(const Contact& contact) override {
    Note("enter", contact);
    if (onEnter) onEnter(contact);
  }
  void OnContactStay(const Contact& contact) override { Note("stay", contact); }
  void OnContactExit(const Contact& contact) override { Note("exit", contact); }

 private:
  void Note(std::string_view event, const Contact& contact) {
    heard_ += fmt::format("{}{}{}{}", heard_.empty() ? "" : " ", event,
                          contact.isTrigger ? "~" : ":", contact.other.name());
  }

  std::string heard_;
};
WW_COMPONENT(ContactProbe);

// Walls and floor are 50 thick around a hollow from x -100 to 100, open above y 0. The outline is
// concave, so filling its hull would wrongly cover the middle.
const std::vector<Vec2> kCup{{-150, 100}, {-100, 100}, {-100, 0}, {100, 0},   {100, 100},
                             {150, 100},  {150, -50},  {0, -50},  {-150, -50}};

class PhysicsTest : public EngineFixture {
 protected:
  // The position is in world space even under a parent.
  template <class T = BoxCollider2D>
  static Ref<T> Make(std::string name, Vec2 at, Vec2 size = Vec2(100), Object* parent = nullptr) {
    const Ref<Object> object = Object::Create(std::move(name), parent);
    object->transform().SetSize(size);
    object->transform().SetPosition(at);
    object->AddComponent<ContactProbe>();
    return object->AddComponent<T>();
  }

  // Unless isDynamic is set, the body brings contacts but isn't pushed by them.
  static Ref<Rigidbody2D> GiveBody(Component* collider, bool isDynamic = false) {
    const Ref<Rigidbody2D> body = collider->object().AddComponent<Rigidbody2D>();
    body->isDynamic = isDynamic;
    return body;
  }

  static std::string Heard(Component* on) { return on->GetComponent<ContactProbe>()->Take(); }

  // A ray of no length hits the shapes that contain its start. Several may lie there, hence the
  // search through the hits.
  static bool Covers(Collider2D* collider, Vec2 point) {
    const std::vector<RayHit> hits = RaycastAll(point, Vec2(0), 0);
    return std::ranges::any_of(hits, [&](const RayHit& hit) { return hit.collider == collider; });
  }
};

TEST_F(PhysicsTest, ContactsReachBothOnceEitherHasABody) {
  const auto cat = Make("Cat", {500, 500});
  const auto wall = Make("Wall", {590, 500});
  // The boxes overlap from 540 to 550, yet without a body there is no contact.
  Step();
  EXPECT_EQ(Heard(cat), "");

  GiveBody(cat);
  Step(3);
  EXPECT_EQ(Heard(cat), "enter:Wall stay:Wall stay:Wall");
  EXPECT_EQ(Heard(wall), "enter:Cat stay:Cat stay:Cat");
  EXPECT_EQ(cat->transform().position(), Vec2(500, 500));

  // Becoming a trigger ends the solid contact and begins a trigger one in the same step.
  wall->isTrigger = true;
  Step();
  // The cat's right edge is now at 539, one short of the wall at 540.
  cat->transform().SetPosition({489, 500});
  Step(2);
  EXPECT_EQ(Heard(cat), "exit:Wall enter~Wall exit~Wall");
  EXPECT_EQ(Heard(wall), "exit:Cat enter~Cat exit~Cat");
}

TEST_F(PhysicsTest, OnlyThePartnerHearsOfAColliderThatGoes) {
  const std::function<void(Collider2D&)> ways[] = {
      [](Collider2D& collider) { collider.SetEnabled(false); },
      [](Collider2D& collider) { collider.object().SetActive(false); },
      [](Collider2D& collider) { collider.Remove(); },
      [](Collider2D& collider) { collider.object().Destroy(); }};
  const auto wall = Make("Wall", {500, 500});
  for (const auto& go : ways) {
    const auto cat = Make("Cat", {500, 500});
    const Ref<ContactProbe> probe = cat->GetComponent<ContactProbe>();
    GiveBody(cat);
    // The collider goes during its own enter. The wall must still hear an exit, while the cat's
    // probe hears nothing more.
    probe->onEnter = [&](const Contact& contact) { go(contact.own); };
    Step(3);
    EXPECT_EQ(Heard(wall), "enter:Cat exit:Cat");
    // Destroying the object takes the probe along, which empties this reference.
    if (probe) {
      EXPECT_EQ(probe->Take(), "enter:Wall");
    }
  }
}

TEST_F(PhysicsTest, AHandlerThatHidesItselfOrFailsLeavesTheOthersInOrder) {
  const auto bullet = Make("Bullet", {500, 500});
  const auto first = Make("First", {450, 500});
  const auto second = Make("Second", {550, 500});
  GiveBody(bullet);
  bullet->GetComponent<ContactProbe>()->onEnter = [](const Contact& contact) {
    // The bullet is already hidden when the error is thrown, so its contact with Second never
    // begins, while First still gets its exit.
    contact.own.object().SetActive(false);
    throw Error("jammed");
  };
  Step(2);
  EXPECT_EQ(Heard(bullet), "enter:First");
  EXPECT_EQ(Heard(first), "enter:Bullet exit:Bullet");
  EXPECT_EQ(Heard(second), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("jammed")));
}

TEST_F(PhysicsTest, ABodyHearsForItsChildrenWhichIgnoreEachOther) {
  const auto cat = Make("Cat", {500, 500});
  const auto paw = Make("Paw", {560, 500}, Vec2(100), &cat->object());
  const auto toy = Make("Toy", {640, 500});
  GiveBody(cat);
  // Cat ends at 550 and Toy begins at 590, so it is Paw, from 510 to 610, that touches Toy. Cat
  // hears of it because it has the body. Cat and Paw overlap too, but share that body and make no
  // contact.
  Step();
  EXPECT_EQ(Heard(cat), "enter:Toy");
  EXPECT_EQ(Heard(paw), "enter:Toy");
  EXPECT_EQ(Heard(toy), "enter:Paw");
}

TEST_F(PhysicsTest, OutlinesFollowSizeScaleMirrorAndTurn) {
  const Ref<Object> parent = Object::Create("Parent");
  parent->transform().SetPosition({700, 1000});
  const Vec2 size{200, 100};
  const auto box = Make("Box", {700, 1000}, size, parent);
  const auto circle = Make<CircleCollider2D>("Circle", {700, 1000}, size, parent);
  const auto capsule = Make<CapsuleCollider2D>("Capsule", {700, 1000}, size, parent);
  const auto cup = Make<PolygonCollider2D>("Cup", {700, 1000}, size, parent);
  const auto resized = Make("Resized", {700, 1000}, size, parent);
  cup->points = kCup;
  // A zero keeps the object's own size on that axis, so this box is 20 wide, 100 high and centred
  // 300 to the right.
  resized->size = {20, 0};
  resized->offset = {300, 0};

  // Points are in the parent's space, before scale and turn. With a radius of 50, half the shorter
  // side, the circle misses (40, 40), which is 56.6 from its centre; the capsule's round end,
  // centred on (50, 0), misses (90, 40) by as much.
  const struct {
    Collider2D* collider;
    Vec2 inside, outside;
  } cases[] = {{box, {98, 48}, {102, 0}},       {circle, {0, 48}, {40, 40}},
               {capsule, {98, 0}, {90, 40}},    {capsule, {0, 48}, {0, 52}},
               {cup, {120, 90}, {0, 10}},       {cup, {10, -40}, {-90, 90}},
               {resized, {308, 48}, {-300, 0}}, {resized, {292, 0}, {288, 0}}};
  for (const auto& [scale, turn] : {std::pair{Vec2(1), 0}, {Vec2(-2, 2), 0}, {Vec2(0.5f), 130}}) {
    parent->transform().scale = scale;
    parent->transform().SetTurn(turn);
    const Affine toWorld = parent->transform().toWorld();
    for (const auto& [collider, inside, outside] : cases) {
      EXPECT_TRUE(Covers(collider, toWorld * inside)) << collider->name() << " " << scale.x;
      EXPECT_FALSE(Covers(collider, toWorld * outside)) << collider->name() << " " << scale.x;
    }
  }

  // Shapes squeezed to no width are not hit, though the ray runs through where they stand.
  parent->transform().scale = {0, 1};
  EXPECT_TRUE(RaycastAll({0, 1000}, {1, 0}, 1440).empty());
}

TEST_F(PhysicsTest, APolygonThatCrossesItselfIsRefused) {
  const auto polygon = Make<PolygonCollider2D>("Bow", {0, 0});
  const auto check = polygon->type().checks.at(0);
  polygon->points = kCup;
  EXPECT_NO_THROW(check(*polygon));
  // The edge from (0, 0) to (100, 100) crosses the one from (100, 0) to (0, 100). Assigning points
  // doesn't throw; running the type's check does.
  polygon->points = {{0, 0}, {100, 100}, {100, 0}, {0, 100}};
  EXPECT_THROW(check(*polygon), Error);
}

TEST_F(PhysicsTest, ARayListsWhatItMeetsNearestFirst) {
  Make<CircleCollider2D>("Far", {500, 300})->isTrigger = true;
  Make("Beyond", {500, 100});
  Make("Off", {500, 500})->SetEnabled(false);
  Make<CapsuleCollider2D>("Near", {500, 700}, {100, 200});
  Make("Around", {500, 1000});
  std::vector<std::string> hits;
  // The direction's length of 3 doesn't scale the distances. The ray ends at y 200, before
  // Beyond's top edge at 150; it enters Near at 800 and Far at 350.
  for (const RayHit& hit : RaycastAll({500, 1000}, {0, -3}, 800)) {
    hits.push_back(
        fmt::format("{} {:.0f} {:.0f}", hit.collider->name(), hit.distance, hit.point.y));
  }
  EXPECT_THAT(hits, ElementsAre("Around 0 1000", "Near 200 800", "Far 650 350"));
}

TEST_F(PhysicsTest, DistanceIsNegativeExactlyWhileTheyOverlap) {
  const auto moon = Make<CircleCollider2D>("Moon", {0, 0});
  const auto sun = Make<CircleCollider2D>("Sun", {0, 0});
  const auto crate = Make("Crate", {0, 0});
  const auto box = Make("Box", {0, 0});
  // At (90, 80) the box's corner is (40, 30) from the circle's centre, 50 away, so they just
  // touch. Boxes with gaps of 30 and 40 are 50 apart; at (70, 10) they overlap by 30 and 90, and
  // the smaller counts.
  const struct {
    Collider2D *a, *b;
    Vec2 apart;
    float distance;
  } cases[] = {{moon, sun, {130, 0}, 30},  {moon, sun, {30, 40}, -50},
               {moon, sun, {0, 0}, -100},  {moon, box, {90, 80}, 0.0f},
               {moon, box, {20, 0}, -80},  {crate, box, {130, 140}, 50},
               {crate, box, {70, 10}, -30}};
  for (const auto& [a, b, apart, distance] : cases) {
    const Vec2 spot{700, 900};
    a->transform().SetPosition(spot);
    b->transform().SetPosition(spot + apart);
    EXPECT_NEAR(SignedDistance(*a, *b), distance, 0.01f);
    // Exact touching is left out, as rounding may decide it either way.
    if (distance != 0) {
      EXPECT_EQ(FirstOverlap(*a).get(), distance < 0 ? b : nullptr);
    }
    // Left at the spot, this pair would overlap the next one and confuse FirstOverlap.
    for (Collider2D* collider : {a, b}) collider->transform().SetPosition({0, 0});
  }
}

TEST_F(PhysicsTest, ADropFallsThroughTriggersAndRestsOnADraggedBox) {
  const auto box = Make("Box", {700, 500}, {400, 20});
  const auto drop = Make<CircleCollider2D>("Drop", {700, 2400}, Vec2(20));
  const auto mist = Make("Mist", {700, 1500}, Vec2(300));
  mist->isTrigger = true;
  GiveBody(box);
  GiveBody(drop, true)->gravityScale = 5;
  RunFor(3);
  EXPECT_NEAR(drop->transform().position().y, 520, 2);
  EXPECT_THAT(Heard(mist), testing::MatchesRegex("enter~Drop( stay~Drop)+ exit~Drop"));

  // Five units a step lift the box's top from 510 to 710, so the drop, with radius 10, ends at
  // 720. It must ride along in contact: an exit would break the pattern below.
  for (float y = 505; y <= 700; y += 5) {
    box->transform().SetPosition({700, y});
    Step();
  }
  RunFor(1);
  EXPECT_NEAR(drop->transform().position().y, 720, 2);
  EXPECT_THAT(Heard(box), testing::MatchesRegex("enter:Drop( stay:Drop)+"));

  box->transform().SetPosition({100, 700});
  RunFor(0.5f);
  EXPECT_EQ(Heard(box), "exit:Drop");
  EXPECT_LT(drop->transform().position().y, 300);
}

TEST_F(PhysicsTest, ASteeredBodyKeepsItsSpeedUntilAWallStopsIt) {
  const auto ball = Make("Ball", {100, 270});
  Make("Post", {800, 270});
  const Ref<Rigidbody2D> body = GiveBody(ball, true);
  body->gravityScale = 0;
  body->velocity = {333, 0};
  Step(60);
  EXPECT_EQ(body->velocity, Vec2(333, 0));
  // One second at 333 takes the ball from 100 to 433. The post's edge is at 750, so the ball's
  // centre stops at 700.
  EXPECT_NEAR(ball->transform().position().x, 433, 0.1f);
  RunFor(2);
  EXPECT_NEAR(ball->transform().position().x, 700, 2);
  EXPECT_THAT(Heard(ball), testing::MatchesRegex("enter:Post( stay:Post)+"));
}

TEST_F(PhysicsTest, TwoRunsOfAShowerIntoACupAgree) {
  const auto run = [this] {
    // The first run reboots as well, so that both begin in the same fresh world.
    Reboot();
    const auto cup = Make<PolygonCollider2D>("Cup", {700, 500});
    cup->points = kCup;
    std::vector<Ref<Rigidbody2D>> drops;
    for (int i = 0; i < 12; ++i) {
      const Vec2 at(640 + i * 37 % 120, 700 + i * 50);
      drops.push_back(GiveBody(Make<CircleCollider2D>(std::to_string(i), at, Vec2(36)), true));
    }
    RunFor(4);
    std::string story = Heard(cup);
    for (const Ref<Rigidbody2D>& drop : drops) {
      const Vec2 at = drop->transform().position();
      // The hollow spans 600 to 800 above a floor at 500. A radius of 18 keeps centres within 618
      // to 782 and above 518; the limits allow 3 more.
      EXPECT_TRUE((Rect{{615, 515}, {785, 620}}.Contains(at))) << at.x << ", " << at.y;
      // The default format prints enough digits to tell floats apart, so equal stories mean
      // exactly equal positions.
      story += fmt::format(" {},{}", at.x, at.y);
    }
    return story;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace ww
