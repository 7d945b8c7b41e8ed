/*
 * Holds the table that the bar is built from: for each control its key, the names shown in its
 * tooltip and its icon. The entries are constants, and AllControls is the one way to them from
 * outside. Painting, hit tests and lookups of a single control read the same rows, so an entry
 * changed here changes in all of them. A Phrase lists its texts in the order English, Korean,
 * Japanese and Chinese in traditional characters. Icons leave out what the bar's group of strokes
 * supplies: without a fill of its own, a shape is only an outline.
 */
#include "platform/desktop/bar/controls.h"

#include <SDL_keycode.h>

namespace ww {
namespace {

// For key names that are the same in the four languages: Everywhere("F1") gives a Phrase with "F1"
// four times. Keys whose names are translated, such as the arrows, spell out their four texts in
// the table instead. It has to be constexpr because kControls is, and its entries are built from
// the result.
constexpr Phrase Everywhere(const char* text) { return {text, text, text, text}; }

// Round strokes come from the bar, and so does the ink that they have unless they say otherwise.
constexpr ControlInfo kControls[] = {
    {Control::RollLeft,
     SDLK_F1,
     Everywhere("F1"),
     {"Tilt left", "왼쪽으로 기울이기", "左に傾ける", "向左傾斜"},
     R"svg(<rect x="9" y="8" width="9" height="14" rx="2" fill="#A9DDF5" transform="rotate(-28 13.5 15)"/>
        <path d="M17 3.5Q9 0 3.5 6.5M3 2.5v4.5h4.5" stroke="#FF7E6B"/>)svg"},
    {Control::RollRight,
     SDLK_F2,
     Everywhere("F2"),
     {"Tilt right", "오른쪽으로 기울이기", "右に傾ける", "向右傾斜"},
     R"svg(<rect x="6" y="8" width="9" height="14" rx="2" fill="#A9DDF5" transform="rotate(28 10.5 15)"/>
        <path d="M7 3.5Q15 0 20.5 6.5M21 2.5v4.5h-4.5" stroke="#FF7E6B"/>)svg"},
    {Control::PitchBack,
     SDLK_UP,
     {"Up arrow", "위 화살표", "上矢印", "向上鍵"},
     {"Lay it back", "뒤로 눕히기", "奥に倒す", "向後放平"},
     R"(<path d="M8 12h8l3.5 9h-15z" fill="#A9DDF5"/>
        <path d="M12 8.5v-6.5M8.5 5l3.5-3.2l3.5 3.2" stroke="#FF7E6B"/>)"},
    {Control::PitchForward,
     SDLK_DOWN,
     {"Down arrow", "아래 화살표", "下矢印", "向下鍵"},
     {"Tip it forward", "앞으로 숙이기", "手前に倒す", "向前傾倒"},
     R"(<path d="M4.5 3h15l-3.5 9h-8z" fill="#A9DDF5"/>
        <path d="M12 15.5v6.5M8.5 19l3.5 3.2l3.5-3.2" stroke="#FF7E6B"/>)"},
    {Control::YawLeft,
     SDLK_F3,
     Everywhere("F3"),
     {"Turn to the left", "왼쪽으로 돌기", "左を向く", "轉向左邊"},
     R"(<path d="M8 3.5l8-2v14l-8-2z" fill="#A9DDF5"/>
        <path d="M21.5 16Q16 23 3.5 18M7 15.5l-4 2.3l2.5 4" stroke="#FF7E6B"/>)"},
    {Control::YawRight,
     SDLK_F4,
     Everywhere("F4"),
     {"Turn to the right", "오른쪽으로 돌기", "右を向く", "轉向右邊"},
     R"(<path d="M16 3.5l-8-2v14l8-2z" fill="#A9DDF5"/>
        <path d="M2.5 16Q8 23 20.5 18M17 15.5l4 2.3l-2.5 4" stroke="#FF7E6B"/>)"},
    {Control::Upright,
     SDLK_F5,
     Everywhere("F5"),
     {"Hold it upright", "똑바로 세우기", "まっすぐに戻す", "恢復直立"},
     R"(<rect x="7.5" y="2" width="9" height="15.5" rx="2" fill="#A9DDF5"/>
        <path d="M4 21.5h16" stroke="#4CC38A" stroke-width="2.6"/>)"},
    {Control::Shake,
     SDLK_TAB,
     Everywhere("Tab"),
     {"Shake", "흔들기", "振る", "搖一搖"},
     R"svg(<rect x="7.5" y="4" width="9" height="16" rx="2" fill="#A9DDF5" transform="rotate(10 12 12)"/>
        <path d="M4 5l-2.5 3l2.5 3l-2.5 3M20 19l2.5-3l-2.5-3l2.5-3" stroke="#FF7E6B"/>)svg"},
    {Control::Pin,
     SDLK_LCTRL,
     {"Ctrl / right click", "Ctrl / 우클릭", "Ctrl / 右クリック", "Ctrl / 右鍵"},
     {"Keep a finger down", "손가락 고정하기", "指を置いたままにする", "固定一根手指"},
     R"svg(<g transform="rotate(35 12 12)"><path d="M12 15v8"/>
        <path d="M8 2h8l-1.2 2.5v5l3.7 5h-13l3.7-5v-5z" fill="#FF7E6B"/></g>)svg"},
    {Control::Pinch,
     0,
     {"Mouse wheel; with Shift, up and down", "마우스 휠 (Shift: 위아래로)",
      "マウスホイール（Shift で上下に）", "滑鼠滾輪（按住 Shift：上下）"},
     {"Pinch", "두 손가락으로 확대·축소", "ピンチ", "雙指縮放"},
     R"(<rect x="8" y="5.5" width="8.5" height="13" rx="4.25" fill="#FFF"/>
        <path d="M12.25 8.5v2.5M1.5 17.5v5h5M22.5 6.5v-5h-5M2 22l3.5-3.5M22 2l-3.5 3.5" stroke="#FF7E6B"/>)"},
    {Control::Blow,
     SDLK_F6,
     Everywhere("F6"),
     {"Hold to blow", "누르고 있으면 후~ 불기", "長押しで息を吹く", "按住吹氣"},
     R"(<path d="M2 9h9a3 3 0 1 0-3-3.5M2 13h17a3.2 3.2 0 1 0-3-4M4 17h9a2.7 2.7 0 1 1-2.6 3.3" stroke="#3FA3DC" stroke-width="2.2"/>)"},
    {Control::Microphone,
     SDLK_F7,
     Everywhere("F7"),
     {"Use the real microphone", "실제 마이크 사용", "本物のマイクを使う", "使用真的麥克風"},
     R"(<rect x="8.5" y="2" width="7" height="12.5" rx="3.5" fill="#B58BDB"/>
        <path d="M5 11a7 7 0 0 0 14 0M12 18v4M8.5 22h7"/>)"},
    {Control::VolumeDown,
     SDLK_PAGEDOWN,
     Everywhere("Page Down"),
     {"Volume down key", "음량 낮추기 버튼", "音量ダウンボタン", "音量減小鍵"},
     R"(<path d="M2 9h4l6-5v16l-6-5h-4z" fill="#4CC38A"/><path d="M16 12h6.5"/>)"},
    {Control::VolumeUp,
     SDLK_PAGEUP,
     Everywhere("Page Up"),
     {"Volume up key", "음량 높이기 버튼", "音量アップボタン", "音量增大鍵"},
     R"(<path d="M2 9h4l6-5v16l-6-5h-4z" fill="#4CC38A"/><path d="M16 12h6.5M19.25 8.75v6.5"/>)"},
    {Control::Screenshot,
     SDLK_F12,
     Everywhere("F12"),
     {"Screenshot", "스크린샷", "スクリーンショット", "螢幕截圖"},
     R"(<path d="M2.5 7.5v-5h5M16.5 2.5h5v5M21.5 16.5v5h-5M7.5 21.5h-5v-5"/>
        <circle cx="12" cy="12" r="4.5" fill="#A9DDF5"/>)"},
    {Control::Torch,
     SDLK_F8,
     Everywhere("F8"),
     {"Torch", "손전등", "ライト", "手電筒"},
     R"(<path d="M6.5 2.5h11v4l-2.5 4.5v11h-6v-11l-2.5-4.5z" fill="#C9C3D1"/>
        <path d="M6.5 2.5h11v4h-11z" fill="#FFC83D"/><path d="M12 13v2.5"/>)"},
    {Control::ClockBack,
     SDLK_F9,
     Everywhere("F9"),
     {"Clock back an hour", "시계 한 시간 전으로", "時計を1時間戻す", "時鐘調慢一小時"},
     R"(<circle cx="14.5" cy="13.5" r="8" fill="#FFF0DE"/><path d="M14.5 9v4.5h-3.5"/>
        <path d="M1 4.5h6.5" stroke="#FF7E6B" stroke-width="2.4"/>)"},
    {Control::ClockForward,
     SDLK_F10,
     Everywhere("F10"),
     {"Clock on an hour", "시계 한 시간 후로", "時計を1時間進める", "時鐘調快一小時"},
     R"(<circle cx="9.5" cy="13.5" r="8" fill="#FFF0DE"/><path d="M9.5 9v4.5h3.5"/>
        <path d="M16.5 4.5h6.5M19.75 1.25v6.5" stroke="#FF7E6B" stroke-width="2.4"/>)"},
};

}  // namespace

// The place of a control in the table has to be the number of its enumerator, because callers
// index the span with static_cast<int>: Control::Pin is 8, so AllControls()[8] must be the pin's
// entry. A control added to the enumeration has to go in at the same place here, and CentreOf then
// moves those after it one place along the bar. kRows has heights for these eighteen and no more,
// so a nineteenth needs another row there. The span refers to constants that last as long as the
// program, so it may be kept.
std::span<const ControlInfo> AllControls() { return kControls; }

}  // namespace ww
