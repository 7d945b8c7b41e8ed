// What the book's tiles and cards share in showing a cat.
#pragma once

#include <array>
#include <vector>

#include "data/records/cat_definitions.h"
#include "data/records/progress.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace ww {

// One of a cat's action slots in the save. It is learned once it has a colour.
struct IdleSlot {
  int NewCats::*idle;
  int NewCats::*color;
};
inline constexpr std::array<IdleSlot, 5> kIdleSlots{{{&NewCats::Idle1, &NewCats::Color1},
                                                     {&NewCats::Idle2, &NewCats::Color2},
                                                     {&NewCats::Idle3, &NewCats::Color3},
                                                     {&NewCats::Idle4, &NewCats::Color4},
                                                     {&NewCats::Idle5, &NewCats::Color5}}};

inline constexpr Color kSilhouette = Color::Rgb(0x000000, 0.4f);

// With its name and comment. All is empty for a cat that the game data lacks.
CatImgData CatInfo(std::string_view catId);
Sprite LoadCatPicture(const std::string& name);
void ShowCatPicture(Image& image, const std::string& name, int width, int height);

// False, and the image keeps its picture, if there is no such entry.
bool ShowEntry(Image& image, const std::vector<Sprite>& pictures, int index);
// Hides the marble of an unused slot, and one whose colour has no picture.
void ShowMarbles(const std::vector<Ref<Image>>& marbles, const std::vector<Sprite>& pictures,
                 const NewCats& cat);

// What is out of reach is drawn at half strength.
inline void SetLit(Graphic& graphic, bool isLit) { graphic.color.a = isLit ? 1 : 0.5f; }

// Something that shows a cat's grade. Both lists run from grade 1.
class GradedView : public Component {
 public:
  std::vector<Sprite> boardImgs, gradeImgs;

  static void Describe(Type<GradedView>& type);

 protected:
  // False for a grade without pictures.
  bool ShowGrade(Image& board, Image& grade, int rare) const;
};

}  // namespace ww
