/*
 * Converts a ComponentId to JSON and back, with Read accepting more shapes than Write produces.
 */
#include "foundation/component/component_id.h"

#include <cstdint>
#include <string>

// The adapter's bodies live here rather than in the header, which most of the game includes.

Engine::JsonDetail::Json Engine::FullJsonAdapter<Orvyn::KestrunFramework::ComponentId>::Write(
    const Orvyn::KestrunFramework::ComponentId& id) {
    return Engine::JsonDetail::Json{{"_goInsId", id._goInsId}, {"stringId", id.stringId}};
}

// Fields absent from the record keep the value id already had, so an empty object returns true and
// changes nothing.
bool Engine::FullJsonAdapter<Orvyn::KestrunFramework::ComponentId>::Read(const Engine::JsonDetail::Json& json,
                                                                         Orvyn::KestrunFramework::ComponentId& id) {
    if (json.is_string()) {
        id.stringId = json.get<std::string>();
        return true;
    }
    if (!json.is_object()) return false;
    // A stringId of the wrong type rejects the record, while a _goInsId that is not an integer is
    // merely skipped.
    if (auto it = json.find("stringId"); it != json.end()) {
        if (!it->is_string()) return false;
        id.stringId = it->get<std::string>();
    }
    if (auto it = json.find("_goInsId"); it != json.end() && it->is_number_integer()) id._goInsId = it->get<int32_t>();
    return true;
}
