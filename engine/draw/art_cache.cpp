#include "engine/draw/art.h"

namespace ww {
namespace {

constexpr size_t kBudget = 20 << 20;

}  // namespace

size_t ArtCache::Hash::operator()(const Art& art) const {
  size_t hash = art.sprite.Hash() ^ std::hash<const TextLayout*>()(art.text.get());
  for (const int part : {art.pixels.x, art.pixels.y, art.window.x, art.window.y}) {
    hash = hash * 8191 + part;
  }
  return hash;
}

std::shared_ptr<const Bitmap> ArtCache::Get(const Art& art) {
  auto entry = entries_.find(art);
  if (entry == entries_.end()) {
    const auto bitmap = std::make_shared<Bitmap>(Rasterise(art, *this));
    bitmap->FindRuns();
    bytes_ += bitmap->bytes();
    ++rasterisedCount_;
    entry = entries_.emplace(art, Entry{bitmap}).first;
  }
  entry->second.lastUse = now_;
  return entry->second.bitmap;
}

void ArtCache::Trim() {
  // Texts are quick to make and seldom come back, so they go as soon as they are not shown.
  std::vector<decltype(entries_)::iterator> unused;
  const auto drop = [&](auto entry) {
    bytes_ -= entry->second.bitmap->bytes();
    entries_.erase(entry);
  };
  for (auto next = entries_.begin(); next != entries_.end();) {
    const auto entry = next++;
    if (entry->second.lastUse == now_) continue;
    if (entry->first.text) {
      drop(entry);
    } else if (bytes_ > kBudget) {
      unused.push_back(entry);
    }
  }
  std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.lastUse; });
  for (const auto& entry : unused) {
    if (bytes_ > kBudget) drop(entry);
  }
  ++now_;
}

}  // namespace ww
