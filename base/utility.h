// Small services for every scene. Dates, decimal strings and language codes come with it.
#pragma once

#include <string_view>

#include "base/dates.h"
#include "base/decimal.h"
#include "base/language.h"
#include "engine/core/object.h"

namespace ww::Utility {

inline constexpr float baseW = kScreenSize.x;
inline constexpr float baseH = kScreenSize.y;

// What layouts keep free at the screen's top and bottom. Only InitStrechSizes writes them.
extern float saftyTopH;
extern float saftyBotH;
void InitStrechSizes();

// A template, not an instance, by its name within a folder of Prefabs/. None when it is missing.
Ref<Object> GetPrefabs(std::string_view name);
Ref<Object> GetPrefabs_Public(std::string_view name);
Ref<Object> GetPrefabs_Game(std::string_view name);
Ref<Object> GetPrefabs_Game(int gameId);
Ref<Object> GetPrefabs_Main(std::string_view name);
Ref<Object> GetPrefabs_TitlePopup(std::string_view name);
Ref<Object> GetPrefabs_GamePopup(std::string_view name);
Ref<Object> GetPrefabs_MainPopup(std::string_view name);
Ref<Object> GetPrefabs_HomePopup(std::string_view name);
Ref<Object> GetPrefabs_BroadcastPopup(std::string_view name);

// The first descendant of that name, depth first and active or not; never `root` itself.
Ref<Object> FindGameObject(const Object& root, std::string_view name);
void ClearChilds(const Object& target);
// Spares children that are switched off, such as a list's row template.
void ClearActiveChilds(const Object& target);

// The direction in degrees, from -180 to 180, with 0 along +x and 90 along +y.
float GetAngle(Vec2 start, Vec2 end);

// Whether the regular expression matches somewhere in the text, character by character.
bool IsValidText(std::string_view text, std::string_view check);

}  // namespace ww::Utility
