/*
 * Converts a Data tree to CBOR and back. Writing goes through the JSON library, while reading uses
 * Reader, a recursive descent over the bytes with a single position, at_, that moves only
 * forwards. Each value starts with a byte whose top 3 bits give its major type and whose low 5
 * bits give a small number or the size of what follows. Malformed input throws an error with the
 * byte position.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/data.h"

namespace ww {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Data& data) {
  if (data.IsBool()) return data.AsBool();
  if (data.IsNumber()) return data.AsNumber();
  if (data.IsText()) return data.AsText();
  // Stays null if the value is neither a list nor a map, which is how a null is written.
  Json json;
  if (data.IsList()) {
    json = Json::array();
    for (const Data& item : data.AsList()) json.push_back(ToJson(item));
  } else if (data.IsMap()) {
    json = Json::object();
    for (const auto& [key, value] : data.AsMap()) json[key] = ToJson(value);
  }
  return json;
}

// Builds the values straight from the bytes. Every scene and template is read so, and a general
// decoder's events, each value handed over and each text gathered a byte at a time, cost twice
// as much. It takes all that the writer gives and the rest of the format's plain values: texts
// and lists of unknown length, and byte strings, read as null. Tags are refused.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  Data ReadAll() {
    Data data = Read(0);
    // The input must be exactly one value, so leftover bytes count as an error.
    if (at_ != bytes_.size()) Fail("more bytes follow the value");
    return data;
  }

 private:
  static constexpr int kDeepest = 1000;
  static constexpr std::uint8_t kUnknownLength = 31, kBreak = 0xFF;

  [[noreturn]] void Fail(std::string_view problem) const {
    throw Error("cannot read the data: {} at byte {}", problem, at_);
  }

  std::uint8_t Byte() {
    if (at_ >= bytes_.size()) Fail("it ends early");
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }

  std::uint64_t Unsigned(int size) {
    std::uint64_t value = 0;
    // The highest byte comes first: 0x01, 0x2C gives 1 * 256 + 44 = 300.
    for (int i = 0; i < size; ++i) value = value << 8 | Byte();
    return value;
  }

  // What follows the first byte: a number, or the length of what comes.
  std::uint64_t Argument(std::uint8_t info) {
    // Below 24 the number is the info itself. From 24 to 27 it follows in 1, 2, 4 or 8 bytes, so
    // 25 reads 1 << 1 = 2 bytes.
    if (info < 24) return info;
    if (info > 27) Fail("a value's length is malformed");
    return Unsigned(1 << (info - 24));
  }

  size_t Length(std::uint8_t info) {
    const std::uint64_t length = Argument(info);
    // Each byte of a text, item of a list or member of a map takes at least one byte, so a true
    // count cannot exceed what is left. Checking it here keeps a corrupt length from reserving
    // huge memory. Subtracting from the size avoids the overflow that at_ + length could have.
    if (length > bytes_.size() - at_) Fail("a length goes past the end");
    return static_cast<size_t>(length);
  }

  bool AtBreak() {
    // Only looks at the byte unless it is the break, since otherwise it begins the next item. At
    // the end of the input this is false, and the read that follows fails.
    if (at_ < bytes_.size() && static_cast<std::uint8_t>(bytes_[at_]) == kBreak) {
      ++at_;
      return true;
    }
    return false;
  }

  // A text, or the chunks of one of unknown length.
  std::string Text(std::uint8_t major, std::uint8_t info) {
    if (info != kUnknownLength) {
      const size_t length = Length(info);
      at_ += length;
      return std::string(bytes_.substr(at_ - length, length));
    }
    std::string text;
    while (!AtBreak()) {
      const std::uint8_t first = Byte();
      // A chunk must have the same major type and a known length, so this recursion goes one level
      // deep at most.
      if (first >> 5 != major || (first & 31) == kUnknownLength) Fail("a chunk is not a text");
      text += Text(major, first & 31);
    }
    return text;
  }

  static double Half(std::uint16_t half) {
    const int exponent = half >> 10 & 0x1F;
    const int mantissa = half & 0x3FF;
    // Restores the hidden leading bit: 0x3E00 has exponent 15 and mantissa 512, so 1536 * 2^-10 =
    // 1.5.
    double value = std::ldexp(mantissa + 1024, exponent - 25);
    // Exponent 0 marks zero and the subnormal numbers, which have no hidden bit.
    if (exponent == 0) value = std::ldexp(mantissa, -24);
    if (exponent == 31) {
      value = mantissa == 0 ? std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::quiet_NaN();
    }
    return half & 0x8000 ? -value : value;
  }

  Data Simple(std::uint8_t info) {
    switch (info) {
      case 20:
        return false;
      case 21:
        return true;
      case 22:
        return {};
      case 25:
        return Half(static_cast<std::uint16_t>(Unsigned(2)));
      case 26:
        return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(Unsigned(4))));
      case 27:
        return std::bit_cast<double>(Unsigned(8));
      default:
        Fail("a simple value is unknown");
    }
  }

  Data Read(int depth) {
    // The reader calls itself for each level, so without a limit deeply nested input would exhaust
    // the stack.
    if (depth > kDeepest) Fail("it nests too deeply");
    const std::uint8_t first = Byte();
    const std::uint8_t major = first >> 5, info = first & 31;
    switch (major) {
      case 0:
        return static_cast<double>(Argument(info));
      case 1:
        // A negative number n is stored as -1 - n, so 4 means -5. Working in doubles keeps the
        // largest arguments from overflowing, though beyond 2^53 they are rounded.
        return -1.0 - static_cast<double>(Argument(info));
      case 2:
        // Read only to move past the bytes.
        Text(major, info);
        return {};
      case 3:
        return Text(major, info);
      case 4: {
        Data::List items;
        if (info == kUnknownLength) {
          while (!AtBreak()) items.push_back(Read(depth + 1));
        } else {
          items.resize(Length(info));
          for (Data& item : items) item = Read(depth + 1);
        }
        return items;
      }
      case 5: {
        Data::Map members;
        const bool isUnknown = info == kUnknownLength;
        const size_t count = isUnknown ? 0 : Length(info);
        if (!isUnknown) members.reserve(count);
        // With an unknown length the break ends the loop, and AtBreak consumes it; otherwise the
        // count does.
        for (size_t i = 0; isUnknown ? !AtBreak() : i < count; ++i) {
          const std::uint8_t key = Byte();
          if (key >> 5 != 3) Fail("a key is not a text");
          std::string name = Text(3, key & 31);
          // Braces evaluate from left to right, and the key has been read above in any case, so
          // the value is taken from the bytes after it. Duplicate keys are all kept.
          members.push_back({std::move(name), Read(depth + 1)});
        }
        return members;
      }
      case 6:
        Fail("tags are not read");
      default:
        return Simple(info);
    }
  }

  std::string_view bytes_;
  size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> Data::ToCbor() const { return Json::to_cbor(ToJson(*this)); }

// The result owns its texts, so the bytes need to last only for this call.
Data Data::FromCbor(std::string_view bytes) { return Reader(bytes).ReadAll(); }

}  // namespace ww
