#pragma once

// Field readers shared by the clip and skeleton loaders: a missing field gives the default
// silently, a field of the wrong kind gives the default with a warning naming the source.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Engine::AnimJson {

inline void WarnField(std::string_view source, std::string_view field, std::string_view expected) {
    Log::Warning(std::string("Animation data \"") + std::string(source) + "\": field \"" + std::string(field) +
                 "\" is not " + std::string(expected) + "; using the default");
}

inline float Number(const nlohmann::json& object, const char* field, float fallback, std::string_view source) {
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_number()) {
        WarnField(source, field, "a number");
        return fallback;
    }
    const double value = it->get<double>();
    if (!(value == value)) return fallback;  // NaN never comes out of JSON, but be sure
    return static_cast<float>(value);
}

inline int Integer(const nlohmann::json& object, const char* field, int fallback, std::string_view source) {
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_number_integer()) {
        WarnField(source, field, "an integer");
        return fallback;
    }
    const auto value = it->get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) {
        WarnField(source, field, "a 32-bit integer");
        return fallback;
    }
    return static_cast<int>(value);
}

inline bool Boolean(const nlohmann::json& object, const char* field, bool fallback, std::string_view source) {
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) {
        WarnField(source, field, "true or false");
        return fallback;
    }
    return it->get<bool>();
}

inline std::string Text(const nlohmann::json& object, const char* field, std::string fallback, std::string_view source) {
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_string()) {
        WarnField(source, field, "a string");
        return fallback;
    }
    return it->get<std::string>();
}

// The array under the field, or an empty one (with a warning when the field is something else).
inline const nlohmann::json& Array(const nlohmann::json& object, const char* field, std::string_view source) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) return empty;
    if (!it->is_array()) {
        WarnField(source, field, "a list");
        return empty;
    }
    return *it;
}

}  // namespace Engine::AnimJson
