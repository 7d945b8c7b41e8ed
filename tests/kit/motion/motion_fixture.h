#pragma once

#include <string>
#include <vector>

#include "tests/stage/stage_fixture.h"

namespace ww {

using Heard = std::vector<std::string>;

// An empty stage in the game scene, with an object "Ear" that notes each message "Hear".
class MotionFixture : public StageFixture {
 protected:
  // The children of a stage. Among an object's components, `TELLS(key)` passes that
  // key on to the ear. It has the controls of the game `host` and the answer rows of `rows`.
  void Stage(const std::string& children, int rows = kPlainGame, int host = kPlainGame);
  // What the ear has heard since the last call.
  Heard Listen();
  // The content checker's complaint about such a stage.
  std::string Complaint(const std::string& children);

  Ref<Object> At(std::string_view name) const;
  Transform& Place(std::string_view name) const { return At(name)->transform(); }
  bool Shows(std::string_view name) const { return At(name)->IsActive(); }
  template <class T>
  T& The() const {
    return *stage_->GetComponentInChildren<T>(Search::IncludeInactive);
  }

 private:
  Ref<Object> stage_;
};

}  // namespace ww
