#include <chrono>
#include <utility>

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

void ArtCache::Keep(Entry& entry, bool hasRuns) {
  if (!hasRuns) entry.bitmap->FindRuns();
  bytes_ += entry.bitmap->bytes();
  entry.isOrdered = entry.isAside = false;
}

std::shared_ptr<const Bitmap> ArtCache::Get(const Art& art) {
  auto entry = entries_.find(art);
  if (entry == entries_.end()) {
    ++rasterisedCount_;
    entry = entries_.emplace(art, Entry{std::make_shared<Bitmap>(Rasterise(art, *this))}).first;
    Keep(entry->second);
  } else if (entry->second.aside.valid()) {
    Finish(entry);
  } else if (entry->second.isOrdered) {
    *entry->second.bitmap = Rasterise(art, *this);
    Keep(entry->second);
  }
  entry->second.lastUse = now_;
  return entry->second.bitmap;
}

std::shared_ptr<const Bitmap> ArtCache::Order(const Art& art, bool isFleeting) {
  if (art.text || art.slice != Slice{}) return Get(art);
  if (const auto entry = entries_.find(art); entry != entries_.end()) {
    entry->second.isFleeting = isFleeting;
    if (!entry->second.isOrdered) return Get(art);
    // What was to be made aside is made with the others, since this one is shown at once.
    if (std::exchange(entry->second.isAside, false)) ordered_.push_back(art);
    entry->second.lastUse = now_;
    return entry->second.bitmap;
  }
  ++rasterisedCount_;
  ordered_.push_back(art);
  return entries_
      .emplace(art, Entry{.bitmap = std::make_shared<Bitmap>(0, 0),
                          .lastUse = now_,
                          .isOrdered = true,
                          .isFleeting = isFleeting})
      .first->second.bitmap;
}

std::shared_ptr<const Bitmap> ArtCache::OrderAside(const Art& art, bool isFleeting) {
  if (art.text || art.slice != Slice{}) return Get(art);
  auto entry = entries_.find(art);
  if (entry == entries_.end()) {
    ++rasterisedCount_;
    orderedAside_.push_back(art);
    entries_.emplace(art, Entry{.bitmap = std::make_shared<Bitmap>(0, 0),
                                .lastUse = now_,
                                .isOrdered = true,
                                .isAside = true,
                                .isFleeting = isFleeting});
    return nullptr;
  }
  Entry& found = entry->second;
  found.lastUse = now_;
  found.isFleeting = isFleeting;
  if (found.isAside) return nullptr;
  if (!found.aside.valid()) return found.isOrdered ? found.bitmap : Get(art);
  if (found.aside.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  Finish(entry);
  return found.bitmap;
}

bool ArtCache::IsMakingAside(const Art& art) const {
  const auto entry = entries_.find(art);
  if (entry == entries_.end()) return false;
  const Entry& found = entry->second;
  return found.isAside || (found.aside.valid() && found.aside.wait_for(std::chrono::seconds(0)) !=
                                                      std::future_status::ready);
}

void ArtCache::Finish(Entries::iterator entry) {
  try {
    // Each of the pictures made together is taken once.
    *entry->second.bitmap = std::move(entry->second.aside.get()->at(entry->second.madeIndex));
    entry->second.aside = {};
  } catch (...) {
    // As with those made here, the next picture tries again.
    entries_.erase(entry);
    throw;
  }
  Keep(entry->second, true);
}

void ArtCache::MakeOrdered() {
  MakeOrderedAside();
  std::vector<Art> arts;
  std::vector<Entry*> entries;
  std::vector<Bitmap*> bitmaps;
  for (const Art& art : ordered_) {
    Entry& entry = entries_.at(art);
    if (!entry.isOrdered || entry.isAside) continue;
    arts.push_back(art);
    entries.push_back(&entry);
    bitmaps.push_back(entry.bitmap.get());
  }
  ordered_.clear();
  try {
    RasterisePictures(arts, bitmaps);
  } catch (...) {
    // Nothing half made is kept, so the next picture tries again.
    for (const Art& art : arts) entries_.erase(art);
    throw;
  }
  for (Entry* entry : entries) Keep(*entry, true);
}

void ArtCache::MakeOrderedAside() {
  std::vector<Art> arts;
  for (const Art& art : orderedAside_) {
    const auto entry = entries_.find(art);
    if (entry != entries_.end() && entry->second.isAside) arts.push_back(art);
  }
  orderedAside_.clear();
  if (arts.empty()) return;
  std::shared_future<Made> made;
  try {
    made = std::async(std::launch::async, [make = PreparePicturesAside(arts)] {
             return std::make_shared<std::vector<Bitmap>>(make());
           }).share();
  } catch (...) {
    for (const Art& art : arts) entries_.erase(art);
    throw;
  }
  for (size_t i = 0; i < arts.size(); ++i) {
    Entry& entry = entries_.at(arts[i]);
    entry.isOrdered = entry.isAside = false;
    entry.aside = made;
    entry.madeIndex = i;
  }
}

void ArtCache::Trim() {
  // Texts are quick to make and seldom come back, and the parts of a magnified picture are made
  // for one place of the view, so they go as soon as they are not shown.
  std::vector<decltype(entries_)::iterator> unused;
  const auto drop = [&](auto entry) {
    bytes_ -= entry->second.bitmap->bytes();
    entries_.erase(entry);
  };
  for (auto next = entries_.begin(); next != entries_.end();) {
    const auto entry = next++;
    // What was made aside and is not looked for again is counted, and may go, once it is done.
    if (entry->second.aside.valid()) {
      if (entry->second.aside.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        continue;
      }
      try {
        Finish(entry);
      } catch (...) {
        // It is gone, and is made again, failing where it is wanted, if it is.
        continue;
      }
    }
    if (entry->second.lastUse == now_) continue;
    if (entry->first.text || entry->second.isFleeting) {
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
