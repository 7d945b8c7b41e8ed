// Each value is both the code that an effect plays under and its clip's name. Templates may use
// the short names too: Sounds/SFX/aliases.yaml lists them.
#pragma once

namespace ww::SoundCode {

inline constexpr const char* SFX_2 = "2. touch";
inline constexpr const char* SFX_3 = "3. touch failed";
inline constexpr const char* SFX_4 = "4. open popup2";
inline constexpr const char* SFX_5 = "5. popup cencel";
inline constexpr const char* SFX_6 = "6. delete";
inline constexpr const char* SFX_7 = "7. move";
inline constexpr const char* SFX_8 = "8. buy item";
inline constexpr const char* SFX_9 = "9. Error";
inline constexpr const char* SFX_10_1 = "10. move";
inline constexpr const char* SFX_10_2 = "10. move2";
inline constexpr const char* SFX_12 = "3. touch failed";
inline constexpr const char* SFX_13 = "13. disappear silhouette";
inline constexpr const char* SFX_14_1 = "14. meow1";
inline constexpr const char* SFX_14_2 = "14. meow2";
inline constexpr const char* SFX_14_3 = "14. meow3";
inline constexpr const char* SFX_14_4 = "14. 338275";
inline constexpr const char* SFX_14_5 = "14. cat";
inline constexpr const char* SFX_16 = "16. clear";
inline constexpr const char* SFX_17 = "17. failed (3)";
inline constexpr const char* SFX_18 = "18. auto move";
inline constexpr const char* SFX_19 = "19. count";
inline constexpr const char* SFX_20 = "20. success_result";
inline constexpr const char* SFX_21 = "21. success_gain cat";
inline constexpr const char* SFX_22 = "22. failed";
inline constexpr const char* SFX_23_1 = "23-1. SpinWheelTick01";
inline constexpr const char* SFX_23_2 = "23-2. SpinWheelTick02";
inline constexpr const char* SFX_23_3 = "23-3. SpinWheelTick03";
inline constexpr const char* SFX_23_4 = "23-4. SpinWheelTick04";
inline constexpr const char* SFX_23_5 = "23-5. SpinWheelTick05";
inline constexpr const char* SFX_23_6 = "23-6. SpinWheelTick06";
inline constexpr const char* SFX_23_7 = "23-7. SpinWheelTick07";
inline constexpr const char* SFX_23_8 = "23-8. SpinWheelTick08";
inline constexpr const char* SFX_23_9 = "23-9. SpinWheelTick09";
inline constexpr const char* SFX_23_10 = "23-10. SpinWheelTick10";
inline constexpr const char* SFX_24 = "24. item get";
inline constexpr const char* SFX_25 = "25. hint";
inline constexpr const char* SFX_26 = "26. hint";
inline constexpr const char* SFX_27 = "27. mission";
inline constexpr const char* SFX_28 = "28. nolla";
inline constexpr const char* SFX_29 = "29. get";
inline constexpr const char* SFX_30 = "30. bee";
inline constexpr const char* SFX_31 = "31. rain2";
inline constexpr const char* SFX_32 = "32. success_gain IQ";
inline constexpr const char* SFX_33 = "33. decision1";
inline constexpr const char* SFX_34 = "34. dearcat";
inline constexpr const char* SFX_35 = "35. x";
inline constexpr const char* SFX_36 = "36. gift";
inline constexpr const char* SFX_37 = "37. giftend";
inline constexpr const char* SFX_38 = "38. SensorBeep";

}  // namespace ww::SoundCode
