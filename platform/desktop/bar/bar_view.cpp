/*
 * Paints the bar to the right of the picture, as SVG shapes and text given to a Painter, and tells
 * which control lies under a point. PaintBar works from back to front: trays, dial, buttons,
 * clock, then the pin and the tooltip, which reach over the picture. LookOf gathers the state that
 * PaintBar reads into a value that can be compared, so new state that is painted has to go into
 * BarLook too. CentreOf alone places the controls, for painting and for hits alike.
 */
#include "platform/desktop/bar/bar_view.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace ww {
namespace {

constexpr float kLeft = Layout::kPictureSize.x;
constexpr float kMiddle = kLeft + Layout::kBarWidth / 2;
constexpr float kColumnGap = 46;
constexpr float kButtonSize = 48;
// One height for each pair of controls in the order of Control: nine rows hold eighteen. They have
// to lie within the trays below; the first four, from 222 to 384, share the tray from 92 to 417
// with the dial.
constexpr float kRows[] = {222, 276, 330, 384, 474, 564, 654, 708, 830};

struct Tray {
  float top, bottom;
};
constexpr Tray kTrays[] = {{92, 417}, {443, 507}, {533, 597}, {623, 741}, {767, 863}};

constexpr Vec2 kDialCentre{kMiddle, 143};
constexpr float kDialSize = 88;
constexpr Vec2 kClockLabel{kMiddle, 789};

constexpr char kStrokes[] =
    R"(fill="none" stroke="#3B2A40" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round")";

void PaintTrays(Painter& painter) {
  static const std::string shapes = [] {
    std::string trays;
    for (const Tray& tray : kTrays) {
      trays += fmt::format(R"(<rect x="5" y="{}" width="98" height="{}" rx="26" fill="#EBD9C3"/>)",
                           tray.top, tray.bottom - tray.top);
    }
    return trays;
  }();
  painter.Draw({kLeft, 0}, {Layout::kBarWidth, Layout::kPictureSize.y}, shapes);
}

void PaintButton(Painter& painter, const ControlInfo& info, const DeviceBar& bar, bool isHovered) {
  const bool isLit = bar.IsLit(info.control) || bar.IsHeld(info.control);
  std::string shapes;
  float sink = 0;
  // Pinching has no button, only a sign that explains the wheel.
  if (info.control != Control::Pinch) {
    // The face sinks from 24 to 26.5 while its rim stays at 27, so a held button looks pushed in.
    sink = bar.IsHeld(info.control) ? 2.5f : 0;
    const char* face = isLit ? "#FFC83D" : isHovered ? "#FFF3CF" : "#FFF";
    shapes = fmt::format(
        R"(<circle cx="24" cy="27" r="20.5" fill="{}"/><circle cx="24" cy="{}" r="20.5" fill="{}"/>)",
        isLit ? "#DDA226" : "#D6BFA3", 24 + sink, face);
  }
  // An icon of 24 units becomes 26 and starts at 11, which centres it on 24. The svg delimiter is
  // needed because the text holds a bracket followed by a quote, which would end a plain raw
  // string.
  shapes += fmt::format(R"svg(<g transform="translate(11 {}) scale(1.083)" {}>{}</g>)svg",
                        11 + sink, kStrokes, info.icon);
  painter.Draw(CentreOf(info.control) - kButtonSize / 2, Vec2{kButtonSize}, shapes);
}

// The phone as the player would see it from a little above: a stack of slices from back to front.
std::string PhoneShapes(const Attitude& attitude, bool isTorchOn) {
  constexpr float kViewAngle = 18;
  constexpr char kBody[] =
      R"(<rect x="-17" y="-30" width="34" height="60" rx="7" fill="#3B2A40"/>)";
  constexpr char kScreen[] = R"(<rect x="-14" y="-26" width="28" height="52" rx="4" fill="#A9DDF5"/>
      <path d="M-14 12Q0 6 14 12V22Q14 26 10 26H-10Q-14 26-14 22z" fill="#A5DC94"/>
      <path d="M-10-2l1-11l7 5h4l7-5l1 11z" fill="#FFB25B"/>
      <ellipse cy="0" rx="11" ry="9" fill="#FFB25B"/><path d="M-1.5 2h3l-1.5 2z" fill="#F0707F"/>
      <circle cx="-4.5" cy="-0.5" r="1.5" fill="#3B2A40"/><circle cx="4.5" cy="-0.5" r="1.5" fill="#3B2A40"/>)";
  // Drawn as if seen through the screen: once the phone is turned round, the matrix mirrors it,
  // and the lens at x = 8 shows at -8.
  const std::string back = fmt::format(
      R"(<rect x="-15" y="-28" width="30" height="56" rx="5.5" fill="#FF7E6B"/>
      <circle cx="8" cy="-20" r="4" fill="#3B2A40"/><circle cx="-1" cy="-20" r="2.5" fill="{}"/>)",
      isTorchOn ? "#FFC83D" : "#FFF0DE");

  // Each rotate multiplies on the right, so a point of the phone is turned by pitch first, then
  // roll, then yaw, and last by the angle of view. Another order would show another attitude once
  // two angles are set.
  glm::mat4 pose = glm::rotate(glm::mat4{1}, glm::radians(kViewAngle), Vec3{1, 0, 0});
  pose = glm::rotate(pose, glm::radians(attitude.yaw), Vec3{0, 1, 0});
  pose = glm::rotate(pose, glm::radians(-attitude.roll), Vec3{0, 0, 1});
  pose = glm::rotate(pose, glm::radians(-attitude.pitch), Vec3{1, 0, 0});
  const bool isFacing = pose[2].z >= 0;
  // The third column is the axis out of the screen, with y reversed because SVG counts downwards.
  // When the back faces the viewer the sign flips, so that greater depth still lies nearer.
  // Upright, the 18 degrees give (0, 0.31), and the front slice at 2.5 moves down by 0.77.
  const Vec2 towardsViewer = Vec2{pose[2].x, -pose[2].y} * (isFacing ? 1.0f : -1.0f);

  std::string shapes;
  const auto addSlice = [&](float depth, std::string_view slice) {
    const Vec2 shift = towardsViewer * depth;
    shapes += fmt::format(R"svg(<g transform="matrix({:f} {:f} {:f} {:f} {:f} {:f})">{}</g>)svg",
                          pose[0].x, -pose[0].y, -pose[1].x, pose[1].y, shift.x, shift.y, slice);
  };
  for (float depth = -2.5f; depth <= 2.5f; depth += 0.5f) addSlice(depth, kBody);
  addSlice(2.5f, isFacing ? kScreen : back);
  return shapes;
}

// How far the phone on the dial jumps aside while it is shaken.
float RattleOf(const Handset& handset) {
  return handset.IsShaking() ? handset.motion().shake.x * 0.4f : 0;
}

long HoursOf(const Handset& handset) {
  return std::chrono::floor<std::chrono::hours>(handset.clockOffset).count();
}

// Whole minutes, as the clock shows no seconds: time passing within a minute leaves BarLook equal.
long long MinuteOf(LocalTime shown) {
  return std::chrono::floor<std::chrono::minutes>(shown.time_since_epoch()).count();
}

// The weekdays from Sunday, as a status bar abbreviates them.
constexpr Phrase kWeekdays[] = {{"Sun", "일", "日", "週日"}, {"Mon", "월", "月", "週一"},
                                {"Tue", "화", "火", "週二"}, {"Wed", "수", "水", "週三"},
                                {"Thu", "목", "木", "週四"}, {"Fri", "금", "金", "週五"},
                                {"Sat", "토", "土", "週六"}};

// The handset's clock, as its status bar would show it, with the weekday that puzzles may ask
// for: grey while it tells the true time.
void PaintClock(Painter& painter, const Handset& handset, LocalTime shown) {
  using namespace std::chrono;
  const local_days today = floor<days>(shown);
  const hh_mm_ss clock(floor<minutes>(shown - today));
  // c_encoding counts from Sunday as 0, which is the order of kWeekdays.
  const Phrase& weekday = kWeekdays[std::chrono::weekday(today).c_encoding()];
  painter.Write(kClockLabel,
                fmt::format("{} {:02}:{:02}", painter.Translate(weekday), clock.hours().count(),
                            clock.minutes().count()),
                16, HoursOf(handset) == 0 ? 0x94808C : kInk);
}

void PaintDial(Painter& painter, const Handset& handset) {
  const float rattle = RattleOf(handset);
  painter.Draw(kDialCentre - kDialSize / 2, Vec2{kDialSize},
               fmt::format(R"svg(<circle cx="44" cy="44" r="43" fill="{}"/>
                               <g transform="translate({} 44)">{}</g>)svg",
                           handset.isTorchOn ? "#FFE9A6" : "#FFF8EF", 44 + rattle,
                           PhoneShapes(handset.attitude(), handset.isTorchOn)));
}

void PaintPin(Painter& painter, Vec2 position) {
  // The icon's tip, near (5.7, 21) once rotated, falls at about (37, 35.4), next to the ring's
  // centre and so on the point held.
  static const std::string shapes = fmt::format(
      R"svg(<circle cx="36" cy="36" r="21" fill="#FFF" fill-opacity="0.45" stroke="#FF7E6B" stroke-width="3"/>
      <g transform="translate(29 6) scale(1.4)" {}>{}</g>)svg",
      kStrokes, AllControls()[static_cast<int>(Control::Pin)].icon);
  painter.Draw(Layout::PointOfScreen(position) - 36.0f, Vec2{72}, shapes);
}

void PaintTooltip(Painter& painter, Control control) {
  constexpr float kHeight = 44, kNameSize = 18, kKeySize = 15;
  const ControlInfo& info = AllControls()[static_cast<int>(control)];
  const std::string name = painter.Translate(info.name), key = painter.Translate(info.keyName);
  const float nameWidth = painter.WidthOf(name, kNameSize) + 30;
  const float keyWidth = painter.WidthOf(key, kKeySize) + 22;
  // With a name 70 wide and a key 18 wide, the parts are 100 and 40 and the box is 148. The arrow
  // reaches 9 further, to one unit short of the bar, as the corner lies 158 to the bar's left.
  const float width = nameWidth + keyWidth + 8;
  const Vec2 corner{kLeft - width - 10, CentreOf(control).y - kHeight / 2};
  painter.Draw(corner, {width + 10, kHeight},
               fmt::format(R"(<rect width="{0}" height="44" rx="22" fill="#3B2A40"/>
                              <path d="M{0} 22m-6-11l15 11l-15 11z" fill="#3B2A40"/>
                              <rect x="{1}" y="8" width="{2}" height="28" rx="14" fill="#FFC83D"/>)",
                           width, nameWidth, keyWidth));
  painter.Write(corner + Vec2{nameWidth / 2 + 3, kHeight / 2}, name, kNameSize, kWhite);
  painter.Write(corner + Vec2{nameWidth + keyWidth / 2, kHeight / 2}, key, kKeySize, kInk);
}

}  // namespace

// Even controls go left and odd ones right, 23 from the middle. Pinch has index 9: right column,
// row 4, at a height of 474.
Vec2 CentreOf(Control control) {
  const int index = static_cast<int>(control);
  return {kMiddle + (index % 2 - 0.5f) * kColumnGap, kRows[index / 2]};
}

std::optional<Control> ControlAt(Vec2 point) {
  for (const ControlInfo& info : AllControls()) {
    // A radius of 23 reaches a little past the painted 20.5, and the circles of two neighbours in
    // a row just touch without overlapping.
    if (glm::distance(point, CentreOf(info.control)) <= kColumnGap / 2) return info.control;
  }
  return std::nullopt;
}

void PaintBar(Painter& painter, const DeviceBar& bar, std::optional<Control> hovered,
              LocalTime shown) {
  PaintTrays(painter);
  PaintDial(painter, bar.handset());
  for (const ControlInfo& info : AllControls()) {
    PaintButton(painter, info, bar, hovered == info.control);
  }
  PaintClock(painter, bar.handset(), shown);
  if (const auto pinned = bar.fingers().PinnedPosition()) PaintPin(painter, *pinned);
  if (hovered) PaintTooltip(painter, *hovered);
}

BarLook LookOf(const DeviceBar& bar, std::optional<Control> hovered, LocalTime shown) {
  const Handset& handset = bar.handset();
  BarLook look{.attitude = handset.attitude(),
               .isTorchOn = handset.isTorchOn,
               .rattle = RattleOf(handset),
               .hours = HoursOf(handset),
               .minute = MinuteOf(shown),
               .pinned = bar.fingers().PinnedPosition(),
               .hovered = hovered};
  // Both lists follow the order of AllControls, so equal states give equal vectors.
  for (const ControlInfo& info : AllControls()) {
    if (bar.IsLit(info.control)) look.lit.push_back(info.control);
    if (bar.IsHeld(info.control)) look.held.push_back(info.control);
  }
  return look;
}

}  // namespace ww
