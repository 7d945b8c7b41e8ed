// The play language as text: files, cases, lines and words. What the words mean is in verbs/.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace ww::playtest {

// What a verb acts on.
struct Target {
  enum class Kind { Name, Text, Point, Picture };

  static Target Named(std::string path) { return {Kind::Name, std::move(path)}; }
  static Target Reading(std::string text) { return {Kind::Text, std::move(text)}; }
  static Target At(Vec2 point) { return {Kind::Point, {}, point}; }
  // Whatever shows that picture, for things that are drawn at random.
  static Target Showing(std::string picture) { return {Kind::Picture, std::move(picture)}; }

  // As a play writes it.
  std::string ToString() const;

  Kind kind;
  std::string text;
  Vec2 point{0};
  int ordinal = 0;  // Which of several matches, from 1; 0 for any.
};

// The words of one line, taken from the left. Asking for what is not there throws an Error.
class Words {
 public:
  explicit Words(std::string_view line);

  bool IsEmpty() const { return words_.empty(); }
  // Takes the next words if they are this phrase.
  bool Take(std::string_view phrase);
  void Require(std::string_view phrase);
  // Takes "keyword NUMBER" from anywhere in the line.
  std::optional<float> TakeOption(std::string_view keyword);

  std::string TakeText();
  float TakeNumber();
  Vec2 TakePoint();
  Target TakeTarget();

  // The value in the row whose name is the next word.
  template <class Value, size_t size>
  Value TakeChoice(const std::pair<std::string_view, Value> (&choices)[size]) {
    std::string names;
    for (const auto& [name, value] : choices) {
      if (Take(name)) return value;
      names.append(names.empty() ? "" : "|").append(name);
    }
    FailExpecting(names);
  }

  [[noreturn]] void FailExpecting(std::string_view what) const;

 private:
  struct Word {
    std::string text;
    char quote = 0;
  };

  std::vector<Word> words_;
};

struct Line {
  std::string where;  // File and line number.
  std::string text;
};

struct Case {
  std::string name;
  std::vector<Line> lines;
};

struct Play {
  // "-" is the standard input. A play that has no `case` line is one case.
  static Play Read(const std::filesystem::path& file);

  std::filesystem::path file;
  std::vector<Line> setUp;
  std::vector<Case> cases;
};

}  // namespace ww::playtest
