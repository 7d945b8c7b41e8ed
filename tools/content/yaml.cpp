/*
 * Turns the parser's stream of events into one tree of values, each with the file's name and a
 * line. Open lists and maps wait on a stack, and every finished value, scalar or container, goes
 * through Add, which hands it to the container on top or makes it the root. ParseYaml drives the
 * parser and rethrows its exceptions as DataErrors with the same kind of place.
 */
#include "tools/content/yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <sstream>
#include <utility>

#include "engine/core/text.h"
#include "tools/content/files.h"

namespace ww {
namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Numbers must start with a digit or a point after an optional minus, so "-.5" and "0.5" are tried
// as numbers, while "+5", "-" and "-007" stay text.
Data PlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
  if (digits.empty() || !(IsDigit(digits[0]) || digits[0] == '.')) return text;
  if (digits.size() > 1 && digits[0] == '0' && IsDigit(digits[1])) return text;
  const std::optional<double> number = ParseNumber(text);
  return number ? Data(*number) : Data(text);
}

// Builds the tree from the parser's events, which is quicker than going through its nodes.
class TreeBuilder final : public YAML::EventHandler {
 public:
  explicit TreeBuilder(std::string name)
      : file_(std::make_shared<const std::string>(std::move(name))) {
    // A text without a document raises no value, so the empty root gets a line of its own.
    root.source = {file_, 1};
  }

  Data root;

  // The parser counts lines from 0.
  Source At(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (std::exchange(isStarted_, true)) throw DataError(At(mark), "a file holds one document");
  }
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    if (WantsKey()) throw DataError(At(mark), "a key is missing, or is an unquoted null");
    Add({}, At(mark), anchor);
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // Add records an anchor only once its value is complete, so in "&a [*a]" the alias finds
    // nothing yet.
    if (!anchored_.contains(anchor)) throw DataError(At(mark), "a value cannot hold itself");
    Add(anchored_[anchor], At(mark), YAML::NullAnchor);
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // The parser tags an unquoted scalar without a tag of its own "?". A key skips the conversion,
    // so 1.0 as a key stays "1.0".
    const bool isPlain = tag == "?";
    Add(isPlain && !WantsKey() ? PlainScalar(text) : Data(text), At(mark), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({Data::List(), At(mark), anchor});
  }
  void OnSequenceEnd() override { Close(); }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({Data::Map(), At(mark), anchor});
  }
  void OnMapEnd() override { Close(); }

 private:
  struct Open {
    Data value;
    Source source;
    YAML::anchor_t anchor;
    std::optional<Data> key;  // Read, and waiting for its value.
  };

  bool WantsKey() const {
    return !open_.empty() && open_.back().value.IsMap() && !open_.back().key;
  }

  void Close() {
    Open done = std::move(open_.back());
    // The container leaves the stack first, so that Add sees its parent on top and not the
    // container itself.
    open_.pop_back();
    Add(std::move(done.value), std::move(done.source), done.anchor);
  }

  void Add(Data value, Source source, YAML::anchor_t anchor) {
    value.source = std::move(source);
    // Kept before the value is moved away below.
    if (anchor != YAML::NullAnchor) anchored_[anchor] = value;
    if (open_.empty()) {
      root = std::move(value);
      return;
    }
    Open& parent = open_.back();
    if (parent.value.IsList()) {
      parent.value.AsList().push_back(std::move(value));
    } else if (parent.key) {
      // A block starts on the line after its key, and the key is what a reader looks for.
      value.source = parent.key->source;
      parent.value.AsMap().push_back({parent.key->AsText(), std::move(value)});
      parent.key.reset();
    } else {
      // The value of each earlier key is already in the map when the next key arrives, so this
      // look-up sees them all.
      if (parent.value.Find(value.AsText())) value.Fail("\"{}\" comes twice", value.AsText());
      parent.key = std::move(value);
    }
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Data> anchored_;
  bool isStarted_ = false;
};

}  // namespace

Data ParseYaml(const std::string& text, std::string name) {
  TreeBuilder builder(std::move(name));
  std::istringstream stream(text);
  try {
    YAML::Parser parser(stream);
    while (parser.HandleNextDocument(builder)) {
    }
  } catch (const YAML::Exception& error) {
    throw DataError(builder.At(error.mark), error.msg);
  }
  // A member is not moved out by a plain return, so the move is spelled out to spare a copy of the
  // tree.
  return std::move(builder.root);
}

Data ReadYaml(const std::filesystem::path& file, std::string name) {
  return ParseYaml(ReadFile(file), name.empty() ? file.string() : std::move(name));
}

}  // namespace ww
