/*
 * Watches the save for errors and lets the player act on them. CheckSave registers a listener that
 * only stores an error; OnLateUpdate takes it later and builds the popup, so none is made in the
 * middle of a failing storage call. The popup's button either sets the refused save aside and
 * resets the global state, or closes the save for a new attempt, and then loads the title scene.
 */
#include "app/save_guard.h"

#include "app/popups/popup.h"
#include "base/global.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/save/save_file.h"
#include "engine/templates/scenes.h"
#include "engine/ui/label.h"
#include "platform/device.h"

namespace ww {

// Names the save and what is wrong with it. Its texts are its template's, as it must work before
// anything is loaded.
class SaveErrorPopSetter final : public PopSetter {
 public:
  Ref<Label> comment, file, goOnBtn;
  LocalText damaged, newer, locked, readOnly, diskFull, other, startAnew, tryAgain;

  static void Describe(Type<SaveErrorPopSetter>& type) {
    using Self = SaveErrorPopSetter;
    type.Field("comment", &Self::comment).Required();
    type.Field("file", &Self::file).Required();
    type.Field("goOnBtn", &Self::goOnBtn).Required();
    type.Field("damaged", &Self::damaged).Required();
    type.Field("newer", &Self::newer).Required();
    type.Field("locked", &Self::locked).Required();
    type.Field("readOnly", &Self::readOnly).Required();
    type.Field("diskFull", &Self::diskFull).Required();
    type.Field("other", &Self::other).Required();
    type.Field("startAnew", &Self::startAnew).Required();
    type.Field("tryAgain", &Self::tryAgain).Required();
    type.Message("OnGoOn", &Self::OnGoOn);
    type.Message("OnQuit", &Self::OnQuit);
  }

  // A save that no attempt can open, as one of a later release, is only set aside.
  void Init(const StorageError& error) {
    // Decides both the button's text and what OnGoOn does, so the two agree: Damaged gives
    // startAnew and sets the save aside, while Locked gives tryAgain and closes the box manager.
    canStartAnew_ =
        error.kind() == StorageError::Kind::Damaged || error.kind() == StorageError::Kind::Newer;
    comment->text = Explain(error.kind()).Get();
    file->text = error.file().string();
    goOnBtn->text = (canStartAnew_ ? startAnew : tryAgain).Get();
  }

  // The failure cut short whatever the scene was doing, so the game goes on from the title.
  void OnGoOn() {
    try {
      canStartAnew_ ? StartAnew() : BoxManager::Instance().Close();
    } catch (const StorageError& error) {
      // The new error may be of another kind, so the texts and the choice are made again, and the
      // popup stays for another press.
      return Init(error);
    }
    // The popup is kept across scenes, so loading the title would not remove it. Left there, it
    // would also keep OnLateUpdate from showing later errors.
    object().Destroy();
    Service<Scenes>().Load("TitleScene");
  }

  void OnQuit() { Engine::Current().Quit(); }

 private:
  const LocalText& Explain(StorageError::Kind kind) const {
    switch (kind) {
      case StorageError::Kind::Damaged:
        return damaged;
      case StorageError::Kind::Newer:
        return newer;
      case StorageError::Kind::Locked:
        return locked;
      case StorageError::Kind::ReadOnly:
        return readOnly;
      case StorageError::Kind::DiskFull:
        return diskFull;
      case StorageError::Kind::Other:
        break;
    }
    return other;
  }

  static void StartAnew() {
    // Setting the save aside happens within the arguments of this log call, so the line cannot be
    // dropped as mere logging. It comes before the reset: if it throws, Global is still unchanged.
    Log("The save that was refused is now {}",
        BoxManager::Instance().SetDamagedSaveAside().string());
    ResetGlobal(BuildFlags(Global));
    Global.LANGUAGE = SystemLanguageCode();
    ApplyTextLanguage();
  }

  bool canStartAnew_ = false;
};

WW_COMPONENT(SaveErrorPopSetter);
WW_COMPONENT(SaveGuard);

bool SaveGuard::CheckSave() {
  BoxManager& box = BoxManager::Instance();
  // The box manager keeps the listener, which may be called after this object is gone, hence the
  // test of `guard`. Of several errors before the next OnLateUpdate, the first is kept.
  box.SetErrorListener([guard = Ref(this)](const StorageError& error) {
    if (guard && !guard->error_) guard->error_ = error;
  });
  if (box.GetBoxVersion()) return true;
  // Replaces whatever the listener stored. If the box manager has no error of its own to give, a
  // Damaged one is made with the save's path, so that the popup can offer a new start.
  error_ = box.openError().value_or(StorageError(StorageError::Kind::Damaged,
                                                 CurrentDevice().folders().data / SaveFile::kName,
                                                 "it has no version"));
  return false;
}

void SaveGuard::OnLateUpdate() {
  // Taken out before the check for an open popup, so an error that arrives while one is showing is
  // dropped, not queued.
  const std::optional<StorageError> error = std::exchange(error_, std::nullopt);
  if (!error || FindComponent<SaveErrorPopSetter>()) return;
  const auto popup = CreatePopup<SaveErrorPopSetter>(Utility::GetPrefabs_Public("SaveErrorPop"),
                                                     &Service<World>().screen());
  popup->object().KeepAcrossScenes();
  popup->Init(*error);
  popup->Open();
}

}  // namespace ww
