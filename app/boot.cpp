/*
 * Fills the flags before ResetGlobal takes them, and sets the language before the first scene
 * loads; an Error from that load is shown to the player.
 */
#include "app/boot.h"

#include "app/app_settings.h"
#include "app/scenes/broken_install.h"
#include "base/language.h"
#include "engine/templates/scenes.h"

namespace ww {

void Boot(Engine& engine, BuildFlags flags) {
  AppSettings::Get().FillLinks(flags);
  ResetGlobal(flags);
  // Until the save gives the player's choice.
  Global.LANGUAGE = SystemLanguageCode();
  ApplyTextLanguage();
  try {
    engine.Get<Scenes>().Load("TitleScene");
  } catch (const Error& error) {
    TellBrokenInstall(error.what());
  }
}

}  // namespace ww
