// The manager's entries for a stage's reports.
#include "stage/answers/rows.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

using answers::Table;

// Whether a dropped item was used.
bool Answer(Table table, answers::Report report) {
  // The first row that takes the report decides and ends the search, so a narrower row must stand
  // before a broader one in its table. With no such row nothing is carried out.
  for (const answers::Row& row : answers::RowsOf(table, report.game.gameID)) {
    if (!row.Takes(report)) continue;
    row.outcome.CarryOut(report);
    break;
  }
  // UseItemContactResult is the one caller that hands this on; the others drop it.
  return report.isItemUsed;
}

}  // namespace

void GameSceneManager::CustomResult(bool isCorrect) {
  Answer(isCorrect ? Table::RightAnswer : Table::WrongAnswer, {*this});
}

// The text id takes the place in the report that other entries fill with an object's name.
void GameSceneManager::CustomResult_GameOver(const std::string& wrong_text_id) {
  Answer(Table::CustomFail, {*this, wrong_text_id});
}

void GameSceneManager::PlayActionResult(const std::string& go_name) {
  Answer(Table::Animation, {*this, go_name});
}

// The counts go up even for a touch without an object, which then gets no answer.
void GameSceneManager::SelectObjectResult(Object* go) {
  ++touchCount;
  ++playCount;
  if (go) Answer(Table::Selection, {.game = *this, .name = go->name(), .object = go});
}

// The arguments are left out of the report, so a row can go by the game alone.
void GameSceneManager::SlideObjResult(const std::string&, Direction, float) {
  ++touchCount;
  ++playCount;
  Answer(Table::Slide, {*this});
}

void GameSceneManager::KnockingResult(Object* go) {
  if (go) Answer(Table::Knock, {*this, go->name()});
}

void GameSceneManager::CutLineResult(const std::string& go_name) {
  Answer(Table::CutLine, {*this, go_name});
}

void GameSceneManager::ShakeResult() { Answer(Table::Shake, {*this}); }

// The target becomes the map's one entry, under its own name: {"Door", "Door"} for a target called
// Door.
void GameSceneManager::ContactResult(const std::string& go_name, const std::string& tgt_name) {
  Answer(Table::Contact, {*this, go_name, NameMap{{tgt_name, tgt_name}}});
}

bool GameSceneManager::UseItemContactResult(const std::string& item_id, const NameMap& results) {
  return Answer(Table::ItemDrop, {*this, item_id, results});
}

void GameSceneManager::ObjectCheckResult(const NameMap& results) {
  Answer(Table::ObjectCheck, {.game = *this, .others = results});
}

void GameSceneManager::ObjectTimerResult(const std::string& go_name) {
  Answer(Table::ObjectTimer, {*this, go_name});
}

// A right sum gets no answer here.
void GameSceneManager::MathResult(bool isCorrect) {
  if (!isCorrect) Answer(Table::WrongSum, {*this});
}

void GameSceneManager::TimeOutResult() { Answer(Table::TimeOut, {*this}); }

// No game has a row for these.
void GameSceneManager::CombineResult(const std::string&, const NameMap&) {}
void GameSceneManager::LinkedObjResult(const NameMap&) {}

}  // namespace ww
