// The ladder lottery, read as a player reads it: the planks swung aside for the claw marks, then
// the rungs followed up from the marked pole to its token.
#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

Ref<Object> LadderLine(int index) { return Find(fmt::format("Line{}", index)); }

}  // namespace

// Reads the poles' x positions first, then turns each active Bridge object into a Rung by matching
// its two ends to poles.
std::vector<Rung> SeenRungs() {
  std::vector<float> poles;
  for (int k = 0; k < 4; ++k)
    poles.push_back(LadderLine(k)->Child("Pole")->transform().position().x);
  // The index of the pole nearest to x; of two equally near, the lower, as min_element keeps the
  // first. The index serves as the line number, so Line0 to Line3 must stand from left to right.
  const auto nearest = [&](float x) {
    const auto closer = [&](float a, float b) { return std::abs(a - x) < std::abs(b - x); };
    return static_cast<int>(std::ranges::min_element(poles, closer) - poles.begin());
  };
  std::vector<Rung> rungs;
  for (const auto& object : CurrentGame()->gameContent->Children()) {
    if (!object->IsActiveInTree() || !object->name().starts_with("Bridge")) continue;
    const Rect box = object->transform().WorldBounds();
    const int left = nearest(box.min.x);
    // Ends nearest poles 1 and 2 make a rung with left 1; ends nearest 1 and 3, or both nearest 1,
    // throw.
    if (nearest(box.max.x) != left + 1)
      throw Error("{} joins no neighbouring poles", object->name());
    rungs.push_back({left, box.centre().y});
  }
  return rungs;
}

int TraceUp(int line, std::vector<Rung> rungs) {
  std::ranges::sort(rungs, {}, &Rung::y);
  for (const Rung& rung : rungs) {
    if (rung.left == line) {
      ++line;
    } else if (rung.left + 1 == line) {
      --line;
    }
  }
  return line;
}

// Takes the rungs from the highest down, so with no two at one height it undoes TraceUp. It adds
// to *crossed without zeroing it first.
int TraceDown(int line, std::vector<Rung> rungs, int* crossed) {
  std::ranges::sort(rungs, std::ranges::greater{}, &Rung::y);
  for (const Rung& rung : rungs) {
    if (rung.left != line && rung.left + 1 != line) continue;
    line += rung.left == line ? 1 : -1;
    if (crossed) ++*crossed;
  }
  return line;
}

std::vector<int> MarkedLines() {
  std::vector<int> marked;
  for (int k = 0; k < 4; ++k) {
    const Ref<Object> line = LadderLine(k);
    // A scratch counts only once its plank has turned to within 1 of 260, hence the drags and
    // waits before ReadLadder calls this.
    const bool isSwung = std::abs(line->Child("Wood/Plank")->transform().turn() - 260) < 1;
    if (line->Child("Bracket/Scratch")->IsActiveInTree() && isSwung) marked.push_back(k);
  }
  return marked;
}

void ReadLadder(Player& player) {
  for (int k = 0; k < 4; ++k) {
    Perform(player, fmt::format("drag Line{} by 150,0", k));
    Perform(player, "wait 0.6");
  }
  const std::vector<int> marked = MarkedLines();
  if (marked.size() != 1) throw Error("{} planks show claw marks", marked.size());
  Perform(player, fmt::format("tap Line{}/Starter", TraceUp(marked[0], SeenRungs())));
}

}  // namespace ww::playtest
