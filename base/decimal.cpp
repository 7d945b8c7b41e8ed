/*
 * Calculates on digit texts of any length by spreading them over cells, one per decimal place.
 * AddTo piles up products without carrying, Carry then brings each cell back to 0 to 9, and Text
 * writes the cells out highest first. Operands are checked before they reach the cells, since
 * AddTo takes each character for a digit.
 */
#include "base/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <vector>

#include "base/debug_log.h"

namespace ww::Utility {
namespace {

// One cell for each decimal place, the lowest first. Between carries a cell may leave 0 to 9.
using Cells = std::vector<int>;

void AddTo(Cells& cells, std::string_view digits, int times, std::size_t shift = 0) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    cells[shift + i] += times * (digits[digits.size() - 1 - i] - '0');
  }
}

// Gives what is left over beyond the highest cell, which is negative for a negative total.
int Carry(Cells& cells) {
  int carry = 0;
  for (int& cell : cells) {
    const int total = cell + carry;
    // Keeps the digit positive when the total is not: -3 gives the cell 7 and the carry -1.
    cell = (total % 10 + 10) % 10;
    carry = (total - cell) / 10;
  }
  return carry;
}

std::string Text(std::span<const int> cells) {
  std::string text;
  for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
    // Skips zeros until the first other digit, which keeps results free of leading zeros.
    if (*cell != 0 || !text.empty()) text += static_cast<char>('0' + *cell);
  }
  return text.empty() ? "0" : text;
}

// A factor written out without its point: 0.05 is "005" with two decimals.
struct Factor {
  std::string digits;
  std::size_t decimals = 0;
};

Factor WriteOut(float factor) {
  const std::string scientific = fmt::format("{:.6e}", factor);  // d.dddddde+dd
  const int exponent = std::stoi(scientific.substr(9));
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, 6);
  if (exponent < 0) digits.insert(0, -exponent, '0');
  const std::size_t whole = std::max(exponent, 0) + 1;
  // Drops trailing zeros but never digits before the point: 120 arrives as "1200000" with whole =
  // 3 and becomes "120". For a zero factor nothing is found, npos + 1 wraps to 0, and "0" remains.
  digits.resize(std::max(whole, digits.find_last_not_of('0') + 1), '0');
  return {digits, digits.size() - whole};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Anything else would come out as a wrong number, and could be stored as one.
void CheckDigits(std::string_view number) {
  if (!std::ranges::all_of(number, IsDigit)) {
    throw std::invalid_argument(fmt::format("'{}' is not a number of plain digits", number));
  }
}

}  // namespace

int CompareStringNumber(std::string_view a, std::string_view b) {
  if (b.starts_with('-')) return 1;
  // The longer text wins unread, which holds only without leading zeros: "007" would beat "12".
  if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!IsDigit(a[i]) || !IsDigit(b[i])) {
      throw std::invalid_argument(fmt::format("cannot compare '{}' and '{}' as numbers", a, b));
    }
    if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
  }
  return 0;
}

std::string CombineStringNumber(std::string_view a, std::string_view b) {
  const bool isSubtraction = b.starts_with('-');
  if (isSubtraction) b.remove_prefix(1);
  CheckDigits(a);
  CheckDigits(b);
  // The extra cell takes a sum's last carry, as in 999 + 1. An empty operand counts as zero.
  Cells cells(std::max(a.size(), b.size()) + 1);
  AddTo(cells, a, 1);
  AddTo(cells, b, isSubtraction ? -1 : 1);
  // A carry left below zero means that more was taken away than there was: 5 and "-8" end with -1
  // and give "0".
  return Carry(cells) < 0 ? "0" : Text(cells);
}

std::string MultiplyStringNumber(std::string_view number, float factor) {
  DebugLog("---MultiplyStringNumber str_num = {}, f_num = {}", number, factor);
  CheckDigits(number);
  // Negative, infinite and NaN factors count as 0, so the result is "0".
  const auto [digits, decimals] = WriteOut(std::isfinite(factor) && factor > 0 ? factor : 0);

  // A product never has more digits than both factors together.
  Cells cells(number.size() + digits.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    AddTo(cells, number, digits[digits.size() - 1 - i] - '0', i);
  }
  Carry(cells);
  for (std::size_t i = 0; i < decimals; ++i) {
    if (cells[i] < 5) continue;
    cells[i] = 0;
    ++cells[i + 1];
  }
  // Rounding may have raised a cell to 10: 5 times 1.9 is 9.5, whose ones cell goes from 9 to 10,
  // and this carry makes it "10".
  Carry(cells);

  for (std::size_t i = 0; i < cells.size(); ++i) {
    Log("{}-----Append = {}", i, cells[cells.size() - 1 - i]);
  }
  std::string result = Text(std::span(cells).subspan(decimals));
  Log("----------> result = {}", result);
  return result;
}

std::string ReturnBaseUnit(int n, int unit) {
  std::string code;
  // The - 1 is there because no letter stands for an empty place: with 52 letters, 51 is "Z", and
  // 52 gives "a", then 52 / 52 - 1 = 0 gives another "a".
  for (; n >= 0; n = n / unit - 1) {
    const int letter = n % unit;
    code.insert(0, 1, static_cast<char>(letter < 26 ? 'a' + letter : 'A' + letter - 26));
  }
  return code;
}

std::string GetStringNumberAsCompressedUnitNumber(std::string_view number) {
  DebugLog("-----GetStringNumberAsCompressedUnitNumber num_a = {}", number);
  if (!Global.isUnitNumber || number.size() <= 3) return std::string(number);
  const int last = static_cast<int>(number.size()) - 1;
  // Leaves one to three leading digits and cuts the rest without rounding: "1999" becomes "1a",
  // and "1234567" has last = 6, so "1b".
  return std::string(number.substr(0, last % 3 + 1)) + ReturnBaseUnit(last / 3 - 1, 52);
}

}  // namespace ww::Utility
