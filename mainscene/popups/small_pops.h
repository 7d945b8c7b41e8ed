// The main scene's popups that have one thing to say.
#pragma once

#include <string>

#include "app/popups/popup.h"
#include "engine/ui/label.h"

namespace ww {

// "StartingHelperPop": follows the prologue, and answers "close".
class StartingHelperPopSetter final : public PopSetter {
 public:
  Ref<Label> comment;

  static void Describe(Type<StartingHelperPopSetter>& type);

  void Init(Object* target, std::string stringMethod);
  void ClickedClose();
};

// "UpdateGiftPop": tells of the cat food that came with an update.
class UpdateGiftPopSetter final : public PopSetter {
 public:
  Ref<Label> comment, close;

  static void Describe(Type<UpdateGiftPopSetter>& type);

  void Init();
  void ClickedDone() { GetComponent<NoticePop>()->OnCancel(); }
};

// "ReviewPop1" to "ReviewPop3". Either button answers with the prompt's id.
class ReviewPopSetter final : public PopSetter {
 public:
  Ref<Label> comment, leftBtn, rightBtn;

  static void Describe(Type<ReviewPopSetter>& type);

  void Init(std::string id, int stage_id, std::string comment_txt, std::string left_txt,
            std::string right_txt);
  void SetCallback(Object* target, std::string leftCallback, std::string rightCallback);
  // After the first prompt, the left ends the asking for good and the right for this stage.
  void ClickedBtnLeft();
  void ClickedBtnRight();

 private:
  std::string popID_;
  int stageID_ = 0;
  Callback leftCallback_, rightCallback_;
};

// Says that something is yet to come, with a button for news of it if there is a link.
class ComingPopSetter : public PopSetter {
 public:
  Ref<Label> title, instaTxt;
  Ref<Object> btnInsta;

  static void Describe(Type<ComingPopSetter>& type);

  void Init();
  void ClickedInstaNews();
};

class StageComingPopSetter final : public ComingPopSetter {
 public:
  static void Describe(Type<StageComingPopSetter>& type) { type.Base<ComingPopSetter>(); }
};

class HomeComingPopSetter final : public ComingPopSetter {
 public:
  static void Describe(Type<HomeComingPopSetter>& type) { type.Base<ComingPopSetter>(); }
};

// "ChannelPop": the places where the makers post.
class ChannelPopSetter final : public PopSetter {
 public:
  Ref<Label> title, close;

  static void Describe(Type<ChannelPopSetter>& type);

  void Init();
};

// One entry of that list.
class ChannelPopItemSetter final : public Component {
 public:
  std::string linkUrl;

  static void Describe(Type<ChannelPopItemSetter>& type);

  void ClickedChannel();
};

}  // namespace ww
