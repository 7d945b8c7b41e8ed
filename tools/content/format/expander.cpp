/*
 * Expands written templates into plain object data, resolving imports, parameters, values,
 * conditions, loops and the use of other templates. CompileTemplate runs a file through an
 * Expander and then has SpellOut write out the shorthands that are left. Each file starts with a
 * fresh Scope and sees its user's values only through its parameters, while inner objects get a
 * Scope inside that of the object around them. The expander also keeps a stack of the files being
 * opened, so that a circle of templates is reported instead of followed forever.
 */
#include "tools/content/format/expander.h"

#include <algorithm>
#include <functional>

#include "tools/content/format/keys.h"
#include "tools/content/format/shorthands.h"
#include "tools/content/format/values.h"
#include "tools/content/near_misses.h"

namespace ww {
namespace {

constexpr std::string_view kPrefabs = "Prefabs/", kScenes = "Scenes/";

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string LastStep(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Carries out `use`, `set`, `for` and the like. An expanded object has its shorthands still, but no
// `$`, and its components are in their long form.
class Expander {
 public:
  explicit Expander(Sources& sources) : sources_(sources) {}

  // `with` holds the user's values, and `user` is blamed for one that is missing.
  Data ExpandFile(const Data& file, const std::string& path, const Data& with, const Data& user) {
    for (const char* key : {"if", "for"}) {
      if (file.Find(key)) file[key].Fail("a file's own object cannot have `{}`", key);
    }
    Scope scope;
    // The order decides what can refer to what: parameter defaults see the imports, and `let` sees
    // both.
    Import(file, scope);
    DefineParameters(file["params"], path, with, user, scope);
    Let(file, scope);
    Data object = From(file, Data::Map());
    Apply(file, scope, object);
    // Asks the file and not the object, because the object may already have the name of a template
    // that it uses. A file Prefabs/Red that uses Button is thus named Red.
    if (!file.Find("name") && !path.empty()) object.Set("name", From(file, LastStep(path)));
    if (const Data* slot = object.Find("slot")) FindDescendant(object, slot->AsText(), *slot);
    return object;
  }

  void DefineValues(const Data& written, Scope& scope) {
    Import(written, scope);
    Let(written, scope);
  }

 private:
  // Calls `read` with the file that a `use` or an `import` names, and its path.
  template <class Function>
  void Open(const Data& name, Function read) {
    std::string path = name.AsText();
    // A bare name means a prefab: Button is looked up as Prefabs/Button.yaml.
    if (!IsTemplatePath(path)) path.insert(0, kPrefabs);
    const Data* file = sources_.FindYaml(path + ".yaml");
    if (!file) {
      name.Fail("there is no template {}{}", name.AsText(),
                NearMisses(name.AsText(), sources_.List(std::string(kPrefabs), ".yaml")));
    }
    // The file that CompileTemplate starts with is not on the stack, so a file that uses itself is
    // opened once more before this stops it.
    if (std::ranges::count(open_, path)) name.Fail("{} uses itself", path);
    open_.push_back(path);
    read(*file, path);
    open_.pop_back();
  }

  void Import(const Data& written, Scope& scope) {
    const Data names = scope.Substitute(written["import"]);
    for (const Data& name : names.OneOrMany()) {
      // The imported file writes into the importer's own scope, and its own imports come along.
      // Nothing but its `import` and `let` is read.
      Open(name, [&](const Data& file, const std::string&) { DefineValues(file, scope); });
    }
  }

  static void Let(const Data& written, Scope& scope) {
    for (const auto& [name, value] : written["let"].AsMap()) {
      // Each value is defined before the next is substituted, so a later one can build on an
      // earlier one.
      scope.Define(name, scope.Substitute(value));
    }
  }

  // A null default marks a parameter that the user must give. Given values are taken as they are,
  // since Apply has already substituted them in the user's scope; defaults are substituted here
  // and can refer to parameters above them.
  static void DefineParameters(const Data& params, const std::string& path, const Data& with,
                               const Data& user, Scope& scope) {
    for (const auto& [name, value] : with.AsMap()) {
      if (params.Find(name)) continue;
      value.Fail("{} has no parameter \"{}\"{}", path, name, NearMisses(name, KeysOf(params)));
    }
    for (const auto& [name, byDefault] : params.AsMap()) {
      const Data* given = with.Find(name);
      if (!given && byDefault.IsNull()) user.Fail("{} needs its parameter \"{}\"", path, name);
      scope.Define(name, given ? *given : scope.Substitute(byDefault));
    }
  }

  // Lays a written object over an expanded one.
  void Apply(const Data& written, const Scope& scope, Data& object) {
    if (const Data* use = written.Find("use")) {
      const Data with = scope.Substitute(written["with"]);
      Open(scope.Substitute(*use), [&](const Data& file, const std::string& path) {
        MergeObject(object, ExpandFile(file, path, with, *use));
      });
    } else if (const Data* with = written.Find("with")) {
      with->Fail("`with` needs a `use` beside it");
    }
    for (const Data::Member& change : written["set"].AsMap()) Change(change, scope, object);
    MergeObject(object, OwnKeys(written, scope));
  }

  void Change(const Data::Member& change, const Scope& outer, Data& object) {
    const Data& written = change.value;
    if (const Data* loop = written.Find("for")) loop->Fail("`set` cannot repeat an object");
    const Descendant target = FindDescendant(object, outer.SubstituteKey(change), written);
    Scope scope(&outer);
    if (Enter(written, scope)) {
      Apply(written, scope, *target.object);
    } else {
      // An `if` that does not hold removes the descendant. Its pointer is turned into a position
      // in the siblings' list, which must not have grown or shrunk since FindDescendant.
      target.siblings->erase(target.siblings->begin() + (target.object - target.siblings->data()));
    }
  }

  // Defines an inner object's values, and tells whether the object is wanted.
  bool Enter(const Data& written, Scope& scope) {
    for (const char* key : {"params", "abstract"}) {
      if (written.Find(key)) written[key].Fail("`{}` belongs at the top of a file", key);
    }
    // Comes before the condition, so that `if` can use the object's own `let` and imports.
    DefineValues(written, scope);
    const Data* condition = written.Find("if");
    return !condition || scope.Holds(*condition);
  }

  Data OwnKeys(const Data& written, const Scope& scope) {
    Data own = From(written, Data::Map());
    for (const auto& [name, value] : written.AsMap()) {
      const KeyRole role = ObjectKeyNamed(name, value).role;
      if (role == KeyRole::Children) {
        own.Set(name, Children(value, scope));
      } else if (role == KeyRole::Components) {
        own.Set(name, ReadComponents(scope.Substitute(value)));
      } else if (role != KeyRole::Expansion) {
        // Keys with the Expansion role are left out, because they are instructions to this class
        // and not part of the result.
        own.Set(name, scope.Substitute(value));
      }
    }
    if (const Data* clip = written.Find("clip")) {
      // A lone `clip` is short for a state named Start that is also started.
      Data state = From(*clip, Data::Map{{"Start", scope.Substitute(*clip)}});
      MergeStart(own, std::move(state));
    }
    return own;
  }

  // Puts the new state in front of those already written: with `start: Blink` the list becomes
  // Start, Blink. Both old values are read before they are replaced.
  static void MergeStart(Data& own, Data state) {
    Data start = From(state, Data::List{From(state, "Start")});
    std::ranges::copy(own["start"].OneOrMany(), std::back_inserter(start.AsList()));
    own.Set("start", std::move(start));
    std::ranges::copy(own["clips"].AsMap(), std::back_inserter(state.AsMap()));
    own.Set("clips", std::move(state));
  }

  Data Children(const Data& written, const Scope& scope) {
    // Text such as a `$` value must yield a list, whose entries are then expanded like written
    // ones.
    if (written.IsText()) return Children(From(written, scope.Substitute(written).AsList()), scope);
    Data::List children;
    for (const Data& child : written.AsList()) {
      if (!child.IsMap()) child.Fail("expected an object's keys");
      Repeat(child, child["for"].AsMap(), scope, children);
    }
    return From(written, std::move(children));
  }

  // Several loops nest, the first outermost.
  void Repeat(const Data& written, std::span<const Data::Member> loops, const Scope& outer,
              Data::List& siblings) {
    int index = 0;
    const std::function<void(size_t, const Scope&)> run = [&](size_t depth, const Scope& around) {
      Scope scope(&around);
      if (depth < loops.size()) {
        for (const Data& item : LoopItems(around.Substitute(loops[depth].value))) {
          scope.Define(loops[depth].key, item);
          run(depth + 1, scope);
        }
        return;
      }
      // Counts before the condition is tested, so objects that are left out use up a number:
      // dropping the second of three leaves 0 and 2. Without loops no index is defined.
      if (!loops.empty()) scope.Define("index", From(written, index++));
      if (!Enter(written, scope)) return;
      // Apply works on a reference into the list, so nothing may be added to it meanwhile. Nested
      // children go into a list of their own.
      Apply(written, scope, siblings.emplace_back(From(written, Data::Map())));
    };
    run(0, outer);
  }

  // A number n stands for 0 to n - 1, so 3 gives 0, 1, 2, and 0 or less gives no objects. Anything
  // else has to be a list.
  static Data::List LoopItems(const Data& range) {
    if (!range.IsNumber()) return range.AsList();
    Data::List numbers;
    for (int i = 0; i < range.AsInt(); ++i) numbers.push_back(From(range, i));
    return numbers;
  }

  Sources& sources_;
  std::vector<std::string> open_;
};

}  // namespace

bool IsTemplatePath(std::string_view path) {
  return path.starts_with(kPrefabs) || path.starts_with(kScenes) || path.ends_with("_Template");
}

// A parameter with a null default makes a file unfit to stand alone, because CompileTemplate
// passes no values and DefineParameters would fail. `abstract: false` does not override that.
bool IsOnlyForUse(const Data& file) {
  if (!file.IsMap()) return false;
  if (const Data* isAbstract = file.Find("abstract"); isAbstract && isAbstract->AsBool())
    return true;
  return std::ranges::any_of(file["params"].AsMap(),
                             [](const Data::Member& param) { return param.value.IsNull(); });
}

Data CompileTemplate(const Data& file, const std::string& path, Sources& sources) {
  Data object = Expander(sources).ExpandFile(file, path, {}, file);
  // A scene's object stands for the screen.
  if (path.starts_with(kScenes)) {
    // Replaces whatever the file says about these two keys, and does so before SpellOut.
    object.Set("pivot", "bottom-left");
    object.Set("stretch", true);
  }
  return SpellOut(object, sources);
}

Data CompileLooseFile(const Data& file, Sources& sources) {
  if (!file.IsMap()) return file;
  Scope scope;
  Expander(sources).DefineValues(file, scope);
  // The definitions have been read into the scope, so they are removed from a copy and do not end
  // up in the result. A file that is not a map has no place for them and is returned unchanged.
  Data rest = file;
  Erase(rest, "import");
  Erase(rest, "let");
  return scope.Substitute(rest);
}

}  // namespace ww
