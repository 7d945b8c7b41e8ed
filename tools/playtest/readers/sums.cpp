// The sums of the quiz show, the beach and the bank, read off the board, the boxes and the key.
#include <regex>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

// Drags that onto the box whose number reads so.
void DropOnNumber(Player& player, std::string_view what, const std::string& number) {
  const auto labels = ShownLabels("Value", number);
  if (labels.size() != 1) throw Error("{} boxes show {}", labels.size(), number);
  Perform(player, fmt::format("drag {} to {}", what, PointOf(*labels[0]->object().parent())));
}

std::smatch Match(const std::string& text, const char* pattern) {
  std::smatch match;
  if (!std::regex_match(text, match, std::regex(pattern))) throw Error("the board reads {}", text);
  return match;
}

}  // namespace

void ReadOrderOfOperations(Player& player) {
  Perform(player, "wait 1");
  const std::string question = ShownText("Question");
  const std::smatch sum = Match(question, R"((\d+) \+ (\d+) X (\d+) =)");
  const int answer = std::stoi(sum[1]) + std::stoi(sum[2]) * std::stoi(sum[3]);
  DropOnNumber(player, "Cat", std::to_string(answer));
}

void ReadHinge(Player& player) {
  Perform(player, "wait 1");
  std::vector<Ref<Object>> hinges;
  for (const Ref<Image>& image : FindComponents<Image>()) {
    if (image->name() == "Hinge" && image->object().IsActiveInTree())
      hinges.push_back(&image->object());
  }
  if (hinges.size() != 1) throw Error("{} hinges are shown", hinges.size());
  Perform(player, fmt::format("drag Cat to {}", PointOf(*hinges[0]->parent())));
}

void ReadDigitTakenAway(Player& player) {
  Perform(player, "wait 1");
  const std::string question = ShownText("Question");
  const std::smatch tag = Match(question, R"((\d+) - (\d) = )");
  // Whichever of its places the digit is taken from, the key fits a safe that shows the rest.
  std::vector<std::string> shown;
  const std::string digits = tag[1];
  for (size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] != tag[2].str()[0]) continue;
    const std::string rest = std::to_string(std::stoi(digits.substr(0, i) + digits.substr(i + 1)));
    if (!ShownLabels("Value", rest).empty() && std::ranges::find(shown, rest) == shown.end())
      shown.push_back(rest);
  }
  if (shown.size() != 1) throw Error("no single safe fits {}", question);
  DropOnNumber(player, "PanelGroup", shown[0]);
}

}  // namespace ww::playtest
