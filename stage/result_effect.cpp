/*
 * Makes a mark from the "ResultEffect" prefab, sets its picture, sound and clip by the two flags,
 * and returns it to the caller.
 */
#include "stage/result_effect.h"

#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace ww {
namespace {

// By then the passing mark has faded.
constexpr float kPassingSeconds = 1;

}  // namespace

Ref<Object> ShowResultEffect(bool isCorrect, bool isEndObj, Object& parent, Vec2 position) {
  const Ref<Object> effect = Instantiate(*Utility::GetPrefabs_Game("ResultEffect"), &parent);
  effect->SetName("ResultEffect");
  effect->transform().SetPosition(position);
  effect->GetComponent<Image>()->sprite =
      LoadSprite(isCorrect ? "Sprites/ResultEffect/Correct" : "Sprites/ResultEffect/Wrong");
  PlaySfx(isCorrect ? SoundCode::SFX_16 : SoundCode::SFX_17);
  PlayClip(*effect, isEndObj ? "StartEnd" : "Start");
  // Only the passing mark is timed here. Any other stays until its caller or its parent removes
  // it.
  if (isEndObj) effect->Destroy(kPassingSeconds);
  return effect;
}

}  // namespace ww
