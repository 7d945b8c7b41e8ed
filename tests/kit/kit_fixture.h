#pragma once

#include "tests/stage/stage_fixture.h"

namespace ww {

// Keeps what it is sent: a text as it is, an object as "@name".
class Inbox final : public Component {
 public:
  std::vector<std::string> notes;

  static void Describe(Type<Inbox>& type) {
    type.Message("Note", &Inbox::Note);
    type.Message("Take", &Inbox::Take);
  }

 private:
  void Note(const std::string& text) { notes.push_back(text); }
  void Take(Object* object) { notes.push_back("@" + object->name()); }
};

// Components that note the key whenever it is fired.
std::string Noting(const std::string& key);

// The game scene with an empty stage, to be filled by the test.
class KitFixture : public StageFixture {
 protected:
  // Enters afresh. The objects, a template's `children`, play by the rows of that game, and all
  // are its named objects. They can send to "Inbox".
  void Build(const std::string& children, int rowsOfGame = kItemGame);
  // Active or not.
  Ref<Object> At(std::string_view name) const { return FindNearest(*stage, name).at(0); }
  Vec2 PlaceOf(std::string_view name) const { return At(name)->transform().position(); }
  // The names of the stage's objects that are on, among these.
  std::vector<std::string> OnAmong(const std::vector<std::string>& names) const;
  std::vector<std::string> TakeNotes() const;
  // "clear", "fail <id>", or "" while the game goes on.
  static std::string Outcome();

  Ref<Object> stage;
};

}  // namespace ww
