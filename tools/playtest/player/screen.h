// What a player can see and reach right now. Nothing here changes the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "tools/playtest/player/play.h"

namespace ww::playtest {

// Where a target is, or why it is nowhere.
struct Spot {
  explicit operator bool() const { return problem.empty(); }

  std::string problem;
  Ref<Object> object;  // None for a bare point.
  Vec2 point{0};
  Rect box;  // The part of it that is on the screen.
  float alpha = 1;
};

// The active objects that a target means, in drawing order, wherever they are.
std::vector<Object*> FindMatches(const Target& target);
// By any object, active or not, or by a template that has been loaded.
bool IsNameInUse(std::string_view path);

// Active and on the screen, though it may be covered or invisible.
Spot FindPlace(const Target& target);
// The same, and not faded out.
Spot FindShown(const Target& target);
// A point where the object, something inside it, or the button that a label is on takes the hit.
Spot FindPressable(const Target& target);
Spot PressSpotOf(Object& object);

// The upright box around the object, or around its contents if it has no size.
Rect BoxOf(const Object& object);
// The upright box around those of its pictures that can be seen, or nothing if none can.
std::optional<Rect> SeenBoxOf(Object& object);
// The objects on the screen that have a component which wants hits. They may be covered.
std::vector<Object*> FindControls();

// The names of the pictures that can be seen, one for each image that shows one.
std::vector<std::string> SeenPictures();
// What the shown labels read, without markup and with each run of white space as one space.
std::vector<std::string> ReadTexts(const Object& within);
// A line for each label that overflows, has shrunk too far or lies off the screen.
std::vector<std::string> FindUntidyLabels();
// The texts and the objects that take hits, with their places, a line each.
std::string DescribeScreen();

}  // namespace ww::playtest
