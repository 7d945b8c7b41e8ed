/*
 * Settles the command line first, then runs the game and turns the outcome into an exit status.
 * Help, version and usage errors return before the font check and before any device exists, so
 * they need neither. What follows sits in one try block, so a standard exception thrown while
 * starting or running ends in a message on stderr and an alert.
 */
#include "programs/launcher.h"

#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

#include "app/boot.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/window.h"
#include "platform/fonts.h"

namespace ww {
namespace {

constexpr std::string_view kUsage = "usage: {} [--help | --version]\n";

// Without a single face no label could be read, and a screen could not even say so.
void RequireSomeFont() {
  // One face is enough, so the search ends at the first that is found.
  for (const FontFace face : {FontFace::Rounded, FontFace::Japanese, FontFace::Fallback}) {
    if (FindFont(face)) return;
  }
  throw std::runtime_error(fmt::format(
      "No font was found, so the game could show no text. Install the {} package and start it "
      "again.",
      FontPackage(FontFace::Rounded)));
}

}  // namespace

int Launch(const BuildFlags& flags, int argc, char** argv) {
  const std::string program =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "whisker-wits";
  // argc may be 0. The min then keeps the start from passing the end, and the span is empty.
  const std::span<char*> options(argv + std::min(argc, 1), argv + argc);
  // Counts only as the sole argument: `--help x` falls through and is reported as an unknown
  // option.
  if (options.size() == 1 && std::string_view(options[0]) == "--help") {
    fmt::print(fmt::runtime(kUsage), program);
    fmt::print(
        "\nRescue Grandma's cats from an imp's riddles by tapping, dragging, shaking, tilting and\n"
        "thinking sideways. The bar beside the picture stands for what else a phone can do.\n\n"
        "  --help     show this and exit\n"
        "  --version  show the version and exit\n");
    return EXIT_SUCCESS;
  }
  if (options.size() == 1 && std::string_view(options[0]) == "--version") {
    fmt::print("{} {}\n", program, ApplicationVersion());
    return EXIT_SUCCESS;
  }
  if (!options.empty()) {
    const std::string_view first = options[0];
    fmt::print(stderr, "{}: {} {}\n", program,
               first.starts_with('-') ? "unknown option" : "unexpected argument", first);
    fmt::print(stderr, fmt::runtime(kUsage), program);
    return 2;
  }
  try {
    RequireSomeFont();
    // The engine is declared after the device it was given, so it is destroyed first.
    DesktopDevice device;
    Engine engine(device);
    DrawAsAWindowDoes();
    Boot(engine, flags);
    engine.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Whisker Wits: {}\n", error.what());
    // Started from a menu, the player sees no terminal.
    Window::Alert(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace ww
