// Who may speak in a briefing or after a clear. Each speaker has the puppet "Prefabs/Cast/<id>" and
// the controller "AnimController/<id>", with a state for every emotion.
#pragma once

#include <string_view>

namespace ww {

struct SpeakerName {
  std::string_view id, en, ko, ja, tw;
};

inline constexpr SpeakerName kSpeakers[] = {
    {"DurivAda", "Duriv Ada", "하트캣", "ハートキャット", "愛心貓"},
    {"Vav", "DiZ", "얌", "zu", "淵"},
    {"Nolla", "NoLLa", "놀라", "ノラ", "諾"},
    {"Boss", "Devil King", "마왕", "魔王", "魔王"},
};

// The first is the default.
inline constexpr std::string_view kEmotions[] = {"Normal", "Happy", "Sad", "Shock",
                                                 "Sly",    "Angry", "Love"};

}  // namespace ww
