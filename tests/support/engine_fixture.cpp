/*
 * Drives an engine on a scripted device by hand: a gesture queues touch events, and a step of the
 * engine then takes them in. The fixture remembers where each finger last was, so that a release
 * lifts it there. Logged errors gather in a list for the whole life of the engine, and what a test
 * leaves in it fails that test at the end.
 */
#include "tests/support/engine_fixture.h"

#include "app/sound/sound_manager.h"
#include "engine/resources/resources.h"
#include "tools/content/files.h"
#include "tools/content/format/expander.h"
#include "tools/content/pictures/props.h"
#include "tools/content/yaml.h"

namespace ww {

EngineFixture::EngineFixture()
    : capture_([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors_.push_back(line);
      }),
      scratch(sandbox_.path()),
      device(sandbox_.folders()),
      engine(std::in_place, device) {
  ConnectClipSounds();
}

EngineFixture::~EngineFixture() {
  // The engine goes first, while the capture still listens, so that an error logged during its
  // shutdown counts too.
  engine.reset();
  EXPECT_THAT(errors_, testing::IsEmpty());
}

Ref<Object> EngineFixture::Spawn(const std::string& yaml, Object* parent) {
  Sources sources({ProjectFolder() / "tests/resources", ProjectFolder() / "resources"});
  Data compiled = CompileTemplate(ParseYaml(yaml, "text"), "", sources);
  for (const Data& prop : PropsNamedIn(compiled)) {
    // Only props without a picture are cut, and written before the template is built from them.
    if (Service<Resources>().Find(prop.AsText(), ".svg")) continue;
    WriteFile(device.folders().resources.front() / (prop.AsText() + ".svg"),
              CutProp(prop, sources));
  }
  const Ref<Object> original = BuildTemplate(compiled, true);
  const Ref<Object> object = Instantiate(*original, &Service<World>().shelf());
  object->SetName(original->name());
  if (parent && !compiled.Find("anchorMin")) {
    object->transform().anchorMin = object->transform().anchorMax = parent->transform().pivot;
  }
  object->SetParent(parent, false);
  return object;
}

void EngineFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step();
}

void EngineFixture::RunFor(float seconds) {
  // Rounds, since a product a hair under a whole number would otherwise lose a frame.
  Step(static_cast<int>(std::lround(seconds * kStepsPerSecond)));
}

void EngineFixture::Press(Vec2 point, int finger) {
  device.Queue(TouchEvent{TouchEvent::Kind::Down, finger, fingers_[finger] = point});
  Step();
}

void EngineFixture::MoveTo(Vec2 point, int finger) {
  device.Queue(TouchEvent{TouchEvent::Kind::Move, finger, fingers_.at(finger) = point});
  Step();
}

void EngineFixture::Release(int finger) {
  device.Queue(TouchEvent{TouchEvent::Kind::Up, finger, fingers_.at(finger)});
  Step();
}

void EngineFixture::Tap(Vec2 point) {
  Press(point);
  Release();
}

void EngineFixture::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1, as the press has already touched `from`, and ends exactly on `to`. With 10 frames
  // from x = 0 to 100 the finger goes to 10, 20 and so on to 100.
  for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
  Release();
}

Vec2 EngineFixture::CentreOf(const Object* object) {
  if (!object) throw Error("there is no such object to touch");
  return object->transform().WorldBounds().centre();
}

void EngineFixture::Reboot() {
  engine.reset();
  engine.emplace(device);
}

}  // namespace ww
