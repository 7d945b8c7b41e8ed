/*
 * Builds small stages from text and records what their components send. StageText wraps the test's
 * objects together with an ear; Stage spawns the result in a running game, while Complaint only
 * tries to spawn it and returns the error.
 */
#include "tests/kit/motion/motion_fixture.h"

#include <regex>

#include "base/utility.h"

namespace ww {
namespace {

class MotionEar final : public Component {
 public:
  Heard heard;

  static void Describe(Type<MotionEar>& type) {
    // Two handlers share one name, so text and truth values land in the same list in order of
    // arrival.
    type.Message("Hear", &MotionEar::HearText);
    type.Message("Hear", &MotionEar::HearBool);
  }

 private:
  void HearText(const std::string& text) { heard.push_back(text); }
  void HearBool(bool value) { heard.push_back(value ? "yes" : "no"); }
};
WW_COMPONENT(MotionEar);

std::string StageText(const std::string& children) {
  // TELLS(done) becomes a pair of components that send the text "done" to the ear whenever that
  // key fires.
  static const std::regex kTells(R"(TELLS\((\w+)\))");
  return "{stretch: true, pivot: bottom-left, children: [{name: Ear, components: [MotionEar]}, " +
         std::regex_replace(children, kTells,
                            "EventTargetAction: {keyID: $1, new: true}, ObjectAction: {keyID: $1, "
                            "target: Ear, targetMethod: Hear, methodValue: $1, new: true}") +
         "]}";
}

}  // namespace

void MotionFixture::Stage(const std::string& children, int rows, int host) {
  Enter(host);
  game().gameContent->SetActive(false);
  // Both numbers are set before spawning, so the new components find the right rows from the
  // start.
  Global.currentGameID = game().gameID = rows;
  stage_ = game().gameContent = Spawn(StageText(children), game().gameParent);
  Step();
}

Heard MotionFixture::Listen() { return std::exchange(The<MotionEar>().heard, {}); }

std::string MotionFixture::Complaint(const std::string& children) {
  try {
    // Wiring without fault leaves nothing behind and gives an empty text.
    Spawn(StageText(children))->Destroy();
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

Ref<Object> MotionFixture::At(std::string_view name) const {
  return Utility::FindGameObject(*stage_, name);
}

}  // namespace ww
