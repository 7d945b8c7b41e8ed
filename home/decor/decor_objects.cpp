/*
 * Registers the fields and messages of the decoration grid's components, and holds the small
 * bodies that tint cells and pass on the editor's buttons. ClickedDone and ClickedDelete both go
 * through Answer, which sends their text by message name to the stored target.
 */
#include "home/decor/decor_objects.h"

#include "engine/ui/graphic.h"

namespace ww {

WW_COMPONENT(HomeTileObj);
WW_COMPONENT(HomeAreaTileObj);
WW_COMPONENT(HomeItemUIGroup);
WW_COMPONENT(HomeItem_House);
WW_COMPONENT(HomeItemObj);

void HomeTileObj::Describe(Type<HomeTileObj>& type) {
  type.Field("tileType", &HomeTileObj::tileType);
}

void HomeTileObj::SetColor(float r, float g, float b, float a) {
  // On an object without a Graphic the colour is dropped, not kept for later.
  if (const Ref<Graphic> image = GetComponent<Graphic>()) image->color = Color{r, g, b, a};
}

void HomeAreaTileObj::Describe(Type<HomeAreaTileObj>&) {}

void HomeAreaTileObj::SetColor(Color color) {
  if (const Ref<Graphic> image = GetComponent<Graphic>()) image->color = color;
}

void HomeItemUIGroup::Describe(Type<HomeItemUIGroup>& type) {
  type.Field("target", &HomeItemUIGroup::target);
  type.Field("stringMethod", &HomeItemUIGroup::stringMethod);
  type.Message("ClickedDone", &HomeItemUIGroup::ClickedDone);
  type.Message("ClickedDelete", &HomeItemUIGroup::ClickedDelete);
}

void HomeItemUIGroup::Answer(const char* what) {
  // The text goes as a std::string, the type that HomeItemObj's CallbackHomeItemUIGroup takes, and
  // not as a char pointer. Without a target or a message name the press does nothing.
  if (target && !stringMethod.empty()) target->Send(stringMethod, std::string(what));
}

void HomeItem_House::Describe(Type<HomeItem_House>& type) {
  using Self = HomeItem_House;
  type.Field("house", &Self::house);
  type.Field("room1", &Self::room1);
  type.Field("room2", &Self::room2);
  type.Field("room3", &Self::room3);
  type.Field("room5", &Self::room5);
  type.Field("room6", &Self::room6);
  type.Field("roof", &Self::roof);
  type.Field("roofTop", &Self::roofTop);
  type.Field("stairs", &Self::stairs);
  // The one field of the house marked as required; GetRoofZeroPoint hands it out without a check.
  type.Field("roofZeroPoint", &Self::roofZeroPoint).Required();
}

void HomeItemObj::Describe(Type<HomeItemObj>& type) {
  using Self = HomeItemObj;
  type.Field("myImage", &Self::myImage);
  type.Field("itemRoot", &Self::itemRoot);
  type.Field("triggerTime", &Self::triggerTime);
  type.Field("triggerRange", &Self::triggerRange);
  type.Message("CallbackHomeItemUIGroup", &Self::CallbackHomeItemUIGroup);
}

}  // namespace ww
