#pragma once

#include <optional>
#include <string_view>

#include "engine/json/json_detail.h"

namespace TestSupport {

// Two JSON values that are the same kind all the way down (an unsigned 1 is neither a signed 1
// nor 1.0, as the library's == would have it), with the same members in the same order and the
// same values.
inline bool SameJson(const Engine::JsonDetail::Json& a, const Engine::JsonDetail::Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !SameJson(x.value(), y.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameJson(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// What the JSON library's own parser makes of the text, with the depth the game's readers allow,
// or nullopt where it refuses it: what the game's reader is held to.
inline std::optional<Engine::JsonDetail::Json> ParsedByTheLibrary(std::string_view text, bool allowComments) {
    using Engine::JsonDetail::Json;
    if (Engine::JsonDetail::ExceedsMaxDepth(text, allowComments)) return std::nullopt;
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, allowComments);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace TestSupport
