/*
 * Gathers helpers for loading templates, walking object trees, measuring angles and matching text.
 * The GetPrefabs functions differ only in the folder that they hand to Load, except the one for
 * stages, which also remembers its last path to unload that template when another stage is asked
 * for.
 */
#include "base/utility.h"

#include <cmath>
#include <regex>

#include "base/global.h"
#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/templates/templates.h"

namespace ww::Utility {
namespace {

Ref<Object> Load(std::string_view folder, std::string_view name) {
  return LoadTemplate(fmt::format("Prefabs/{}{}", folder, name));
}

struct KeptStage {
  std::string path;
};

// Decoding first lets a pattern's "." stand for a character and not a byte: "é" is one element
// here but two bytes in UTF-8.
std::wstring Widen(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  return {characters.begin(), characters.end()};
}

}  // namespace

float saftyTopH = 0;
float saftyBotH = 0;

// Reads Global, so it has to run after ResetGlobal to see the new flags.
void InitStrechSizes() {
  saftyTopH = Global.isNochyTest ? 150 : 0;
  saftyBotH = Global.isNochyTest ? 80 : 0;
}

Ref<Object> GetPrefabs(std::string_view name) { return Load("", name); }
Ref<Object> GetPrefabs_Public(std::string_view name) { return Load("Public/", name); }
Ref<Object> GetPrefabs_Game(std::string_view name) { return Load("Game/", name); }
Ref<Object> GetPrefabs_Game(int gameId) {
  // Only the last stage's template is kept, for its retries: a long session would otherwise hold
  // every stage that it played.
  std::string& kept = Service<KeptStage>().path;
  const std::string path = fmt::format("Prefabs/Game/Stages/Game{}", gameId);
  // A retry asks for the same path and so unloads nothing.
  if (!kept.empty() && kept != path) UnloadTemplate(kept);
  kept = path;
  return LoadTemplate(path);
}
Ref<Object> GetPrefabs_Main(std::string_view name) { return Load("Main/", name); }
Ref<Object> GetPrefabs_TitlePopup(std::string_view name) { return Load("Title/Popup/", name); }
Ref<Object> GetPrefabs_GamePopup(std::string_view name) { return Load("Game/Popup/", name); }
Ref<Object> GetPrefabs_MainPopup(std::string_view name) { return Load("Main/Popup/", name); }
Ref<Object> GetPrefabs_HomePopup(std::string_view name) { return Load("Home/Popup/", name); }
Ref<Object> GetPrefabs_BroadcastPopup(std::string_view name) {
  return Load("Broadcast/Popup/", name);
}

Ref<Object> FindGameObject(const Object& root, std::string_view name) {
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
    // A child's whole subtree is searched before its next sibling, so a deeply nested match can
    // win over a later direct child.
    if (Ref<Object> found = FindGameObject(*child, name)) return found;
  }
  return nullptr;
}

void ClearChilds(const Object& target) {
  // Counts down so that a child leaving the list cannot shift those still to be visited.
  for (int i = target.childCount(); i-- > 0;) target.Child(i)->Destroy();
}

void ClearActiveChilds(const Object& target) {
  for (int i = target.childCount(); i-- > 0;) {
    if (target.Child(i)->IsActive()) target.Child(i)->Destroy();
  }
}

float GetAngle(Vec2 start, Vec2 end) {
  return std::atan2(end.y - start.y, end.x - start.x) * 57.29578f;
}

bool IsValidText(std::string_view text, std::string_view check) {
  // A match anywhere is enough, so a pattern that must cover the whole text needs ^ and $. A
  // malformed pattern throws std::regex_error.
  return std::regex_search(Widen(text), std::wregex(Widen(check)));
}

}  // namespace ww::Utility
