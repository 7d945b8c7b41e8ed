/*
 * Carries out one job of a pack build. Run starts an engine, chooses the work by the job's name,
 * and gathers outputs, inputs and errors in outcome_. Whatever is compiled goes through the checks
 * before it is written to the topmost pack, packs[0]. When the engine looks something up on the
 * way, OnLookUp compiles data for it on the spot and notes other files as inputs.
 */
#include "tools/content/pack/job.h"

#include "app/sound/sound_manager.h"
#include "data/db_manager.h"
#include "engine/animation/controller.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "platform/scripted/scripted_device.h"
#include "tools/content/files.h"
#include "tools/content/format/expander.h"
#include "tools/content/gamedata/builder.h"
#include "tools/content/pack/checks.h"
#include "tools/content/pictures/pictures.h"
#include "tools/content/pictures/poses.h"
#include "tools/content/pictures/props.h"
#include "tools/content/yaml.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kYaml = ".yaml";

bool IsAliasFile(const std::string& name) { return fs::path(name).filename() == kAliasFile; }
bool IsPoseFile(const std::string& name) { return fs::path(name).filename() == kPoseFile; }

// Each job has an engine of its own, so that no cache hides a look-up from it.
class Job {
 public:
  Job(const PackFolders& folders, Sources& sources)
      : folders_(folders), sources_(sources), device_(Folders{folders.packs}) {}

  // Good for one call, since it moves the outcome away.
  Outcome Run(const std::string& name) {
    // What the engine merely logs as an error fails the job too. The capture outlives the engine,
    // which ends inside Attempt, so errors from its shutdown are caught as well.
    const LogCapture capture([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) outcome_.errors.push_back(line);
    });
    Attempt([&] {
      const Engine engine(device_);
      ConnectClipSounds();
      // Set before any work starts, or early look-ups would be missing from the inputs.
      Service<Resources>().onLookUp = std::bind_front(&Job::OnLookUp, this);
      if (name == kGameDataJob) return BuildGameData();
      // The special names are asked about first, because one that ends in .yaml would otherwise be
      // taken by WriteData.
      if (IsAliasFile(name)) return WriteAliases(name);
      if (IsPoseFile(name)) return WritePoses(name);
      if (name.ends_with(kYaml)) return WriteData(name.substr(0, name.size() - kYaml.size()));
      Copy(name);
    });
    // Reached after a failure as well, so a faulty job also reports what it had read.
    outcome_.inputs = sources_.TakeNoted();
    return std::move(outcome_);
  }

 private:
  // May be nested: an inner call keeps one faulty entry from stopping its neighbours, while the
  // outer one catches the rest.
  void Attempt(const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& error) {
      outcome_.errors.push_back(error.what());
    }
  }

  void Write(const std::string& name, std::string_view bytes) {
    WriteFile(folders_.packs[0] / name, bytes);
    outcome_.outputs.insert(name);
  }

  // A faulty picture is copied too, so that its users are not blamed for its absence.
  void Copy(const std::string& name) {
    const fs::path file = sources_.Find(name).value();
    const std::string bytes = ReadFile(file);
    Write(name, bytes);
    if (name.ends_with(".svg")) CheckSvg(bytes, DisplayName(file));
  }

  // Each entry of the file becomes the picture of that name beside it.
  void WritePictures(const std::string& name, const std::function<std::string(const Data&)>& draw) {
    for (const Data::Member& entry : sources_.FindYaml(name)->AsMap()) {
      Attempt([&] {
        // An entry `cat` in a/b.yaml becomes a/cat.svg.
        const std::string output = fs::path(name).replace_filename(entry.key + ".svg");
        // A source file of that name is copied to the same output by its own job, and the two
        // would overwrite each other.
        if (sources_.Find(output)) entry.value.Fail("there is already a file {}", output);
        Write(output, draw(entry.value));
      });
    }
  }

  void WriteAliases(const std::string& name) {
    WritePictures(name, [&](const Data& target) { return ReadPicture(target, sources_); });
  }

  void WritePoses(const std::string& name) {
    WritePictures(name, [&](const Data& pose) {
      if (!pose.Find("size")) pose.Fail("a pose needs its `size`");
      const Data compiled = CompileTemplate(pose, "", sources_);
      // Must precede BuildTemplate: OnLookUp provides only data, so pictures have to be in the
      // pack when the engine asks for them.
      WriteProps(compiled);
      return FlattenPose(*BuildTemplate(compiled, true));
    });
  }

  void WriteProps(const Data& data) {
    for (const Data& prop : PropsNamedIn(data)) {
      const std::string output = prop.AsText() + ".svg";
      // The outputs double as a memory of what is done, so a prop used many times is cut once in a
      // job.
      if (!outcome_.outputs.contains(output)) Write(output, CutProp(prop, sources_));
    }
  }

  Data Compile(const Data& file, const std::string& path) {
    Data compiled = IsTemplatePath(path) ? CompileTemplate(file, path, sources_)
                                         : CompileLooseFile(file, sources_);
    WriteProps(compiled);
    return compiled;
  }

  void WriteData(const std::string& path) {
    const Data& file = *sources_.FindYaml(path + std::string(kYaml));
    // Such a file has no output of its own. Skipping it is no error here, whereas looking it up at
    // run time is one, as OnLookUp shows.
    if (IsOnlyForUse(file)) return;
    const Data compiled = Compile(file, path);
    // Checks the compiled form, so that texts brought in by the expansion are covered too.
    CheckGlyphs(compiled);
    // BuiltTemplate holds only references. The built object is a temporary that lasts until this
    // call returns, so no check may keep it.
    if (IsTemplatePath(path)) CheckAgainstGame({path, compiled, *BuildTemplate(compiled, true)});
    // The result is dropped, as loading serves only to bring out errors.
    if (path.starts_with("AnimController/")) LoadController(path);
    // Errors that were only logged count here as well, so data the engine complained about doesn't
    // reach the pack.
    if (outcome_.errors.empty()) Write(path + ".cbor", CborOf(compiled));
  }

  // Data comes straight from its source, with its lines; the rest is in the pack by now.
  void OnLookUp(std::string_view lookedUp, std::string_view extension) {
    const std::string path(lookedUp);
    if (extension == ".cbor") {
      // The path is marked before it is compiled, so a look-up that leads back to it returns at
      // once instead of recursing.
      if (!provided_.insert(path).second) return;
      const Data* file = sources_.FindYaml(path + std::string(kYaml));
      if (!file) return;
      if (IsOnlyForUse(*file)) throw Error("{} is only for `use`", path);
      Service<Resources>().Provide(path, Compile(*file, path));
    } else if (!path.starts_with(kPropFolder)) {
      // Noted in every pack, not just where it is found, since a file that turns up in a higher
      // pack would change the result. Props are left out because the job cuts them itself.
      for (const fs::path& pack : folders_.packs)
        sources_.Note(pack / (path + std::string(extension)));
    }
  }

  // A pack that lies over another holds the rows of both.
  void BuildGameData() {
    GameDataBuilder builder(CheckGlyphs);
    // The topmost layer is first in the list, so going backwards adds the rows of the lowest one
    // first.
    for (auto source = folders_.sources.rbegin(); source != folders_.sources.rend(); ++source) {
      const fs::path folder = *source / kGameDataJob;
      builder.AddFolder(folder);
      sources_.Note(folder);
      for (const std::string& name : ListFiles(folder)) NoteGameDataFile(folder / name);
    }
    create_directories(folders_.packs[0]);
    // The database counts as an output only if the builder reports that it was written. Its errors
    // are taken over either way.
    if (builder.Write(folders_.packs[0] / DBManager::kFileName)) {
      outcome_.outputs.insert(DBManager::kFileName);
    }
    std::ranges::copy(builder.errors(), std::back_inserter(outcome_.errors));
    // A test's game may be a row that is never played.
    if (folders_.sources.size() == 1) CheckGamesHaveStages(sources_);
  }

  // A folder's time tells of the files that come and go.
  void NoteGameDataFile(const fs::path& file) {
    sources_.Note(file);
    sources_.Note(file.parent_path());
    // A plain search of the text spares parsing the files that name no prop.
    if (file.extension() != kYaml || ReadFile(file).find(kPropFolder) == std::string::npos) return;
    Attempt([&] { WriteProps(ReadYaml(file)); });
  }

  // Both references belong to the caller and must outlive the job.
  const PackFolders& folders_;
  Sources& sources_;
  ScriptedDevice device_;
  std::set<std::string> provided_;
  Outcome outcome_;
};

}  // namespace

// Pictures, alias files and the game data job, whose name has no .yaml, fall into Files. Other
// YAML files come last, when the pictures they show are in the pack.
Round RoundOf(const std::string& job) {
  if (IsPoseFile(job)) return Round::Poses;
  return job.ends_with(kYaml) && !IsAliasFile(job) ? Round::Templates : Round::Files;
}

Outcome RunJob(const std::string& job, const PackFolders& folders, Sources& sources) {
  return Job(folders, sources).Run(job);
}

}  // namespace ww
