/*
 * Works out the expressions in data: `$name` and `$( )` inside texts and keys, and conditions.
 * Scope walks the data and hands each text that needs it to a Reader, which goes through it once
 * from left to right by recursive descent, from `or` down to single operands, and asks the scope
 * for names. Results are computed during the reading, with no tree in between. Computed values
 * take the source of the text they came from, so that errors can point to it.
 */
#include "tools/content/format/values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/core/text.h"
#include "tools/content/near_misses.h"

namespace ww {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The names include the parenthesis, so `sin` without one can still be the name of a value. Angles
// are in degrees: sin(90) is 1.
constexpr std::pair<std::string_view, double (*)(double)> kFunctions[] = {
    {"sin(", [](double degrees) { return std::sin(degrees * kDegree); }},
    {"cos(", [](double degrees) { return std::cos(degrees * kDegree); }},
    {"abs(", [](double value) { return std::abs(value); }},
    {"floor(", [](double value) { return std::floor(value); }}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A digit cannot start a name, so the `$` in "$5" is left as it stands.
bool StartsName(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsInName(char c) { return StartsName(c) || IsDigit(c); }

// A text is true unless it is empty, so the text "0" is true while the number 0 is not.
bool IsTrue(const Data& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsNumber()) return value.AsNumber() != 0;
  if (value.IsList()) return !value.AsList().empty();
  if (value.IsMap()) return !value.AsMap().empty();
  return !value.AsText().empty();
}

// Plain values are compared by their texts, so a number equals a text that is spelled the same. A
// list or a map does not equal a plain value.
bool AreEqual(const Data& a, const Data& b) {
  if (a.IsMap() || b.IsMap()) {
    return a.IsMap() && b.IsMap() && a.ToCbor() == b.ToCbor();
  }
  if (a.IsList() || b.IsList()) {
    return a.IsList() && b.IsList() && std::ranges::equal(a.AsList(), b.AsList(), AreEqual);
  }
  return a.AsText() == b.AsText();
}

// Reads one text. Conditions and `$( )` share a grammar, but a bare word is a text in the first
// and the name of a value in the second.
class Reader {
 public:
  // Keeps a view of the text and references to the rest, so all of them must outlive the reader.
  Reader(std::string_view text, const Data& where, const Scope& scope)
      : text_(text), rest_(text), where_(where), scope_(scope) {}

  Data Interpolated() {
    std::string result;
    while (!rest_.empty()) {
      if (Peek() == '$' && (Peek(1) == '(' || StartsName(Peek(1)))) {
        const bool isFirst = rest_.size() == text_.size();
        Data value = Dollar();
        // A text that is nothing but one `$` expression keeps the value's type: "$size" can give a
        // list, whereas "$size px" has to become a text.
        if (isFirst && rest_.empty()) return value;
        result += Here(std::move(value)).AsText();
      } else {
        result += Peek();
        // "$$" stands for a single `$`.
        rest_.remove_prefix(rest_.starts_with("$$") ? 2 : 1);
      }
    }
    return Here(result);
  }

  bool Condition() {
    const Data value = Or();
    // Whatever the grammar left unread is an error, so "a b" fails at "b".
    if (!Trim(rest_).empty()) Unexpected();
    return IsTrue(value);
  }

 private:
  // Gives a null character beyond the end, so callers need no check of the length.
  char Peek(size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : '\0'; }
  Data Here(Data value) const { return From(where_, std::move(value)); }
  // Goes through Here so that a value that is no number is reported at this text, not where the
  // value was written.
  double Number(Data value) const { return Here(std::move(value)).AsNumber(); }

  [[noreturn]] void Unexpected() const {
    if (rest_.empty()) where_.Fail("\"{}\" ends too soon; quote it if it holds a comma", text_);
    where_.Fail("cannot read \"{}\" from \"{}\" on", text_, rest_);
  }

  std::string_view TakeWhile(bool (*belongs)(char)) {
    const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void SkipSpaces() {
    TakeWhile([](char c) { return c == ' '; });
  }

  // Skips spaces even if the token does not follow. A token that ends like a name must also end
  // there: "or" is not taken from "orange".
  bool Take(std::string_view token) {
    SkipSpaces();
    if (!rest_.starts_with(token)) return false;
    if (IsInName(token.back()) && IsInName(Peek(token.size()))) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  Data Parenthesised() {
    Data value = Or();
    if (!Take(")")) Unexpected();
    return value;
  }

  Data Dollar() {
    rest_.remove_prefix(1);
    if (Peek() != '(') return Path();
    rest_.remove_prefix(1);
    // Makes bare words inside mean names of values. It is a count because `$( )` can be nested.
    ++depth_;
    Data value = Parenthesised();
    --depth_;
    return Here(std::move(value));
  }

  // A dot after a plain value is left to the text, as in "$who.happy".
  Data Path() {
    const Data* value = &scope_.Get(TakeWhile(IsInName), where_);
    while ((value->IsMap() || value->IsList()) && Peek() == '.') {
      rest_.remove_prefix(1);
      value = &Member(*value, Step());
    }
    return *value;
  }

  // A step is a plain name, a `$( )` or a `$name`. The last takes one name and no dots, so
  // "$a.$b.c" looks up the value of b in a, and then c in the result.
  std::string Step() {
    if (Peek() != '$') return std::string(TakeWhile(IsInName));
    if (Peek(1) == '(') return Dollar().AsText();
    rest_.remove_prefix(1);
    return scope_.Get(TakeWhile(IsInName), where_).AsText();
  }

  const Data& Member(const Data& whole, const std::string& step) const {
    if (whole.IsList()) {
      // Items count from 0. A step that is no whole number becomes -1 and fails like an index out
      // of range.
      const int index = ParseInt(step).value_or(-1);
      if (index >= 0 && index < std::ssize(whole.AsList())) return whole.AsList()[index];
      where_.Fail("{}: a list of {} has no item {}", text_, whole.AsList().size(), step);
    }
    if (const Data* member = whole.Find(step)) return *member;
    where_.Fail("{}: \"{}\" is not one of {}", text_, step, fmt::join(KeysOf(whole), ", "));
  }

  // The right side stands first in the `||` so that it is read even if the left is already true;
  // otherwise its text would be left over. Without an `or` the value passes through unchanged,
  // which lets `$( )` return numbers and lists. And works the same way.
  Data Or() {
    Data value = And();
    while (Take("or")) value = IsTrue(And()) || IsTrue(value);
    return value;
  }

  Data And() {
    Data value = Not();
    while (Take("and")) value = IsTrue(Not()) && IsTrue(value);
    return value;
  }

  // Binds more loosely than a comparison: "not a == b" means not (a == b).
  Data Not() { return Take("not") ? Data(!IsTrue(Not())) : Comparison(); }

  // Takes one comparison at most, so in "1 < 2 < 3" the second `<` is left over and fails.
  Data Comparison() {
    const Data left = Sum();
    if (Take("==")) return AreEqual(left, Sum());
    if (Take("!=")) return !AreEqual(left, Sum());
    // The longer signs have to be tried first, or `<` would match the start of `<=`.
    if (Take("<=")) return Number(left) <= Number(Sum());
    if (Take(">=")) return Number(left) >= Number(Sum());
    if (Take("<")) return Number(left) < Number(Sum());
    if (Take(">")) return Number(left) > Number(Sum());
    if (!Take("in")) return left;
    const Data whole = Sum();
    // In a map, `in` looks for a key; otherwise it looks for an equal item.
    if (whole.IsMap()) return whole.Find(left.AsText()) != nullptr;
    return std::ranges::any_of(whole.OneOrMany(),
                               [&](const Data& item) { return AreEqual(left, item); });
  }

  // Works from left to right: 10 - 3 - 2 is 5. Products are read whole in between, so they bind
  // more tightly.
  Data Sum() {
    for (Data value = Product();;) {
      if (Take("+")) {
        value = Number(value) + Number(Product());
      } else if (Take("-")) {
        value = Number(value) - Number(Product());
      } else {
        return value;
      }
    }
  }

  Data Product() {
    for (Data value = Operand();;) {
      if (Take("*")) {
        value = Number(value) * Number(Operand());
      } else if (Take("/")) {
        value = Number(value) / Divisor();
      } else if (Take("%")) {
        // The result has the sign of the left side: -7 % 3 is -1.
        value = std::fmod(Number(value), Divisor());
      } else {
        return value;
      }
    }
  }

  double Divisor() {
    const double divisor = Number(Operand());
    if (divisor == 0) where_.Fail("\"{}\" divides by zero", text_);
    return divisor;
  }

  Data Operand() {
    if (Take("-")) return 0 - Number(Operand());
    if (Take("(")) return Parenthesised();
    if (Take("[")) return Items();
    if (Take("true")) return true;
    if (Take("false")) return false;
    // Has to come before names are read, or `sin` would be looked up as a value.
    for (const auto& [name, function] : kFunctions) {
      if (Take(name)) return function(Number(Parenthesised()));
    }
    // The failed attempts above have already skipped the spaces, so Peek sees the operand itself.
    if (Peek() == '$') return Dollar();
    if (Peek() == '\'' || Peek() == '"') return Quoted();
    if (depth_ > 0 && StartsName(Peek())) return Path();
    return Word();
  }

  Data Items() {
    Data::List items;
    while (!Take("]")) {
      // A comma must be followed by another item: "[1, ]" fails, while "[]" is an empty list.
      if (!items.empty() && !Take(",")) Unexpected();
      items.push_back(Sum());
    }
    return items;
  }

  Data Quoted() {
    // The text ends at the next quote of the same kind, so each kind can hold the other. There are
    // no escapes.
    const size_t end = rest_.find(Peek(), 1);
    if (end == rest_.npos) Unexpected();
    std::string text(rest_.substr(1, end - 1));
    rest_.remove_prefix(end + 1);
    return text;
  }

  // Inside `$( )` a word is just a number, so "$(3-1)" is 2. In a condition it runs on to a space,
  // bracket, comma or comparison sign, so "3-1" is a text there and subtraction needs spaces.
  Data Word() {
    const std::string_view word =
        depth_ > 0 ? TakeWhile([](char c) { return IsDigit(c) || c == '.'; })
                   : TakeWhile([](char c) { return !std::strchr(" ,()[]=!<>", c); });
    if (word.empty()) Unexpected();
    const std::optional<double> number = ParseNumber(word);
    return number ? Data(*number) : Data(std::string(word));
  }

  const std::string_view text_;
  std::string_view rest_;
  const Data& where_;
  const Scope& scope_;
  int depth_ = 0;  // Of `$( )`.
};

}  // namespace

// What is put in is not searched for `$` again.
Data Scope::Substitute(const Data& data) const {
  if (data.IsText()) {
    const std::string text = data.AsText();
    return text.find('$') == text.npos ? data : Reader(text, data, *this).Interpolated();
  }
  if (data.IsList()) {
    Data::List items;
    for (const Data& item : data.AsList()) items.push_back(Substitute(item));
    return From(data, std::move(items));
  }
  if (!data.IsMap()) return data;
  Data map = From(data, Data::Map());
  for (const Data::Member& member : data.AsMap()) {
    const std::string key = SubstituteKey(member);
    // Keys that differ as written can become the same, as when "$a" and "$b" both give "x".
    if (map.Find(key)) member.value.Fail("\"{}\" comes twice", key);
    map.AsMap().push_back({key, Substitute(member.value)});
  }
  return map;
}

std::string Scope::SubstituteKey(const Data::Member& member) const {
  if (member.key.find('$') == member.key.npos) return member.key;
  return Reader(member.key, member.value, *this).Interpolated().AsText();
}

bool Scope::Holds(const Data& condition) const {
  // A condition may also be a plain value, such as `true` or a number.
  if (!condition.IsText()) return IsTrue(condition);
  return Reader(condition.AsText(), condition, *this).Condition();
}

// The innermost scope wins, so an inner value hides an outer one of the same name. The result
// refers into the scope that holds it.
const Data& Scope::Get(std::string_view name, const Data& where) const {
  for (const Scope* scope = this; scope; scope = scope->outer_) {
    if (const Data* value = scope->values_.Find(name)) return *value;
  }
  std::vector<std::string> known;
  for (const Scope* scope = this; scope; scope = scope->outer_) {
    std::ranges::move(KeysOf(scope->values_), std::back_inserter(known));
  }
  where.Fail("there is no value \"{}\"{}", name, NearMisses(name, known));
}

// Marks just the outermost value; whatever it contains keeps its own source.
Data From(const Data& origin, Data value) {
  value.source = origin.source;
  return value;
}

std::vector<std::string> KeysOf(const Data& map) {
  std::vector<std::string> keys;
  for (const Data::Member& member : map.AsMap()) keys.push_back(member.key);
  return keys;
}

// Does nothing if the key is not there.
void Erase(Data& map, std::string_view key) {
  std::erase_if(map.AsMap(), [&](const Data::Member& member) { return member.key == key; });
}

// Visits values in the order they are written, at any depth, but not the keys of maps.
void ForEachText(const Data& data, const std::function<void(const Data&)>& visit) {
  if (data.IsText()) {
    visit(data);
  } else if (data.IsList()) {
    for (const Data& item : data.AsList()) ForEachText(item, visit);
  } else if (data.IsMap()) {
    for (const Data::Member& member : data.AsMap()) ForEachText(member.value, visit);
  }
}

}  // namespace ww
