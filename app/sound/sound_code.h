/*
 * Keeps the list of effects in one macro and expands it twice, into string constants for code and
 * into a lookup for names that arrive as text. An entry added to the list therefore appears in
 * both. PlaySfx sends every name through the lookup, so it accepts a member's name, a constant's
 * value or a plain clip name.
 */
#pragma once

#include <string_view>

// The game's effects. Each value is both the code that an effect plays under and its clip's name.
#define WW_SOUND_CODES(X)                \
  X(SFX_2, "2. touch")                   \
  X(SFX_3, "3. touch failed")            \
  X(SFX_4, "4. open popup2")             \
  X(SFX_5, "5. popup cencel")            \
  X(SFX_6, "6. delete")                  \
  X(SFX_7, "7. move")                    \
  X(SFX_8, "8. buy item")                \
  X(SFX_9, "9. Error")                   \
  X(SFX_10_1, "10. move")                \
  X(SFX_10_2, "10. move2")               \
  X(SFX_12, "3. touch failed")           \
  X(SFX_13, "13. disappear silhouette")  \
  X(SFX_14_1, "14. meow1")               \
  X(SFX_14_2, "14. meow2")               \
  X(SFX_14_3, "14. meow3")               \
  X(SFX_14_4, "14. 338275")              \
  X(SFX_14_5, "14. cat")                 \
  X(SFX_16, "16. clear")                 \
  X(SFX_17, "17. failed (3)")            \
  X(SFX_18, "18. auto move")             \
  X(SFX_19, "19. count")                 \
  X(SFX_20, "20. success_result")        \
  X(SFX_21, "21. success_gain cat")      \
  X(SFX_22, "22. failed")                \
  X(SFX_23_1, "23-1. SpinWheelTick01")   \
  X(SFX_23_2, "23-2. SpinWheelTick02")   \
  X(SFX_23_3, "23-3. SpinWheelTick03")   \
  X(SFX_23_4, "23-4. SpinWheelTick04")   \
  X(SFX_23_5, "23-5. SpinWheelTick05")   \
  X(SFX_23_6, "23-6. SpinWheelTick06")   \
  X(SFX_23_7, "23-7. SpinWheelTick07")   \
  X(SFX_23_8, "23-8. SpinWheelTick08")   \
  X(SFX_23_9, "23-9. SpinWheelTick09")   \
  X(SFX_23_10, "23-10. SpinWheelTick10") \
  X(SFX_24, "24. item get")              \
  X(SFX_25, "25. hint")                  \
  X(SFX_26, "26. hint")                  \
  X(SFX_27, "27. mission")               \
  X(SFX_28, "28. nolla")                 \
  X(SFX_29, "29. get")                   \
  X(SFX_30, "30. bee")                   \
  X(SFX_31, "31. rain2")                 \
  X(SFX_32, "32. success_gain IQ")       \
  X(SFX_33, "33. decision1")             \
  X(SFX_34, "34. dearcat")               \
  X(SFX_35, "35. x")                     \
  X(SFX_36, "36. gift")                  \
  X(SFX_37, "37. giftend")               \
  X(SFX_38, "38. SensorBeep")

namespace ww::SoundCode {

// The entry for SFX_6 becomes a constant SFX_6 that holds "6. delete". SFX_3 and SFX_12 hold the
// same text, so through PlaySfx they share one code, and either one replaces the other while it
// plays.
#define WW_DEFINE_SOUND_CODE(member, clip) inline constexpr const char* member = clip;
WW_SOUND_CODES(WW_DEFINE_SOUND_CODE)
#undef WW_DEFINE_SOUND_CODE

// Templates may name an effect by its member, "SFX_17". Any other name is a clip's own.
constexpr std::string_view ClipName(std::string_view name) {
// The # turns the member into text, so each entry becomes one comparison with its own name.
#define WW_MATCH_SOUND_CODE(member, clip) \
  if (name == #member) return clip;
  // "SFX_17" gives "17. failed (3)". That result matches no member, so a second pass returns it
  // unchanged. A misspelt member also comes back as it is, without an error here. An unmatched
  // name is returned as a view of the caller's own characters, and must not outlive them.
  WW_SOUND_CODES(WW_MATCH_SOUND_CODE)
#undef WW_MATCH_SOUND_CODE
  return name;
}

}  // namespace ww::SoundCode
