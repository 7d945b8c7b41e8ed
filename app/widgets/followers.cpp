// Small widgets that only templates name. Each keeps its object in step with something else.
#include "base/debug_log.h"
#include "base/utility.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {
namespace {

// Stands beside a label, by the label's width or by the length of its text.
class TextCountOffseter final : public Component {
 public:
  Ref<Label> targetTMP;
  // These two and the counts serve the mode that goes by length; sizeGap serves the one that goes
  // by width.
  float baseGap = 0, charGap = 0;
  int defulatCount = 0, maxCount = 0;
  bool isUseContentSizeFilter = false;
  float sizeGap = 0;

  static void Describe(Type<TextCountOffseter>& type) {
    type.Field("targetTMP", &TextCountOffseter::targetTMP).Required();
    type.Field("baseGap", &TextCountOffseter::baseGap);
    type.Field("charGap", &TextCountOffseter::charGap);
    type.Field("defulatCount", &TextCountOffseter::defulatCount);
    type.Field("maxCount", &TextCountOffseter::maxCount);
    type.Field("isUseContentSizeFilter", &TextCountOffseter::isUseContentSizeFilter);
    type.Field("sizeGap", &TextCountOffseter::sizeGap);
  }

  // Either way the object moves only when the measured value changes, so a move of the label alone
  // is not followed.
  void OnLateUpdate() override { isUseContentSizeFilter ? FollowWidth() : FollowLength(); }

 private:
  float TargetX() const { return targetTMP->transform().anchoredPosition.x; }

  // A label at x = 100 with a width of 80 and a sizeGap of 10 puts this object at 100 - 80 + 10 =
  // 30. The remembered width starts at 0, so nothing moves until the label has some width.
  void FollowWidth() {
    const float width = targetTMP->transform().size().x;
    if (std::exchange(memoSize_, width) == width) return;
    Log("b pos = {}, memoSize = {}, sizeGap = {}", TargetX(), width, sizeGap);
    MoveTo(TargetX() - width + sizeGap, "222");
  }

  // Each character beyond defulatCount adds charGap, up to maxCount of them. With the label at 0,
  // a baseGap of 20, a charGap of 10, a defulatCount of 3 and a maxCount of 5, ten characters give
  // 20 + 10 * 5 = 70. There is no lower limit: two characters give 20 - 10 = 10.
  void FollowLength() {
    const int length = CountCharacters(targetTMP->text);
    if (std::exchange(memoCharCount_, length) == length) return;
    const auto extra = static_cast<float>(std::min(maxCount, length - defulatCount));
    MoveTo(TargetX() + baseGap + charGap * extra, "111");
  }

  void MoveTo(float x, std::string_view logTag) {
    Vec2& position = transform().anchoredPosition;
    position.x = x;
    Log("{} e pos = ({}, {})", logTag, position.x, position.y);
  }

  // No text has this length, so the first frame places the object even beside an empty label.
  int memoCharCount_ = -1;
  float memoSize_ = 0;
};

// On a line of talk: fits its balloon and its row to its height.
class ComingPopTalkItemSizer final : public Component {
 public:
  Ref<Object> bodyObj, wordBox;

  static void Describe(Type<ComingPopTalkItemSizer>& type) {
    type.Field("bodyObj", &ComingPopTalkItemSizer::bodyObj).Required();
    type.Field("wordBox", &ComingPopTalkItemSizer::wordBox).Required();
  }

  void OnLateUpdate() override {
    const float height = transform().size().y;
    if (std::exchange(memoH_, height) == height) return;
    const float boxHeight = std::max(272.0f, height + 60);
    wordBox->transform().sizeDelta.y = boxHeight;
    bodyObj->transform().sizeDelta.y = boxHeight + 48;
  }

 private:
  float memoH_ = 0;
};

// Fills its label with a UI text, once.
class TextSetter final : public Component {
 public:
  std::string textID;

  static void Describe(Type<TextSetter>& type) {
    type.Field("textID", &TextSetter::textID).Required();
  }

  void OnStart() override { GetComponent<Label>()->text = UiText(textID); }
};

// Shows a picture while a toggle is on.
class ImageLabelToggle final : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<Image> onLabel;

  static void Describe(Type<ImageLabelToggle>& type) {
    type.Field("toggle", &ImageLabelToggle::toggle).Required();
    type.Field("onLabel", &ImageLabelToggle::onLabel).Required();
  }

  // Asks the toggle anew each frame, so the picture also follows changes made by code.
  void OnUpdate() override { onLabel->SetEnabled(toggle->isOn()); }
};

// Lets touches through where its picture is transparent.
class UI_ImageSubSetter final : public Component {
 public:
  float alphaHitTestMinimumThreshold = 0;

  static void Describe(Type<UI_ImageSubSetter>& type) {
    type.Field("alphaHitTestMinimumThreshold", &UI_ImageSubSetter::alphaHitTestMinimumThreshold);
  }

  // The value is copied once, so changing the field after the start has no effect.
  void OnStart() override { GetComponent<Image>()->minHitAlpha = alphaHitTestMinimumThreshold; }
};

// Moves a bar or a title clear of the screen's notch.
class iOSNochySetter final : public Component {
 public:
  bool isTop = false, isTitle = false;
  bool isDelay = false;  // Adjusts once, at the end of its first frame.

  static void Describe(Type<iOSNochySetter>& type) {
    type.Field("isTop", &iOSNochySetter::isTop);
    type.Field("isTitle", &iOSNochySetter::isTitle);
    type.Field("isDelay", &iOSNochySetter::isDelay);
  }

  void OnStart() override {
    DebugLog("---Utility.saftyTopH = {}", Utility::saftyTopH);
    if (isDelay) StartRoutine(AdjustLater());
  }

  // Without the delay this runs every frame, so a bar that something else puts back to 0 is moved
  // out again.
  void OnUpdate() override {
    if (!isDelay) Adjust();
  }

 private:
  Routine AdjustLater() {
    co_await EndOfFrame();
    Adjust();
  }

  // A title moves down from wherever it stands, so it needs a flag, or it would sink further each
  // frame: with a saftyTopH of 90, one at -40 goes to -130 and stays. A bar moves only from
  // exactly 0, to -90 at the top or up by saftyBotH at the bottom, and its new position then keeps
  // it from moving again. A bar that the template places anywhere else is left there.
  void Adjust() {
    float& y = transform().anchoredPosition.y;
    if (isTitle) {
      if (!std::exchange(isTitleMoved_, true)) y -= Utility::saftyTopH;
    } else if (y == 0) {
      y = isTop ? -Utility::saftyTopH : Utility::saftyBotH;
    }
  }

  bool isTitleMoved_ = false;
};

WW_COMPONENT(TextCountOffseter);
WW_COMPONENT(ComingPopTalkItemSizer);
WW_COMPONENT(TextSetter);
WW_COMPONENT(ImageLabelToggle);
WW_COMPONENT(UI_ImageSubSetter);
WW_COMPONENT(iOSNochySetter);

}  // namespace
}  // namespace ww
