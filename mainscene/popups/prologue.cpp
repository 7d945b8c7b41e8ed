/*
 * Turns the pages of a picture book and answers its caller after the last one. A press advances
 * the page number, locks the button and starts the turning animation; the events of that animation
 * come back through ProloguePager, first to swap picture and text, then to unlock the button.
 */
#include "mainscene/popups/prologue.h"

#include "app/sound/sound_manager.h"
#include "data/db_manager.h"

namespace ww {
namespace {

// Pages 0 to 7 have their text in the box below; from page 8 on it stands above.
constexpr int kPagesWithTextBelow = 8;
constexpr float kBoxMargin = 100, kLeastBoxHeight = 372;

}  // namespace

// Passes the events of the page's animation on.
class ProloguePager final : public Component {
 public:
  Ref<ProloguePopSetter> body;

  static void Describe(Type<ProloguePager>& type) {
    type.Field("body", &ProloguePager::body).Required();
    type.Message("Next", &ProloguePager::Next);
    type.Message("FinishedAni", &ProloguePager::FinishedAni);
  }

  void Next() { body->Next(); }
  void FinishedAni() { body->FinishedAni(); }
};

WW_COMPONENT(ProloguePager);
WW_COMPONENT(ProloguePopSetter);

void ProloguePopSetter::Describe(Type<ProloguePopSetter>& type) {
  using Self = ProloguePopSetter;
  type.Field("pageNames", &Self::pageNames).Required();
  type.Field("pageImg", &Self::pageImg).Required();
  type.Field("pageAni", &Self::pageAni).Required();
  type.Field("btnNext", &Self::btnNext).Required();
  type.Field("upTextUnder", &Self::upTextUnder).Required();
  type.Field("upTextOver", &Self::upTextOver).Required();
  type.Field("downText", &Self::downText).Required();
  type.Field("downBox", &Self::downBox).Required();
  type.Message("ClickedNext", &Self::ClickedNext);
}

void ProloguePopSetter::Init(Object* target, std::string stringCallback) {
  SetCallback(target, std::move(stringCallback));
  // Shows page 0 without a turn. There must be at least one page name, as at() throws on an empty
  // list.
  Next();
}

void ProloguePopSetter::ClickedNext() {
  PlaySfx(SoundCode::SFX_2);
  btnNext->interactable = false;
  // With ten pages, the press on page 9 makes the number 10 and ends the book. The button then
  // stays locked, so the answer is not sent twice.
  if (++pageIdx_ < std::ssize(pageNames)) return pageAni->Play("Paging");
  PlaySfx(SoundCode::SFX_5);
  Answer();
  Finish();
}

void ProloguePopSetter::Next() {
  pageImg->sprite = LoadSprite("Sprites/Prologue/" + pageNames.at(pageIdx_));
  const std::string text = UiText(Format("Title{0}", pageIdx_ + 1));
  const bool isBelow = pageIdx_ < kPagesWithTextBelow;
  downText->text = isBelow ? text : "";
  upTextUnder->text = upTextOver->text = isBelow ? "" : text;
  downBox->SetActive(isBelow);
}

void ProloguePopSetter::OnLateUpdate() {
  const float textHeight = downText->PreferredHeight(downText->transform().size().x);
  // A text 200 high keeps the least height of 372; one of 300 makes the box 400.
  downBox->transform().sizeDelta.y = std::max(textHeight + kBoxMargin, kLeastBoxHeight);
}

}  // namespace ww
