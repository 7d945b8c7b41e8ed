/*
 * Looks up a cat's data and puts its picture, grade and marbles into images. ShowGrade and
 * ShowMarbles both go through ShowEntry, whose range check lets them take numbers from the records
 * without checking them first.
 */
#include "mainscene/book/cat_pictures.h"

#include "data/db_manager.h"

namespace ww {

CatImgData CatInfo(std::string_view catId) {
  return DBManager::Instance().GetCatInfoData(catId).value_or(CatImgData());
}

Sprite LoadCatPicture(const std::string& name) { return LoadSprite("Sprites/CatBig/" + name); }

void ShowCatPicture(Image& image, const std::string& name, int width, int height) {
  image.sprite = LoadCatPicture(name);
  image.transform().SetSize(Vec2(width, height));
}

bool ShowEntry(Image& image, const std::vector<Sprite>& pictures, int index) {
  if (index < 0 || index >= std::ssize(pictures)) return false;
  image.sprite = pictures[index];
  return true;
}

void ShowMarbles(const std::vector<Ref<Image>>& marbles, const std::vector<Sprite>& pictures,
                 const NewCats& cat) {
  for (size_t i = 0; i < std::min(marbles.size(), kIdleSlots.size()); ++i) {
    const auto [idle, color] = kIdleSlots[i];
    // The colour is the index itself, without an offset, so colour 2 shows the third picture.
    marbles[i]->object().SetActive(cat.*idle != 0 && ShowEntry(*marbles[i], pictures, cat.*color));
  }
}

void GradedView::Describe(Type<GradedView>& type) {
  type.Field("boardImgs", &GradedView::boardImgs).Required();
  type.Field("gradeImgs", &GradedView::gradeImgs).Required();
}

bool GradedView::ShowGrade(Image& board, Image& grade, int rare) const {
  // Grades start at 1 and the lists at 0, so grade 3 takes entry 2. If the board has no such
  // entry, the grade image isn't touched either.
  return ShowEntry(board, boardImgs, rare - 1) && ShowEntry(grade, gradeImgs, rare - 1);
}

}  // namespace ww
