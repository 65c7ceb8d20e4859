#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_engine_profile.h"
#include "foundation/serialization/i_serialization_service.h"

namespace Orvyn::KestrunFramework {

// The engine's own JSON utility: records by their declared fields, nothing else. What that
// utility cannot express (a top-level number, boolean, map or list) is written as "{}" and
// cannot be read back: Deserialize then logs and gives nullopt. Stateless.
class EngineJsonSerializationService {
public:
    template <class T>
    std::string Serialize(const T& value) const {
        return Engine::EngineJson::ToJson(value);
    }

    template <class T>
    std::optional<T> Deserialize(std::string_view text) const {
        return Engine::EngineJson::FromJson<T>(text);
    }
};

static_assert(ISerializationService<EngineJsonSerializationService>);

}  // namespace Orvyn::KestrunFramework
