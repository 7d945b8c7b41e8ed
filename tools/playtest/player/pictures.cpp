/*
 * Shows templates, photographs the screen and lays pictures out on captioned sheets. Exhibit and
 * Photograph use the engine that is running at the time. LayOutSheet starts an engine of its own,
 * through Captioner, because captions are drawn as labels and photographed like any other screen.
 * Its input must therefore be finished bitmaps, taken before the earlier engine ended.
 */
#include "tools/playtest/player/pictures.h"

#include "engine/draw/picture_files.h"
#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/scripted/sandbox.h"
#include "platform/scripted/scripted_device.h"
#include "tools/playtest/player/screen.h"

namespace ww::playtest {
namespace {

constexpr Color kCream = Color::Rgb(0xFFF0DE), kInk = Color::Rgb(0x3B2A40);

Ref<Object> MakePaper(Color color) {
  const Ref<Object> paper = Object::Create("Paper");
  paper->transform().pivot = Vec2{0};
  paper->transform().Stretch();
  paper->AddComponent<Image>()->color = color;
  return paper;
}

// Writes captions with the game's own fonts, at the top of a screen as wide as they are to be.
class Captioner {
 public:
  explicit Captioner(int width) : width_(width) {
    // The device keeps the proportions of kScreenSize, so one scale, width_ / kScreenSize.x, turns
    // screen units into pixels in both directions.
    device_.SetSize(width, static_cast<int>(width * kScreenSize.y / kScreenSize.x));
    label_ = Object::Create("Caption", MakePaper(kInk))->AddComponent<Label>();
    label_->color = kCream;
    // Captions come from file names and numbers and are to appear as written, not be read as
    // markup.
    label_->richText = false;
    label_->transform().SetSize({kScreenSize.x, kHeight});
    label_->transform().SetPosition({kScreenSize.x / 2, kScreenSize.y - kHeight / 2});
  }

  int height() const { return static_cast<int>(width_ * kHeight / kScreenSize.x); }

  Bitmap Write(const std::string& text) {
    label_->text = text;
    Bitmap caption(width_, height());
    // The bitmap is only as high as the caption, so just the top strip of the photograph stays.
    caption.Paste(Photograph(), 0, 0);
    return caption;
  }

 private:
  static constexpr float kHeight = 170;

  int width_;
  // The order of these members matters: the device needs the sandbox's folders and the engine
  // needs the device. Destruction runs backwards, so the label is let go while the engine still
  // exists.
  Sandbox sandbox_;
  ScriptedDevice device_{sandbox_.folders()};
  Engine engine_{device_};
  Ref<Label> label_;
};

Bitmap Fitted(const Bitmap& picture, int width, int height) {
  const Vec2 size(picture.width(), picture.height());
  // The smaller ratio keeps the whole picture inside the cell: 1000x500 in 324x576 scales by 0.324
  // to 324x162. The lower bound of 1 keeps a very thin picture from rounding to no pixels at all.
  const Vec2 fitted = glm::max(glm::round(size * std::min(width / size.x, height / size.y)), 1.0f);
  return picture.Resized(static_cast<int>(fitted.x), static_cast<int>(fitted.y));
}

}  // namespace

Ref<Object> Exhibit(std::string_view path) {
  Ref<Object> original = LoadTemplate(path);
  if (!original) original = LoadTemplate(fmt::format("Prefabs/{}", path));
  if (!original) throw Error("there is no template {}", path);

  const Ref<Object> exhibit = Instantiate(*original, MakePaper(kCream));
  exhibit->SetActive(true);
  Transform& transform = exhibit->transform();
  // Only a template at the origin with a single anchor point is centred; an offset or stretched
  // anchors count as a place of its own. The box's centre is subtracted because it need not
  // coincide with the pivot.
  if (transform.anchoredPosition == Vec2{0} && transform.anchorMin == transform.anchorMax) {
    transform.anchoredPosition = kScreenSize / 2.0f - BoxOf(*exhibit).centre();
  }
  return exhibit;
}

Bitmap Photograph() {
  Service<Renderer>().Draw();
  return Capture(CurrentDevice().viewport());
}

void SavePicture(const Bitmap& picture, const std::filesystem::path& file) {
  // A bare "out.png" has an empty parent path; made absolute first, it yields the current folder.
  create_directories(absolute(file).parent_path());
  SavePng(picture, file);
}

Bitmap LayOutSheet(const std::vector<Captioned>& pictures, int columns, int cellWidth,
                   int cellHeight) {
  constexpr int kGap = 8;
  Captioner captioner(cellWidth);
  const int count = static_cast<int>(pictures.size());
  const int across = cellWidth + kGap, down = cellHeight + captioner.height() + kGap;
  // The extra gap closes the right and bottom edges. Seven pictures in six columns of 324 make a
  // sheet 6 * 332 + 8 = 2000 wide, with (7 + 5) / 6 = 2 rows.
  Bitmap sheet(std::min(columns, count) * across + kGap,
               (count + columns - 1) / columns * down + kGap);
  for (int y = 0; y < sheet.height(); ++y) std::fill_n(sheet.row(y), sheet.width(), ToPixel(kInk));
  for (int i = 0; i < count; ++i) {
    // Fills row by row: with six columns, picture 7 goes to column 1 of row 1.
    const int left = kGap + i % columns * across, top = kGap + i / columns * down;
    sheet.Paste(Fitted(pictures[i].picture, cellWidth, cellHeight), left, top);
    // Captions sit below the full cell height, so they line up even where a picture is shorter
    // than its cell.
    sheet.Paste(captioner.Write(pictures[i].caption), left, top + cellHeight);
  }
  return sheet;
}

}  // namespace ww::playtest
