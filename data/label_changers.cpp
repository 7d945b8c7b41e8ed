/*
 * Keeps labels in step with the language, both in font and in text. The font components call
 * ApplyTextLanguage(), one in each late update and one on being enabled. The text component also
 * remembers the language that it last showed and queries the database only when that differs from
 * `Global.LANGUAGE`.
 */
#include "data/label_changers.h"

#include "base/global.h"
#include "base/language.h"
#include "data/db_manager.h"
#include "engine/core/type.h"
#include "engine/ui/label.h"

namespace ww {

WW_COMPONENT(FontChanger);
WW_COMPONENT(AutoTextFontChanger);
WW_COMPONENT(TextFromDBChanger);

void FontChanger::OnLateUpdate() { ApplyTextLanguage(); }

void AutoTextFontChanger::OnEnable() { ApplyTextLanguage(); }

void TextFromDBChanger::Describe(Type<TextFromDBChanger>& type) {
  type.Field("textObject", &TextFromDBChanger::textObject);
  type.Field("DBText", &TextFromDBChanger::DBText).Required();
  type.Check(&TextFromDBChanger::Check);
}

std::vector<Ref<Object>> TextFromDBChanger::Targets() const {
  return textObject.empty() ? std::vector<Ref<Object>>{&object()} : textObject;
}

void TextFromDBChanger::Check() const {
  // Three labels need at least three ids, an empty id being allowed; surplus ids are ignored.
  // Without a list, the component's own object counts as one label.
  if (DBText.size() < Targets().size()) throw Error("DBText needs an id for each label");
  for (const Ref<Object>& target : Targets()) {
    if (target && !target->GetComponent<Label>()) throw Error("{} has no label", target->name());
  }
}

void TextFromDBChanger::Refresh() {
  if (shownLanguage_ == Global.LANGUAGE) return;
  // Noted before the work, so later frames return at once, and a text that other code puts into a
  // label stays until the language changes.
  shownLanguage_ = Global.LANGUAGE;
  // Comes before the texts are set, so the labels receive them with the engine's language already
  // up to date.
  ApplyTextLanguage();
  const std::vector<Ref<Object>> targets = Targets();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // Ids pair with labels by position, so a missing target is skipped without shifting the ids
    // after it.
    if (!targets[i] || DBText.at(i).empty()) continue;
    if (const Ref<Label> label = targets[i]->GetComponent<Label>()) {
      label->text = DBManager::Instance().GetUIText(DBText[i]);
    }
  }
}

}  // namespace ww
