#include <optional>

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "mainscene/map/stage_map.h"

namespace ww {
namespace {

// Lets the map come to rest with no stage under the buttons that float over its foot: once the map
// has stopped, it eases along the least way that uncovers them all. Its top fades under clouds,
// where a stage is not meant to be tapped.
class MapRestsClear final : public Component {
 public:
  std::vector<Ref<Object>> buttons;
  Ref<Object> nodes;
  float margin = 16;

  static void Describe(Type<MapRestsClear>& type) {
    type.Field("buttons", &MapRestsClear::buttons);
    type.Field("nodes", &MapRestsClear::nodes).Required();
    type.Field("margin", &MapRestsClear::margin);
  }

  void OnLateUpdate() override {
    const Ref<ScrollView> view = GetComponent<ScrollView>();
    if (!view || !view->content) return;
    // A drag, a glide, the wheel and the map's own easing all move the content; so does this,
    // by its own steps.
    const float y = view->content->transform().anchoredPosition.y;
    const bool isMoved = std::abs(y - lastY_) > 0.5f;
    lastY_ = y;
    if (view->IsDragging() || isMoved) {
      goal_.reset();
      stillFrames_ = 0;
      return;
    }
    if (++stillFrames_ == kSettledFrames && (goal_ = ClearingShift())) LetReach(*view, *goal_);
    if (!goal_) return;
    // The last pixel would take long to come; the rest is eased.
    const float step = std::abs(*goal_) < 1 ? *goal_ : *goal_ * kEasing;
    Move(*view, step);
    *goal_ -= step;
    if (*goal_ == 0) goal_.reset();
    lastY_ = view->content->transform().anchoredPosition.y;
  }

 private:
  static constexpr int kSettledFrames = 6;
  static constexpr float kEasing = 0.25f;
  static constexpr float kFarthest = 420;

  // How far the map should move up (positive) or down to uncover every stage, or as many as it
  // can; none if it need not or cannot.
  std::optional<float> ClearingShift() const {
    std::vector<Rect> covers, stages;
    for (const Ref<Object>& button : buttons) {
      if (!button || !button->IsActiveInTree()) continue;
      const Rect box = button->transform().WorldBounds();
      covers.push_back({box.min - Vec2(margin), box.max + Vec2(margin)});
    }
    for (const auto& node : nodes->children()) {
      if (node->IsActiveInTree() && node->First<MapStageSetter>()) {
        stages.push_back(node->transform().WorldBounds());
      }
    }
    // A stage that the screen's foot cuts is one to scroll to, whatever covers it.
    const auto coveredAt = [&](float shift) {
      return std::ranges::count_if(stages, [&](const Rect& stage) {
        return stage.min.y + shift >= 0 && std::ranges::any_of(covers, [&](const Rect& cover) {
                 return stage.min.x < cover.max.x && cover.min.x < stage.max.x &&
                        stage.min.y + shift < cover.max.y && cover.min.y < stage.max.y + shift;
               });
      });
    };
    auto fewest = coveredAt(0);
    if (fewest == 0) return std::nullopt;
    // The shifts that put one stage just beside one cover, nearest first.
    std::vector<float> tries;
    for (const Rect& stage : stages) {
      for (const Rect& cover : covers) {
        tries.push_back(cover.max.y - stage.min.y);
        tries.push_back(cover.min.y - stage.max.y);
      }
    }
    std::ranges::sort(tries, {}, [](float shift) { return std::abs(shift); });
    // Where no place uncovers them all, the nearest that uncovers most.
    std::optional<float> best;
    for (const float shift : tries) {
      if (std::abs(shift) > kFarthest || !CanMove(shift)) continue;
      const auto covered = coveredAt(shift);
      if (covered == 0) return shift;
      if (covered < fewest) fewest = covered, best = shift;
    }
    return best;
  }

  // How far the content can scroll, in units.
  float Range(const ScrollView& view) const {
    return view.content->transform().size().y - transform().size().y;
  }

  // Where the view stands, from 0 at the bottom to 1 at the top, once moved by `shift`.
  float ShiftedY(const ScrollView& view, float shift) const {
    return view.normalizedPosition().y - shift / Range(view);
  }

  // Whether the map has that much more of its bottom (positive) or top to show.
  bool CanMove(float shift) const {
    const ScrollView& view = *GetComponent<ScrollView>();
    if (Range(view) <= 0) return false;
    const float y = ShiftedY(view, shift);
    return y >= 0 && y <= 1;
  }

  // A short map rests with its furthest stage reached at the middle, which may leave a stage won
  // near its foot under a button; the map may then show a little more above that stage, which only
  // shows more of the stages still to come.
  void LetReach(const ScrollView& view, float shift) {
    const Ref<ScrollBreaker> breaker = GetComponent<ScrollBreaker>();
    const float y = ShiftedY(view, shift);
    if (breaker && y > breaker->targetNomalize) breaker->SetLimitNormalize(y);
  }

  void Move(ScrollView& view, float shift) { view.SetNormalizedY(ShiftedY(view, shift)); }

  std::optional<float> goal_;
  float lastY_ = 0;
  int stillFrames_ = 0;
};

WW_COMPONENT(MapRestsClear);

}  // namespace
}  // namespace ww
