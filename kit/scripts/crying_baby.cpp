/*
 * Lets animation clips drive a few scene effects, and runs a baby whose crying grows with contact.
 * Watch asks the checker at a fixed gap, and the answer comes back through CallbackContactCheck,
 * which adds up the time and sets the animator. It also sets isChange on the trigger, which
 * Stage38PlayAnimation reads to choose between the two crying clips. At the limit the baby's area
 * gives way to babyAndMom and the polling stops.
 */
#include "kit/scripts/crying_baby.h"

#include "engine/animation/tween.h"
#include "engine/ui/graphic.h"
#include "kit/animation/play_action.h"
#include "kit/checkers/contact_checkers.h"
#include "kit/polling.h"

namespace ww {
namespace {

// Describe registers the handler under this name and Check hands the same name to the checker, so
// the two can't drift apart.
constexpr const char* kAnswer = "CallbackContactCheck";
constexpr const char* kIsCry = "isCry";
constexpr const char* kIsMore = "isMore";

}  // namespace

WW_COMPONENT(CustomObjectTriggerAction);
WW_COMPONENT(BabyRaiderSetter);

void CustomObjectTriggerAction::Describe(Type<CustomObjectTriggerAction>& type) {
  using Self = CustomObjectTriggerAction;
  type.Field("isChange", &Self::isChange);
  type.Message("SetIsChange", &Self::SetIsChange);
  type.Message("Stage38PlayAnimation", &Self::Stage38PlayAnimation);
  type.Message("ReturnOnFire", &Self::ReturnOnFire);
  type.Message("CanBlow", &Self::CanBlow);
  type.Message("AvoidObjectAction", &Self::AvoidObjectAction);
  type.Message("RotateObjectAction", &Self::RotateObjectAction);
  type.Message("ActiveFadeInObject", &Self::ActiveFadeInObject);
}

void CustomObjectTriggerAction::Stage38PlayAnimation(const std::string& name) {
  const Ref<Object> baby = Find(name);
  const auto animator = baby ? baby->GetComponent<Animator>() : nullptr;
  if (!animator) return LogError("{}: no animated object \"{}\" is on", Where(), name);
  animator->Play(isChange ? "MoreCrying" : "Crying");
}

void CustomObjectTriggerAction::ReturnOnFire(int count) {
  // The candles are found through their interface, so this code needs no knowledge of the game
  // behind it. In a scene without them the call does nothing.
  if (const auto candles = FindComponent<BirthdayCandles>()) candles->ReturnOnFire(count);
}

void CustomObjectTriggerAction::CanBlow() {
  if (const auto candles = FindComponent<BirthdayCandles>()) candles->ResetCoroutine();
}

void CustomObjectTriggerAction::AvoidObjectAction() {
  const auto group = GetComponent<CanvasGroup>();
  if (!group) return;
  // From makes 0 the start and the group's present alpha the end. Nothing waits for the tween, so
  // the group takes input while it is still fading in.
  TweenAlpha(object(), 0, 1).From().Eased(Ease::OutQuart);
  group->interactable = group->takesHits = true;
}

void CustomObjectTriggerAction::RotateObjectAction() {
  TweenScale(object(), Vec2(0), 1).From().Loop();
}

void CustomObjectTriggerAction::ActiveFadeInObject() { TweenColor(object(), Color(), 1.2f); }

void BabyRaiderSetter::Describe(Type<BabyRaiderSetter>& type) {
  using Self = BabyRaiderSetter;
  type.Field("coliderChecker", &Self::coliderChecker).Required();
  type.Field("trigger", &Self::trigger).Required();
  type.Field("checkTimeGap", &Self::checkTimeGap).Required();
  type.Field("cryTimeLimit", &Self::cryTimeLimit).Required();
  type.Field("babyAndMom", &Self::babyAndMom).Required();
  type.Field("babyArea", &Self::babyArea).Required();
  type.Message(kAnswer, &Self::CallbackContactCheck);
  // The checker also sends the name of whatever it enters.
  type.Message(
      kAnswer, +[](Self&, const std::string&) {});
  type.Check(&Self::Check);
}

void BabyRaiderSetter::Check() const {
  const auto animator = GetComponent<Animator>();
  // CallbackContactCheck uses the animator and both parameters without testing for them.
  if (!animator || !animator->GetParameter(kIsCry) || !animator->GetParameter(kIsMore)) {
    throw Error("it needs clips with the parameters {} and {}", kIsCry, kIsMore);
  }
  // With a gap of 0 the crying time would never grow, because the gap is what each contact adds.
  if (checkTimeGap <= 0) throw Error("checkTimeGap must be above 0");
  if (!babyAndMom->First<PlayAction>()) throw Error("babyAndMom needs a PlayAction");
  coliderChecker->CheckPolledAbout(object(), kAnswer);
}

Routine BabyRaiderSetter::Watch() {
  while (isActive_) {
    // A paused stage skips the question but not the wait, so cryTime_ neither grows nor resets
    // until play goes on.
    if (!IsStagePaused()) coliderChecker->ContactCheck(&object());
    co_await Seconds(checkTimeGap);
  }
}

void BabyRaiderSetter::CallbackContactCheck(bool isContact) {
  const auto animator = GetComponent<Animator>();
  if (!isContact) {
    animator->SetBool(kIsMore, false);
    animator->SetBool(kIsCry, false);
    // One report without contact throws away all the time gathered, so the limit takes an unbroken
    // run of contacts.
    cryTime_ = 0;
    return;
  }
  cryTime_ += checkTimeGap;
  // With a gap of 0.5 and a limit of 4, the fourth contact in a row brings 2, half the limit, and
  // the harder crying; the eighth brings 4 and the ending.
  trigger->isChange = HasReached(cryTime_, cryTimeLimit / 2);
  animator->SetBool(trigger->isChange ? kIsMore : kIsCry, true);
  if (!HasReached(cryTime_, cryTimeLimit)) return;
  babyArea->SetActive(false);
  babyAndMom->SetActive(true);
  babyAndMom->GetComponent<PlayAction>()->Play();
  // Ends the loop in Watch at its next test, so the ending isn't played again by a later poll.
  isActive_ = false;
  object().SetActive(false);
}

}  // namespace ww
