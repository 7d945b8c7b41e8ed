/*
 * Suggests known names for an unknown one, closest first: those within a few edits of the whole
 * name, and those that contain its last path part.
 */
#include "tools/content/near_misses.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace ww {
namespace {

constexpr size_t kMostShown = 5;

size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const unsigned char letter : a) {
    // Before each step, row[i] is the distance from the letters of `a` read earlier to the first i
    // letters of `b`, and `diagonal` is the same for i - 1, saved before it was overwritten. "cat"
    // and "Cart" end at 1, as case is ignored.
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      const bool isSame =
          std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[i - 1]));
      const size_t cost = std::min({row[i] + 1, row[i - 1] + 1, diagonal + !isSame});
      diagonal = std::exchange(row[i], cost);
    }
  }
  return row.back();
}

}  // namespace

std::string NearMisses(std::string_view name, const std::vector<std::string>& known) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0: the whole name.
  const std::string_view last = name.substr(name.rfind('/') + 1);
  const size_t limit = last.size() < 4 ? 1 : 2;
  std::vector<std::pair<size_t, std::string_view>> near;
  for (const std::string& candidate : known) {
    const size_t distance = EditDistance(name, candidate);
    // Unlike the distance, this search heeds case.
    const bool holdsIt = last.size() > 2 && candidate.find(last) != std::string::npos;
    if (distance <= limit || holdsIt) near.emplace_back(distance, candidate);
  }
  if (near.empty()) return "";
  // Equal distances fall back to the alphabet. Sorting must precede the cut.
  std::ranges::sort(near);
  near.resize(std::min(near.size(), kMostShown));
  std::vector<std::string_view> names;
  for (const auto& [distance, candidate] : near) names.push_back(candidate);
  return fmt::format("; did you mean {}?", fmt::join(names, " or "));
}

}  // namespace ww
