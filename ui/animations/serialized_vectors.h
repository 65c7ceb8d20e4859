#pragma once

#include "engine/json/json_record.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Orvyn::UI {

// Vectors as data assets write them, {"x": 0.1, "y": 0.3} and {"x": 1, "y": 1, "z": 1}; they
// are the engine's vectors in every other respect.
struct SerializedVector2 : Engine::Vector2 {
    constexpr SerializedVector2() = default;
    constexpr SerializedVector2(float xValue, float yValue) : Engine::Vector2(xValue, yValue) {}
    constexpr SerializedVector2(const Engine::Vector2& v) : Engine::Vector2(v) {}  // NOLINT: implicit on purpose
};
MZ_JSON_RECORD(SerializedVector2, x, y)

struct SerializedVector3 : Engine::Vector3 {
    constexpr SerializedVector3() = default;
    constexpr SerializedVector3(float xValue, float yValue, float zValue) : Engine::Vector3(xValue, yValue, zValue) {}
    constexpr SerializedVector3(const Engine::Vector3& v) : Engine::Vector3(v) {}  // NOLINT: implicit on purpose
};
MZ_JSON_RECORD(SerializedVector3, x, y, z)

}  // namespace Orvyn::UI
