/*
 * Reduces a cloud list's contact checkers to one yes or no, which a timed loop hands to a callback
 * until that callback answers false.
 */
#include "minigames/action/race/cloud_shade.h"

#include <algorithm>

#include "kit/checkers/contact_checkers.h"

namespace ww {

bool IsShading(const Object* cloud) {
  if (!IsOn(cloud)) return false;
  const auto checker = cloud->GetComponent<ContactColiderChecker>();
  return checker && checker->isContact;
}

bool AnyShading(const Objects& clouds) {
  return std::ranges::any_of(clouds, [](const Ref<Object>& cloud) { return IsShading(cloud); });
}

void CheckCloudList(std::string_view field, const Objects& clouds) {
  for (const Ref<Object>& cloud : clouds) {
    if (!cloud) throw Error("{} has an empty entry", field);
    if (!cloud->GetComponent<ContactColiderChecker>()) {
      throw Error("{} of {} needs a ContactColiderChecker", cloud->name(), field);
    }
  }
}

// The list and the callback are taken by value, so the routine's frame keeps its own copies across
// each wait.
Routine PollCloudShade(Objects clouds, float gap, std::function<bool(bool isShaded)> poll) {
  do {
    co_await Seconds(gap);
  } while (poll(AnyShading(clouds)));
}

}  // namespace ww
