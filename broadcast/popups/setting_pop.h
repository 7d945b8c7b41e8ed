// "BroadcastSettingPop": before each broadcast, a subject and perhaps a cat. Subjects unlock with
// subscribers and are then bought; only cats living at home can be picked. Its start button answers
// a BroadcastSetterSender; closing it answers nothing.
#pragma once

#include <string>

#include "app/popups/popup.h"
#include "broadcast/setter_sender.h"
#include "data/records/cat_definitions.h"
#include "data/records/home_definitions.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

class BroadcastSettingPopSetter final : public PopSetter {
 public:
  Ref<Label> title, groupTitle1;
  Ref<Object> listRoot1, prefItem1;
  Ref<Label> groupTitle2;
  Ref<Object> listRoot2, prefItem2;
  std::string selectedSubject = "0";
  std::string selectedCat;
  std::string subscribe = "0";

  static void Describe(Type<BroadcastSettingPopSetter>& type);

  void Init(std::string given);
  void ClickedBtnLiveStream();
  void ClickedClose();
  void ClickedSubjectItem(const std::string& subject_id);
  void ClickedCatItem(const std::string& cat_id);
  void CreateSubjectItem(const BroadcastSubjectData& data, bool is_selected,
                         const std::string& given);
  void CreateCatItem(const CatAptitudeData& data, bool is_rescued, bool is_selected);

  void OnStart() override;
};

// One subject of the list: locked until the channel has its subscribers and it is bought.
class BroadcastSettingPopItemSetter final : public Component {
 public:
  Ref<Image> imgIcon, imgLock;
  Ref<Label> txtName;
  Ref<Object> focus, btnBuy;
  Ref<Label> txtBtnBuy;
  BroadcastSubjectData data;
  std::string subscribe = "0";
  bool isLocked = false;

  static void Describe(Type<BroadcastSettingPopItemSetter>& type);

  void Init(const BroadcastSubjectData& row, std::string given, Object* target,
            std::string stringMethod);
  void RefreshUI();
  void ClickedItem();
  void ClickedBtnBuy();
  const std::string& GetSubjectID() const { return data.SubjectID; }
  void SetFocous(bool is_on) { focus->SetActive(is_on); }

 private:
  Callback answer_;
};

// One cat of the list, by its id; a cat not yet at home is dimmed and cannot be picked.
class BroadcastSettingPopCatItemSetter final : public Component {
 public:
  Ref<Image> imgIcon;
  Ref<Label> txtName;
  Ref<Object> focus;
  std::string catID = "0";
  bool isRescued = false;

  static void Describe(Type<BroadcastSettingPopCatItemSetter>& type);

  void Init(std::string cat_id, bool is_rescue, Object* target, std::string stringMethod);
  void ClickedItem();
  const std::string& GetCatID() const { return catID; }
  void SetFocous(bool is_on) { focus->SetActive(is_on); }

 private:
  Callback answer_;
};

}  // namespace ww
