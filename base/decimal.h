// Amounts that may outgrow an integer (coins, viewers, subscribers) are kept as digit texts
// without sign or leading zeros.
#pragma once

#include <string>
#include <string_view>

namespace ww::Utility {

// 1, 0 or -1. Anything is larger than a `b` that starts with "-". Throws std::invalid_argument
// when it has to compare something that is not a digit.
int CompareStringNumber(std::string_view a, std::string_view b);

// The sum, or the difference if `b` starts with "-", but never less than "0". These two throw
// std::invalid_argument for an operand that is not made of digits.
std::string CombineStringNumber(std::string_view a, std::string_view b);

// The factor counts with seven significant digits. Rounding goes digit by digit from the right,
// so 2.45 becomes 2.5 and then 3.
std::string MultiplyStringNumber(std::string_view number, float factor);

// Counts in letters: a to z, A to Z, aa, ab and so on for a `unit` of 52.
std::string ReturnBaseUnit(int n, int unit);

// "12a" for 12345 when `Global.isUnitNumber` is on; otherwise the number as it is.
std::string GetStringNumberAsCompressedUnitNumber(std::string_view number);

}  // namespace ww::Utility
