/*
 * Holds small, separate judges for single stages, which turn distance, contact, drops, clicks and
 * slider values into a result. They start from an engine callback or a message named in Describe,
 * keep their progress in a few members, and end by firing a key, switching objects or calling the
 * current game. CheckDistance and CheckLightAreaSetter gather time before they decide, while the
 * others act on the event itself. Both button scripts share HoldStage to stop play after a click.
 */
#include "kit/scripts/answer_checks.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "kit/checkers/contact_checkers.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kCornerInset = 27;

void HoldStage() {
  CurrentGame()->ScreenBlock();
  CurrentGame()->SetGamePause(true);
}

}  // namespace

WW_COMPONENT(CheckDistance);
WW_COMPONENT(CheckLightAreaSetter);
WW_COMPONENT(XButtonAction);
WW_COMPONENT(OButtonAction);
WW_COMPONENT(PelicanAction);
WW_COMPONENT(WallSliderAction);

void CheckDistance::Describe(Type<CheckDistance>& type) {
  using Self = CheckDistance;
  type.Field("objs", &Self::objs).Required();
  type.Field("orgPos", &Self::orgPos);
  type.Field("targetKeys", &Self::targetKeys).Required();
  type.Field("minDistance", &Self::minDistance);
  type.Field("targetTime", &Self::targetTime);
  type.Field("inputer", &Self::inputer).Required();
  type.Message("ClickInputButton", &Self::ClickInputButton);
  type.Check(&Self::Check);
}

void CheckDistance::Check() const {
  CheckEntries("objs", objs);
  // OnUpdate indexes targetKeys with the position in objs and tests no bounds, so the two lists
  // must match.
  if (targetKeys.size() != objs.size()) throw Error("each of objs needs one of targetKeys");
}

void CheckDistance::OnStart() {
  timer_.resize(objs.size());
  // Pads a short list with zeros, which the loop below replaces by start positions, and cuts a
  // long one. A home of exactly (0, 0) therefore can't be set for an object that starts elsewhere.
  orgPos.resize(objs.size(), Vec2(0));
  for (size_t i = 0; i < objs.size(); ++i) {
    if (orgPos[i] == Vec2(0)) orgPos[i] = objs[i]->transform().anchoredPosition;
  }
}

void CheckDistance::OnUpdate() {
  for (size_t i = 0; i < timer_.size(); ++i) {
    Absence& absence = timer_[i];
    // An object that has fired is done and may go home again. One that vanishes before it has
    // fired stays unfired, so ClickInputButton can then no longer report success.
    if (absence.hasFired || !objs[i]) continue;
    const bool isAway =
        glm::distance(objs[i]->transform().anchoredPosition, orgPos[i]) > minDistance;
    // The time away must be unbroken. With a targetTime of 3, two seconds away, one frame at home
    // and two more seconds away fire nothing, because the frame at home sets the count back to 0.
    absence.seconds = isAway ? absence.seconds + Time::Delta() : 0;
    absence.hasFired = absence.seconds > targetTime;
    if (absence.hasFired) FireKey(object(), targetKeys[i]);
  }
}

void CheckDistance::ClickInputButton() {
  // The right number typed too early is reported as a wrong answer, not ignored.
  const bool hasSeenAll = std::ranges::count(timer_, true, &Absence::hasFired) == std::ssize(objs);
  CurrentGame()->CustomResult(hasSeenAll && inputer->text() == "3");
}

void CheckLightAreaSetter::Describe(Type<CheckLightAreaSetter>& type) {
  using Self = CheckLightAreaSetter;
  type.Field("colliderRed", &Self::colliderRed).Required();
  type.Field("colliderBlack", &Self::colliderBlack).Required();
  type.Field("redLight", &Self::redLight).Required();
  type.Field("blackLight", &Self::blackLight).Required();
  type.Field("redMaker", &Self::redMaker).Required();
  type.Field("blackMaker", &Self::blackMaker).Required();
  type.Field("checkTimeGap", &Self::checkTimeGap);
  type.Field("checkTimeLimit", &Self::checkTimeLimit);
  type.Field("isActive", &Self::isActive);
  type.Message("ContactPenChecker", &Self::ContactPenChecker);
  type.Message("CheckGrffitiFace", &Self::CheckGrffitiFace);
  // The checkers also send the name of whatever they enter.
  type.Message(
      "ContactPenChecker", +[](Self&, const std::string&) {});
  type.Check([](Self& self) {
    self.colliderRed->CheckPolledAbout(self.object(), "ContactPenChecker");
    self.colliderBlack->CheckPolledAbout(self.object(), "ContactPenChecker");
  });
}

void CheckLightAreaSetter::OnContactEnter(const Contact& contact) {
  if (!contact.isTrigger) return;
  // The flags are only ever raised, so a pen counts as seen even after it has left the area.
  isRed_ |= contact.other.name() == "RedPen";
  isBlack_ |= contact.other.name() == "BlackPen";
}

Routine CheckLightAreaSetter::Poll() {
  // The test comes last, so the body runs at least once. With isActive false, both checkers are
  // asked at the end of the first frame, then the gap is waited out and raised by 1, and the
  // routine ends.
  do {
    co_await EndOfFrame();
    if (!isActive) {
      colliderRed->ContactCheck(&object());
      colliderBlack->ContactCheck(&object());
    }
    co_await Seconds(checkTimeGap);
    checkTimeGap += 1;
  } while (isActive);
}

void CheckLightAreaSetter::ContactPenChecker(bool isContact) {
  if (!isContact) return;
  // Both checkers report here and share one total. With a checkTimeGap of 2 and a limit of 4, a
  // contact from each of them adds up to 4, which is enough, as only a smaller total returns.
  checkTime_ += checkTimeGap;
  if (checkTime_ < checkTimeLimit) return;
  // If both pens have been seen, black wins and the red lamp stays as it was.
  if (isBlack_ || isRed_) (isBlack_ ? blackLight : redLight)->SetActive(true);
}

void CheckLightAreaSetter::CheckGrffitiFace() {
  if (!IsOn(blackMaker) && !IsOn(redMaker)) return;
  CurrentGame()->CustomResult(false);
  isMaker = true;
}

void XButtonAction::Describe(Type<XButtonAction>& type) {
  using Self = XButtonAction;
  type.Field("isButton", &Self::isButton);
  type.Field("BgPanel", &Self::BgPanel);
  type.Message("XButtonDragEnd", &Self::XButtonDragEnd);
  type.Message("XButtonClick", &Self::XButtonClick);
  type.TakesHits();
  type.Check(&Self::Check);
}

void XButtonAction::Check() const {
  // A slot needs neither, since OnStart and XButtonDragEnd do nothing when isButton is false.
  if (isButton && (!BgPanel || !GetComponent<ActionObj>())) {
    throw Error("the button needs a BgPanel and an ActionObj");
  }
}

void XButtonAction::OnStart() {
  // Half the panel's size less the inset on both axes: a panel of 600 by 400 gives (273, 173).
  if (isButton) xPos_ = BgPanel->transform().size() / 2.0f - kCornerInset;
}

void XButtonAction::XButtonDragEnd() {
  if (isDragEnded_ || !isButton) return;
  const auto isSlot = [this](const Object* hit) {
    // The ray can also hit the dragged button, which has an XButtonAction of its own. Names tell
    // the two apart, so the slot must not share the button's name.
    return hit->First<XButtonAction>() && hit->name() != name();
  };
  if (std::ranges::none_of(ObjPickController::ShotRaycast_All(Input::PointerPosition()), isSlot)) {
    return;
  }
  // From here on a further drag end returns at the top, so the button is placed once. A drop away
  // from the slot leaves the flag down and the player can try again.
  isDragEnded_ = true;
  transform().anchoredPosition = xPos_;
  GetComponent<ActionObj>()->isFixedObj = true;
}

void XButtonAction::XButtonClick() {
  FireKey(object(), "Correct");
  HoldStage();
}

void OButtonAction::Describe(Type<OButtonAction>& type) {
  type.Message("OButtonClick", &OButtonAction::OButtonClick);
}

void OButtonAction::OButtonClick() {
  transform().SetTurn(transform().turn() + 90);
  HoldStage();
  CurrentGame()->PlayActionResult(name());
}

void PelicanAction::Describe(Type<PelicanAction>& type) {
  using Self = PelicanAction;
  type.Field("pelicanImage", &Self::pelicanImage).Required();
  type.Field("PelicanLaugh", &Self::PelicanLaugh).Required();
  type.Field("Cat", &Self::Cat).Required();
  type.Field("CatOK", &Self::CatOK).Required();
  type.Field("Cat2", &Self::Cat2).Required();
  type.Field("Cat3", &Self::Cat3).Required();
  type.Field("InCat2", &Self::InCat2).Required();
  type.Field("InCat3", &Self::InCat3).Required();
  type.Message("Laugh", &Self::Laugh);
  type.Message("CheckClear", &Self::CheckClear);
}

void PelicanAction::Laugh() { pelicanImage->sprite = PelicanLaugh; }

void PelicanAction::CheckClear(const std::string& cat) {
  // Any other name frees no cat but still runs the test below. "Cat2" shows Cat2 and hides InCat2,
  // then returns because Cat3 is still off; "Cat3" after it completes the pair and reports.
  if (cat == "Cat2" || cat == "Cat3") {
    (cat == "Cat2" ? Cat2 : Cat3)->SetActive(true);
    (cat == "Cat2" ? InCat2 : InCat3)->SetActive(false);
  }
  if (!IsOn(Cat2) || !IsOn(Cat3)) return;
  Cat->SetActive(false);
  CatOK->SetActive(true);
  CurrentGame()->PlayActionResult(name());
}

void WallSliderAction::Describe(Type<WallSliderAction>& type) {
  type.Message("OnValueChanged", &WallSliderAction::OnValueChanged);
}

void WallSliderAction::OnValueChanged(Slider* slider) {
  // The values must be equal: with a maxValue of 1, a slider at 0.99 does not clear the stage.
  if (slider->value() == slider->maxValue) CurrentGame()->GameClear(0.2f, true);
}

}  // namespace ww
