// The tables, whole. Each stands in its file with its rules.
#pragma once

#include <span>

#include "stage/answers/rows.h"

namespace ww::answers {

// animation_rows.cpp
extern const std::span<const Row> kAnimationTable;
// touch_rows.cpp
extern const std::span<const Row> kSelectionTable, kSlideTable, kKnockTable, kCutLineTable;
// object_rows.cpp
extern const std::span<const Row> kContactTable, kItemDropTable, kObjectCheckTable, kShakeTable;
// clock_rows.cpp
extern const std::span<const Row> kObjectTimerTable, kTimeOutTable;
// verdict_rows.cpp
extern const std::span<const Row> kCustomFailTable, kWrongSumTable;
// Every game has one for a right answer and one for a wrong answer.
Row VerdictRow(int gameId, bool isCorrect);

}  // namespace ww::answers
