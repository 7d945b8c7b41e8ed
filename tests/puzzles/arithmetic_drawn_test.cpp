// The sums are drawn at every start. A player who reads only what the screen shows wins each under
// many seeds: the board, the tag, the numbers on the boxes and the hinges that can be seen.
#include <gmock/gmock.h>

#include <regex>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

constexpr std::uint64_t kSeeds = 20;

class DrawnSum : public testing::TestWithParam<std::uint64_t> {
 protected:
  void Do(std::string_view line) { playtest::Perform(player, line); }

  // The numbers shown on the boxes that read so; the top bar's clock is no box.
  static std::vector<Ref<Label>> LabelsReading(const std::string& text) {
    std::vector<Ref<Label>> found;
    for (const Ref<Label>& label : FindComponents<Label>()) {
      if (label->name() == "Value" && label->object().IsActiveInTree() && label->text == text) {
        found.push_back(label);
      }
    }
    return found;
  }
  static std::string Read(std::string_view label) {
    return Find(label)->GetComponent<Label>()->text;
  }
  static std::string Point(const Object& object) {
    const Vec2 at = object.transform().WorldBounds().centre();
    return fmt::format("{},{}", at.x, at.y);
  }
  // Drags that onto the box whose number reads so.
  void DropOnNumber(std::string_view what, const std::string& number) {
    const auto labels = LabelsReading(number);
    ASSERT_EQ(labels.size(), 1u) << "no single box shows " << number;
    Do(fmt::format("drag {} to {}", what, Point(*labels[0]->object().parent())));
  }

  playtest::Player player{{.seed = GetParam()}, fmt::format("seed {}", GetParam())};
};

TEST_P(DrawnSum, TimesBeforePlusFindsTheCrate) {
  Do("game 16");
  Do("wait 1");
  std::smatch sum;
  const std::string question = Read("Question");
  ASSERT_TRUE(std::regex_match(question, sum, std::regex(R"((\d+) \+ (\d+) X (\d+) =)")));
  const int answer = std::stoi(sum[1]) + std::stoi(sum[2]) * std::stoi(sum[3]);
  DropOnNumber("Cat", std::to_string(answer));
  Do("expect clear");
}

TEST_P(DrawnSum, TheHingeFindsTheCrateWhateverItSays) {
  Do("game 33");
  Do("wait 1");
  std::vector<Ref<Object>> hinges;
  for (const Ref<Image>& image : FindComponents<Image>()) {
    if (image->name() == "Hinge" && image->object().IsActiveInTree())
      hinges.push_back(&image->object());
  }
  ASSERT_EQ(hinges.size(), 1u);
  Do(fmt::format("drag Cat to {}", Point(*hinges[0]->parent())));
  Do("expect clear");
}

TEST_P(DrawnSum, TakingTheDigitAwayFindsTheSafe) {
  Do("game 109");
  Do("wait 1");
  std::smatch tag;
  const std::string question = Read("Question");
  ASSERT_TRUE(std::regex_match(question, tag, std::regex(R"((\d+) - (\d) = )")));
  // Whichever of its places the digit is taken from, the key fits a safe that shows the rest.
  std::vector<std::string> shown;
  const std::string digits = tag[1];
  for (size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] != tag[2].str()[0]) continue;
    const std::string rest = std::to_string(std::stoi(digits.substr(0, i) + digits.substr(i + 1)));
    if (!LabelsReading(rest).empty() && std::ranges::find(shown, rest) == shown.end()) {
      shown.push_back(rest);
    }
  }
  ASSERT_EQ(shown.size(), 1u) << question;
  DropOnNumber("PanelGroup", shown[0]);
  Do("expect clear");
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrawnSum, testing::Range<std::uint64_t>(1, kSeeds + 1));

}  // namespace
}  // namespace ww
