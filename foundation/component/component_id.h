#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/json_full_profile.h"

namespace Orvyn::KestrunFramework {

// A component's identifier. stringId is chosen in the editor ("None" when the component has
// no custom identifier); it also names the save file of a data manager and the reward id of
// a currency. _goInsId is the engine instance id of the component's object, filled at
// registration.
struct ComponentId {
    static constexpr const char* None = "None";

    int32_t _goInsId = 0;
    std::string stringId = None;

    ComponentId() = default;
    explicit ComponentId(std::string id) : stringId(std::move(id)) {}

    // Only the exact text "None" means no custom identifier; the empty text is one.
    static bool IsNotACustomId(const ComponentId& id) { return id.stringId == None; }
    bool operator==(const ComponentId& other) const { return stringId == other.stringId; }
};

// Saved and remote records carry identifiers as a plain string, as {"stringId": ...} or as
// the whole object; all three read. Written as the whole object; a record that stores the
// plain text declares the field as a string instead.
}  // namespace Orvyn::KestrunFramework

template <>
struct Engine::FullJsonAdapter<Orvyn::KestrunFramework::ComponentId> {
    static Engine::JsonDetail::Json Write(const Orvyn::KestrunFramework::ComponentId& id) {
        return Engine::JsonDetail::Json{{"_goInsId", id._goInsId}, {"stringId", id.stringId}};
    }
    static bool Read(const Engine::JsonDetail::Json& json, Orvyn::KestrunFramework::ComponentId& id) {
        if (json.is_string()) {
            id.stringId = json.get<std::string>();
            return true;
        }
        if (!json.is_object()) return false;
        if (auto it = json.find("stringId"); it != json.end()) {
            if (!it->is_string()) return false;
            id.stringId = it->get<std::string>();
        }
        if (auto it = json.find("_goInsId"); it != json.end() && it->is_number_integer())
            id._goInsId = it->get<int32_t>();
        return true;
    }
};
