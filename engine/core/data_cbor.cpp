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

Data FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Data::List items;
    items.reserve(json.size());
    for (const Json& item : json) items.push_back(FromJson(item));
    return items;
  }
  if (!json.is_object()) return {};
  Data::Map members;
  members.reserve(json.size());
  for (auto it = json.begin(); it != json.end(); ++it) members.push_back({it.key(), FromJson(*it)});
  return members;
}

}  // namespace

std::vector<std::uint8_t> Data::ToCbor() const { return Json::to_cbor(ToJson(*this)); }

Data Data::FromCbor(std::string_view bytes) { return FromJson(Json::from_cbor(bytes)); }

}  // namespace ww
