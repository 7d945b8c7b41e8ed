// Components that make labels follow `Global.LANGUAGE`. A label picks its own fonts by the engine's
// language, so changing the font means keeping that in step.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ww {

// Follows every change of language, in the frame in which it happens.
class FontChanger final : public Component {
 public:
  void OnLateUpdate() override;
};

// Takes up the language whenever it is shown.
class AutoTextFontChanger final : public Component {
 public:
  void OnEnable() override;
};

// Fills labels with UI texts when it is first shown, and again when the language has changed.
class TextFromDBChanger final : public Component {
 public:
  std::vector<Ref<Object>> textObject;  // With none, its own object.
  std::vector<std::string> DBText;      // An id for each. An empty one leaves that label alone.

  static void Describe(Type<TextFromDBChanger>& type);

  void OnEnable() override { Refresh(); }
  void OnLateUpdate() override { Refresh(); }

 private:
  std::vector<Ref<Object>> Targets() const;
  void Check() const;
  void Refresh();

  std::string shownLanguage_;
};

}  // namespace ww
