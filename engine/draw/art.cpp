#include "engine/draw/art.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <latch>
#include <mutex>
#include <thread>

#include "engine/core/engine.h"
#include "engine/draw/made_pictures.h"
#include "engine/draw/picture_files.h"

namespace ww {
namespace {

glm::ivec2 WholePixels(Vec2 size) { return glm::max(glm::round(size), 1.0f); }

// `window` may reach beyond the picture's pixels.
Art PictureArt(const Sprite& sprite, glm::ivec2 pixels, const PixelRect& window) {
  return {.sprite = sprite,
          .rect = {Vec2(0), sprite.size()},
          .pixels = pixels,
          .window = Intersect(window, {0, 0, pixels.x, pixels.y})};
}

Bitmap Halved(const Bitmap& large) {
  Bitmap bitmap(large.width() / 2, large.height() / 2);
  for (int y = 0; y < bitmap.height(); ++y) {
    const Pixel *upper = large.row(2 * y), *lower = large.row(2 * y + 1);
    for (int x = 0; x < bitmap.width(); ++x, upper += 2, lower += 2) {
      bitmap.row(y)[x] = Mix(Mix(upper[0], upper[1], 128), Mix(lower[0], lower[1], 128), 128);
    }
  }
  return bitmap;
}

// A picture's document is made where the resources can be read; its pixels on any thread.
struct PictureJob {
  std::string document;
  bool isHalved = false;
  glm::ivec2 resized{0};  // None: the document's own size.

  Bitmap Run() const {
    if (!made_pictures::IsOn()) return Make();
    const std::string key = fmt::format("{} {} {}\n{}", isHalved, resized.x, resized.y, document);
    if (std::optional<Bitmap> kept = made_pictures::Find(key)) return std::move(*kept);
    Bitmap bitmap = Make();
    made_pictures::Keep(key, bitmap);
    return bitmap;
  }

 private:
  Bitmap Make() const {
    if (isHalved) return Halved(RasteriseSvg(document));
    Bitmap bitmap = RasteriseSvg(document);
    return resized.x > 0 ? bitmap.Resized(resized.x, resized.y) : bitmap;
  }
};

PictureJob PreparePicture(const Art& art) {
  constexpr float kMostDoubledPixels = 128 * 128, kMostEvenPixels = 1 << 20;
  const Rect window = ToRect(art.window);
  const Rect part{window.min / Vec2(art.pixels), window.max / Vec2(art.pixels)};
  const Vec2 size = window.size();
  // The rasteriser's curves have corners half a pixel deep, which show in a small picture.
  const bool isDoubled = size.x * size.y <= kMostDoubledPixels;
  std::string document = art.sprite.Document(isDoubled ? size * 2.0f : size, part);

  // It also gives a stroke one width all round, so a stretched picture that has any is made in its
  // own shape and then squeezed.
  const Vec2 density = Vec2(art.pixels) / art.sprite.size();
  Vec2 even = size * std::max(density.x, density.y) / density;
  const Vec2 excess = even - size * 1.05f;
  if (std::max(excess.x, excess.y) < 2 || !art.sprite.HasStrokes()) {
    return {.document = std::move(document), .isHalved = isDoubled};
  }
  even *= std::min(1.0f, std::sqrt(std::max(kMostEvenPixels, size.x * size.y) / (even.x * even.y)));
  return {.document = art.sprite.Document(WholePixels(even), part),
          .resized = {art.window.width, art.window.height}};
}

Bitmap RasterisePicture(const Art& art) { return PreparePicture(art).Run(); }

// One axis of a nine-slice picture.
class SliceAxis {
 public:
  SliceAxis(float before, float after, float native, float stretched, int pixels)
      : pixels_(pixels) {
    // Borders that have no room shrink together.
    const float density = pixels / std::max(stretched, before + after);
    sourcePixels_ = std::max<int>(1, std::lround(native * density));
    before_ = static_cast<int>(std::lround(before * density));
    after_ = static_cast<int>(std::lround(after * density));
  }

  int sourcePixels() const { return sourcePixels_; }

  int SourceOf(int pixel) const {
    int source = pixel;
    if (pixel >= pixels_ - after_) {
      source = sourcePixels_ - (pixels_ - pixel);
    } else if (pixel >= before_) {
      const float share = (pixel - before_ + 0.5f) / (pixels_ - before_ - after_);
      source = before_ + static_cast<int>(share * (sourcePixels_ - before_ - after_));
    }
    return std::clamp(source, 0, sourcePixels_ - 1);
  }

 private:
  int pixels_, sourcePixels_, before_, after_;
};

// The nine parts become one bitmap, so no seam can open between them.
Bitmap RasteriseSliced(const Art& art, ArtCache& cache) {
  const Vec2 native = art.sprite.size(), size = art.rect.size();
  const SliceAxis across(art.slice.left, art.slice.right, native.x, size.x, art.pixels.x);
  const SliceAxis down(art.slice.top, art.slice.bottom, native.y, size.y, art.pixels.y);
  const PixelRect& window = art.window;
  std::vector<int> columns, rows;
  for (int x = 0; x < window.width; ++x) columns.push_back(across.SourceOf(window.x + x));
  for (int y = 0; y < window.height; ++y) rows.push_back(down.SourceOf(window.y + y));
  const auto [left, right] = std::ranges::minmax(columns);
  const auto [top, bottom] = std::ranges::minmax(rows);
  const auto source = cache.Get(PictureArt(art.sprite, {across.sourcePixels(), down.sourcePixels()},
                                           {left, top, right - left + 1, bottom - top + 1}));
  Bitmap bitmap(window.width, window.height);
  for (int y = 0; y < window.height; ++y) {
    const Pixel* row = source->row(rows[y] - top);
    for (int x = 0; x < window.width; ++x) bitmap.row(y)[x] = row[columns[x] - left];
  }
  return bitmap;
}

Bitmap RasteriseText(const Art& art, ArtCache& cache) {
  Bitmap bitmap(art.window.width, art.window.height);
  const Rect whole{Vec2(0), Vec2(bitmap.width(), bitmap.height())};
  const Vec2 density = Vec2(art.pixels) / art.rect.size();
  const Vec2 corner = Vec2(-art.rect.min.x, art.rect.max.y) * density - ToRect(art.window).min;
  const Affine toBitmap{{density.x, 0}, {0, -density.y}, corner};

  const auto draw = [&](const TextLayout::Letter& letter, const Color& color, float grow) {
    Vec2 pen = toBitmap * letter.pen;
    pen.y = std::round(pen.y);  // A baseline between two rows would blur every letter's foot.
    const Vec2 size = letter.size * density;
    if (!whole.Overlaps({pen - size * 2.0f - grow, pen + size * 2.0f + grow})) return;
    const Pixel ink = ToPixel(color);
    const auto blend = [&](int left, int y, int length, std::uint8_t coverage) {
      for (int x = left; x < left + length; ++x) {
        bitmap.row(y)[x] = Over(Fade(ink, coverage), bitmap.row(y)[x]);
      }
    };
    Service<Fonts>().Rasterise(letter.glyph, pen, size, grow, whole.max, std::cref(blend));
  };
  if (art.outlineWidth > 0) {
    const float grow = art.outlineWidth * std::min(density.x, density.y);
    for (const auto& letter : art.text->letters) draw(letter, art.outline, grow);
  }
  for (const auto& letter : art.text->letters) draw(letter, letter.color.value_or(art.color), 0);
  for (const auto& icon : art.text->icons) {
    const Rect place = toBitmap.Bounds(icon.rect);
    const glm::ivec2 at = glm::round(place.min);
    const Art picture = PictureArt(icon.sprite, WholePixels(place.size()),
                                   {-at.x, -at.y, bitmap.width(), bitmap.height()});
    if (IsEmpty(picture.window)) continue;
    bitmap.Paste(*cache.Get(picture), at.x + picture.window.x, at.y + picture.window.y);
  }
  return bitmap;
}

}  // namespace

Bitmap Rasterise(const Art& art, ArtCache& cache) {
  if (art.text) return RasteriseText(art, cache);
  return art.slice == Slice{} ? RasterisePicture(art) : RasteriseSliced(art, cache);
}

namespace {

// A large picture is cut into columns that are made side by side. Each is a document of its own,
// which costs little beside the filling. Columns, not rows: the rasteriser steps down each edge
// from where it enters the picture, so rows cut apart would not meet exactly.
struct Band {
  size_t picture;
  int left, pixels;
  PictureJob job;
  glm::ivec2 size{0};  // Of the whole picture, when it is cut.
};

constexpr int kBandPixels = 100'000;

std::vector<Band> CutIntoBands(std::span<const Art> arts) {
  constexpr int kMostBands = 6;
  std::vector<Band> bands;
  for (size_t i = 0; i < arts.size(); ++i) {
    const Art& art = arts[i];
    const int pixels = art.window.width * art.window.height;
    PictureJob whole = PreparePicture(art);
    const int count = std::clamp(pixels / kBandPixels, 1, kMostBands);
    if (count == 1 || whole.isHalved || whole.resized.x > 0) {
      bands.push_back({i, -1, pixels, std::move(whole)});
      continue;
    }
    for (int band = 0; band < count; ++band) {
      const int left = art.window.width * band / count;
      Art part = art;
      part.window.x += left;
      part.window.width = art.window.width * (band + 1) / count - left;
      bands.push_back({i,
                       left,
                       part.window.width * part.window.height,
                       PreparePicture(part),
                       {art.window.width, art.window.height}});
    }
  }
  std::ranges::sort(bands, std::greater{}, &Band::pixels);
  return bands;
}

// The threads begin while this one makes whole the pictures that are cut, which they wait for
// only to write a band: a large one takes long to make. Each picture's runs are found by the
// thread that writes its last band.
void RunBands(const std::vector<Band>& bands, std::span<Bitmap* const> into, int mostThreads) {
  std::vector<std::atomic<int>> bandsLeft(into.size());
  for (const Band& band : bands) ++bandsLeft[band.picture];
  std::latch isWhole(1);
  std::atomic<size_t> next = 0;
  std::mutex failing;
  std::exception_ptr failure;
  const auto work = [&] {
    for (size_t band = next++; band < bands.size(); band = next++) {
      try {
        Bitmap bitmap = bands[band].job.Run();
        Bitmap& target = *into[bands[band].picture];
        // Columns of one picture share no pixel, so they are written side by side.
        if (bands[band].left < 0) {
          target = std::move(bitmap);
        } else {
          isWhole.wait();
          target.Copy(bitmap, bands[band].left, 0);
        }
        if (--bandsLeft[bands[band].picture] == 0) target.FindRuns();
      } catch (...) {
        const std::lock_guard lock(failing);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  // A few small pictures are made sooner than threads are started.
  int pixels = 0;
  for (const Band& band : bands) pixels += band.pixels;
  const int helpers =
      pixels < kBandPixels
          ? 0
          : std::min<int>({mostThreads, static_cast<int>(std::thread::hardware_concurrency()),
                           static_cast<int>(bands.size())}) -
                1;
  {
    std::vector<std::jthread> threads;
    try {
      for (int i = 0; i < helpers; ++i) threads.emplace_back(work);
      // Made here, so that they are not kept in the memory of threads that end.
      for (const Band& band : bands) {
        if (band.left == 0) *into[band.picture] = Bitmap(band.size.x, band.size.y);
      }
    } catch (...) {
      const std::lock_guard lock(failing);
      if (!failure) failure = std::current_exception();
    }
    isWhole.count_down();
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void RasterisePictures(std::span<const Art> arts, std::span<Bitmap* const> into) {
  RunBands(CutIntoBands(arts), into, 6);
}

std::function<std::vector<Bitmap>()> PreparePicturesAside(std::span<const Art> arts) {
  return
      [bands = std::make_shared<const std::vector<Band>>(CutIntoBands(arts)), count = arts.size()] {
        std::vector<Bitmap> bitmaps(count, Bitmap(0, 0));
        std::vector<Bitmap*> into;
        for (Bitmap& bitmap : bitmaps) into.push_back(&bitmap);
        // Beside the frames that go on meanwhile, on few threads.
        RunBands(*bands, into, 2);
        return bitmaps;
      };
}

Bitmap RasteriseCaption(std::string_view text, int width, int height, const Color& color) {
  const Rect rect{Vec2(0), Vec2(width, height)};
  const TextStyle style{.fontSize = height * 0.6f, .wrap = false, .richText = false};
  ArtCache cache;
  return RasteriseText({.text = std::make_shared<TextLayout>(LayOutText(text, style, rect, "en")),
                        .color = color,
                        .rect = rect,
                        .pixels = {width, height},
                        .window = {0, 0, width, height}},
                       cache);
}

}  // namespace ww
