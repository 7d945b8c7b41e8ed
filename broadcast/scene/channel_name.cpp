/*
 * Asks for the channel's name, stores it and shows it shortened. CreateBroadcastChannelNamePop
 * opens the popup, which answers to CallbackChannelNamePop by name; the name is saved in full and
 * only the label is cut.
 */
#include "broadcast/broadcast_scene_manager.h"
#include "broadcast/popups/channel_name_pops.h"
#include "data/box_manager.h"

namespace ww {
namespace {

// White space of any script, as a name's ends are trimmed of it.
bool IsWhiteSpace(char32_t code) {
  return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 ||
         code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 ||
         code == 0x202F || code == 0x205F || code == 0x3000;
}

int Utf16Units(char32_t code) { return code > 0xFFFF ? 2 : 1; }

constexpr int kShownUnits = 7;

}  // namespace

// An empty name counts as blank too, since all_of holds for no characters.
bool IsBlankChannelName(std::string_view name) {
  return std::ranges::all_of(DecodeUtf8(name), IsWhiteSpace);
}

// Counts UTF-16 units, so a character beyond 0xFFFF, such as many emoji, takes two. "abcdefgh"
// becomes "abcdefg.."; six letters and such an emoji make 8 units, so the emoji goes and the
// letters and dots remain.
std::string ShortChannelName(std::string_view name) {
  const std::u32string characters = DecodeUtf8(name);
  int units = 0;
  for (const char32_t code : characters) units += Utf16Units(code);
  if (units <= kShownUnits) return std::string(name);
  // A character that would cross the limit is left out whole.
  std::u32string kept;
  units = 0;
  for (const char32_t code : characters) {
    if (units + Utf16Units(code) > kShownUnits) break;
    units += Utf16Units(code);
    kept += code;
  }
  return EncodeUtf8(kept) + "..";
}

void BroadcastSceneManager::CreateBroadcastChannelNamePop() {
  const Ref<Object> popup = OpenPopupObject("BroadcastChannelNamePop");
  if (!popup) return;
  const auto setter = popup->GetComponent<BroadcastChannelNamePopSetter>();
  setter->Init(&object(), "CallbackChannelNamePop");
  setter->Open();
}

void BroadcastSceneManager::CallbackChannelNamePop(const std::string& msg) {
  // An empty answer goes back and leaves the saved name as it was.
  if (msg.empty()) {
    ClickedBack();
    return;
  }
  BroadcastInfo info = BoxManager::Instance().GetBroadcastInfo();
  info.LiveName = msg;
  BoxManager::Instance().SetBroadcastInfo(info);
  txtProfile->text = ShortChannelName(msg);
}

}  // namespace ww
