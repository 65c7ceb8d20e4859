#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/json_full_profile.h"

namespace Orvyn::Persistence {

// Reads legacy texts by the rules of the general JSON service, but hands the reason of a
// failure to the caller instead of logging it, so each import can log it in its own words.
struct LegacyJson {
    // nullopt with `failure` set when the text is malformed or the value does not fit T; a
    // blank text or a JSON null gives nullopt with an empty `failure` (there was nothing to
    // read).
    template <class T>
    static std::optional<T> Read(std::string_view text, std::string& failure) {
        failure.clear();
        if (IsBlank(text)) return std::nullopt;
        std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, true, failure);
        if (!parsed) return std::nullopt;
        const Engine::JsonDetail::Json& document = *parsed;
        if (document.is_null()) return std::nullopt;
        T value{};
        try {
            Engine::FullJsonDetail::ReadContext context;
            Engine::FullJsonDetail::Read(document, value, context);
        } catch (const Engine::FullJsonDetail::ReadFailure& error) {
            failure = error.what();
            return std::nullopt;
        }
        return value;
    }

    static bool IsBlank(std::string_view text) {
        return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
    }
};

}  // namespace Orvyn::Persistence
