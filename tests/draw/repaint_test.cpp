#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>
#include <tuple>

#include "engine/ui/polyline.h"
#include "tests/draw/draw_fixture.h"

namespace ww {
namespace {

using RepaintTest = DrawFixture;

TEST_F(RepaintTest, OnlyWhatChangedIsPainted) {
  AddFlag(kScreenSize / 2.0f, kScreenSize);
  Image& box = AddBox({200, 200}, {100, 100}, kWhite);
  Add<Label>({720, 2000}, {0, 0}).text = "Still";
  Add<Label>({720, -500}, {0, 0}).text = "Off the screen";
  EXPECT_EQ(Draw().items, 3);
  EXPECT_EQ(Draw().drawn, 0);
  EXPECT_TRUE(device.changed().empty());

  box.transform().anchoredPosition.x += 40;
  EXPECT_LT(Draw().pixels, 64 * 64);
  EXPECT_EQ(device.changed().size(), 1u);

  device.SetSize(360, 640);
  EXPECT_EQ(Draw().pixels, 360 * 640);
}

// As the real loop draws: a picture that shows no change for a while is then looked over only at
// every eighth frame, until input comes, a frame goes undrawn or a change is seen.
TEST_F(RepaintTest, AStillPictureRestsUntilSomethingWakesIt) {
  Image& box = AddBox({200, 200}, {100, 100}, kRed);
  const auto frame = [&](bool mayRest) {
    engine->Step(false);
    Service<Renderer>().Draw(mayRest);
    return At(200, 200);
  };
  const auto framesUntil = [&](Pixel color) {
    int frames = 1;
    while (frame(true) != color && frames < 20) ++frames;
    return frames;
  };
  const auto rest = [&] {
    for (int i = 0; i < kStepsPerSecond; ++i) frame(true);
    while (Time::Frame() % 8 != 0) frame(true);
  };

  rest();
  box.color = Color::Rgb(kBlue);
  EXPECT_EQ(framesUntil(kBlue), 8);
  // Seen, it moves again: the next change shows at once.
  box.color = Color::Rgb(kGreen);
  EXPECT_EQ(framesUntil(kGreen), 1);

  const std::vector<std::pair<std::string, std::function<void()>>> wakers = {
      {"input", [&] { frame(false); }},
      {"an undrawn frame", [&] { engine->Step(false); }},
      {"a new viewport", [&] { device.SetSize(360, 640); }},
  };
  for (const auto& [name, wake] : wakers) {
    rest();
    wake();
    const Pixel next = At(200, 200) == kRed ? kBlue : kRed;
    box.color = Color::Rgb(next);
    EXPECT_EQ(framesUntil(next), 1) << name;
  }
}

// The loop may leave the frames before the next look undrawn: the rest goes on, and what changed
// meanwhile shows at that look. Frames left undrawn past it end the rest.
TEST_F(RepaintTest, AtRestTheFramesBeforeTheNextLookMayGoUndrawn) {
  Image& box = AddBox({200, 200}, {100, 100}, kRed);
  Renderer& renderer = Service<Renderer>();
  const auto frame = [&] {
    engine->Step(false);
    renderer.Draw(true);
  };
  const auto rest = [&] {
    while (renderer.StepsUntilLook() == 1) frame();
  };
  EXPECT_EQ(renderer.StepsUntilLook(), 1) << "not yet at rest";
  rest();
  for (const auto& [name, past, color, isResting] :
       {std::tuple("to the look", 0, kRed, true),
        std::tuple("to the look, changed", 0, kBlue, false),
        std::tuple("past the look", 1, kGreen, false)}) {
    rest();
    const int steps = renderer.StepsUntilLook();
    EXPECT_EQ((Time::Frame() + steps) % Renderer::kLookEvery, 0) << name;
    box.color = Color::Rgb(color);
    for (int i = 1; i < steps + past; ++i) engine->Step(false);
    frame();
    EXPECT_EQ(At(200, 200), color) << name;
    EXPECT_EQ(renderer.StepsUntilLook() > 1, isResting) << name;
  }
}

TEST_F(RepaintTest, RepaintingInPartsGivesTheSameAsAFreshPicture) {
  std::mt19937 random(7);
  const auto upTo = [&](float top) {
    return std::uniform_real_distribution<float>(0, top)(random);
  };
  std::vector<Image*> images;
  for (int i = 0; i < 12; ++i) {
    const Vec2 at(upTo(1440), upTo(1200)), size(50 + upTo(600), 50 + upTo(600));
    images.push_back(i % 2 ? &AddFlag(at, size) : &AddBox(at, size, random()));
    images.back()->radius = i % 4 * 30;
  }
  for (int frame = 0; frame < 150; ++frame) {
    Image& image = *images[random() % images.size()];
    switch (random() % 5) {
      case 0:
        image.transform().anchoredPosition += Vec2(upTo(20), upTo(20)) - 10.0f;
        break;
      case 1:
        image.transform().SetTurn(upTo(360));
        break;
      case 2:
        image.object().SetSiblingIndex(random() % images.size());
        break;
      case 3:
        image.object().SetActive(!image.object().IsActive());
        break;
      default:
        image.color.a = upTo(2);
    }
    Draw();
    const std::vector<Pixel> inParts = Pixels();
    device.SetSize(360, 640);
    Service<Renderer>().Draw();
    const std::vector<Pixel> fresh = Pixels();
    for (size_t i = 0; i < fresh.size(); ++i) {
      if (inParts[i] == fresh[i]) continue;
      ASSERT_THAT(inParts[i], IsNear(fresh[i])) << "in frame " << frame;
    }
  }
}

// Beneath something opaque that stays put, a change is not painted: the middle of a card with round
// corners or of a round picture. Where it shows past them, or through them, it is.
TEST_F(RepaintTest, WhatChangesUnderSomethingOpaqueIsPaintedOnlyWhereItShows) {
  struct Case {
    bool isPicture;
    float alpha;
    Vec2 at;
    bool isPainted;
  };
  const Case kCases[] = {
      {false, 1, {720, 1280}, false},    // The card's middle.
      {false, 1, {360, 920}, true},      // Its round corner.
      {false, 0.9f, {720, 1280}, true},  // It lets what is beneath show through.
      {true, 1, {720, 1280}, false},     // The disc's middle.
      {true, 1, {400, 960}, true},       // The transparent corner of its picture.
  };
  for (const auto& [isPicture, alpha, at, isPainted] : kCases) {
    Reboot();
    Image& below = AddBox(at, {60, 60}, kRed);
    Image& cover = AddBox({720, 1280}, {800, 800}, kWhite);
    cover.radius = 100;
    if (isPicture) {
      cover.sprite = MakeSprite(
          "Disc", "<svg viewBox='0 0 8 8'><circle cx='4' cy='4' r='4' fill='#0F0'/></svg>");
    }
    cover.color.a = alpha;
    Draw();
    below.transform().anchoredPosition.x += 20;
    EXPECT_EQ(Draw().pixels > 0, isPainted) << at.x << (isPicture ? " picture" : " card");
    below.object().SetActive(false);
    EXPECT_EQ(Draw().pixels > 0, isPainted) << at.x << (isPicture ? " picture" : " card");
    below.object().SetActive(true);
    below.object().SetSiblingIndex(1);
    EXPECT_GT(Draw().pixels, 0);
    EXPECT_EQ(At(at.x + 20, at.y), kRed);
  }
}

// What lies wholly beneath something opaque is not even listed: under a plain box, the middle of a
// card with round corners, of a line or of a round picture, and under two that meet. What shows
// past them, or through them, is; and once the cover goes, what it hid is drawn where it now is.
TEST_F(RepaintTest, WhatIsWhollyHiddenIsLeftOutAndShowsOnceUncovered) {
  enum class Cover { Card, TwoHalves, Line, Disc };
  struct Case {
    Cover cover;
    float alpha;
    Vec2 at;
    bool isListed;
  };
  const Case kCases[] = {
      {Cover::Card, 1, {720, 1280}, false},       // The card's middle.
      {Cover::Card, 1, {360, 920}, true},         // Its round corner.
      {Cover::Card, 1, {1100, 1280}, true},       // Past its edge.
      {Cover::Card, 0.9f, {720, 1280}, true},     // It lets what is beneath show through.
      {Cover::TwoHalves, 1, {720, 1280}, false},  // Where two meet.
      {Cover::Line, 1, {720, 1280}, false},       // The middle of a thick line.
      {Cover::Line, 1, {720, 1400}, true},        // Beside it.
      {Cover::Disc, 1, {720, 1280}, false},       // The disc's middle.
      {Cover::Disc, 1, {400, 960}, true},         // The transparent corner of its picture.
  };
  for (const auto& [cover, alpha, at, isListed] : kCases) {
    Reboot();
    Image& below = AddBox(at, {60, 60}, kRed);
    std::vector<Graphic*> covers;
    if (cover == Cover::Line) {
      Polyline& line = Add<Polyline>({0, 0}, {0, 0});
      line.width = 200;
      line.points = {{200, 1280}, {1240, 1280}};
      covers.push_back(&line);
    } else if (cover == Cover::TwoHalves) {
      covers.push_back(&AddBox({720, 1080}, {800, 400}, kWhite));
      covers.push_back(&AddBox({720, 1480}, {800, 400}, kWhite));
    } else {
      Image& card = AddBox({720, 1280}, {800, 800}, kWhite);
      card.radius = 100;
      if (cover == Cover::Disc) {
        card.sprite = MakeSprite(
            "Disc", "<svg viewBox='0 0 8 8'><circle cx='4' cy='4' r='4' fill='#0F0'/></svg>");
      }
      covers.push_back(&card);
    }
    for (Graphic* graphic : covers) graphic->color.a = alpha;
    const int coverItems = static_cast<int>(covers.size());
    const std::string name = fmt::format("{} at {}", static_cast<int>(cover), at.x);
    // A new picture's pixels, which tell what it covers, are made at the end of its first frame.
    Draw();
    below.transform().anchoredPosition.x += 20;
    EXPECT_EQ(Draw().items, coverItems + isListed) << name;
    for (Graphic* graphic : covers) graphic->object().SetActive(false);
    EXPECT_EQ(Draw().items, 1) << name;
    EXPECT_EQ(At(at.x + 20, at.y), kRed) << name;
  }
}

// A part of the tree in which nothing is live is passed over until something in it changes; each
// change that can bring a graphic into it is drawn in the next frame.
TEST_F(RepaintTest, WhatComesToLifeWhereNothingWasDrawnIsDrawn) {
  // `holder` lies within a root and holds `off`, a red box that is switched off. `elsewhere` is
  // a red box outside it.
  const std::function<void(Object & holder, Image & off, Image & elsewhere)> kChanges[] = {
      [](Object&, Image& off, Image&) { off.SetEnabled(true); },
      [](Object&, Image& off, Image&) {
        off.object().SetActive(false);
        off.SetEnabled(true);
        off.object().SetActive(true);
      },
      [](Object&, Image& off, Image&) {
        off.object().AddComponent<Image>()->color = Color::Rgb(kRed);
      },
      [](Object& holder, Image&, Image& elsewhere) {
        elsewhere.object().SetParent(&holder);
        elsewhere.transform().SetPosition({720, 1280});
      },
      [](Object& holder, Image&, Image&) {
        AddBox({0, 0}, {100, 100}, kRed, holder.GetComponent<Graphic>().get());
      },
  };
  for (size_t change = 0; change < std::size(kChanges); ++change) {
    Reboot();
    Image& root = AddBox({720, 1280}, {100, 100}, kWhite);
    Image& holder = AddBox({0, 0}, {100, 100}, kWhite, &root);
    Image& off = AddBox({0, 0}, {100, 100}, kRed, &holder);
    for (Image* image : {&root, &holder, &off}) image->SetEnabled(false);
    Image& elsewhere = AddBox({200, 200}, {100, 100}, kRed);
    Draw(2);
    ASSERT_EQ(At(720, 1280), kBackground) << "change " << change;
    kChanges[change](holder.object(), off, elsewhere);
    Draw();
    EXPECT_EQ(At(720, 1280), kRed) << "change " << change;
  }
}

TEST_F(RepaintTest, ALineIsDrawnAnewWhenItsPointsOrWidthChange) {
  Polyline& line = Add<Polyline>({0, 0}, {0, 0});
  line.color = Color::Rgb(kBlue);
  line.width = 40;
  line.points = {{200, 400}, {1200, 400}};
  Draw();
  EXPECT_EQ(At(700, 400), kBlue);
  EXPECT_EQ(At(700, 430), kBackground);
  line.width = 80;
  Draw();
  EXPECT_EQ(At(700, 430), kBlue);
  line.points[1] = {1200, 1400};
  Draw();
  EXPECT_EQ(At(700, 400), kBackground);
  EXPECT_EQ(At(700, 900), kBlue);
}

TEST_F(RepaintTest, AnAnimatedScaleReusesBitmapsAndEndsSharp) {
  Image& flag = AddFlag({400, 400});
  Draw();
  const std::vector<Pixel> sharp = Pixels();
  int rasterised = 0;
  for (int frame = 0; frame < 120; ++frame) {
    flag.transform().scale = 1.0f + Vec2(0.2f, -0.1f) * std::sin(frame * 0.2f);
    rasterised += Draw().rasterised;
  }
  EXPECT_LE(rasterised, 4);
  flag.transform().scale = Vec2(1);
  Draw(15);
  EXPECT_TRUE(Pixels() == sharp);
  EXPECT_EQ(Draw().drawn, 0);
}

// In a window, a picture that is made anew while it shows is made on another thread, large or
// small, and also when it grew while out of sight, as what a zoom pushed off the screen does: at
// once its last bitmap stands in, filtered, where it now is, and in the end the picture is what
// waiting gives.
TEST_F(RepaintTest, APictureMadeAsideIsStoodInForAndEndsAsIfWaitedFor) {
  const struct {
    float side;
    int framesAway;
  } cases[] = {{1000, 0}, {120, 0}, {120, 30}};
  for (const auto& one : cases) {
    const float side = one.side;
    const int framesAway = one.framesAway;
    SCOPED_TRACE(testing::Message() << side << " across, " << framesAway << " frames away");
    // Inside its left edge once it has grown, and outside before.
    const float x = 720 - 0.58f * side;
    const auto play = [&](bool isMakingAside) {
      Reboot();
      Service<Renderer>().SetMakingAside(isMakingAside);
      Image& flag = AddFlag({720, 1280}, Vec2(side));
      Draw();
      EXPECT_NE(At(x, 1280), kRed);
      if (framesAway > 0) {
        flag.transform().anchoredPosition.x += 3000;
        Draw(framesAway);
        flag.transform().anchoredPosition.x -= 3000;
      }
      flag.transform().scale = Vec2(1.3f);
      EXPECT_EQ(Draw().rasterised, 1);
      EXPECT_EQ(At(x, 1280), kRed);
      const std::vector<Pixel> grown = Pixels();
      // It comes to rest, and is made once more at its true size.
      for (int frame = 0; frame < 40; ++frame) {
        Draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      return std::pair(grown, Pixels());
    };
    const auto [standIn, aside] = play(true);
    const auto [made, waited] = play(false);
    EXPECT_FALSE(standIn == made);
    EXPECT_TRUE(aside == waited);
  }
}

// In a window, a large picture that is made while hidden beneath something shown is made ahead,
// on another thread, at the size it has there, once no more objects are being made; when it shows
// it is ready, and the same. A small one is left until then. So it is too within a part of the
// tree in which nothing else is drawn, which drawing passes over.
TEST_F(RepaintTest, AHiddenPictureIsMadeAheadInAWindow) {
  for (const bool isWithinUndrawn : {false, true}) {
    for (const float side : {1000.0f, 120.0f}) {
      SCOPED_TRACE(testing::Message() << side << (isWithinUndrawn ? " within the undrawn" : ""));
      const auto play = [&](bool isMakingAside) {
        Reboot();
        Service<Renderer>().SetMakingAside(isMakingAside);
        const Image& card = AddBox({720, 1280}, {1200, 1200}, kWhite);
        Image& holder = AddBox({0, 0}, {1200, 1200}, kWhite, &card);
        holder.SetEnabled(false);
        Object& flag = AddFlag({100, 50}, Vec2(side), isWithinUndrawn ? &holder : &card).object();
        flag.SetActive(false);
        EXPECT_EQ(Draw().rasterised, 0);
        const int ahead = Draw().rasterised;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        flag.SetActive(true);
        const int whenShown = Draw().rasterised;
        return std::tuple(ahead, whenShown, Pixels());
      };
      const auto [ahead, whenShown, shown] = play(true);
      const bool isLarge = side > 500;
      EXPECT_EQ(ahead, isLarge ? 1 : 0);
      EXPECT_EQ(whenShown, isLarge ? 0 : 1);
      const auto [aheadAlone, whenShownAlone, shownAlone] = play(false);
      EXPECT_EQ(aheadAlone, 0);
      EXPECT_EQ(whenShownAlone, 1);
      EXPECT_TRUE(shown == shownAlone);
    }
  }
}

// What is made ahead and never shown counts against the cache's budget once it is done, like
// all that it keeps, so that it can go.
TEST_F(RepaintTest, APictureMadeAheadAndNeverShownIsCounted) {
  Service<Renderer>().SetMakingAside(true);
  const Image& card = AddBox({720, 1280}, {1200, 1200}, kWhite);
  AddFlag({100, 50}, Vec2(1000), &card).object().SetActive(false);
  const size_t before = Draw().cacheBytes;
  EXPECT_EQ(Draw().rasterised, 1);
  // It is counted once the other thread is done, which a busy machine may make slow.
  size_t after = before;
  for (int tries = 0; tries < 500 && after == before; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    after = Draw().cacheBytes;
  }
  // The flag's 250 x 250 pixels, with the border that filtering reads.
  EXPECT_EQ(after, before + 252 * 252 * sizeof(Pixel));
}

TEST_F(RepaintTest, ASlowMoveShowsBetweenPixels) {
  Image& flag = AddFlag({400, 400});
  Draw();
  for (const Pixel green : {0x3C, 0x78, 0xB4}) {
    flag.transform().anchoredPosition.x += 1;
    Draw();
    EXPECT_NEAR(At(302, 400) >> 8 & 255, green, 2);
  }
}

// Of a magnified view, each picture is made where it shows and no further, at the screen's
// pixels, with no seam where its part ends; what a pan leaves behind goes, and so does all of it
// once the view is hidden.
TEST_F(RepaintTest, OfAMagnifiedViewOnlyWhatShowsIsMadeAndKept) {
  Image& layer = AddBox({720, 1280}, kScreenSize, kWhite);
  AddFlag({0, 0}, kScreenSize, &layer);
  Draw();
  const size_t atOwnSize = Draw().cacheBytes;
  const auto expectFlag = [&](float centreX) {
    for (float y = 2; y < kScreenSize.y; y += 4) {
      for (float x = 2; x < kScreenSize.x; x += 4) {
        if (std::abs(x - centreX) < 8 || (x > centreX && std::abs(y - 1280) < 8)) continue;
        const Pixel wanted = x < centreX ? kRed : y > 1280 ? kBlue : kGreen;
        ASSERT_EQ(At(x, y), wanted) << x << ", " << y;
      }
    }
  };
  // Shown at 1.5 times, the whole picture would be 540 x 960 pixels.
  constexpr size_t kWhole = 542 * 962 * sizeof(Pixel);
  layer.transform().scale = Vec2(1.5f);
  Draw(15);
  expectFlag(720);
  const size_t magnified = Draw().cacheBytes - atOwnSize;
  EXPECT_LT(magnified, 0.7 * kWhole);

  // A creep stays within what was made; a pan makes the part that now shows instead.
  layer.transform().anchoredPosition.x += 4;
  EXPECT_EQ(Draw().rasterised, 0);
  layer.transform().anchoredPosition.x += 300;
  EXPECT_EQ(Draw(15).rasterised, 0);
  expectFlag(1024);
  EXPECT_LE(Draw().cacheBytes - atOwnSize, magnified);

  layer.object().SetActive(false);
  EXPECT_EQ(Draw().cacheBytes, atOwnSize);
  layer.object().SetActive(true);
  layer.transform().anchoredPosition.x -= 304;
  layer.transform().scale = Vec2(1);
  Draw(15);
  expectFlag(720);
}

TEST_F(RepaintTest, HugeThingsAreSharpAndTheCacheStaysBounded) {
  Image& map = AddFlag({720, 0}, {1440, 40000});
  AddBox({-700, 0}, {1440, 40000}, kWhite, &map).shape = ImageShape::Oval;
  EXPECT_LT(Draw().cacheBytes, 2u << 20);
  for (float y = -17000; y <= 19000; y += 500) {
    map.transform().SetPosition({720, y});
    ASSERT_LE(Draw().cacheBytes, 20u << 20);
    ASSERT_EQ(At(1000, 1002), y <= 1000 ? kBlue : kGreen);
    ASSERT_EQ(At(1000, 998), y < 1000 ? kBlue : kGreen);
    ASSERT_EQ(At(10, 1000), kWhite);
  }
}

}  // namespace
}  // namespace ww
