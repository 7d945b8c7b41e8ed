/*
 * Builds small scenes through the draw fixture, draws them and checks the pixels that come out,
 * for sprites, images, masks, lines, labels and PNG files. Scenes are placed in units, four to a
 * pixel on a screen of 360 x 640 pixels, with y counting upwards while pixel rows count downwards.
 * A test adds objects, calls Draw, then samples with At or takes the screen with Pixels; a change
 * needs another Draw before it is read. The later tests go beneath the scene and compare SVG
 * documents, bitmaps made together or alone, and the store of made pictures.
 */
#include <SDL2/SDL.h>

#include "engine/draw/art.h"
#include "engine/draw/made_pictures.h"
#include "engine/draw/picture_files.h"
#include "engine/ui/polyline.h"
#include "tests/draw/draw_fixture.h"

namespace ww {
namespace {

using testing::Each;
using PictureTest = DrawFixture;

constexpr Pixel kBlack = 0xFF000000;

TEST_F(PictureTest, ASpriteKnowsItsNameAndSizeAndBadOnesAreRefused) {
  // The stated width and height win over the viewBox, which would give 3 x 1. The stroke-width
  // that comes first must not be taken for the width, nor may the unit, the line break or the
  // other kind of quotes upset the reading.
  const Sprite wide = MakeSprite("Sprites/8/Wide",
                                 "<?xml version='1.0'?>\n<svg stroke-width='9' width=\"300px\"\n"
                                 "height='100' viewBox='0,0,3,1'/>");
  EXPECT_EQ(wide.name(), "Wide");
  EXPECT_EQ(wide.size(), Vec2(300, 100));
  EXPECT_EQ(wide, LoadSprite("Sprites/8/Wide"));
  // A missing sprite is merely empty when loaded by path, but an error when data names it, and a
  // picture without any size cannot be made at all.
  EXPECT_FALSE(LoadSprite("Sprites/8/Missing"));
  EXPECT_THROW(Read<Sprite>("Sprites/8/Missing", *Object::Create("Owner")), DataError);
  EXPECT_THROW(MakeSprite("Sizeless", "<svg></svg>"), Error);
}

TEST_F(PictureTest, SpritesArePaintedTintedMirroredAndTurned) {
  AddFlag({200, 200});
  // The left half takes the paint named for it and the upper right quarter, which is not named,
  // takes "other". The yellow tint then multiplies both: white turns yellow and black stays black.
  const Data painted =
      Data::Map{{"path", "Flag"}, {"paint", Data::Map{{"left", "#FFFFFF"}, {"other", "#000000"}}}};
  Image& tinted = AddFlag({600, 200});
  tinted.sprite = Read<Sprite>(painted, tinted.object());
  tinted.color = Color::Rgb(0xFFFF00);
  AddFlag({200, 600}).transform().scale.x = -1;
  AddFlag({600, 600}).transform().SetTurn(90);
  // The square flag keeps its shape within 400 x 200, so it is 200 wide and centred: its left edge
  // lies at x = 100, between the samples at 98 and 102.
  AddFlag({200, 1000}, {400, 200}).preserveAspect = true;
  AddFlag({600, 1000}).transform().SetTurnY(90);
  Draw();

  // The plain flag is red on its left, blue at its upper right and green at its lower right, which
  // tells each turn and mirroring apart. A turn of 90 takes the left side to the bottom, so (600,
  // 550) is red, and the upper right to the upper left, so (550, 650) is blue. Turned 90 about the
  // upright axis it is edge on and shows nothing.
  const std::tuple<float, float, Pixel> kExpected[] = {
      {98, 200, kBackground},  {102, 200, kRed},   {298, 298, kBlue},       {298, 102, kGreen},
      {550, 200, 0xFFFFFF00},  {650, 250, kBlack}, {298, 600, kRed},        {102, 698, kBlue},
      {600, 550, kRed},        {550, 650, kBlue},  {98, 1000, kBackground}, {102, 1000, kRed},
      {601, 1000, kBackground}};
  for (const auto& [x, y, pixel] : kExpected) EXPECT_EQ(At(x, y), pixel) << x << ", " << y;
}

// A mirrored picture at rest is copied pixel for pixel, as its plain self read backwards.
TEST_F(PictureTest, AMirroredPictureAtRestIsItsPlainSelfReversed) {
  Image& flag = AddFlag({200, 200}, {200, 120});
  const Viewport viewport = device.viewport();
  const auto pixels = [&](Vec2 scale) {
    flag.transform().scale = scale;
    // Several frames let the picture come to rest after its scale changed; before that it may be
    // drawn filtered, and the exact comparison below would not hold.
    Draw(12);
    // 200 x 120 units are 50 x 30 pixels, from pixel (25, 575).
    std::vector<Pixel> box;
    // The box spans y 140 to 260 counted from below, so its top row is (2560 - 260) / 4 = 575 and
    // its last is 604.
    for (int y = 575; y < 605; ++y) {
      for (int x = 25; x < 75; ++x) box.push_back(viewport.pixels[y * viewport.stride + x]);
    }
    return box;
  };
  const std::vector<Pixel> plain = pixels({1, 1});
  const auto reversed = [&](bool acrossRows, bool acrossColumns) {
    std::vector<Pixel> box(plain.size());
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 50; ++x) {
        // With both flips the first pixel comes from plain[29 * 50 + 49], the last one of the box.
        box[y * 50 + x] = plain[(acrossRows ? 29 - y : y) * 50 + (acrossColumns ? 49 - x : x)];
      }
    }
    return box;
  };
  EXPECT_EQ(pixels({-1, 1}), reversed(false, true));
  EXPECT_EQ(pixels({1, -1}), reversed(true, false));
  EXPECT_EQ(pixels({-1, -1}), reversed(true, true));
}

// A picture that grows is drawn from a bitmap of the last density, filtered. Upright, it is
// filtered along its rows only, skipping the columns where it is clear. Turned half round and
// mirrored both ways it is the same picture, which the general path paints, since the turn's sine
// is not quite naught: both must agree.
TEST_F(PictureTest, AGrowingUprightPictureMatchesTheGeneralPath) {
  // The shapes differ from left to right and from top to bottom, so a wrong mirroring shows.
  // Columns 5.5 to 7 of the viewBox are clear from top to bottom, and the black and green bars
  // touch the picture's sides, where filtering meets its border.
  const Sprite sprite =
      MakeSprite("Dot",
                 "<svg viewBox='0 0 10 6'><circle cx='3' cy='3' r='2.5' fill='#F80'/>"
                 "<rect x='7' y='1' width='2' height='3' fill='#08F' opacity='0.5'/>"
                 "<rect width='1' height='4' fill='#000'/><rect x='9' y='2' width='1' "
                 "height='4' fill='#0A0'/></svg>");
  const std::tuple<Vec2, unsigned, float> kCases[] = {{{1, 1}, 0xFFFFFF, 1},
                                                      {{-1, 1}, 0xFFFFFF, 1},
                                                      {{1, 1}, 0xFFFF00, 1},
                                                      {{1, -1}, 0xFFFFFF, 0.6f}};
  for (const auto& one : kCases) {
    const auto& [scale, tint, alpha] = one;
    const Color color = Color::Rgb(tint, alpha);
    const auto pixels = [&](Vec2 mirrored, float turn) {
      Image& dot = Add<Image>({203.5f, 301.3f}, {300, 180});
      dot.sprite = sprite;
      dot.color = color;
      dot.transform().SetTurn(turn);
      // The bitmap made for the first size has to serve the next ones, so the last frame, at 1.4,
      // is filtered and not copied.
      for (const float grown : {1.0f, 1.1f, 1.25f, 1.4f}) {
        dot.transform().scale = mirrored * grown;
        Draw();
      }
      std::vector<Pixel> shown = Pixels();
      // The image goes, and a frame is drawn without it, so that the next call starts from an
      // empty screen.
      dot.object().Destroy();
      Draw();
      return shown;
    };
    // A half turn negates both axes, and so does the negated scale, so the two cancel: {1, -1}
    // upright equals {-1, 1} turned by 180.
    const std::vector<Pixel> upright = pixels(scale, 0), turned = pixels(-scale, 180);
    ASSERT_EQ(upright.size(), turned.size());
    int shown = 0;
    for (size_t i = 0; i < upright.size(); ++i) {
      shown += upright[i] != kBackground;
      ASSERT_THAT(upright[i], IsNear(turned[i])) << i % 360 << ", " << i / 360;
    }
    // Two empty screens would agree as well, so enough of the picture must have been seen.
    EXPECT_GT(shown, 1000);
  }
}

TEST_F(PictureTest, ShapesAndLinesCoverTheirTrueArea) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // With white on black, the lowest byte of a pixel tells how much of it is covered, and a pixel
  // is 4 x 4 = 16 units of area. One that is half covered holds about 128 and adds about 8, so
  // slanted edges count by their true share.
  const auto coveredArea = [&] {
    Draw();
    double sum = 0;
    for (const Pixel pixel : Pixels()) sum += (pixel & 255) / 255.0 * 16;
    return sum;
  };
  AddBox(kScreenSize / 2.0f, kScreenSize, kBlack);
  Image& shape = AddBox({701, 903}, {400, 200}, kWhite);
  shape.transform().SetTurn(17);
  EXPECT_NEAR(coveredArea(), 400 * 200, 20);
  // The radius is held to half the shorter side, 100. What remains is a middle of 200 x 200
  // between two half discs: 40000 + 31416 units.
  shape.radius = 9999;
  EXPECT_NEAR(coveredArea(), 200 * 200 + kPi * 100 * 100, 150);
  shape.shape = ImageShape::Oval;
  EXPECT_NEAR(coveredArea(), kPi * 200 * 100, 150);

  // The shape must go first, or its area would be added to the line's.
  shape.SetEnabled(false);
  Polyline& line = Add<Polyline>({100, 101}, {0, 0});
  line.width = 40;
  // Each point is put in twice, which makes pieces without length or direction, and the joints lie
  // close together. The line still runs 500 units, from (0, 0) to (400, 300), with round ends of
  // radius 20, and no overlap may count twice: 20000 + 1257 units.
  for (int i = 0; i <= 100; ++i) line.points.insert(line.points.end(), 2, Vec2(4, 3) * (1.0f * i));
  EXPECT_NEAR(coveredArea(), 500 * 40 + kPi * 20 * 20, 60);
}

TEST_F(PictureTest, AFillStartsFromItsSide) {
  // Which quarters show: upper right, lower right, lower left, upper left.
  const std::tuple<FillMethod, float, std::string_view> kCases[] = {
      {FillMethod::Left, 0.5f, "..##"},    {FillMethod::Right, 0.5f, "##.."},
      {FillMethod::Bottom, 0.5f, ".##."},  {FillMethod::Top, 0.5f, "#..#"},
      {FillMethod::Radial, 0.25f, "#..."}, {FillMethod::Radial, 0.75f, "###."},
      {FillMethod::Left, 0, "...."}};
  Image& image = AddFlag({400, 400});
  // The list holds a copy of the flag's sprite, so it survives the assignment below. The second
  // round has no sprite and fills a plain box, which must be cut in the same way.
  for (const Sprite& sprite : {image.sprite, Sprite()}) {
    image.sprite = sprite;
    // A radial fill starts at the top and runs clockwise: a quarter shows the upper right only,
    // and three quarters leave out the upper left.
    for (const auto& [method, amount, expected] : kCases) {
      image.fillMethod = method;
      image.fillAmount = amount;
      Draw();
      std::string shown;
      // The samples lie 10 units to either side of the centre, one in each quarter, in the order
      // of the expected string.
      for (const Vec2 at : {Vec2(410, 410), Vec2(410, 390), Vec2(390, 390), Vec2(390, 410)}) {
        shown += At(at.x, at.y) == kBackground ? '.' : '#';
      }
      EXPECT_EQ(shown, expected);
    }
  }
}

TEST_F(PictureTest, SlicedBordersKeepTheirSize) {
  Image& panel = Add<Image>({600, 600}, {800, 400});
  panel.sprite = MakeSprite("Frame",
                            "<svg viewBox='0 0 120 120'><path d='M0 0h120v120H0z' fill='#F00'/>"
                            "<path d='M20 8h60v80H20z' fill='#00F'/></svg>");
  // The borders are given as left, bottom, right and top, and match the red margins round the blue
  // middle. In a panel from (200, 400) to (1000, 800) the blue must therefore reach from (220,
  // 432) to (960, 792). Stretched as a whole, the left margin alone would be 20 / 120 * 800 = 133
  // units wide.
  panel.slice = {20, 32, 40, 8};
  Draw();
  // These samples lie two units outside the blue on each side, and the two below lie two units
  // inside its corners.
  for (const Vec2 at : {Vec2(218, 600), Vec2(962, 600), Vec2(600, 430), Vec2(600, 794)}) {
    EXPECT_EQ(At(at.x, at.y), kRed);
  }
  for (const Vec2 at : {Vec2(222, 434), Vec2(958, 790)}) EXPECT_EQ(At(at.x, at.y), kBlue);
}

TEST_F(PictureTest, MasksClipAndGroupAlphaMultiplies) {
  AddBox(kScreenSize / 2.0f, kScreenSize, kBlack);
  Mask& outer = Add<Mask>({400, 400}, {400, 200});
  // The inner mask shares the outer one's centre. Turned by 45 it is a diamond that reaches 283
  // units from there along each axis, and the outer one ends 200 units to the sides and 100 above
  // and below.
  Mask& inner = Add<Mask>({0, 0}, {400, 400}, &outer);
  inner.transform().SetTurn(45);
  AddBox({0, 0}, {2000, 2000}, kWhite, &inner);
  outer.object().AddComponent<CanvasGroup>()->alpha = 0.5f;
  inner.object().AddComponent<CanvasGroup>()->alpha = 0.5f;
  Draw();
  // The two groups multiply to a quarter, and 255 / 4 is about 0x40. At x = 610 the point is past
  // the outer mask though within the diamond. At (597, 497) it is within the outer mask, but 197 +
  // 97 = 294 is beyond the diamond's 283.
  EXPECT_THAT(At(590, 400), IsNear(0x404040));
  EXPECT_EQ(At(610, 400), kBlack);
  EXPECT_EQ(At(597, 497), kBlack);
  // Without the outer mask the point at 610 shows, yet still at a quarter, since the group on the
  // same object goes on fading it.
  outer.SetEnabled(false);
  Draw();
  EXPECT_THAT(At(610, 400), IsNear(0x404040));
}

TEST_F(PictureTest, FilteringLeavesNoFringeAndTilesNoSeam) {
  const Sprite square =
      MakeSprite("Square", "<svg viewBox='0 0 9 9'><path d='M0 0h9v9H0z' fill='#FFF'/></svg>");
  // A tile is 51.4 x 91.4 pixels, so most edges fall within a pixel that two neighbours share. The
  // first 28 tiles are pictures and the others plain boxes, so the two kinds also meet each other.
  const Vec2 size = kScreenSize / 7.0f;
  for (int i = 0; i < 49; ++i) {
    Add<Image>((Vec2(i % 7, i / 7) + 0.5f) * size, size).sprite = i < 28 ? square : Sprite();
  }
  // See-through white over white is white again, 0.6 + 0.4, but only if the clear pixels round the
  // disc bring no dark colour into the filtered edge.
  Image& disc = Add<Image>({701, 903}, {300, 250});
  disc.sprite = MakeSprite(
      "Disc",
      "<svg viewBox='0 0 9 9'><circle cx='4' cy='4' r='3' fill='#FFF' opacity='.6'/></svg>");
  disc.transform().SetTurn(31);
  Draw();
  EXPECT_THAT(Pixels(), Each(kWhite));
}

TEST_F(PictureTest, TextIsDrawnInItsColoursWithIconsAndOutline) {
  // The label's box has no size, which must not keep the text from being drawn. The colours looked
  // for are those of the plain letter, the tagged character, the icon, which keeps its own green,
  // and white.
  Label& label = Add<Label>({720, 400}, {0, 0});
  label.text = "H<color=#FF00FF>猫</color><sprite=0>";
  label.fontSize = 200;
  label.icons = {MakeSprite("Flag", kFlag)};
  label.outlineWidth = 16;
  Draw();
  const std::vector<Pixel> pixels = Pixels();
  for (const Pixel color : {ToPixel(label.color), 0xFFFF00FF, kGreen, kWhite}) {
    EXPECT_GT(std::ranges::count(pixels, color), 100) << std::hex << color;
  }
}

TEST_F(PictureTest, TheGpuDrawsWhatTheSoftwareDoes) {
  AddFlag({300, 300}, {400, 400}).transform().SetTurn(30);
  AddFlag({900, 300}, {400, 400}).fillAmount = 0.75f;
  Image& oval = AddBox({300, 900}, {400, 300}, kBlue);
  oval.shape = ImageShape::Oval;
  oval.color.a = 0.5f;
  AddFlag({0, 0}, {800, 800}, &Add<Mask>({900, 900}, {300, 300})).color.a = 0.5f;
  Draw();

  const std::shared_ptr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_XRGB8888), SDL_FreeSurface);
  // Declared after the surface it draws into, the renderer is destroyed before it.
  const std::shared_ptr<SDL_Renderer> gpu(SDL_CreateSoftwareRenderer(surface.get()),
                                          SDL_DestroyRenderer);
  const Viewport viewport{.width = 360, .height = 640, .gpu = gpu.get()};
  // A renderer of its own has drawn nothing yet, so its first call reports one changed rectangle,
  // and the second, with the scene unchanged, none.
  Renderer renderer;
  EXPECT_EQ(renderer.DrawInto(viewport).size(), 1u);
  EXPECT_TRUE(renderer.DrawInto(viewport).empty());

  const Bitmap expected = Capture(device.viewport()), drawn = Capture(viewport);
  int wrong = 0;
  for (int y = 1; y < 639; ++y) {
    for (int x = 1; x < 359; ++x) {
      // Edges are left out: this stand-in for a GPU does not filter.
      bool isFlat = true;
      // i runs over the 3 x 3 pixels round this one: i / 3 gives the row and i % 3 the column. The
      // outer loops leave out the screen's rim so that these stay within the bitmap.
      for (int i = 0; i < 9; ++i) {
        isFlat &= expected.row(y - 1 + i / 3)[x - 1 + i % 3] == expected.row(y)[x];
      }
      wrong += isFlat && !testing::Value(drawn.row(y)[x], IsNear(expected.row(y)[x]));
    }
  }
  EXPECT_LT(wrong, 100);
}

TEST_F(PictureTest, PicturesAreSavedLoadedAndResized) {
  AddFlag(kScreenSize / 2.0f, kScreenSize);
  Draw();
  SavePng(device.viewport(), scratch / "shot.png");
  // Each of the three columns averages 120 pixels. The middle one spans 120 to 240, across the
  // flag's middle at 180, so its upper half mixes red and blue equally.
  const Bitmap small = LoadPng(scratch / "shot.png").Resized(3, 2);
  EXPECT_EQ(small.row(0)[0], kRed);
  EXPECT_THAT(small.row(0)[1], IsNear(0x800080));
  EXPECT_EQ(small.row(1)[2], kGreen);
  EXPECT_THROW(LoadPng(scratch / "missing.png"), Error);
  EXPECT_THROW(SavePng(small, scratch / "missing" / "shot.png"), Error);
}

// A part of a picture leaves out the shapes that lie wholly beyond it, and gives the pixels that
// all of them give: shapes of every kind, moved, turned and stretched, stroked with miters that
// reach far, filled and drawn in curves and arcs that bulge past their ends.
TEST_F(PictureTest, APartLeavesOutOnlyShapesThatCannotReachIt) {
  // The second has no stroke, so that only its curves' bulges can reach the parts beside them.
  const std::string_view kContents[] = {
      "<g transform='translate(10 0)'><rect x='0' y='0' width='30' height='20' fill='#F00'/>"
      "<circle cx='80' cy='15' r='12' fill='#0F0'/></g>"
      "<ellipse cx='150' cy='20' rx='25' ry='8' fill='#00F' transform='rotate(30 150 20)'/>"
      "<path d='M10 60l40 5-20 30z' fill='none' stroke='#000' stroke-width='6' "
      "stroke-linejoin='miter' stroke-miterlimit='10'/>"
      "<path d='M70 60c30-20 40 40 60 0s20 20 30 0' fill='none' stroke='#F0F' stroke-width='3'/>"
      "<g transform='matrix(0.5 0.2 -0.2 1.5 120 60) scale(2 1)'><rect x='0' y='0' width='10' "
      "height='10' fill='#800'/></g>"
      "<defs><linearGradient id='shade'><stop offset='0' stop-color='#000'/>"
      "<stop offset='1' stop-color='#FFF'/></linearGradient></defs>"
      "<rect x='100' y='150' width='60' height='40' fill='url(#shade)'/>",
      "<path d='M20 130q20-30 40 0t40 0h20v-20H20z' fill='#0FF'/>"
      "<path d='M150 110a30 10 0 1 0 40 0A5 5 0 0 1 200 150' fill='#FF0'/>"
      "<path d='M40 40C0 0 0 80 40 40' fill='#F80'/><circle cx='150' cy='50' r='30' fill='#08F'/>"};
  // Corners are fractions of a picture 200 units across. The part from (0.26, 0.3) covers x 52 to
  // 60 and y 60 to 72, where the miter at the corner (50, 65) has its tip, near (55, 63). In the
  // second picture, the part from (0.7, 0.5) is reached by the arc that starts at x = 150 but
  // bulges to 140, and the one from (0.075, 0.135) by the curve whose ends lie at x = 40.
  const Rect parts[] = {{{0, 0}, {1, 1}},
                        {{0, 0}, {0.5f, 0.5f}},
                        {{0.5f, 0}, {1, 0.5f}},
                        {{0, 0.5f}, {0.5f, 1}},
                        {{0.5f, 0.5f}, {1, 1}},
                        {{0.3f, 0.2f}, {0.35f, 0.3f}},
                        {{0.26f, 0.3f}, {0.3f, 0.36f}},
                        {{0.9f, 0.7f}, {1, 0.8f}},
                        {{0, 0.9f}, {0.1f, 1}},
                        {{0.7f, 0.5f}, {0.715f, 0.65f}},
                        {{0.075f, 0.135f}, {0.1f, 0.175f}},
                        {{0.6f, 0.2f}, {0.61f, 0.3f}}};
  int shortened = 0;
  for (size_t i = 0; i < std::size(kContents); ++i) {
    const std::string_view content = kContents[i];
    const Sprite sprite = MakeSprite(fmt::format("Sprites/8/Scattered{}", i),
                                     fmt::format("<svg viewBox='0 0 200 200'>{}</svg>", content));
    EXPECT_NE(sprite.Document({600, 600}, {{0, 0}, {1, 1}}).find(content), std::string::npos);
    for (const Rect& part : parts) {
      SCOPED_TRACE(testing::Message() << i << ": " << part.min.x << "," << part.min.y << " to "
                                      << part.max.x << "," << part.max.y);
      // Sizing each part by its share keeps the density at three pixels to a unit; a part of 0.05
      // x 0.1 becomes 30 x 60 pixels.
      const glm::ivec2 pixels = glm::round(part.size() * 600.0f);
      const std::string document = sprite.Document(pixels, part);
      // The reference keeps the head of the part's document, up to the end of its first group tag,
      // and puts the full content after it. The two then differ only in the shapes left out.
      const size_t opened = document.find('>', document.find("<g")) + 1;
      const std::string whole = document.substr(0, opened) + std::string(content) + "</g></svg>";
      shortened += document.size() < whole.size();
      const Bitmap made = RasteriseSvg(document), reference = RasteriseSvg(whole);
      ASSERT_EQ(made.width(), reference.width());
      for (int y = 0; y < made.height(); ++y) {
        ASSERT_TRUE(std::equal(made.row(y), made.row(y) + made.width(), reference.row(y))) << y;
      }
    }
  }
  // Leaving out nothing would pass every comparison above, so at least half of the 24 documents
  // must be shorter.
  EXPECT_GE(shortened, 12);
}

// A large picture is made in columns, side by side with others, and no seam may show. Upright
// edges come out exactly the same; a slanted one only differs in the rounding of where it meets a
// column's edge.
TEST_F(PictureTest, PicturesMadeTogetherMatchThoseMadeAlone) {
  // At 600 pixels across, the upright stripes start at 149.6, 300 and 449.4, close to where a cut
  // into halves or quarters would fall, on and between pixels. The see-through band runs across
  // all columns.
  const Sprite stripes = MakeSprite(
      "Sprites/8/Stripes",
      "<svg viewBox='0 0 60 80'><path d='M0 0h60v80H0z' fill='#FFF0DE'/>"
      "<path d='M14.96 0h.5v80h-.5zM30 0h7.32v80H30zM44.94 0h.1v80h-.1z' fill='#3B2A40'/>"
      "<path d='M0 5h60v1.25H0z' fill='#FF7E6B' opacity='.6'/></svg>");
  const Sprite cross =
      MakeSprite("Sprites/8/Cross",
                 "<svg viewBox='0 0 60 80'><circle cx='30' cy='40' r='27' fill='#4CC38A'/>"
                 "<path d='M0 0L60 80M60 0L0 80' stroke='#3B2A40' stroke-width='3'/></svg>");
  const auto art = [](const Sprite& sprite, glm::ivec2 pixels, PixelRect window) {
    return Art{
        .sprite = sprite, .rect = {Vec2(0), sprite.size()}, .pixels = pixels, .window = window};
  };
  // The sizes differ widely, and the third is only a window into a larger picture, so that pieces
  // of unlike pictures are made side by side.
  const Art arts[] = {
      art(stripes, {600, 800}, {0, 0, 600, 800}), art(stripes, {60, 80}, {0, 0, 60, 80}),
      art(stripes, {1200, 1600}, {290, 390, 601, 800}), art(cross, {600, 800}, {0, 0, 600, 800})};
  std::vector<Bitmap> together(std::size(arts), Bitmap(0, 0));
  std::vector<Bitmap*> into;
  // The pointers lead into the vector, which must not grow until the pictures are made.
  for (Bitmap& bitmap : together) into.push_back(&bitmap);
  RasterisePictures(arts, into);

  ArtCache cache;
  for (size_t i = 0; i < std::size(arts); ++i) {
    const Bitmap alone = Rasterise(arts[i], cache);
    EXPECT_TRUE(together[i].hasRuns());
    ASSERT_EQ(together[i].width(), alone.width());
    ASSERT_EQ(together[i].height(), alone.height());
    int differing = 0, worst = 0;
    for (int y = 0; y < alone.height(); ++y) {
      for (int x = 0; x < alone.width(); ++x) {
        const Pixel a = alone.row(y)[x], b = together[i].row(y)[x];
        differing += a != b;
        for (int shift = 0; shift < 32; shift += 8) {
          // The greatest difference is taken over the four channels one by one; as whole numbers,
          // a step of one in alpha would outweigh everything below it.
          worst = std::max(worst, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
        }
      }
    }
    if (arts[i].sprite == stripes) {
      EXPECT_EQ(differing, 0) << i;
    } else {
      EXPECT_LT(differing, 20);
      EXPECT_LE(worst, 8);
    }
  }
}

TEST(MadePictures, KeepWithinTheirBudgetThoseLatestAskedFor) {
  const auto isKept = [](const std::string& key) { return made_pictures::Find(key).has_value(); };
  const Bitmap tiny(2, 2);
  // A picture counts with the length of its key as well as its pixels; these keys have one letter.
  const size_t each = 1 + tiny.bytes();

  made_pictures::Keep("a", tiny);
  EXPECT_FALSE(isKept("a")) << "none are kept without a budget";

  made_pictures::SetBudget(2 * each);
  made_pictures::Keep("a", tiny);
  made_pictures::Keep("b", Bitmap(3, 1));
  EXPECT_EQ(made_pictures::Find("b")->width(), 3);
  // Asking is itself a use: it makes "a" newer than "b", so that "b" is the one to go when "c"
  // needs room. Asked in the other order, "a" would go.
  EXPECT_TRUE(isKept("a"));
  made_pictures::Keep("c", tiny);
  EXPECT_FALSE(isKept("b"));
  EXPECT_TRUE(isKept("a") && isKept("c"));

  // Alone it is larger than the whole budget.
  made_pictures::Keep("huge", Bitmap(100, 100));
  EXPECT_FALSE(isKept("huge"));
  // This empties the store, which outlives the test, and leaves it without a budget, as the test
  // expects to find it.
  made_pictures::SetBudget(0);
  EXPECT_FALSE(isKept("a") || isKept("c"));
}

}  // namespace
}  // namespace ww
