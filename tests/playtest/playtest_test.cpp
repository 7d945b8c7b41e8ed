// Runs the program itself, since its processes, reports and exit status are what others rely on.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/global.h"
#include "platform/scripted/sandbox.h"

namespace ww {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Runs the built programs through a shell inside a throwaway folder, then reads back what they
// printed. Each run replaces out and err, so a test must check or copy them before the next one.
class Playtest : public testing::Test {
 protected:
  // Gives the exit status. Paths are relative to a throwaway folder.
  int Run(const std::string& arguments) {
    return RunProgram(BuildFolder() / "bin/playtest", arguments);
  }

  int RunProgram(const std::filesystem::path& program, const std::string& arguments = "") {
    // Taking the display variables away makes the child find no display, whatever the machine
    // running the tests has. The arguments are left unquoted, so the shell splits them into words.
    const std::string command = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' {} >out 2>err",
        folder_.path().string(), program.string(), arguments);
    const int status = std::system(command.c_str());
    out = Read("out");
    err = Read("err");
    // std::system gives a wait status, in which the exit code is packed with other bits: an exit
    // code of 1 arrives as 256 on Linux.
    return WEXITSTATUS(status);
  }

  int Play(const std::string& text, const std::string& options = "--shots shots") {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the program starts. Each call overwrites the same a.play.
    std::ofstream(folder_.path() / "a.play") << text;
    return Run("run a.play " + options);
  }

  std::string Read(const std::string& file) const {
    std::ifstream stream(folder_.path() / file);
    // A missing file fails the test but reads as empty, so the remaining checks still run.
    EXPECT_TRUE(stream) << file << " is missing";
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
  }

  const std::filesystem::path& folder() const { return folder_.path(); }

  std::string out, err;

 private:
  Sandbox folder_;
};

TEST_F(Playtest, ACaseFailsWhenItShouldAndSaysWhereAndWhy) {
  constexpr std::pair<const char*, const char*> kFaults[] = {
      {"tap Buried", "Buried is covered by Pad/Lid"},
      {"tap Away", "Away is off the screen"},
      {"tap Off", "Off is hidden"},
      {"tap Picture", "Picture takes no hits"},
      {"tap Late within 1", "Late is off the screen"},
      {"tap \"Go\"", "\"Go\" is not there"},
      {"drag Plain to Off", "Off is hidden"},
      {"tap Faulty", "an error was logged: the probe complains"},
      {"tap Fatal", "crashed"},
      {"expect shown Faded", "Faded is invisible"},
      {"expect hidden Plain", "Plain is shown"},
      {"expect hidden Plian", "nothing was ever called Plian"},
      {"expect text Plain \"Go\"", "Plain reads \"Go on\""},
      {"expect \"Stop\"", "no label shows \"Stop\""},
      {"expect victory", "cannot expect `victory`"},
      {"poke Plain", "found `poke` where a verb should be"},
      {"tap Plain twice", "found `twice` where the end of the line should be"},
      {"release", "finger 1 is not down"},
  };
  std::string play = "scene Obstacles\ncase sound\n  tap Plain\n";
  // Each fault's line serves as both the name and the only step of its case, which makes two lines
  // of the play per fault.
  for (const auto& [line, reason] : kFaults) play += fmt::format("case {0}\n  {0}\n", line);

  // With two jobs the cases may finish in any order, so the reports are searched for and not
  // compared in sequence.
  EXPECT_EQ(Play(play, "--shots shots --size 90x160 --jobs 2"), 1);

  EXPECT_THAT(out, EndsWith(fmt::format("1 passed, {} failed\n", std::size(kFaults))));
  int number = 3;
  for (const auto& [line, reason] : kFaults) {
    EXPECT_THAT(err, HasSubstr(fmt::format("a.play:{}: {}\n  {}", number += 2, line, reason)));
  }
  // A failure also lists what was on the screen, with the labels' texts and what could not be
  // reached.
  EXPECT_THAT(
      err, AllOf(HasSubstr("Plain/Caption  \"Go on\""), HasSubstr("Pad/Buried  (out of reach)")));
  // Spaces in the case's name become hyphens in the file's name. A PNG file carries these letters
  // in its signature.
  EXPECT_THAT(Read("shots/a-tap-Buried-failed.png"), HasSubstr("PNG"));
}

TEST_F(Playtest, AHangIsAFailure) {
  EXPECT_EQ(Play("scene Probe\nwait 30000000\n", "--limit 1"), 1);
  EXPECT_THAT(err, HasSubstr("ran out of time"));
}

TEST_F(Playtest, TheCasesOfAPlayShareAProcessButNotItsEnd) {
  // One job runs all five cases. The crash and the hang each end the process in the middle, and
  // the cases after them must still run, while those before keep their results.
  EXPECT_EQ(Play("scene Obstacles\n"
                 "case first\n  tap Dice\n  wait 2\n"
                 "case second\n  tap Dice\n  wait 2\n"
                 "case crash\n  tap Fatal\n"
                 "case hang\n  wait 30000000\n"
                 "case last\n  tap Plain\n",
                 "--jobs 1 --limit 2"),
            1);
  EXPECT_THAT(out, EndsWith("3 passed, 2 failed\n"));
  EXPECT_THAT(err, AllOf(HasSubstr("FAILED a.play: crash\na.play:9: tap Fatal\n  crashed"),
                         HasSubstr("ok     a.play: second"),
                         HasSubstr("FAILED a.play: hang\na.play:11: wait 30000000\n  ran out"),
                         HasSubstr("ok     a.play: last")));
}

TEST_F(Playtest, ACaseDrawnFromThePicturesThatAnEarlierMadeLooksTheSame) {
  // The second, in the first's process, finds the pictures of the stage made.
  ASSERT_EQ(Play("game 90001\ncase first\n  wait 1\ncase second\n  wait 1\n",
                 "--shots . --jobs 1 --size 180x320"),
            0)
      << err;
  // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of both pictures.
  EXPECT_TRUE(Read("a-second-02-end.png") == Read("a-first-02-end.png"));
}

TEST_F(Playtest, NothingToPlayIsNoSuccess) {
  // A play without steps, a filter that matches no case and a missing file each exit with 1, so a
  // mistyped name cannot pass for success.
  EXPECT_EQ(Play("# Only a comment.\n"), 1);
  EXPECT_EQ(Play("scene Probe\ncase one\n", "--case two"), 1);
  EXPECT_EQ(Run("run missing.play"), 1);
}

TEST_F(Playtest, UntidyLabelsAreNamed) {
  EXPECT_EQ(Play("scene Untidy\nexpect tidy\n"), 1);
  EXPECT_THAT(err, AllOf(HasSubstr("Spilt overflows"), HasSubstr("Tiny shrank"),
                         HasSubstr("Cut lies off the screen")));
}

TEST_F(Playtest, TheSamePlayAndSeedGiveTheSamePicture) {
  // Each run writes the same file name, so the bytes are read before the next run replaces them.
  const auto picture = [&](int seed) {
    EXPECT_EQ(Play("scene Obstacles\ntap Dice\nwait 2\n", fmt::format("--shots . --seed {}", seed)),
              0);
    return Read("a-02-end.png");
  };
  const std::string first = picture(7);
  // Another seed must change the picture, or the equality below would prove nothing about the
  // seed.
  EXPECT_TRUE(picture(8) != first);
  EXPECT_TRUE(picture(7) == first);
}

TEST_F(Playtest, TheMonkeysPlayRepeatsItsRun) {
  // The probe's label lists all that reached it, so the last picture shows the whole run.
  ASSERT_EQ(Run("monkey --scene Probe --seed 5 --seconds 15 --shots ."), 0) << err;
  // The monkey prints its run as a play. More than 15 lines show that it did something worth
  // repeating.
  EXPECT_GT(std::ranges::count(out, '\n'), 15);
  // Play takes out by reference, but writes it to a.play before the run replaces it.
  ASSERT_EQ(Play(out, "--shots ."), 0) << err;
  EXPECT_TRUE(Read("a-02-end.png") == Read("monkey-scene-Probe-seed-5-01-end.png"));

  ASSERT_EQ(Run("monkey --seconds 5"), 0) << err;
  // Without a scene the monkey starts the game itself, and the play it prints says so.
  EXPECT_THAT(out, HasSubstr("\nboot\n"));
}

TEST_F(Playtest, TheMonkeyFindsFaultsAndLockUpsAndItsPlayFindsThemAgain) {
  // Either fault will do, since which one the monkey meets first depends on its random presses.
  const auto fault = testing::AnyOf(HasSubstr("crashed"), HasSubstr("the probe complains"));
  EXPECT_EQ(Run("monkey --scene Obstacles --shots ."), 1);
  EXPECT_THAT(err, fault);
  EXPECT_EQ(Play(out), 1);
  EXPECT_THAT(err, fault);

  // Ten seconds are too short for the lock-up to be reported, and thirty are enough. The printed
  // play must then reach the same verdict.
  EXPECT_EQ(Run("monkey --scene Untidy --seconds 10"), 0);
  EXPECT_EQ(Run("monkey --scene Untidy --seconds 30 --shots ."), 1);
  EXPECT_EQ(Play(out), 1);
  EXPECT_THAT(err, HasSubstr("nothing can be pressed"));
}

TEST_F(Playtest, ShotsAndSheetsAreWritten) {
  EXPECT_EQ(Run("shot Scenes/Obstacles early.png --size 90x160"), 0) << err;
  EXPECT_EQ(Run("shot Scenes/Obstacles late.png --size 90x160 --at 3"), 0) << err;
  // The scene moves by itself, so a shot at 3 differs from one without a time.
  EXPECT_TRUE(Read("early.png") != Read("late.png"));
  // Several times give one picture file, not one for each.
  EXPECT_EQ(Run("shot Scenes/Obstacles strip.png --size 90x160 --at 0,2.3,3"), 0) << err;
  EXPECT_EQ(Run("sheet sheet.png early.png late.png strip.png"), 0) << err;
  EXPECT_THAT(Read("sheet.png"), HasSubstr("PNG"));

  EXPECT_EQ(Run("shot Player/NameCard still.png --size 90x160 --at 1"), 0) << err;
  EXPECT_EQ(Run("shot Player/NameCard moved.png --size 90x160 --at 1 --play leave"), 0) << err;
  EXPECT_TRUE(Read("still.png") != Read("moved.png"));

  // An unknown animation, an unknown object and a missing picture all exit with 1.
  EXPECT_EQ(Run("shot Scenes/Obstacles none.png --play dance"), 1);
  EXPECT_EQ(Run("shot Nowhere none.png"), 1);
  EXPECT_EQ(Run("sheet none.png missing.png"), 1);
}

TEST_F(Playtest, AnEndingOtherThanTheExpectedOneFails) {
  // Each entry follows a line that starts game 90001. The last two start another game, so their
  // faults concern that one.
  constexpr std::pair<const char*, const char*> kFaults[] = {
      {"tap Wrong\nexpect clear", "it ended with `fail Dog`"},
      {"tap Wrong\nexpect fail Cat", "it ended with `fail Dog`"},
      {"tap Right\nexpect fail", "it ended with `clear`"},
      {"expect clear within 1", "the game goes on"},
      {"tap Wrong\nexpect playing within 1", "  fail Dog"},
      {"game 90004\nwin", "no case of a 90004.play has `expect clear`"},
      {"game 90099", "there is no game 90099"},
  };
  for (const auto& [lines, reason] : kFaults) {
    EXPECT_EQ(Play(fmt::format("game 90001\n{}", lines), "--shots shots --size 90x160"), 1);
    EXPECT_THAT(err, HasSubstr(reason));
  }
}

TEST_F(Playtest, NoDisplayGivesOneClearLine) {
  EXPECT_EQ(Run("window --scene Probe"), 1);
  // The whole of err is compared, so a further line of warnings would fail this.
  EXPECT_EQ(err, "playtest: There is no display to open a window on.\n");
}

TEST_F(Playtest, TheGameSaysWhyItCannotStart) {
  const std::filesystem::path game = BuildFolder() / "bin/whisker-wits";
  EXPECT_EQ(RunProgram(game), 1);
  EXPECT_EQ(err, "Whisker Wits: There is no display to open a window on.\n");
  // The command line is answered as a desktop program answers it.
  constexpr std::string_view kUsage = "usage: whisker-wits [--help | --version]\n";
  EXPECT_EQ(RunProgram(game, "--help"), 0);
  EXPECT_THAT(out, StartsWith(kUsage));
  EXPECT_EQ(err, "");
  EXPECT_EQ(RunProgram(game, "--version"), 0);
  EXPECT_EQ(out, fmt::format("whisker-wits {}\n", ApplicationVersion()));
  // Wrong usage exits with 2, apart from the 1 of a failed start, and leaves standard output
  // empty.
  for (const char* wrong : {"--fullscreen", "stage8", "--help --version"}) {
    EXPECT_EQ(RunProgram(game, wrong), 2) << wrong;
    EXPECT_EQ(out, "");
    EXPECT_THAT(err, EndsWith(kUsage));
  }
  // err is from the loop's last run. Two options together are refused even though each is valid
  // alone, and the first is the one named.
  EXPECT_THAT(err, StartsWith("whisker-wits: unknown option --help\n"));

  // Resources are found beside the program, so a lone copy has none.
  std::filesystem::create_directory(folder() / "bin");
  std::filesystem::copy_file(game, folder() / "bin/whisker-wits");
  // There is no display here either, so this message shows that the resources are checked before
  // the window is opened.
  EXPECT_EQ(RunProgram(folder() / "bin/whisker-wits"), 1);
  EXPECT_EQ(err, fmt::format("Whisker Wits: The game's pictures and scenes should be in {}, which "
                             "is missing. Installing the game again should mend this.\n",
                             (folder() / "share/whisker-wits").string()));
}

}  // namespace
}  // namespace ww
