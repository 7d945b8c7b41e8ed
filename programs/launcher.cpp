#include "programs/launcher.h"

#include <cstdlib>

#include "app/boot.h"
#include "platform/desktop/desktop_device.h"

namespace ww {

int Launch(const BuildFlags& flags, int argc, char** argv) {
  if (argc > 1) {
    fmt::print(stderr, "usage: {} (it takes no arguments)\n", argv[0]);
    return 2;
  }
  try {
    DesktopDevice device;
    Engine engine(device);
    DrawAsAWindowDoes();
    Boot(engine, flags);
    engine.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Whisker Wits: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace ww
