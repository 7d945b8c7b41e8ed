/*
 * Turns the data of a clip into tracks of segments and a list of timed moments. ClipReader reads
 * the untimed entries first, as the pose at the start, and then the timed keys in order of time.
 * ReadKey and ReadEntry walk down nested maps until a path names a property or a component's
 * field. Numbers that move go through Extend into a track, and everything else goes through
 * MomentAt into a moment; both look only at the last element, so they depend on that order.
 * FinishTracks runs last, because it judges each track by all its keys.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/core/type.h"

namespace ww {
namespace {

// One key of the data can move several channels. ReadNumbers returns one number for each of them,
// in the order of `channels`.
struct MoveKey {
  std::string_view name;
  std::vector<Channel> channels;
  Segment::Kind kind = Segment::Kind::Absolute;
};

const MoveKey kMoveKeys[] = {
    {"at", {Channel::X, Channel::Y}},
    {"x", {Channel::X}},
    {"y", {Channel::Y}},
    {"turn", {Channel::Turn}},
    {"scale", {Channel::ScaleX, Channel::ScaleY}},
    {"scaleX", {Channel::ScaleX}},
    {"scaleY", {Channel::ScaleY}},
    {"size", {Channel::Width, Channel::Height}},
    {"width", {Channel::Width}},
    {"height", {Channel::Height}},
    {"color", {Channel::Red, Channel::Green, Channel::Blue, Channel::Opacity}},
    {"alpha", {Channel::Alpha}},
    {"fill", {Channel::Fill}},
    {"by", {Channel::X, Channel::Y}, Segment::Kind::Relative},
    {"turnBy", {Channel::Turn}, Segment::Kind::Relative},
    {"scaleBy", {Channel::ScaleX, Channel::ScaleY}, Segment::Kind::Relative},
};

// In the order of Setting::Kind and Signal::Kind.
constexpr std::string_view kSettingKeys[] = {"image", "text", "active", "hits", "flip"};
// "behind" is missing because ReadProperty handles it by itself. Behind is the last Signal::Kind,
// so the indexes of the others still fit.
constexpr std::string_view kSignalKeys[] = {"play", "call", "sound", "front"};

// ReadKey takes these for the whole map they stand in and does not pass them on as entries.
constexpr std::string_view kTimingKeys[] = {"ease", "over", "arc"};
// Kept out of the untimed pose, where they would be refused as unknown keys.
constexpr std::string_view kClipKeys[] = {"loop", "layer", "length", "next", "drivenBy"};

std::optional<int> IndexIn(std::span<const std::string_view> keys, std::string_view key) {
  const auto found = std::ranges::find(keys, key);
  if (found == keys.end()) return std::nullopt;
  return static_cast<int>(found - keys.begin());
}

// A text that is blamed on the line of the value it came from.
Data TextAt(const Data& where, std::string text) {
  Data data(std::move(text));
  data.source = where.source;
  return data;
}

float ReadSeconds(const Data& data) {
  if (data.AsFloat() < 0) data.Fail("a time cannot be negative");
  return data.AsFloat();
}

std::vector<float> ReadNumbers(const MoveKey& key, const Data& value) {
  if (key.channels.size() == 1) return {value.AsFloat()};
  if (key.name == "color") {
    const Color color = ReadColor(value);
    return {color.r, color.g, color.b, color.a};
  }
  // A position needs both numbers, so a lone one is refused here; for "scale" and "size" it is
  // left to ReadVec2.
  if (key.channels[0] == Channel::X && !value.IsList()) value.Fail("{} takes [x, y]", key.name);
  const Vec2 pair = ReadVec2(value);
  return {pair.x, pair.y};
}

class ClipReader {
 public:
  explicit ClipReader(Clip& clip) : clip_(clip) {}

  void Read(const Data& data) {
    Data untimed = Data::Map();
    std::vector<std::pair<float, const Data*>> keys;
    for (const auto& [key, value] : data.AsMap()) {
      if (const std::optional<double> time = ParseNumber(key)) {
        // Written as a negation so that a NaN, which compares false with everything, is refused as
        // well.
        if (!(*time >= 0)) value.Fail("a time cannot be negative");
        keys.emplace_back(*time, &value);
      } else if (!IndexIn(kClipKeys, key)) {
        untimed.Set(key, value);
      }
    }
    // Extend and MomentAt need rising times. The sort is stable, so of two spellings of one time,
    // such as "1" and "1.0", the one later in the map is read later and holds.
    std::ranges::stable_sort(keys, {}, &std::pair<float, const Data*>::first);
    // The pose comes before the keys, so a key at 0 joins the same moment and its moves replace
    // those the pose made without `over`.
    ReadKey(untimed, "", {.isUntimed = true});
    for (const auto& [time, key] : keys) {
      ReadKey(*key, "", {.time = time});
      // A key with only settings or signals makes no segment, so Extend would not count its time.
      clip_.length = std::max(clip_.length, time);
    }
    if (const Data* length = data.Find("length")) {
      // A length can add a rest at the end but cannot cut keys off: with a last key at 1.5, a
      // length of 2 is taken and 1 is refused.
      if (length->AsFloat() < clip_.length) length->Fail("the clip has keys after its length");
      clip_.length = length->AsFloat();
    }
    FinishTracks();
  }

 private:
  struct Timing {
    float time = 0;
    bool isUntimed = false;
    std::optional<float> over;
    Ease ease = Ease::InOut;
    float arc = 0;

    // A pose, or a key at 0, has no time to arrive at, so its moves take `over` from the start.
    float end() const { return isUntimed || time == 0 ? over.value_or(time) : time; }
  };

  // `prefix` is what the enclosing maps have named: "", "Kitten." or "Kitten.ActionObj.".
  void ReadKey(const Data& key, const std::string& prefix, Timing timing) {
    // The timing is read before any entry, so it holds for the whole map wherever it is written.
    // `timing` is a copy: a nested map inherits it, and what that map changes stays inside it.
    if (const Data* over = key.Find("over")) timing.over = ReadSeconds(*over);
    if (const Data* arc = key.Find("arc")) timing.arc = arc->AsFloat();
    if (const Data* ease = key.Find("ease")) {
      timing.ease = static_cast<Ease>(ReadChoice(*ease, EnumNames(Ease{})));
    }
    for (const auto& [name, value] : key.AsMap()) {
      if (!IndexIn(kTimingKeys, name)) ReadEntry(prefix + name, value, timing);
    }
  }

  void ReadEntry(const std::string& path, const Data& value, const Timing& timing) {
    const std::vector<std::string> parts = Split(path, '.');
    // Properties are tried first: "alpha" is one of "self" and "Kitten.alpha" one of Kitten. So a
    // bare "size" is a property and not the name of an object.
    if (parts.size() <= 2 &&
        ReadProperty(parts.size() == 2 ? parts[0] : "self", parts.back(), value, timing)) {
      return;
    }
    // Up to two names can still lead on to an object or a class. After three, a map is the value
    // of a field and not another level.
    if (parts.size() <= 2 && value.IsMap()) return ReadKey(value, path + ".", timing);
    // The class is the name before the last: "Kitten.ActionObj.speed" looks up ActionObj on
    // Kitten, and "ActionObj.speed" looks it up on "self".
    const TypeInfo* type = parts.size() > 1 ? FindType(parts.end()[-2]) : nullptr;
    if (parts.size() == 3 && !type) value.Fail("there is no class \"{}\"", parts[1]);
    if (parts.size() > 3 || !type) value.Fail("a clip has no key \"{}\"", path);
    ReadField(Target(parts.size() == 3 ? parts[0] : "self", value), {type, parts.back()}, value,
              timing);
  }

  bool ReadProperty(const std::string& object, const std::string& key, const Data& value,
                    const Timing& timing) {
    if (const auto* move = std::ranges::find(kMoveKeys, key, &MoveKey::name);
        move != std::end(kMoveKeys)) {
      ReadMove(Target(object, value), *move, value, timing);
    } else if (const auto setting = IndexIn(kSettingKeys, key)) {
      Add(timing, {static_cast<Setting::Kind>(*setting), Target(object, value), value});
    } else if (key == "show" || key == "hide") {
      for (const Data& name : value.OneOrMany()) {
        // The names are paths below the enclosing object: "Hat" inside Kitten becomes
        // "Kitten/Hat". Each gets a setting of its own.
        const std::string path = (object == "self" ? "" : object + "/") + name.AsText();
        Add(timing, {Setting::Kind::Active, Target(path, name), key == "show"});
      }
    } else if (key == "behind") {
      // Drawn just under another object of the same parent: back in its layer after a lift.
      Signal signal{Signal::Kind::Behind, Target(object, value), value};
      signal.objectArgument = Target(value.AsText(), value);
      MomentAt(timing).signals.push_back(signal);
    } else if (const auto signal = IndexIn(kSignalKeys, key)) {
      for (const Data& item : value.OneOrMany()) {
        MomentAt(timing).signals.push_back(
            ReadSignal(static_cast<Signal::Kind>(*signal), object, item));
      }
    } else {
      // Nothing has been added to the clip on this way, so ReadEntry is free to try the path as an
      // object or a field.
      return false;
    }
    return true;
  }

  Signal ReadSignal(Signal::Kind kind, const std::string& object, const Data& item) {
    if (kind == Signal::Kind::Sound) return {kind, Target(object, item), item};
    // For "front" the value itself names the object, so the enclosing one plays no part.
    if (kind == Signal::Kind::Front) return {kind, Target(item.AsText(), item), item};
    const CallText text = CallText::Parse(item);
    // A target written in the text wins over the enclosing object.
    Signal signal{kind, Target(text.target.empty() ? object : text.target, item),
                  TextAt(item, text.method)};
    if (!text.argument) return signal;
    if (kind == Signal::Kind::Play) item.Fail("a state takes no argument");
    // "@Hat" passes the object Hat. It is kept as an index into the targets, since a clip holds no
    // objects.
    if (text.argument->starts_with('@')) {
      signal.objectArgument = Target(text.argument->substr(1), item);
    } else {
      signal.constant = Argument::Constant{*text.argument};
    }
    return signal;
  }

  void ReadField(int target, const FieldName& field, const Data& value, const Timing& timing) {
    const FieldInfo* info = field.type->FindField(field.name);
    // "enabled" is let through without a FieldInfo, and the next test then makes it a setting.
    if (!info && field.name != "enabled") {
      value.Fail("{} has no field \"{}\"", field.type->name, field.name);
    }
    // Only a float field with `over` moves gradually. Any other field, and a float without `over`,
    // is set at once at the key's time.
    if (!info || info->kind->type != typeid(float) || !timing.over) {
      return Add(timing, {Setting::Kind::Field, target, value, field});
    }
    clip_.tracks.push_back({.target = target, .field = field, .source = value.source});
    Extend(clip_.tracks.back(), value.AsFloat(), Segment::Kind::Absolute, timing, value);
  }

  void ReadMove(int target, const MoveKey& key, const Data& value, const Timing& timing) {
    const std::vector<float> numbers = ReadNumbers(key, value);
    for (size_t i = 0; i < numbers.size(); ++i) {
      const Channel channel = key.channels[i];
      // A lone number for "size" is a width that the height follows, while [80, 60] sets both. The
      // test of `i` leaves the plain "height" key out, where the channel comes first.
      const bool keepsShape = channel == Channel::Height && i == 1 && !value.IsList();
      Track& track = TrackOf(target, channel, value);
      Segment& segment = Extend(
          track, numbers[i], keepsShape ? Segment::Kind::HeightForWidth : key.kind, timing, value);
      // The arc is a rise, so of the two segments of "at" only the one for y carries it.
      if (channel == Channel::Y) segment.arc = timing.arc;
    }
    // These keys decide the sign of the x scale themselves, so FinishTracks must leave their
    // tracks signed.
    if (key.name == "scaleX" || (key.name == "scale" && numbers[0] < 0)) signed_.push_back(target);
    if (key.name == "x" && timing.arc != 0) AddLevelArc(target, value, timing);
  }

  // A move along x alone rises too, so y gets a key that goes nowhere.
  void AddLevelArc(int target, const Data& where, Timing timing) {
    // Gives y the same span as x: a move from 0.5 to 1.2 s makes `over` 0.7. The start is read out
    // before y's track is fetched, as adding a track can invalidate references to the others.
    timing.over = timing.end() - TrackOf(target, Channel::X, where).segments.back().start;
    Track& track = TrackOf(target, Channel::Y, where);
    // A copy, because Extend can remove the last segment or move it in memory. Without one, a
    // relative 0 stays at the value found.
    const Segment last =
        track.segments.empty() ? Segment{.kind = Segment::Kind::Relative} : track.segments.back();
    Extend(track, last.value, last.kind, timing, where).arc = timing.arc;
  }

  Segment& Extend(Track& track, float value, Segment::Kind kind, const Timing& timing,
                  const Data& where) {
    std::vector<Segment>& segments = track.segments;
    // Keys arrive in order of time, so only a move from the start can reach past a later one: an
    // untimed `over` of 2 followed by a key at 1 fails here.
    if (!segments.empty() && segments.back().end > timing.end()) {
      where.Fail("this key comes before the move begun at 0 has arrived, at {} s",
                 segments.back().end);
    }
    // Of two keys for one time, the later one holds.
    if (!segments.empty() && segments.back().end == timing.end()) segments.pop_back();
    const float earliest = segments.empty() ? 0 : segments.back().end;
    // After a key at 1, a key at 3 moves from 1 to 3. With an `over` of 0.5 it waits until 2.5,
    // and an `over` of 5 is cut to start at 1, so segments do not overlap.
    const float start = timing.over ? std::max(earliest, timing.end() - *timing.over) : earliest;
    // Counts the end of an untimed move with `over`, which Read does not see among its times.
    clip_.length = std::max(clip_.length, timing.end());
    return segments.emplace_back(Segment{start, timing.end(), value, kind, timing.ease});
  }

  void FinishTracks() {
    std::vector<int> faded;
    for (Track& track : clip_.tracks) {
      if (track.channel == Channel::Alpha) faded.push_back(track.target);
      // A relative key after an absolute one starts from that.
      std::optional<float> lastAbsolute;
      for (Segment& segment : track.segments) {
        if (segment.kind != Segment::Kind::Relative) {
          lastAbsolute = segment.value;
        } else if (lastAbsolute) {
          // `lastAbsolute` stays as it was, so after an absolute 100 two relative keys of 20 both
          // give 120 and do not add up to 140.
          segment.value = WithOffset(track.channel, *lastAbsolute, segment.value);
          segment.kind = Segment::Kind::Absolute;
        }
      }
      // One absolute key anywhere is enough to make the track set its channel and not add to it.
      track.isOffset = !lastAbsolute;
      // Decided only after all keys are read: a later key may still add the target to `signed_`,
      // and TrackOf finds the track by ScaleX until then.
      if (track.channel == Channel::ScaleX && !track.isOffset &&
          std::ranges::count(signed_, track.target) == 0) {
        track.channel = Channel::UnsignedScaleX;
      }
    }
    // Opaque colours leave the fading to `alpha`.
    std::erase_if(clip_.tracks, [&](const Track& track) {
      // On a graphic without children both channels write the same number, so a constant 1 would
      // fight the fade. A single other value keeps the track.
      return track.channel == Channel::Opacity && std::ranges::count(faded, track.target) > 0 &&
             std::ranges::all_of(track.segments, [](const Segment& s) { return s.value == 1; });
    });
  }

  int Target(const std::string& name, const Data& where) {
    const auto found = std::ranges::find(targetNames_, name);
    // For a new name this is the size of the list, which is the index it gets from the pushes
    // below. Both lists must grow together.
    const int index = static_cast<int>(found - targetNames_.begin());
    if (found == targetNames_.end()) {
      clip_.targets.push_back(TextAt(where, name));
      targetNames_.push_back(name);
    }
    return index;
  }

  // The reference holds only until the next track is added.
  Track& TrackOf(int target, Channel channel, const Data& where) {
    for (Track& track : clip_.tracks) {
      if (track.target == target && track.channel == channel && !track.field) return track;
    }
    return clip_.tracks.emplace_back(
        Track{.target = target, .channel = channel, .source = where.source});
  }

  Moment& MomentAt(const Timing& timing) {
    // Uses the time of the key and not the end of its moves, so `over` does not delay settings and
    // signals. Equal times come from the same parsed number, so an exact comparison is enough.
    if (clip_.moments.empty() || clip_.moments.back().time != timing.time) {
      clip_.moments.push_back({timing.time});
    }
    return clip_.moments.back();
  }

  void Add(const Timing& timing, Setting setting) {
    MomentAt(timing).settings.push_back(std::move(setting));
  }

  Clip& clip_;
  // Those of the clip's targets, which are found without copying them out of their data.
  std::vector<std::string> targetNames_;
  std::vector<int> signed_;  // The targets whose mirroring the clip keys through their scale.
};

}  // namespace

Clip Clip::Read(std::string name, const Data& data) {
  Clip clip{.name = std::move(name),
            .layer = data["layer"].AsText(),
            .isLooping = data.Find("loop") && data["loop"].AsBool(),
            .next = data["next"],
            .drivenBy = data["drivenBy"]};
  // A looping clip starts again and a driven one follows its parameter, so neither reaches an end
  // from which `next` could start.
  if (!clip.next.IsNull() && (clip.isLooping || !clip.drivenBy.IsNull())) {
    clip.next.Fail("this clip never ends, so nothing comes next");
  }
  ClipReader(clip).Read(data);
  return clip;
}

}  // namespace ww
