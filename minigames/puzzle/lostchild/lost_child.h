// The lost child of games 96 and 10096: a street of four houses built from interchangeable roofs,
// doors and windows. The child's bubble names two parts of its home, which two houses share; the
// name tag on its back names the right one. In 10096 no house fits, and the child's own drawing of
// home is where it belongs.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/sprite.h"
#include "kit/polling.h"

namespace ww {

class Image;
class Label;

class LostChildGame final : public Component {
 public:
  static constexpr int kHardGame = 10096;

  // The same index is the same part in both forms: on a house and in the bubble.
  std::vector<Sprite> houseRoops, houseDoors, houseWindows;
  std::vector<Sprite> roops, doors, windows;
  Ref<Object> wordBox;  // The bubble, with a state "Start".
  Ref<Image> hint;      // The picture in the bubble.
  // One of each per house, in street order.
  std::vector<Ref<Image>> roopObjs, doorObjs, windowObjs;
  std::vector<Ref<Label>> names;
  std::vector<Ref<Object>> clearChilds;  // States "Good" and "Bad".
  Ref<Label> tagName;
  // 10096: its child 1 holds the roof, door and window; its child 2/0/0 is a name label.
  Ref<Object> rightHouse;
  Ref<Object> child;  // Carries an image and an ActionObj.
  bool isTagOn = false;
  int correctHouse = 0;  // From 1.
  int hintIdx = 0;
  Sprite hintSprite1, hintSprite2;

  static void Describe(Type<LostChildGame>& type);
  static bool IsHardGame();

  void TagOn(const std::string& msg);
  void WordBoxOn();
  void MoveChild(const std::string& direction);
  void ArrivedChild(const std::string& msg);

  // The drawn parts, by house from 0, as indexes into the house arrays.
  int RoofOf(int house) const { return roofs_.at(house); }
  int DoorOf(int house) const { return doors_.at(house); }
  int WindowOf(int house) const { return windows_.at(house); }
  // The real home's parts, and the house that shares the bubble's two pictures (from 1; 0 in
  // 10096).
  int HomeRoof() const { return a_; }
  int HomeDoor() const { return b_; }
  int HomeWindow() const { return c_; }
  int DecoyHouse() const { return decoy_; }
  bool IsDoorHinted() const { return isDoorHinted_; }

  void OnStart() override;

 private:
  void SetUpStreet();
  void SetUpNoSuchHouse();
  void ShowParts();
  void NameHouses();
  Routine Move(Vec2 target);

  std::vector<int> roofs_, doors_, windows_;
  int a_ = 0, b_ = 0, c_ = 0, decoy_ = 0;
  bool isDoorHinted_ = false;
  bool isReported_ = false;
  RoutineSlot move_;
};

}  // namespace ww
