// The cards that the book's tiles open. A card shows as soon as it is made, and closes by
// destroying itself.
#pragma once

#include "engine/ui/label.h"
#include "mainscene/book/cat_pictures.h"

namespace ww {

// What all the cards share: the cat on the board of its grade, and a comment.
class CatCard : public GradedView {
 public:
  Ref<Image> board, grade, cat;
  Ref<Label> comment;

  static void Describe(Type<CatCard>& type);

  void ClickedClose() { object().Destroy(); }

 protected:
  // Gives the cat's texts, for the card to use or not.
  CatImgData ShowCat(const NewCats& data);
};

// An owned cat's name and character.
class SimpleCatInfoPopSetter final : public CatCard {
 public:
  Ref<Label> title;

  static void Describe(Type<SimpleCatInfoPopSetter>& type);

  void Init(const NewCats& data);
};

// The silhouette of a cat that is still out there.
class SimpleClosedCatPopSetter final : public CatCard {
 public:
  static void Describe(Type<SimpleClosedCatPopSetter>& type) { type.Base<CatCard>(); }

  void Init(const NewCats& data);
};

// A cat that is still out there, and what it takes to get it.
class ClosedCatPopSetter final : public CatCard {
 public:
  Ref<Object> popupParent, prefItem;
  std::vector<Sprite> iconImgs;  // Stages, chance games, IQ, affection, coins.
  Ref<Label> howTo;

  static void Describe(Type<ClosedCatPopSetter>& type);

  void Init(const NewCats& data);

 private:
  void CreateClosedCatPopItem(const Sprite& icon, const std::string& text, bool isOn);

  NewCats data_;
};

// One condition on that card, lit once it is met.
class ClosedCatPopItemSetter final : public Component {
 public:
  Ref<Image> icon;
  Ref<Label> comment;

  static void Describe(Type<ClosedCatPopItemSetter>& type);

  void Init(const Sprite& picture, const std::string& text, bool isOn);
};

}  // namespace ww
