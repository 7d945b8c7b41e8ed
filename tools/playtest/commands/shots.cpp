/*
 * Makes PNG files, either of one template or of many pictures in a grid. ShootTemplate has a
 * Player load the template, play the asked states and photograph the screen at the asked times,
 * then saves the single frame or a strip of them. MakeSheet runs the plays among its files with
 * their shots going to a sandbox folder, then lays those shots out together with the pictures it
 * was given.
 */
#include "engine/animation/animator.h"
#include "engine/draw/picture_files.h"
#include "engine/templates/scenes.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/player/pictures.h"

namespace ww::playtest {
namespace {

// On the outermost animator that knows the state, in `root` or in the object that is named.
void PlayState(Object& root, const std::string& given) {
  // The last dot divides object from state: "Cat.Tail.Wag" plays Wag on the object "Cat.Tail", and
  // "Wag" alone searches from the root.
  const size_t dot = given.rfind('.');
  const std::string state = dot == given.npos ? given : given.substr(dot + 1);
  Object* object = &root;
  if (dot != given.npos) {
    const std::vector<Ref<Object>> named = FindNearest(root, given.substr(0, dot));
    if (named.empty()) throw Error("there is no object {}", given.substr(0, dot));
    object = named.front();
    object->SetActive(true);
  }
  // So that the shared clips can be shown on anything.
  if (!object->First<Animator>()) object->AddComponent<Animator>();
  for (Animator* animator : object->GetComponentsInChildren<Animator>()) {
    if (animator->HasState(state)) return animator->Play(state);
  }
  throw Error("there is no state {}", given);
}

std::vector<Captioned> TakeFrames(const TemplateShot& shot, const PlayOptions& options) {
  Player player(options);
  player.StartEngine();
  Ref<Object> root = &Service<World>().screen();
  if (shot.path.starts_with("Scenes/")) {
    Service<Scenes>().Load(shot.path);
  } else {
    root = Exhibit(shot.path);
  }
  for (const std::string& state : shot.states) PlayState(*root, state);
  player.Step();

  std::vector<Captioned> frames;
  const double start = Time::Real();
  // The multiset sorts the times and keeps duplicates: 2, 0.5, 0.5 gives frames at 0.5, 0.5 and 2.
  for (const float time : std::multiset(shot.times.begin(), shot.times.end())) {
    // Each wait is what remains until a moment counted from one start, so time spent on earlier
    // frames does not add up.
    player.Wait(static_cast<float>(start + time - Time::Real()));
    frames.push_back({Photograph(), ToText(time) + " s"});
  }
  player.Quit();
  return frames;
}

}  // namespace

bool ShootTemplate(const TemplateShot& shot, const PlayOptions& options) {
  // The Player lives only inside TakeFrames, so its engine is gone before LayOutSheet starts
  // another.
  const std::vector<Captioned> frames = TakeFrames(shot, options);
  const int count = static_cast<int>(frames.size());
  // A lone frame is saved without a caption. Several share one row, as the column count equals the
  // frame count.
  SavePicture(count == 1 ? frames.front().picture
                         : LayOutSheet(frames, count, options.width, options.height),
              shot.out);
  return true;
}

bool MakeSheet(const std::filesystem::path& out, const Paths& files, PlayOptions options,
               const JobLimits& limits) {
  constexpr int kColumns = 6, kCellWidth = 324, kCellHeight = 576;
  const Sandbox taken;
  Paths plays, stills;
  for (const auto& file : files) (file.extension() == ".play" ? plays : stills).push_back(file);
  options.shots = taken.path();
  const bool havePassed = plays.empty() || RunPlays(plays, "", options, limits);
  // Failed plays do not stop the sheet. Their result is only handed back at the end.
  stills.push_back(taken.path());

  std::vector<Captioned> pictures;
  for (const auto& file : ListFiles(stills, ".png")) {
    // The sheet of an earlier run may lie in a listed folder and must not become a picture in the
    // new one. Normal absolute paths make "a.png" and "./a.png" compare equal.
    if (absolute(file).lexically_normal() == absolute(out).lexically_normal()) continue;
    std::string caption = file.stem();
    std::ranges::replace(caption, '-', ' ');
    pictures.push_back({LoadPng(file), caption});
  }
  if (pictures.empty()) throw Error("there are no pictures");
  SavePicture(LayOutSheet(pictures, kColumns, kCellWidth, kCellHeight), out);
  return havePassed;
}

}  // namespace ww::playtest
