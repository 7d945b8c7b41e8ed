#include <nlohmann/json.hpp>

#include "engine/core/data.h"

namespace ww {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Data& data) {
  if (data.IsBool()) return data.AsBool();
  if (data.IsNumber()) return data.AsNumber();
  if (data.IsText()) return data.AsText();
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

// Builds the values straight from the decoder's events. A tree of the decoder's own in between
// cost as much again as the reading, and every scene and template is read so.
class Builder {
 public:
  Data Take() { return std::move(result_); }

  bool null() { return Put({}); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(static_cast<double>(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(static_cast<double>(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
  bool string(Json::string_t& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t&) { return Put({}); }
  bool start_object(std::size_t size) { return Open(true, size); }
  bool key(Json::string_t& key) {
    open_.back().key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t size) { return Open(false, size); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
    throw Error("cannot read the data: {}", error.what());
  }

 private:
  struct Container {
    bool isMap;
    Data::List items;
    Data::Map members;
    std::string key;
  };

  bool Put(Data value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (Container& container = open_.back(); container.isMap) {
      container.members.push_back({std::move(container.key), std::move(value)});
    } else {
      container.items.push_back(std::move(value));
    }
    return true;
  }

  bool Open(bool isMap, std::size_t size) {
    Container& container = open_.emplace_back(Container{.isMap = isMap});
    // The size is unknown for some encodings, and then the largest number.
    if (size < (1u << 16)) isMap ? container.members.reserve(size) : container.items.reserve(size);
    return true;
  }

  bool Close() {
    Container container = std::move(open_.back());
    open_.pop_back();
    return container.isMap ? Put(std::move(container.members)) : Put(std::move(container.items));
  }

  std::vector<Container> open_;
  Data result_;
};

}  // namespace

std::vector<std::uint8_t> Data::ToCbor() const { return Json::to_cbor(ToJson(*this)); }

Data Data::FromCbor(std::string_view bytes) {
  Builder builder;
  Json::sax_parse(bytes, &builder, nlohmann::json::input_format_t::cbor);
  return builder.Take();
}

}  // namespace ww
