/*
 * Plays a rewarded ad as a drawn card, with nothing to fetch. Show keeps the caller's report and
 * restarts the step count, Step counts to the end and reports the reward, and Close reports the
 * end. A full run therefore gives Opened, Rewarded and Closed, an early close just Opened and
 * Closed. Paint takes its motion from the same count, so the picture moves only as Step is called.
 */
#include "platform/desktop/ad_card.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace ww {
namespace {

constexpr Vec2 kCloseButton{470, 232};
// The drawn button has a radius of 27, so a press up to 7 units outside its edge still counts. Its
// centre has to match the white circle in kCard.
constexpr float kCloseReach = 34;

// Each phrase lists English, Korean, Japanese and Traditional Chinese, in that order.
constexpr Phrase kTitle{"Catnap break", "낮잠 시간", "おひるねタイム", "貓咪午睡時間"};
constexpr Phrase kPromise{"Your reward is on its way!", "곧 보상을 드릴게요!",
                          "もうすぐごほうびだよ！", "獎勵馬上就到！"};
constexpr Phrase kWarning{"Close it early and there is no reward.",
                          "먼저 닫으면 보상을 받을 수 없어요.", "途中で閉じるともらえません。",
                          "提早關閉就拿不到獎勵喔。"};

// Shapes in the units of a 540 by 960 picture; later ones cover earlier ones. Paint places its
// texts to fit them: the title's (270, 220) is the centre of the 308 by 68 band that starts at
// (116, 186).
constexpr char kCard[] = R"(
  <rect width="540" height="960" fill="#3B2A40" fill-opacity="0.72"/>
  <rect x="52" y="226" width="436" height="520" rx="34" fill="#E5CBA8"/>
  <rect x="52" y="218" width="436" height="520" rx="34" fill="#FFF0DE"/>
  <rect x="116" y="186" width="308" height="68" rx="34" fill="#FF7E6B"/>
  <circle cx="470" cy="236" r="27" fill="#D6BFA3"/><circle cx="470" cy="232" r="27" fill="#FFF"/>
  <path d="M461 223l18 18m0-18l-18 18" stroke="#3B2A40" stroke-width="5" stroke-linecap="round"/>
  <circle cx="270" cy="424" r="142" fill="#FFE3A9"/>
  <path d="M128 316q3 15 16 18q-13 3-16 18q-3-15-16-18q13-3 16-18z
           M428 440q2 11 12 13q-10 2-12 13q-2-11-12-13q10-2 12-13z" fill="#FFC83D"/>
  <ellipse cx="270" cy="556" rx="158" ry="16" fill="#3B2A40" fill-opacity="0.12"/>
  <rect x="118" y="496" width="304" height="62" rx="31" fill="#3AA572"/>
  <rect x="118" y="488" width="304" height="56" rx="28" fill="#4CC38A"/>
  <path d="M190 512C180 420 260 392 316 404C384 418 404 490 376 512z" fill="#FFB25B"/>
  <path d="M306 408q8 14 4 28M334 418q6 13 0 26M358 436q3 11-4 21" fill="none" stroke="#E88F35"
        stroke-width="8" stroke-linecap="round"/>
  <path d="M382 484Q392 522 340 520H304" fill="none" stroke="#E88F35" stroke-width="24"
        stroke-linecap="round"/>
  <path d="M150 432l4-66l50 32zM288 432l-4-66l-50 32z" fill="#FFB25B" stroke="#FFB25B"
        stroke-width="10" stroke-linejoin="round"/>
  <path d="M160 410l2-30l24 16zM278 410l-2-30l-24 16z" fill="#FFB3BE"/>
  <ellipse cx="219" cy="452" rx="78" ry="62" fill="#FFBB6B"/>
  <path d="M203 399v14M219 396v20M235 399v14" stroke="#E88F35" stroke-width="7" stroke-linecap="round"/>
  <ellipse cx="171" cy="472" rx="13" ry="8" fill="#FF9673"/><ellipse cx="267" cy="472" rx="13" ry="8" fill="#FF9673"/>
  <path d="M176 450q12 13 24 0M238 450q12 13 24 0M205 474q7 9 14 0q7 9 14 0" fill="none"
        stroke="#3B2A40" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M212 463h14l-7 8z" fill="#F0707F"/>
  <path d="M152 462l-28-4M152 473l-27 6M286 462l28-4M286 473l27 6" stroke="#E88F35"
        stroke-width="2.5" stroke-linecap="round"/>
  <ellipse cx="192" cy="514" rx="23" ry="14" fill="#FFF8EF"/><ellipse cx="246" cy="514" rx="23" ry="14" fill="#FFF8EF"/>)";

}  // namespace

// Reports before it returns, so the caller has to be ready for the event during the call.
void AdCard::Load(const std::string&, const Report& report) { report({AdEvent::Kind::Loaded}, 0); }

void AdCard::Show(const std::string&, const Report& report) {
  // The refusal goes to the new caller's report; the one kept for the running card isn't touched.
  if (IsShowing()) return report({AdEvent::Kind::ShowFailed, "Another ad is showing."}, 0);
  report_ = report;
  steps_ = 0;
  report_({AdEvent::Kind::Opened}, 0);
}

void AdCard::Step() {
  if (!IsShowing() || ++steps_ < kSteps) return;
  // The reward has to come before Close, which gives up the report.
  report_({AdEvent::Kind::Rewarded, kAdRewardType, 1}, 0);
  Close();
}

void AdCard::Press(Vec2 point) {
  if (glm::distance(point, kCloseButton) <= kCloseReach) Close();
}

void AdCard::Close() {
  // report_ is emptied before the event runs, and the callable taken from it lives until the call
  // returns, so a handler that sets report_ anew doesn't overwrite the function that is running.
  if (IsShowing()) std::exchange(report_, nullptr)({AdEvent::Kind::Closed}, 0);
}

void AdCard::Paint(Painter& painter) const {
  if (!IsShowing()) return;
  const float progress = static_cast<float>(steps_) / kSteps;
  painter.Draw({0, 0}, Layout::kPictureSize, kCard);
  painter.Write({270, 220}, painter.Translate(kTitle), 33, kWhite);
  painter.Write({270, 606}, painter.Translate(kPromise), 25, kInk);
  painter.Write({270, 704}, painter.Translate(kWarning), 17, 0x86707F);
  // The fill starts 22 wide, twice its corner radius, so it is a full circle at 0. At the end it
  // is 312 wide, which leaves the same margin of 4 on both sides of the 320 bar.
  painter.Draw({110, 641}, {320, 30},
               fmt::format(R"(<rect width="320" height="30" rx="15" fill="#EBD9C3"/>
                              <rect x="4" y="4" width="{}" height="22" rx="11" fill="#4CC38A"/>)",
                           22 + 290 * progress));

  constexpr int kSnores = 3;
  for (int i = 0; i < kSnores; ++i) {
    // The letters run a third of a cycle apart, one and a half cycles per showing. Halfway
    // through, the second is at 0.75 + 0.33 = 1.08, which wraps to 0.08.
    const float rise = std::fmod(progress * 1.5f + static_cast<float>(i) / kSnores, 1.0f);
    // The opacity grows over the first fifth of the rise and fades over the last, so the jump back
    // to the start isn't seen.
    painter.Draw(Vec2{292, 352} + Vec2{70, -72} * rise, Vec2{36},
                 fmt::format(R"svg(<path d="M-9-10h18l-18 20h18" fill="none" stroke="#8E74B8"
                     stroke-width="5" stroke-linecap="round" stroke-linejoin="round" opacity="{:f}"
                     transform="translate(18 18) scale({:f})"/>)svg",
                             std::min(1.0f, 5 * std::min(rise, 1 - rise)), 0.5f + 0.7f * rise));
  }
}

}  // namespace ww
