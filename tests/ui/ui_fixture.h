#pragma once

#include "engine/ui/image.h"
#include "tests/support/engine_fixture.h"

namespace ww {

class UiFixture : public EngineFixture {
 protected:
  // A rectangle that takes hits, with its middle at that point of the screen.
  static Ref<Object> Box(std::string name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
    const Ref<Object> box = Object::Create(std::move(name), parent);
    box->transform().SetSize(size);
    box->transform().SetPosition(centre);
    box->AddComponent<Image>()->takesHits = true;
    return box;
  }

  // How often the event has been raised from now on.
  const int& Count(Component& owner, Event& event) {
    int& count = counts_[&event];
    event.Listen(owner, [&count](const Argument&) { ++count; });
    return count;
  }

 private:
  std::map<const Event*, int> counts_;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

}  // namespace ww
