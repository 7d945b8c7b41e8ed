// The crying girl of game 88: every item of the medical kit given brings her a calmer face; the
// last face but one means she is treated.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace ww {

class DocterPlayGame final : public Component {
 public:
  std::vector<Ref<Object>> faces;  // One per number of items given; one more than the kit holds.
  Ref<Object> girlEft;
  Ref<Object> girl, girlOK, girlArea;
  Ref<Image> medicKitList;
  std::vector<std::string> items;  // As given, repeats included.

  static void Describe(Type<DocterPlayGame>& type);

  void SetItem(const std::string& item_name);
  void SetMedicKitList();

 private:
  Routine ClearSequence();

  bool isClearing_ = false;
};

}  // namespace ww
