/*
 * Builds packs from small source folders and checks which files come out, which sources are worked
 * on again and which errors are reported. Sources, pack and ledger lie in one sandbox for the
 * length of a test, so a second build in the same test sees what the first left behind. Most tests
 * follow that pattern: build, change one source or output, build again and compare. The picture
 * test goes further and draws the packed result to check its pixels.
 */
#include "tools/content/pack/pack.h"

#include <fmt/format.h>

#include "engine/draw/picture_files.h"
#include "tests/content/scratch_content.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Pack : public ScratchContent {
 protected:
  // The ledger path stays the same between calls, which lets a later build skip what has not
  // changed.
  PackReport Build() { return BuildPack({{source}, {pack}, sandbox.path() / "ledger"}); }

  // Returns the sources that this build worked on, and fails the test if there was an error. Tests
  // that expect errors call Build instead.
  std::vector<std::string> Rebuilt() {
    const PackReport report = Build();
    EXPECT_THAT(report.errors, IsEmpty());
    return report.done;
  }

  const fs::path pack = sandbox.path() / "pack";
};

TEST_F(Pack, HoldsWhatTheSourcesAskForAndNothingElse) {
  Write("Palette.yaml", "ink: '#3B2A40'");
  Write("Sounds/Pop.ogg", "sound");
  Write("Sprites/aliases.yaml", "IQ: Props/brain");
  // An abstract template gets no file of its own, and its unanswered call is no error. Sign gets
  // none either, as its word has no default. The fish, however, is packed because Pond's $kind
  // leads to it.
  Write("Prefabs/Base.yaml", "{abstract: true, onClick: LeftToTheUser}");
  Write("Prefabs/Sign.yaml", "{params: {word: null}, text: $word}");
  Write("Scenes/Pond.yaml", "{let: {kind: fish}, children: [{image: Props/$kind, color: ink}]}");
  Rebuilt();
  EXPECT_THAT(ListFiles(pack), ElementsAre("Palette.cbor", "Prefabs/Cat.cbor", "Prefabs/Coats.cbor",
                                           "Props/fish.svg", "Scenes/Pond.cbor", "Sounds/Pop.ogg",
                                           "Sprites/IQ.svg", "Sprites/Plank.svg"));

  // The outputs of the first build now have no source or user, so the second build must delete
  // them as well as write the new scene.
  Write("Scenes/Pond.yaml", "children: [use: Cat]");
  fs::remove(source / "Sounds/Pop.ogg");
  Write("Sprites/aliases.yaml", "{}");
  Rebuilt();
  EXPECT_THAT(ListFiles(pack), ElementsAre("Palette.cbor", "Prefabs/Cat.cbor", "Prefabs/Coats.cbor",
                                           "Scenes/Pond.cbor", "Sprites/Plank.svg"));
}

TEST_F(Pack, RedoesOnlyWhatAChangeReaches) {
  Write("Palette.yaml", "ink: '#3B2A40'");
  Write("Prefabs/Home.yaml", "use: Cat");
  Write("Prefabs/Ink.yaml", "box: ink");
  Write("Prefabs/Shelf.yaml", "components: [Image: {sprite: Sprites/Plank}]");
  Rebuilt();
  EXPECT_THAT(Rebuilt(), IsEmpty());

  // Cat imports Coats and Home uses Cat, so the change travels two steps. Ink and Shelf depend on
  // neither and stay untouched.
  Write("Prefabs/Coats.yaml", "let: {coats: {ginger: {fur: '#000000'}}}");
  EXPECT_THAT(Rebuilt(),
              ElementsAre("Prefabs/Cat.yaml", "Prefabs/Coats.yaml", "Prefabs/Home.yaml"));
  Write("Palette.yaml", "{ink: '#000000'}");
  EXPECT_THAT(Rebuilt(), ElementsAre("Palette.yaml", "Prefabs/Ink.yaml"));
  // A missing output is made again although its source is unchanged.
  fs::remove(pack / "Prefabs/Ink.cbor");
  EXPECT_THAT(Rebuilt(), ElementsAre("Prefabs/Ink.yaml"));

  fs::remove(source / "Sprites/Plank.svg");
  // The second run has no new change to react to, yet must report the error again; a failed file
  // may not be recorded as done.
  for (int run = 0; run < 2; ++run) {
    EXPECT_THAT(Build().errors, ElementsAre(HasSubstr("Shelf.yaml:1: there is no picture")));
  }
}

TEST_F(Pack, FlattensAPoseIntoOnePicture) {
  const char* tile = "<svg viewBox='0 0 10 10'><rect width='5' height='10' fill=\"{}\"/></svg>";
  // fmt checks a format string while compiling unless it is wrapped in fmt::runtime, which tile
  // needs because it is an ordinary variable.
  Write("Sprites/Half.svg", fmt::format(fmt::runtime(tile), "var(--fur, #000000)"));
  Write("Prefabs/Puppet.yaml", R"(
    children:
      - name: Arm
        turn: 90
        children:
          - {image: Sprites/Half, paint: {fur: "#FFFF00"}, color: "#00FFFF", at: [10, 0], scale: 2}
      - {name: Dot, oval: "#0000FF", size: 10}
      - {box: "#FF0000", stretch: true, active: false}
    clip: {Dot.at: [-15, -15]})");
  Write("Sprites/poses.yaml", "Wave: {use: Puppet, size: 40}");
  Write("Prefabs/Poster.yaml", "image: Sprites/Wave");
  Rebuilt();
  const Bitmap picture = RasteriseSvg(ReadFile(pack / "Sprites/Wave.svg"));
  ASSERT_EQ(picture.width(), 40);
  // Yellow paint tinted with cyan leaves green. The turn of 90 degrees carries the picture from
  // the right of the centre to above it, at rows 0 to 20, with its filled half in rows 10 to 20.
  // Row 15 is therefore green and row 5 empty. The inactive red box must not show.
  EXPECT_EQ(picture.row(15)[20], 0xFF00FF00u) << "painted, tinted and turned";
  EXPECT_EQ(picture.row(5)[20], 0u);
  // The clip moves Dot from the centre to 15 left and 15 down, which is column 5 and row 35 of a
  // picture 40 wide.
  EXPECT_EQ(picture.row(35)[5], 0xFF0000FFu) << "where the clip puts it";

  Write("Sprites/Half.svg", fmt::format(fmt::runtime(tile), "#FFF"));
  EXPECT_THAT(Rebuilt(), testing::Contains("Sprites/poses.yaml"));
  Write("Sprites/poses.yaml", "Wave: {text: Hello, size: 40}");
  EXPECT_THAT(Build().errors, testing::Contains(HasSubstr("a pose holds no text")));
}

TEST_F(Pack, ReportsEveryFilesError) {
  // A null message marks a file that is correct and must add no error. The number in a message is
  // the line in that file.
  const struct {
    const char *file, *text, *message;
  } kCases[] = {
      {"Prefabs/A.yaml", "name: A\ncomponents: [Nonsense]", ":2: there is no class"},
      {"Prefabs/B.yaml", "components:\n  - Canvas:\n      odor: 1", ":3: Canvas has no field"},
      {"Prefabs/C.yaml", "name: C\nonClick: Nobody.Go", ":2: there is no object"},
      {"Prefabs/D.yaml", "name: D\nonClick: Go", ":2: no component takes the call"},
      {"Prefabs/E.yaml", "name: E\nimage: Props/fihs",
       ":2: there is no prop \"fihs\"; did you mean"},
      {"Prefabs/F.yaml", "image: Props/teacher", ":1: the prop \"teacher\" needs"},
      {"Prefabs/G.yaml", "name: G\ntext: a\U00010330", ":2: no font has"},
      {"Prefabs/H.yaml", "name: H\ntextId: Gone", ":2: the game data has no text"},
      {"Prefabs/I.yaml", "clip:\n  0: {x: 1}\n  1: {sound: Nil}", ":3: there is no sound"},
      {"Prefabs/J.yaml", "clip:\n  0: {play: Nil}", ":2: J has no state"},
      {"AnimController/K.yaml", "clips:\n  a:\n    1: {x: 1, ease: nil}", ":3: \"nil\" is not"},
      {"Sprites/L.svg", "<svg width='1' height='1'>\n<g fill='url(#a)'/><linearGradient id='a'/>",
       ":2: \"a\" must be defined before"},
      {"GameData/text/all.yaml", "Done: {en: a, ko: b, ja: c, tw: d}", nullptr},
      {"Sprites/J.svg", "<svg width='1' height='1'><!-- <mask> -->\n<text/></svg>",
       ":2: the rasteriser"},
      {"Sprites/aliases.yaml", "K: Sprites/Gone", ":1: there is no picture"}};
  std::vector<testing::Matcher<std::string>> expected;
  for (const auto& [file, text, message] : kCases) {
    Write(file, text);
    if (message)
      expected.push_back(AllOf(HasSubstr(std::string(file) + message), Not(HasSubstr("\n"))));
  }
  // One build must report all the faulty files, with exactly one single-line error for each. Their
  // order is left open.
  EXPECT_THAT(Build().errors, testing::UnorderedElementsAreArray(expected));
  EXPECT_FALSE(exists(pack / "Prefabs/A.cbor"));
}

TEST_F(Pack, NamesTheUsersOfAFaultyTemplateOnceAcrossWorkers) {
  Write("Prefabs/Base.yaml", "abstract: true\nbox: mauve");
  for (int i = 10; i < 50; ++i) Write(fmt::format("Prefabs/Game{}.yaml", i), "use: Base");
  // The forty games fail for the same reason in Base, so they share one error that names the first
  // and counts the other 39.
  EXPECT_THAT(Build().errors,
              ElementsAre(ContainsRegex("Base.yaml:2: .*\n.*building .*Game10.yaml and 39 more")));

  Write("Palette.yaml", "mauve: '#E0B0FF'");
  // Forty games and the palette make 41. Base is abstract and does not count.
  EXPECT_EQ(Rebuilt().size(), 41u);
  EXPECT_TRUE(exists(pack / "Prefabs/Game49.cbor"));
  EXPECT_THAT(Rebuilt(), IsEmpty());
}

TEST_F(Pack, AnOverlayUsesWhatLiesBeneath) {
  Rebuilt();
  const fs::path upper = sandbox.path() / "upper", upperPack = sandbox.path() / "upper-pack";
  WriteFile(upper / "Prefabs/Probe.yaml", "{use: Cat, image: Sprites/Plank}");
  // Folders are listed from the top layer down. Probe finds Cat and Plank in the lower source, but
  // the upper pack receives Probe alone, since the rest is already in the pack beneath.
  EXPECT_THAT(BuildPack({{upper, source}, {upperPack, pack}, sandbox.path() / "other"}).errors,
              IsEmpty());
  EXPECT_THAT(ListFiles(upperPack), ElementsAre("Prefabs/Probe.cbor"));
}

}  // namespace
}  // namespace ww
