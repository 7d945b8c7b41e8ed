/*
 * Fills the popup for a newly gained cat with its name and rescue picture, then starts its sound
 * and animation. Closing it sends the answer and finishes the popup.
 */
#include "mainscene/book/rescue_pop.h"

#include "app/sound/sound_manager.h"
#include "data/db_manager.h"
#include "mainscene/book/cat_pictures.h"

namespace ww {

WW_COMPONENT(RescuePopSetter);

void RescuePopSetter::Describe(Type<RescuePopSetter>& type) {
  using Self = RescuePopSetter;
  type.Field("title", &Self::title).Required();
  type.Field("catName", &Self::catName).Required();
  type.Field("close", &Self::close).Required();
  type.Field("popAni", &Self::popAni).Required();
  type.Field("cat", &Self::cat).Required();
  type.Message("ClickedBtnClose", &Self::ClickedBtnClose);
}

void RescuePopSetter::Init(const std::string& catId) {
  title->text = UiText("RescueCat");
  close->text = UiText("Done");
  CatImgData info = CatInfo(catId);
  // The picture is loaded by the lower-case name. CatInfo returned a copy, so the game data keeps
  // its spelling. The cast to unsigned char is needed because std::tolower is undefined for
  // negative values other than EOF.
  for (char& c : info.Rescue) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ShowCatPicture(*cat, info.Rescue, info.RescueW, info.RescueH);
  catName->text = info.Name;
  PlaySfx(SoundCode::SFX_21);
  popAni->Play("Start");
}

void RescuePopSetter::ClickedBtnClose() {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
  Answer();
  Finish();
}

}  // namespace ww
