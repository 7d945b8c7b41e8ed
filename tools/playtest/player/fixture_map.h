// Runs on another stage list than the built one. Each gives the run its own copy of the game data.
#pragma once

#include <vector>

#include "data/records/stage_definitions.h"
#include "platform/device.h"

namespace ww::playtest {

// The list as the game ships it, without the fixtures' stages.
void UseShippedStages(const Folders& folders);
// These stages, and the closing one after them.
void UseStages(const Folders& folders, std::vector<StageData> stages);
// Back to the built list.
void UseBuiltStages(const Folders& folders);

// A chain of plain stages that all hold the fixture game 90001.
std::vector<StageData> PlainStages(int count);

}  // namespace ww::playtest
