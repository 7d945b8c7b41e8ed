#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"

namespace ww {
namespace {

using ValueTest = EngineFixture;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

TEST_F(ValueTest, TheViewsOfARectangleAgree) {
  Transform& parent = Object::Create("parent")->transform();
  parent.SetSize({400, 200});
  parent.SetPosition({500, 500});
  Transform& child = Object::Create("child", Find("parent"))->transform();
  child.Stretch();
  child.SetOffsets({100, 10}, {-20, -10});
  EXPECT_EQ(child.size(), Vec2(280, 180));
  EXPECT_EQ(child.localPosition(), Vec2(40, 0));
  EXPECT_EQ(child.WorldBounds(), (Rect{{400, 410}, {680, 590}}));

  parent.SetTurnY(180);
  EXPECT_THAT(child.position(), IsNear(Vec2(460, 500)));
  parent.SetTurn(-270);
  EXPECT_EQ(parent.turn(), 90);
  EXPECT_THAT(child.position(), IsNear(Vec2(500, 460)));
}

TEST_F(ValueTest, PositionsReadBackExactlyAndReparentingKeepsThePose) {
  const Ref<Object> parent = Object::Create("parent");
  parent->transform().scale = {-0.37f, 0.37f};
  parent->transform().SetTurn(33);
  const Ref<Object> child = Object::Create("child");
  child->transform().SetSize({100, 50});
  child->transform().SetTurn(10);
  child->transform().SetPosition({0.1f, 270});
  const Affine before = child->transform().toWorld();

  child->SetParent(parent);
  EXPECT_EQ(child->transform().position(), Vec2(0.1f, 270));
  EXPECT_THAT(child->transform().toWorld().x, IsNear(before.x));
  EXPECT_THAT(child->transform().toWorld().y, IsNear(before.y));
}

TEST_F(ValueTest, RandomNumbersKeepTheirBoundsAndFollowTheSeed) {
  const auto draw = [] {
    std::vector<int> draws;
    for (int i = 0; i < 200; ++i) draws.push_back(Random::Int(2, 5));
    return draws;
  };
  const std::vector<int> first = draw();
  EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{2, 3, 4}));
  EXPECT_THAT(Random::Float(3, -3), testing::AllOf(testing::Ge(-3), testing::Le(3)));
  Reboot();
  EXPECT_EQ(draw(), first);
}

TEST(DataTest, CborReadsBackWhatWasWrittenInOrderAndRefusesBadBytes) {
  const Data written = Data::Map{
      {"zebra", Data::List{1, -2, 2.5, 5'000'000'000.0, true, Data(), ""}},
      {"apple", Data::Map{{"inner", Data::List{Data::Map{}, Data::List{}}}, {"text", "é"}}}};
  const std::vector<std::uint8_t> bytes = written.ToCbor();
  const Data read = Data::FromCbor({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  EXPECT_EQ(read.ToCbor(), bytes);
  EXPECT_EQ(read.AsMap().front().key, "zebra");
  EXPECT_EQ(read["zebra"].AsList()[3].AsNumber(), 5'000'000'000.0);
  EXPECT_TRUE(read["zebra"].AsList()[5].IsNull());
  EXPECT_EQ(read["apple"]["text"].AsText(), "é");
  const std::string cut(reinterpret_cast<const char*>(bytes.data()), bytes.size() - 1);
  EXPECT_THROW(Data::FromCbor(cut), Error);
}

// Each is read as the general decoder reads it, or refused as it is: halves, texts and lists of
// unknown length and byte strings, which the writer never gives, and what is cut or malformed.
TEST(DataTest, CborIsReadAsTheGeneralDecoderReadsIt) {
  using Json = nlohmann::ordered_json;
  using namespace std::literals;
  const auto same = [](std::string_view bytes) {
    return Json::from_cbor(Data::FromCbor(bytes).ToCbor()) == Json::from_cbor(bytes);
  };
  const std::string_view kRead[] = {
      "\xf9\x3c\x00"sv,                          // a half, 1
      "\xf9\x03\xff"sv,                          // a half below the normal ones
      "\xf9\xfc\x00"sv,                          // a half, minus infinity
      "\xfa\x3f\xc0\x00\x00"sv,                  // a single, 1.5
      "\x3b\x00\x00\x00\x01\x00\x00\x00\x00"sv,  // -1 - 2^32
      "\x1b\x00\x00\x00\x01\x00\x00\x00\x00"sv,  // 2^32
      "\x7f\x62\x61\x62\x61\x63\xff"sv,          // "abc" in two chunks
      "\x9f\x01\x9f\xff\xff"sv,                  // [1, []] of unknown lengths
      "\xbf\x61\x6b\xf5\x61\x6e\xf6\xff"sv,      // {k: true, n: null} of unknown length
      "\xa1\x7f\x61\x6b\xff\x01"sv,              // {k: 1} with a key in chunks
  };
  for (const std::string_view bytes : kRead) {
    EXPECT_TRUE(same(bytes)) << testing::PrintToString(bytes);
  }
  EXPECT_TRUE(Data::FromCbor("\x42\x01\x02"sv).IsNull());
  const std::string_view kRefused[] = {
      ""sv,                      // nothing
      "\x18"sv,                  // a number cut off
      "\x62\x61"sv,              // a text cut off
      "\x9a\xff\xff\xff\xff"sv,  // a list longer than the bytes
      "\xa1\x01\x01"sv,          // a key that is a number
      "\xc1\x01"sv,              // a tag
      "\xf7"sv,                  // undefined
      "\x7f\x01\xff"sv,          // a chunk that is not a text
      "\x01\x01"sv,              // a byte after the value
      "\x1c"sv,                  // a reserved length
      "\x81"sv,                  // a list cut off
  };
  for (const std::string_view bytes : kRefused) {
    EXPECT_THROW(Data::FromCbor(bytes), Error) << testing::PrintToString(bytes);
  }
  EXPECT_THROW(Data::FromCbor(std::string(5000, '\x81') + '\x01'), Error);

  int files = 0;
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(BuildFolder() / "share" / "whisker-wits")) {
    if (file.path().extension() != ".cbor") continue;
    std::ifstream stream(file.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    EXPECT_TRUE(same(bytes)) << file.path();
    ++files;
  }
  EXPECT_GT(files, 100);
}

TEST(TextTest, NumbersPatternsAndCharacters) {
  EXPECT_EQ(ToText(0.1f), "0.1");
  EXPECT_EQ(ToFixed(2.5), "3");
  EXPECT_EQ(ToFixed(-2.5), "-3");
  EXPECT_EQ(ToFixed(-0.2), "0");
  EXPECT_EQ(Format("{1} {0} {2}", "{1}", 7), "7 {1} {2}");
  EXPECT_EQ(CountCharacters("a치猫🐾"), 4);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("é치🐾\xE2\x82!")), "é치🐾\uFFFD!");
}

}  // namespace
}  // namespace ww
