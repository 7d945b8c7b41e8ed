#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/draw/bitmap.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"

namespace ww {

// All that decides the pixels of a picture or a text.
struct Art {
  Sprite sprite;
  Slice slice;

  std::shared_ptr<const TextLayout> text;
  Color color, outline;
  float outlineWidth = 0;

  Rect rect;             // In the picture's or the text's own units.
  glm::ivec2 pixels{0};  // What that comes to.
  PixelRect window;      // The part of those that is made.

  bool operator==(const Art&) const = default;
};

// Makes bitmaps and keeps them, up to a budget beyond which the longest unused go.
class ArtCache {
 public:
  std::shared_ptr<const Bitmap> Get(const Art& art);
  // The same, but a plain picture that is new is only ordered: it has no pixels until
  // `MakeOrdered`, which makes all that were ordered at once. A fleeting one, such as the part of
  // a magnified picture that shows, is not kept once a picture has not used it.
  std::shared_ptr<const Bitmap> Order(const Art& art, bool isFleeting = false);
  void MakeOrdered();
  // The same for a plain picture, but one that is new is begun on another thread by
  // `MakeOrdered`, together with the others so ordered, and until it is done this gives none.
  // Others are ordered.
  std::shared_ptr<const Bitmap> OrderAside(const Art& art, bool isFleeting = false);
  // Whether a picture ordered aside is still to be made, or being made.
  bool IsMakingAside(const Art& art) const;
  // Called after each picture. It never drops what that picture shows.
  void Trim();

  size_t bytes() const { return bytes_; }
  int rasterisedCount() const { return rasterisedCount_; }

 private:
  struct Hash {
    size_t operator()(const Art& art) const;
  };
  using Made = std::shared_ptr<std::vector<Bitmap>>;
  struct Entry {
    std::shared_ptr<Bitmap> bitmap;
    long long lastUse = 0;
    bool isOrdered = false;
    bool isAside = false;  // Ordered to be made on another thread.
    bool isFleeting = false;
    // While it is made on another thread, with others: its place among them.
    std::shared_future<Made> aside;
    size_t madeIndex = 0;
  };

  using Entries = std::unordered_map<Art, Entry, Hash>;

  void Keep(Entry& entry, bool hasRuns = false);
  // Waits for what is made aside.
  void Finish(Entries::iterator entry);
  // Begins what was ordered aside, on one other thread.
  void MakeOrderedAside();

  Entries entries_;
  size_t bytes_ = 0;
  long long now_ = 0;
  int rasterisedCount_ = 0;
  std::vector<Art> ordered_, orderedAside_;
};

// The art's window. Icons and the pictures that are sliced come from the cache.
Bitmap Rasterise(const Art& art, ArtCache& cache);

// Plain pictures (no text, no slices), each into its bitmap, on a few threads. Their runs are
// found.
void RasterisePictures(std::span<const Art> arts, std::span<Bitmap* const> into);
// The same, read here and made by what is returned, which may be called on any thread. Their
// runs are found.
std::function<std::vector<Bitmap>()> PreparePicturesAside(std::span<const Art> arts);

// One plain line, shrunk to fit and centred, for tools that caption pictures.
Bitmap RasteriseCaption(std::string_view text, int width, int height, const Color& color);

}  // namespace ww
