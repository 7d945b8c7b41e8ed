#include "kit/touch/followers.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/polling.h"
#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

// Compared with a sum of Time::Delta(), so it is in the same unit.
constexpr float kFigurePatience = 10;

}  // namespace

WW_COMPONENT(ActionObj_BindPos);
WW_COMPONENT(ActionObj_SubImage);
WW_COMPONENT(CustomUsedTopUIObject);

void Fenced::Describe(Type<Fenced>& type) {
  type.Field("topLeft", &Fenced::topLeft);
  type.Field("botRight", &Fenced::botRight);
  type.Field("leapSpeed", &Fenced::leapSpeed);
}

void Fenced::CheckFence() const {
  if (!topLeft || !botRight) throw Error("it needs the corners topLeft and botRight");
  if (leapSpeed <= 0) throw Error("without leapSpeed it never comes back");
}

// Clamps the place between the corners, with y growing upwards: for corners (0, 10) and (20, 0), a
// place of (25, 12) has the goal (20, 10). Inside the fence the clamp hands back the same numbers,
// so the exact comparison holds and the long rest is enough. Outside, it steps once a frame to
// glide smoothly.
Wait Fenced::Pull() {
  const Vec2 place = transform().position();
  const Vec2 high = topLeft->transform().position(), low = botRight->transform().position();
  const Vec2 goal{place.x < high.x ? high.x : std::min(place.x, low.x),
                  place.y > high.y ? high.y : std::max(place.y, low.y)};
  if (goal == place) return Seconds(kPollGap);
  transform().SetPosition(Approach(place, goal, leapSpeed));
  return EndOfFrame();
}

void ActionObj_BindPos::Describe(Type<ActionObj_BindPos>& type) {
  type.Base<Fenced>();
  type.Check([](ActionObj_BindPos& self) {
    CheckBeside<ActionObj>(self, "an ActionObj");
    self.CheckFence();
  });
}

void ActionObj_BindPos::OnStart() { StartRoutine(StartCheckAction(GetComponent<ActionObj>())); }

Routine ActionObj_BindPos::StartCheckAction(Ref<ActionObj> touchable) {
  while (touchable) {
    // Pull is not called during a press, as it would work against the finger. The loop ends when
    // the ActionObj is gone.
    const Wait rest = touchable->isClicked ? Seconds(kPollGap) : Pull();
    co_await rest;
  }
}

void ActionObj_SubImage::Describe(Type<ActionObj_SubImage>& type) {
  using Self = ActionObj_SubImage;
  type.Field("pressedImage", &Self::pressedImage).Required();
  type.Field("pressedImageSize", &Self::pressedImageSize).Required();
  type.Field("releasedImage", &Self::releasedImage).Required();
  type.Field("releasedImageSize", &Self::releasedImageSize).Required();
  type.Check([](Self& self) {
    CheckBeside<ActionObj>(self, "an ActionObj");
    CheckBeside<Image>(self, "an image");
  });
}

void ActionObj_SubImage::OnStart() { StartRoutine(StartCheckAction(GetComponent<ActionObj>())); }

Routine ActionObj_SubImage::StartCheckAction(Ref<ActionObj> touchable) {
  const auto image = GetComponent<Image>();
  while (true) {
    co_await Seconds(kPollGap);
    // Tested after the wait, because the ActionObj may have gone in the meantime.
    if (!touchable) co_return;
    const Sprite& wanted = touchable->isClicked ? pressedImage : releasedImage;
    // The size is set only along with a change of sprite, so an object that already shows the
    // wanted picture keeps the size it has.
    if (image->sprite == wanted) continue;
    image->sprite = wanted;
    transform().SetSize(touchable->isClicked ? pressedImageSize : releasedImageSize);
  }
}

void CustomUsedTopUIObject::Describe(Type<CustomUsedTopUIObject>& type) {
  using Self = CustomUsedTopUIObject;
  type.Field("useUIObject", &Self::useUIObject).Required();
  type.Field("usedUIName", &Self::usedUIName);
  type.Field("siblingTarget", &Self::siblingTarget);
  type.Message("ApplyOnclicked", &Self::ApplyOnclicked);
  type.Message("OnEnableActionObj", &Self::OnEnableActionObj);
  type.Message("SetHierarchyLastSiblingTarget", &Self::SetHierarchyLastSiblingTarget);
  type.Check(&Self::Check);
}

// Later code uses the Button and the ActionObj without testing for them, so both are demanded
// here. A polygon collider is optional: without it OnUpdate does nothing.
void CustomUsedTopUIObject::Check() const {
  if (!useUIObject->First<Button>()) throw Error("useUIObject needs a Button");
  if (siblingTarget && !siblingTarget->First<ActionObj>()) {
    throw Error("siblingTarget needs an ActionObj");
  }
}

void CustomUsedTopUIObject::OnStart() {
  if (siblingTarget) {
    // Has to be read before any drag, since SendFigureHome returns the figure to this place.
    catPos_ = siblingTarget->transform().anchoredPosition;
    polygon_ = siblingTarget->GetComponent<PolygonCollider2D>();
  }
  ApplyOnclicked(usedUIName);
}

void CustomUsedTopUIObject::ApplyOnclicked(const std::string& name) {
  // Any other name, the empty one included, leaves the top bar as it is.
  if (!CurrentGame() || (name != "Hint" && name != "GoMain")) return;
  const auto topBar = Find("TopUI");
  const auto replaced = topBar->Child(name);
  useUIObject->SetParent(topBar);
  // Set after the change of parent, so that the button ends up exactly where the replaced one
  // stands.
  useUIObject->transform().SetPosition(replaced->transform().position());
  const auto press =
      name == "Hint" ? &GameSceneManager::ClickedHint : &GameSceneManager::ClickedGoMain;
  GameSceneManager& game = *CurrentGame();
  useUIObject->GetComponent<Button>()->onClick.Listen(
      game, [&game, press](const Argument&) { (game.*press)(); });
  replaced->SetActive(false);
}

void CustomUsedTopUIObject::OnUpdate() {
  // ActionObj::Lift switches the collider off and SetDown switches it on, so there is nothing to
  // watch while it is on.
  if (!polygon_ || polygon_->IsEnabled()) return;
  // A figure that takes no hits cannot be picked up again, so it goes home without the wait.
  if (!siblingTarget->GetComponent<Graphic>()->takesHits) {
    time_ = 0;
    return SendFigureHome();
  }
  time_ += Time::Delta();
  if (time_ < kFigurePatience) return;
  time_ = 0;
  // With the collider on again, the next update returns at the top, so this happens once. The
  // ActionObj stays off until OnEnableActionObj is called.
  polygon_->SetEnabled(true);
  siblingTarget->GetComponent<ActionObj>()->SetEnabled(false);
  SendFigureHome();
}

// Lift calls this at every drag event, so it has to bear repetition.
void CustomUsedTopUIObject::SetHierarchyLastSiblingTarget() {
  if (siblingTarget) siblingTarget->SetParent(&CurrentGame()->object());
}

void CustomUsedTopUIObject::OnEnableActionObj() {
  if (!siblingTarget) return;
  SendFigureHome();
  const auto touchable = siblingTarget->GetComponent<ActionObj>();
  touchable->SetEnabled(true);
  // Switching the ActionObj off during a press may have left this true, and followers would go on
  // taking the figure for pressed.
  touchable->isClicked = false;
}

// Needs siblingTarget: OnEnableActionObj tests it, and OnUpdate gets here only with polygon_,
// which comes from it.
void CustomUsedTopUIObject::SendFigureHome() {
  siblingTarget->transform().anchoredPosition = catPos_;
}

}  // namespace ww
