// The content checker's side of the animator.
#include "engine/animation/animator.h"
#include "engine/animation/playback.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/type.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

namespace ww {
namespace {

// An error that knows no line gets this one.
template <class Function>
void Blaming(const Source& source, Function attempt) {
  try {
    attempt();
  } catch (const DataError&) {
    // This error already names its line and passes through unchanged; the handler below would
    // replace that line with the coarser `source`.
    throw;
  } catch (const Error& error) {
    throw DataError(source, error.what());
  }
}

void CheckTrack(const Track& track, Object& target) {
  // The lookups run only for the errors they throw. Alpha is left out because reading it can add a
  // CanvasGroup to the object.
  if (track.field) {
    ComponentFor(*track.field, target);
  } else if (track.channel != Channel::Alpha) {
    ReadChannel(target, track.channel);
  }
}

void CheckState(const Data& name, Object& object) {
  const Animator* animator = object.First<Animator>();
  // A state of the object's own controller needs no more here, as that animator's own Check goes
  // through its clips.
  if (animator && animator->controller() && animator->controller()->Find(name.AsText())) return;
  const auto shared = SharedClips().Find(name.AsText());
  if (!shared) name.Fail("{} has no state \"{}\"", object.Path(), name.AsText());
  for (const Track& track : shared->tracks) {
    // Only tracks on "self" are tried against this object; those on other names are passed over.
    if (shared->targets[track.target].AsText() != "self") continue;
    Blaming(name.source, [&] { CheckTrack(track, object); });
  }
}

void CheckSignal(const Signal& signal, const std::vector<Ref<Object>>& targets) {
  Object& target = *targets[signal.target];
  const std::string name = signal.name.AsText();
  if (signal.kind == Signal::Kind::Play) {
    CheckState(signal.name, target);
  } else if (signal.kind == Signal::Kind::Call) {
    if (!target.Understands(name, ArgumentOf(signal, targets))) {
      signal.name.Fail("nothing on {} takes the call {}", target.Path(), name);
    }
  } else if (signal.kind == Signal::Kind::Sound) {
    Blaming(signal.name.source, [&] { CheckEffect(name); });
  }
}

void CheckClip(const Clip& clip, Object& owner) {
  std::vector<Ref<Object>> targets;
  // Resolved in the clip's order, so that the `target` index of a track, setting or signal fits
  // this list too.
  for (const Data& name : clip.targets)
    targets.push_back(&ResolveObject(name.AsText(), owner, name));
  for (const Track& track : clip.tracks) {
    Blaming(track.source, [&] { CheckTrack(track, *targets[track.target]); });
  }
  for (const Moment& moment : clip.moments) {
    for (const Setting& setting : moment.settings) {
      Blaming(setting.value.source, [&] { Prepare(setting, *targets[setting.target], owner); });
    }
    for (const Signal& signal : moment.signals) CheckSignal(signal, targets);
  }
  if (!clip.next.IsNull()) CheckState(clip.next, owner);
}

}  // namespace

void Animator::Check() {
  for (const std::string& state : start) {
    // These names are plain strings without a source, so the error carries no line.
    if (!HasState(state)) throw Error("there is no state \"{}\" to start", state);
  }
  // Without a controller there are no clips to go through, but the names above are checked all the
  // same.
  if (!controller_) return;
  for (const Data& state : controller_->start) CheckState(state, object());
  for (const auto& [name, clip] : controller_->clips) CheckClip(*clip, object());
}

}  // namespace ww
