#pragma once

#include "app/popups/popup.h"
#include "app/upper_rooms.h"

namespace ww {

// Keeps the shop, the cat book and the hint popup for all scenes. It does without any that its
// template lacks. The shop's setter has the message Init(), the cat book's Init(cat_id), and the
// hint's is a PopSetter and a HostedHint.
class PublicPopupManager final : public Singleton<PublicPopupManager> {
 public:
  static constexpr const char* kObjectName = "[PublicPopupManager]";

  Ref<UI_PopupBehaviour> shop, catBox, hint;

  static void Describe(Type<PublicPopupManager>& type);

  // Brings in the host with its popups, for a run that does not pass through the main scene.
  static void Load();

  void OpenShop();
  // Reads the save anew, and scrolls to that cat. The empty id leaves the list where it was.
  void OpenCatBox(const std::string& cat_id);
  // Sets the popup up only at the first call after a CloseHint.
  void OpenHint(const GameData& data, bool isOnHint1, bool isOnHint2, bool isOnHint3,
                Object* target, std::string callback);
  void CloseHint() { ishintInit_ = false; }
  void ResetHintLastStage();

  void OnStart() override { Invoke("DelayInit", 0.1f); }

 private:
  void DelayInit();

  bool ishintInit_ = false;
};

}  // namespace ww
