#pragma once

#include "engine/animation/animator.h"
#include "tests/support/engine_fixture.h"

namespace ww {

// Takes a clip's calls and writes them down.
class CallLog final : public Component {
 public:
  std::string heard;
  float level = 0;
  bool isOpen = false;
  bool hasStarted = false;
  std::function<void()> hook;

  static void Describe(Type<CallLog>& type) {
    type.Field("level", &CallLog::level);
    type.Field("isOpen", &CallLog::isOpen);
    type.Message("Note", &CallLog::Note);
    type.Message(
        "NoteName", +[](CallLog& log, Object* object) { log.Note(object->name()); });
    type.Message(
        "Hook", +[](CallLog& log) { log.hook(); });
  }

  void OnStart() override { hasStarted = true; }
  void Note(const std::string& text) { heard += text; }
};

class AnimationFixture : public EngineFixture {
 protected:
  // The object under test.
  void Make(const std::string& yaml) {
    actor = Spawn(yaml);
    animator = actor->GetComponent<Animator>();
    log = actor->GetComponent<CallLog>();
  }

  // Stands in for a controller's file.
  void Provide(const std::string& path, const std::string& yaml);

  Vec2& At() { return actor->transform().anchoredPosition; }
  Transform& Part(std::string_view name) { return actor->Child(name)->transform(); }
  std::string Heard() { return std::exchange(log->heard, {}); }

  Ref<Object> actor;
  Ref<Animator> animator;
  Ref<CallLog> log;
};

}  // namespace ww
