/*
 * Keeps finished bitmaps by key in one store for the whole process, under a mutex that each public
 * function holds throughout. A hash map owns keys and bitmaps, while a list of pointers to those
 * keys records the order of use, from whose back entries are dropped when over budget.
 */
#include "engine/draw/made_pictures.h"

#include <list>
#include <mutex>
#include <unordered_map>

namespace ww::made_pictures {
namespace {

struct Kept {
  Bitmap bitmap;
  std::list<const std::string*>::iterator use;
};

struct Store {
  std::mutex mutex;
  size_t budget = 0, bytes = 0;
  std::unordered_map<std::string, Kept> kept;
  std::list<const std::string*> uses;  // The latest first.

  static size_t BytesOf(const std::string& key, const Kept& entry) {
    return key.size() + entry.bitmap.bytes();
  }

  // The map entry goes last, since it owns the key that the list points to.
  void Drop(std::unordered_map<std::string, Kept>::iterator entry) {
    bytes -= BytesOf(entry->first, entry->second);
    uses.erase(entry->second.use);
    kept.erase(entry);
  }

  // Even a newcomer can go: with a budget of 100, adding 150 to a kept 60 drops both.
  void FitBudget() {
    while (bytes > budget && !uses.empty()) Drop(kept.find(*uses.back()));
  }
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

void SetBudget(size_t bytes) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  store.budget = bytes;
  store.FitBudget();
}

bool IsOn() {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  return store.budget > 0;
}

std::optional<Bitmap> Find(const std::string& key) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  const auto entry = store.kept.find(key);
  if (entry == store.kept.end()) return std::nullopt;
  // Splicing moves the node itself, so the stored iterator stays valid.
  store.uses.splice(store.uses.begin(), store.uses, entry->second.use);
  return entry->second.bitmap;
}

void Keep(const std::string& key, const Bitmap& bitmap) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  if (store.budget == 0 || store.kept.contains(key)) return;
  const auto [entry, _] = store.kept.emplace(key, Kept{bitmap, {}});
  // Points to the map's own key, which stays put when the table grows, not to the caller's.
  store.uses.push_front(&entry->first);
  entry->second.use = store.uses.begin();
  store.bytes += Store::BytesOf(entry->first, entry->second);
  store.FitBudget();
}

}  // namespace ww::made_pictures
