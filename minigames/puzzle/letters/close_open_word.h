// Letter tiles that are dragged about and turned a quarter at a time until they spell a word.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/input/handlers.h"
#include "kit/wiring.h"

namespace ww {

// The way a tile faces. A slot of the goal may also take either of a pair, or any.
enum class CloseOpenWordDirection { Up, Right, Down, Left, Vertical, Horizontal, All };
constexpr auto EnumNames(CloseOpenWordDirection) {
  return std::array{"Up", "Right", "Down", "Left", "Vertical", "Horizontal", "All"};
}

class CloseOpenWordItem;

// The puzzle. At each release inside the answer area it reads the tiles from left to right, and
// fires `correctKey` into its own keyed actions when they spell the goal, each faces a way that its
// slot allows, and the tile "c" stands just above the tile "l", the two making one letter.
// Anything else fires `wrongKey`.
class CloseOpenWordGame final : public Component {
 public:
  std::vector<Ref<CloseOpenWordItem>> items;  // By index paired with goalWordDirections.
  Ref<Object> inputTL, inputBR;               // Corners of the answer area.
  std::string goalWords;
  std::vector<CloseOpenWordDirection> goalWordDirections;
  std::string correctKey, wrongKey;
  // Tiles that stand in a run from the word's start, each its letter, facing right and the two
  // halves joined, take this tint at every release; the rest keep their own.
  Color litColor;

  // How close the two tiles that make one letter must be, and their ids.
  static constexpr float kJoinRange = 50;
  static constexpr const char* kUpperID = "c";
  static constexpr const char* kLowerID = "l";

  static void Describe(Type<CloseOpenWordGame>& type);

  void ResetOrder();
  // After the release of that tile.
  void CheckWords(Object* go);
  const std::string& GetWords() const { return sb; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void Check() const;
  bool IsInArea(Vec2 p) const;
  bool IsRight(const Object& released);
  bool IsJoined() const;
  void ShowReading();

  std::string sb;  // The word read at the last check.
  std::map<std::string, Ref<CloseOpenWordItem>> words;
  std::vector<Color> plainColors_;  // Of the tiles, by index, as they started.
};

// One tile. A press that moves less than CLICK_RANGE before its release turns it a quarter
// clockwise; any other drag carries it.
class CloseOpenWordItem final : public Component, public PressHandler, public DragHandler {
 public:
  static constexpr float CLICK_RANGE = 20;

  std::string wordID;
  Ref<CloseOpenWordGame> wordGame;
  CloseOpenWordDirection direction = CloseOpenWordDirection::Up;

  static void Describe(Type<CloseOpenWordItem>& type);

  void ChangeDirection();
  const std::string& GetID() const { return wordID; }
  int GetOrder() const { return order; }
  void SetOrder(int newOrder) { order = newOrder; }
  CloseOpenWordDirection GetDirection() const { return direction; }

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  void Follow(Vec2 pointer);
  void ShowDirection();

  Vec2 startPos{0};   // Where it stood when it started.
  Vec2 offsetPos{0};  // From the finger to the tile.
  Vec2 clickPos{0};   // Where the finger came down.
  bool isClicked = false;
  int order = 0;  // Its place in the reading.
};

}  // namespace ww
