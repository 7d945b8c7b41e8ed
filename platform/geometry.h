#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ww {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// Pointers, touches and world positions share this space: origin bottom left, y up.
inline constexpr Vec2 kScreenSize{1440, 2560};

inline constexpr int kStepsPerSecond = 60;

}  // namespace ww
