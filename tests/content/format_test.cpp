/*
 * Checks the content format from the bottom up: YAML parsing, then values and conditions in a
 * scope, then whole templates compiled to their long form, and last the messages for wrong input.
 * Results are compared as text made by Show, and the expected side usually goes through the same
 * Parse and Show, so spacing and key order do not matter while kinds and list order do. The
 * templates that the cases use come from the scratch folder, which the fixture fills before each
 * test.
 */
#include <fmt/format.h>

#include "engine/core/text.h"
#include "tests/content/scratch_content.h"
#include "tools/content/format/expander.h"
#include "tools/content/format/values.h"
#include "tools/content/yaml.h"

namespace ww {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Flow YAML with sorted keys, which also tells a text from a number.
std::string Show(const Data& data) {
  std::vector<std::string> parts;
  if (data.IsList()) {
    for (const Data& item : data.AsList()) parts.push_back(Show(item));
    return fmt::format("[{}]", fmt::join(parts, ", "));
  }
  // Text is quoted and other scalars are not, so the number 3 shows as 3 and the text '3' as '3'.
  // A null shows as nothing.
  if (!data.IsMap()) return data.IsText() ? "'" + data.AsText() + "'" : data.AsText();
  for (const auto& [key, value] : data.AsMap()) parts.push_back(key + ": " + Show(value));
  // Sorting makes the result independent of the order in which the map yields its keys. Lists
  // return earlier and keep theirs, because their order has meaning.
  std::ranges::sort(parts);
  return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

Data Parse(const std::string& yaml) { return ParseYaml(yaml, "text"); }

TEST(Yaml, KeepsKindsSpellingsAndLines) {
  // The key 0.50 keeps its spelling, and 007, yes, on and inf stay texts instead of turning into
  // numbers or booleans.
  const Data data = Parse("0.50: [1, -2.5, '3', 007, true, 'true', yes, on, inf, ~]\n\nb:\n  - x");
  EXPECT_EQ(Show(data),
            "{0.50: [1, -2.5, '3', '007', true, 'true', 'yes', 'on', 'inf', ], b: ['x']}");
  EXPECT_EQ(data["b"].source.line, 3);
  EXPECT_EQ(data["b"].AsList()[0].source.line, 4);
}

TEST(Values, SubstituteAndCalculate) {
  Scope scope;
  const Data values = Parse("{i: 3, who: Tom, p: [7, 9], coats: {Tom: {fur: gold}}, none: ''}");
  for (const auto& [name, value] : values.AsMap()) scope.Define(name, value);

  // In the long sum i is 3 and p.0 is 7, so it reads 7 - (8 / -4 % 3). The division comes first
  // and gives -2, the remainder keeps the sign of -2, and 7 + 2 is 9. Angles are in degrees, so
  // floor(1.5) + sin(90) is 2. In $coats.$who.fur the inner name is filled in first, which makes
  // it coats.Tom.fur. A doubled dollar sign gives a single one, and a dollar sign before a digit
  // stays as written.
  const std::pair<const char*, const char*> kTexts[] = {{"$p", "[7, 9]"},
                                                        {"Row$i/$who.happy", "Row3/Tom.happy"},
                                                        {"{$who.at: $p.1}", "{Tom.at: 9}"},
                                                        {"$coats.$who.fur/50", "gold/50"},
                                                        {"$(120 * i + 40)", "400"},
                                                        {"$(10 - i - (1 + p.0) / -4 % 3)", "9"},
                                                        {"$(floor(i / 2) + sin(90))_x", "2_x"},
                                                        {"$(who == 'Tom' and i > 2)", "true"},
                                                        {"$$i costs $5", "$i costs $5"}};
  for (const auto& [written, expected] : kTexts) {
    // Parsing the expected text too makes the kinds count: a calculated 400 must be a number and
    // not the text '400'.
    EXPECT_EQ(Show(scope.Substitute(Parse(written))), Show(Parse(expected))) << written;
  }

  // `and` binds tighter than `or`, so the two conditions that differ only by brackets give true
  // and false. An empty text counts as false, and the word notable-cat must not be read as a
  // `not`.
  const std::pair<const char*, bool> kConditions[] = {{"$who", true},
                                                      {"$none", false},
                                                      {"not $who == Tom", false},
                                                      {"$who != notable-cat", true},
                                                      {"$who in [Tim, Tom] and not 8 in $p", true},
                                                      {"$i == 3 or $i == 4 and $none", true},
                                                      {"($i == 3 or $i == 4) and $none", false},
                                                      {"$i % 2 == 0", false}};
  for (const auto& [condition, holds] : kConditions) {
    EXPECT_EQ(scope.Holds(condition), holds) << condition;
  }
}

class Format : public ScratchContent {
 protected:
  Format() {
    // A null default marks a parameter that the user must give. The canvas, clip and start state
    // are there for a user of Sign to override or add to.
    Write("Prefabs/Sign.yaml", R"(
params: {word: null}
text: $word
fontSize: 60
components: [Canvas: {order: 1}]
clips: {idle: {loop: true}}
start: idle)");
    // The slot names the child that receives a user's children, so they land in Panel and not
    // beside it.
    Write("Prefabs/Frame.yaml", "{slot: Panel, children: [{name: Panel}, {name: Close}]}");
    // Loop uses itself and Ring is an alias of itself. Neither disturbs the other cases, as each
    // is met only by a case that asks for it.
    Write("Prefabs/Loop.yaml", "children: [use: Loop]");
    Write("Sprites/aliases.yaml", "{Board: Sprites/Plank, Ring: Sprites/Ring}");
  }

  // Every call makes its own Sources, so no case can lean on what an earlier one loaded.
  Data Compile(const std::string& yaml) {
    Sources sources({source});
    return CompileTemplate(Parse(yaml), "", sources);
  }
};

TEST_F(Format, CompilesToTheLongForm) {
  // Board is an alias of the 400 by 100 plank, so a width of 200 gives a height of 50, and flip
  // with scale 2 gives [-2, 2]. Stretch lists left, bottom, right and top: 10, 20, 30, 40 shrink
  // the size by 40 and 60, and the pivot [0.25, 1] puts the object at 10 - 0.25 * 40 = 0 and 20 -
  // 60 = -40. A component of a class that the template has changes that one, while new: true adds
  // another. In the last case side runs fastest, so index 1 is R0, which is left out.
  const std::pair<const char*, const char*> kCases[] = {
      {"{image: Sprites/Board, size: 200, paint: {fur: gold}, flip: true, scale: 2, fill: 0.5}",
       R"({name: Image, size: [200, 50], scale: [-2, 2], components: [{class: Image,
           fields: {sprite: {path: Sprites/Board, paint: {fur: gold}}, fillAmount: 0.5}}]})"},
      {"{image: Props/fish, pivot: bottom, anchor: top-right}",
       R"({name: Image, size: [200, 200], pivot: [0.5, 0], anchorMin: [1, 1], anchorMax: [1, 1],
           components: [{class: Image, fields: {sprite: Props/fish}}]})"},
      {"{stretch: [10, 20, 30, 40], pivot: [0.25, 1]}",
       R"({name: Object, anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0.25, 1], at: [0, -40],
           size: [-40, -60]})"},
      {"{pivot: top, children: [{stretch: x, size: 80, at: [0, -5]}]}",
       R"({name: Object, pivot: [0.5, 1], children: [
           {name: Object, anchorMin: [0, 1], anchorMax: [1, 1], at: [0, -5], size: [0, 80]}]})"},
      {"{onClick: Close, alpha: 0.5, mask: true}",
       R"({name: Image, components: [{class: Image, fields: {color: '#FFFFFF/0', takesHits: true}},
           {class: CanvasGroup, fields: {alpha: 0.5}}, {class: Mask, fields: {}},
           {class: Button, fields: {onClick: Close}}]})"},
      {"{box: ink, hits: false, components: [Button: {enabled: false}, Image: {radius: 4}]}",
       R"({name: Image, components: [{class: Image, fields: {color: ink, radius: 4, takesHits: false}},
           {class: Button, enabled: false, fields: {}}]})"},
      {"text: {en: a, ko: b, ja: c, tw: d}",
       R"({name: Label, components: [{class: Label, fields: {text: a}},
           {class: Translated, fields: {en: a, ko: b, ja: c, tw: d}}]})"},
      {"textId: Done",
       R"({name: Label, components: [{class: Label, fields: {}},
           {class: TextFromDBChanger, fields: {DBText: [Done]}}]})"},
      {"{let: {t: 0.5}, controller: Moves, clip: {$t: {x: $t}}}",
       R"({name: Object, components: [{class: Animator,
           fields: {controller: {base: Moves, clips: {Start: {0.5: {x: 0.5}}}}, start: [Start]}}]})"},
      {R"({use: Sign, with: {word: Hi}, clips: {wave: {}}, start: wave,
           components: [Canvas: {new: true, order: 3}, Canvas: {order: 2}]})",
       R"({name: Sign, components: [{class: Label, fields: {text: Hi, fontSize: 60}},
           {class: Animator, fields: {controller: {clips: {idle: {loop: true}, wave: {}}},
                                      start: [idle, wave]}},
           {class: Canvas, fields: {order: 2}}, {class: Canvas, fields: {order: 3}}]})"},
      {"{use: Cat, with: {coat: grey}, set: {Body/Tail: {turn: 9}}}",
       R"({name: Cat, children: [{name: Body, children: [{name: Tail, turn: 9}],
           components: [{class: Image, fields: {color: '#999999', shape: Oval}}]}, {name: Hat}]})"},
      {"{use: Cat, set: {Tail: {if: false}, Body: {text: Hi}}}",
       R"({name: Cat, children: [{name: Body, components: [{class: Label, fields: {text: Hi}}]}]})"},
      {"{use: Frame, children: [{name: Mine}]}",
       "{name: Frame, children: [{name: Panel, children: [{name: Mine}]}, {name: Close}]}"},
      {"children: [{for: {row: 2, side: [L, R]}, if: $index != 1, name: $side$row}]",
       "{name: Object, children: [{name: L0}, {name: L1}, {name: R1}]}"}};
  for (const auto& [written, expected] : kCases) {
    EXPECT_EQ(Show(Compile(written)), Show(Parse(expected))) << written;
  }
}

TEST_F(Format, BlamesTheLineAtFault) {
  const std::pair<const char*, const char*> kCases[] = {
      {"name: A\nname: B", "text:2: \"name\" comes twice"},
      {"name: A\nat: [1, 2}", "text:2: illegal flow end"},
      {"name: A\nchildern:\n  - {}",
       "text:2: an object has no key \"childern\"; did you mean children?"},
      {"use: Kat", "text:1: there is no template Kat; did you mean Cat?"},
      {"use: Cat\nwith: {cot: grey}",
       "text:2: Prefabs/Cat has no parameter \"cot\"; did you mean coat?"},
      {"use: Cat\nwith: {coat: blue}",
       "Cat.yaml:3: $coats.$coat.fur: \"blue\" is not one of ginger"},
      {"name: A\nuse: Sign", "text:2: Prefabs/Sign needs its parameter \"word\""},
      {"use: Cat\nset: {Tale: {}}", "text:2: there is no object \"Tale\"; did you mean Tail?"},
      {"{let: {coat: grey}, use: Frame, tag: $cot}", "there is no value \"cot\""},
      {"use: Loop", "Loop.yaml:1: Prefabs/Loop uses itself"},
      {"with: {coat: grey}", "text:1: `with` needs a `use`"},
      {"turn: $(1 / 0)", "divides by zero"},
      {"turn: $(1 +", "ends too soon"},
      {"box: ink\ntext: Hi", "text:2: `box` and `text` need an object each"},
      {"box: ink\nfontSize: 9", "text:2: `fontSize` needs a text"},
      {"text: {en: a, ko: b, tw: d}", "text:1: the text is missing in \"ja\""},
      {"image: Sprites/Plonk",
       "text:1: there is no picture Sprites/Plonk; did you mean Sprites/Plank?"},
      {"image: Sprites/Ring", "go round in a circle"}};
  for (const auto& [written, message] : kCases) {
    const std::string text = written;
    // The exception must be a DataError and its message need only contain the expected part;
    // another type fails the case.
    EXPECT_THAT([&] { Compile(text); }, ThrowsMessage<DataError>(HasSubstr(message))) << text;
  }
}

}  // namespace
}  // namespace ww
