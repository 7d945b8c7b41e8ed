/*
 * Checks arithmetic on numbers kept as decimal text. Random operands are compared with 128-bit
 * integers, and tables of cases cover rounding, refused input and the short form with letter
 * units. That short form depends on a flag in Global, which the fixture resets for each test.
 */
#include "base/decimal.h"

#include <random>

#include "base/global.h"
#include "tests/support/engine_fixture.h"

namespace ww {
namespace {

using namespace Utility;
using Wide = __uint128_t;

class DecimalTest : public EngineFixture {
 protected:
  DecimalTest() { ResetGlobal(); }
};

TEST_F(DecimalTest, AgreesWithMachineArithmeticOnLongNumbers) {
  // The fixed seed repeats the same numbers on each run, so a failure can be reproduced.
  std::mt19937_64 random(7);
  // At most 30 digits, so even a times 99999 stays below 10^35 and fits in 128 bits.
  const auto draw = [&] {
    Wide number = 0;
    // Runs of nines and zeros make the long carries and borrows.
    for (int digits = random() % 31; digits > 0; --digits) {
      number = number * 10 + (random() % 2 ? random() % 10 : random() % 2 * 9);
    }
    return number;
  };
  const auto text = [](Wide number) { return fmt::to_string(number); };

  for (int i = 0; i < 3000; ++i) {
    // Every fourth pair is equal or one apart, which independent draws would hardly produce.
    const Wide a = draw(), b = i % 4 ? draw() : a + random() % 2;
    ASSERT_EQ(CompareStringNumber(text(a), text(b)), (a > b) - (a < b));
    ASSERT_EQ(CombineStringNumber(text(a), text(b)), text(a + b));
    // A difference stops at zero and does not turn negative.
    ASSERT_EQ(CombineStringNumber(text(a), "-" + text(b)), text(a > b ? a - b : 0));

    // With two decimals, rounding digit by digit goes up from .45.
    const int hundredths = random() % 100000;
    // Adding 55 before dividing by 100 moves the limit from .50 to .45: 245 gives 300 / 100 = 3,
    // and 244 gives 299 / 100 = 2.
    ASSERT_EQ(MultiplyStringNumber(text(a), hundredths / 100.0f), text((a * hundredths + 55) / 100))
        << text(a) << " x " << hundredths;
  }
}

TEST_F(DecimalTest, MultipliesByTheFactorAsWritten) {
  // Rounding runs from the last digit forward: 9 * 0.4939 = 4.4451 becomes 4.445, 4.45, 4.5 and
  // then 5. Factors of zero or less give 0.
  const struct {
    const char* number;
    float factor;
    const char* product;
  } cases[] = {
      {"49", 0.05f, "3"},        {"244", 0.01f, "2"},
      {"1995", 0.1f, "200"},     {"9", 0.4939f, "5"},
      {"100", 37 * 0.01f, "37"}, {"3", 1e9f, "3000000000"},
      {"5000000", 1e-6f, "5"},   {"12", 0, "0"},
      {"12", -1, "0"},
  };
  for (const auto& [number, factor, product] : cases) {
    EXPECT_EQ(MultiplyStringNumber(number, factor), product) << number << " x " << factor;
  }
}

TEST_F(DecimalTest, WorksOnlyOnNumbers) {
  EXPECT_EQ(CompareStringNumber("5", "-30"), 1);
  EXPECT_THROW(CompareStringNumber("1x", "12"), std::invalid_argument);
  // A minus sign is accepted on the second operand alone, and just once.
  for (const auto& [a, b] : {std::pair{"1x", "2"}, {"-1", "2"}, {"1", "--2"}, {"1", "2 "}}) {
    EXPECT_THROW(CombineStringNumber(a, b), std::invalid_argument) << a << " " << b;
  }
  EXPECT_THROW(MultiplyStringNumber("1.5", 2), std::invalid_argument);
}

TEST_F(DecimalTest, ShowsLetterUnitsOnlyWhenAsked) {
  // Codes of one letter run from 0 to 51, lower case first. Two letters begin at 52, and 52 + 52 *
  // 52 - 1 = 2755 is the last of them.
  for (const auto& [n, code] :
       {std::pair{0, "a"}, {26, "A"}, {52, "aa"}, {104, "ba"}, {2755, "ZZ"}}) {
    EXPECT_EQ(ReturnBaseUnit(n, 52), code);
  }
  EXPECT_EQ(GetStringNumberAsCompressedUnitNumber("1234"), "1234");
  Global.isUnitNumber = true;
  // Each letter stands for three more digits, and the rest is cut off, not rounded: 1999 shows as
  // 1a.
  for (const auto& [number, shown] :
       {std::pair{"999", "999"}, {"1999", "1a"}, {"123456", "123a"}, {"1000000000", "1c"}}) {
    EXPECT_EQ(GetStringNumberAsCompressedUnitNumber(number), shown);
  }
}

}  // namespace
}  // namespace ww
