/*
 * Builds a full-screen notice from plain engine objects, without a template or a picture. Each
 * call logs its line, but a cover that is found by its name ends the call there, so later causes
 * reach only the log. Otherwise the cover is made first, then its backdrop, and the card with its
 * texts on top.
 */
#include "app/scenes/broken_install.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {
namespace {

constexpr const char* kName = "[BrokenInstall]";
constexpr Color kCream = Color::Rgb(0xFFF0DE), kInk = Color::Rgb(0x3B2A40),
                kCoral = Color::Rgb(0xFF7E6B), kCard = Color::Rgb(0xFFFAF3);
constexpr Vec2 kCardSize{1200, 900};

Ref<Image> AddPanel(std::string name, Object* parent, Vec2 size, Vec2 at, Color color) {
  const Ref<Image> panel = Object::Create(std::move(name), parent)->AddComponent<Image>();
  panel->color = color;
  panel->radius = 70;
  panel->transform().SetSize(size);
  panel->transform().anchoredPosition = at;
  return panel;
}

Ref<Label> AddText(std::string name, Object* parent, Vec2 size, Vec2 at, float fontSize) {
  const Ref<Label> label = Object::Create(std::move(name), parent)->AddComponent<Label>();
  // A cause may hold characters that rich text would read as markup; this way they are shown as
  // they stand.
  label->richText = false;
  label->fontSize = fontSize;
  label->transform().SetSize(size);
  label->transform().anchoredPosition = at;
  return label;
}

}  // namespace

std::string BrokenInstallLine(std::string_view cause) {
  // The sentence puts its own full stop after the cause, so a cause should come without one.
  return fmt::format(
      "The game's files are damaged or incomplete: {}. Installing the game again should "
      "mend this.",
      cause);
}

void TellBrokenInstall(std::string_view cause) {
  const std::string line = BrokenInstallLine(cause);
  LogError("{}", line);
  if (Find(kName)) return;

  const Ref<Object> cover = Object::Create(kName, &Service<World>().screen());
  // A change of scene leaves the cover in place, and the search by name goes on finding it.
  cover->KeepAcrossScenes();
  cover->SetAsLastSibling();
  cover->transform().pivot = Vec2{0};
  cover->transform().Stretch();
  const Ref<Image> backdrop = cover->AddComponent<Image>();
  backdrop->color = kCream;
  backdrop->takesHits = true;

  // Made before the card, so that it lies behind it and shows only where the offset of 24 lets it
  // out.
  AddPanel("Shadow", cover.get(), kCardSize, {0, -24}, kInk.WithAlpha(0.12f));
  const Ref<Image> card = AddPanel("Card", cover.get(), kCardSize, {0, 0}, kCard);
  // Half the card's height, 900 / 2 = 450, puts the band at the card's edge instead of its middle.
  const Ref<Image> band =
      AddPanel("Band", &card->object(), {760, 150}, {0, kCardSize.y / 2}, kCoral);
  const Ref<Label> title = AddText("Title", &band->object(), {700, 130}, {0, 0}, 80);
  title->text = "Please reinstall";
  title->color = Color::Rgb(0xFFFFFF);
  AddText("Line", &card->object(), {1040, 640}, {0, -40}, 60)->text = line;
}

}  // namespace ww
