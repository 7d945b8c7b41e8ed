/*
 * Gives content tests a source folder of their own, filled anew for each test, to which they add
 * files with Write.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/scripted/sandbox.h"
#include "tools/content/files.h"

namespace ww {

// A throwaway source folder with a few small templates and a picture.
class ScratchContent : public testing::Test {
 protected:
  ScratchContent() {
    Write("Sprites/Plank.svg", R"(<svg stroke-width="3" viewBox="0 0 400 100"/>)");
    Write("Prefabs/Coats.yaml", "let: {coats: {ginger: {fur: '#FFB35C'}, grey: {fur: '#999999'}}}");
    Write("Prefabs/Cat.yaml", R"(import: Coats
params: {coat: ginger}
let: {fur: $coats.$coat.fur}
children:
  - {name: Body, oval: $fur, children: [{name: Tail}]}
  - {name: Hat, if: $coat == grey})");
  }

  void Write(const std::string& name, std::string_view text) { WriteFile(source / name, text); }

  const Sandbox sandbox;
  const std::filesystem::path source = sandbox.path() / "source";
};

}  // namespace ww
