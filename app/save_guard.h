#pragma once

#include <optional>

#include "data/sql/storage_error.h"
#include "engine/engine.h"

namespace ww {

// Tells the player whenever the save fails. They may quit, or go on from the title: with a new save
// if the old one is damaged or of a later release, else with a new attempt.
class SaveGuard final : public Component {
 public:
  // Begins to watch the save, and gives whether it can be used.
  bool CheckSave();

  void OnLateUpdate() override;

 private:
  std::optional<StorageError> error_;  // Not yet shown.
};

}  // namespace ww
