/*
 * Reads the play language down to words, without knowing what they mean. Play::Read sorts the
 * lines of a file into the set-up and the cases, and notes where each one stands. Words splits one
 * such line when it is built, and its Take methods then remove words from it as a verb recognises
 * them. A mismatch leaves the words in place, so alternatives can be tried in turn before
 * FailExpecting reports the word that did not fit.
 */
#include "tools/playtest/player/play.h"

#include <fstream>
#include <iostream>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace ww::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kCase = "case ";

// Takes a quoted text off the front of the line.
std::string TakeQuoted(std::string_view& line) {
  std::string text;
  for (size_t i = 1; i < line.size(); ++i) {
    // The opening quote stays at the front until the closing one is found, so it tells which of
    // the two kinds ends the text.
    if (line[i] == line.front()) {
      line.remove_prefix(i + 1);
      return text;
    }
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    text += line[i];
  }
  throw Error("a quote is not closed");
}

std::optional<Vec2> ParsePoint(std::string_view text) {
  const std::vector<std::string> halves = Split(text, ',');
  if (halves.size() != 2) return std::nullopt;
  const std::optional<double> x = ParseNumber(halves[0]), y = ParseNumber(halves[1]);
  if (!x || !y) return std::nullopt;
  return Vec2(*x, *y);
}

}  // namespace

std::string Target::ToString() const {
  if (kind == Kind::Point) return fmt::format("{},{}", ToFixed(point.x), ToFixed(point.y));
  if (kind == Kind::Text) return fmt::format("\"{}\"", text);
  if (kind == Kind::Picture) return "showing " + text;
  return ordinal > 0 ? fmt::format("{}#{}", text, ordinal) : text;
}

Words::Words(std::string_view line) {
  // A # starts a comment only at the beginning of a word: `Cat#2 # note` yields the single word
  // Cat#2.
  while (!(line = Trim(line)).empty() && line.front() != '#') {
    const char first = line.front();
    if (first == '"' || first == '\'') {
      // The quote is kept with the word, so that quoted text is not mistaken for a keyword.
      words_.push_back({TakeQuoted(line), first});
    } else {
      words_.push_back({std::string(line.substr(0, line.find_first_of(kBlanks)))});
      line.remove_prefix(words_.back().text.size());
    }
  }
}

bool Words::Take(std::string_view phrase) {
  const std::vector<std::string> wanted = Split(phrase, ' ');
  if (wanted.size() > words_.size()) return false;
  // Everything is compared before anything is removed, so a phrase that matches only in part costs
  // no words.
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (words_[i].quote || words_[i].text != wanted[i]) return false;
  }
  words_.erase(words_.begin(), words_.begin() + std::ssize(wanted));
  return true;
}

void Words::Require(std::string_view phrase) {
  if (!Take(phrase)) FailExpecting(fmt::format("`{}`", phrase));
}

std::optional<float> Words::TakeOption(std::string_view keyword) {
  // Stops while two words are left, so word[1] exists. A keyword at the very end of the line is
  // not taken and stays for the caller.
  for (auto word = words_.begin(); words_.end() - word >= 2; ++word) {
    if (word->quote || word->text != keyword) continue;
    const std::optional<double> number = ParseNumber(word[1].text);
    if (!number || *number < 0) throw Error("`{}` needs a number of 0 or more", keyword);
    // The neighbours close up: `a for 2 b` asked for "for" becomes `a b`, and the words taken from
    // the left do not notice the option.
    words_.erase(word, word + 2);
    return *number;
  }
  return std::nullopt;
}

std::string Words::TakeText() {
  if (IsEmpty()) FailExpecting("a word");
  std::string text = std::move(words_.front().text);
  words_.erase(words_.begin());
  return text;
}

float Words::TakeNumber() {
  // Tests the word before taking it, so the error can still quote it.
  if (IsEmpty() || !ParseNumber(words_.front().text)) FailExpecting("a number");
  return static_cast<float>(*ParseNumber(TakeText()));
}

Vec2 Words::TakePoint() {
  if (IsEmpty() || !ParsePoint(words_.front().text)) FailExpecting("x,y");
  return *ParsePoint(TakeText());
}

Target Words::TakeTarget() {
  if (IsEmpty()) FailExpecting("a target");
  const Word& word = words_.front();
  // The order decides the kind: double quotes mean a text on screen, a bare x,y a point, and a
  // bare `showing` a picture. The rest are names. Single quotes thus make a name of something that
  // looks like a point or a keyword.
  if (word.quote == '"') return Target::Reading(TakeText());
  if (!word.quote && ParsePoint(word.text)) return Target::At(TakePoint());
  if (Take("showing")) return Target::Showing(TakeText());
  Target target = Target::Named(TakeText());
  // `Cat#2` becomes the name Cat with ordinal 2. `Cat#`, `Cat#x` and `Cat#0` all end as 0 or less
  // and are refused.
  if (const size_t mark = target.text.rfind('#'); mark != std::string::npos) {
    target.ordinal = ParseInt(target.text.substr(mark + 1)).value_or(0);
    if (target.ordinal < 1) throw Error("a number from 1 up must follow the #");
    target.text.resize(mark);
  }
  return target;
}

void Words::FailExpecting(std::string_view what) const {
  if (IsEmpty()) throw Error("the line ends where {} should follow", what);
  throw Error("found `{}` where {} should be", words_.front().text, what);
}

Play Play::Read(const std::filesystem::path& file) {
  const bool isPiped = file == "-";
  std::ifstream opened(file);
  if (!isPiped && !opened) throw Error("cannot read {}", file.string());
  std::istream& stream = isPiped ? std::cin : opened;

  Play play{isPiped ? "input" : file};
  std::string raw;
  for (int number = 1; std::getline(stream, raw); ++number) {
    // A view into raw, which the next line overwrites, so whatever is kept must be copied into a
    // string.
    const std::string_view text = Trim(raw);
    // Skipped lines still count, so the reported numbers match the file.
    if (text.empty() || text.starts_with('#')) continue;
    if (text.starts_with(kCase)) {
      const std::string_view heading = text.substr(0, text.find(" #"));
      // Cutting one character less than kCase keeps the blank, which Trim removes. For `case #
      // note` the heading is only "case", and cutting the full length would reach past its end.
      play.cases.push_back({std::string(Trim(heading.substr(kCase.size() - 1)))});
    } else {
      (play.cases.empty() ? play.setUp : play.cases.back().lines)
          .push_back({fmt::format("{}:{}", play.file.string(), number), std::string(text)});
    }
  }
  if (play.cases.empty()) {
    if (play.setUp.empty()) throw Error("{} has nothing to play", play.file.string());
    // Without a `case` line everything was collected as set-up. It moves into one unnamed case,
    // and the set-up is left empty so that the lines are not there twice.
    play.cases.push_back({"", std::exchange(play.setUp, {})});
  }
  return play;
}

}  // namespace ww::playtest
