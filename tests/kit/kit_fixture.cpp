/*
 * Sets up the stage for the kit's tests and reads back what happened on it. Build enters the game
 * and spawns the test's objects beside an Inbox, which collects the messages they send until
 * TakeNotes fetches them.
 */
#include "tests/kit/kit_fixture.h"

namespace ww {

WW_COMPONENT(Inbox);

std::string Noting(const std::string& key) {
  return Format(
      "EventTargetAction: {keyID: {0}}, "
      "ObjectAction: {keyID: {0}, target: Inbox, targetMethod: Note, methodValue: {0}}",
      key);
}

void KitFixture::Build(const std::string& children, int rowsOfGame) {
  Enter(kItemGame);
  Step(3);
  for (const auto& child : game().gameContent->Children()) child->SetActive(false);
  stage = Spawn("stretch: true\npivot: bottom-left\nchildren:\n" + children +
                    "\n  - {name: Inbox, components: [Inbox]}",
                game().gameContent);
  // Set after entering, so the scene is always that of kItemGame and just the rows differ.
  game().gameID = rowsOfGame;
  // Direct children only; of two with the same name the later one stays.
  for (const auto& child : stage->Children()) game().clearTargets[child->name()] = child;
  Step(2);
}

std::vector<std::string> KitFixture::OnAmong(const std::vector<std::string>& names) const {
  std::vector<std::string> on = names;
  std::erase_if(on, [this](const std::string& name) { return !At(name)->IsActive(); });
  return on;
}

std::vector<std::string> KitFixture::TakeNotes() const {
  // Leaves the Inbox empty, so each note is returned once.
  return std::exchange(At("Inbox")->GetComponent<Inbox>()->notes, {});
}

std::string KitFixture::Outcome() {
  if (game().ending() == Ending::None) return "";
  return game().ending() == Ending::Clear ? "clear" : "fail " + game().failID();
}

}  // namespace ww
