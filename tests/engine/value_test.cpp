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
