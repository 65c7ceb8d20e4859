#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_full_profile.h"
#include "engine/json/json_time.h"
#include "foundation/serialization/i_serialization_service.h"

namespace Orvyn::Foundation {

// The general JSON reader and writer with its default settings: any supported value at the
// top level (records, lists, maps, numbers, booleans, durations...), compact text, every
// field written (an empty optional as null). Deserialize gives nullopt for malformed or
// blank text and for a value of the wrong kind (logged by the reader). Stateless; one
// instance for the process, reached through Service().
class JsonSerializationService {
public:
    static const JsonSerializationService& Service();

    template <class T>
    std::string Serialize(const T& value) const {
        return Engine::FullJson::ToJson(value);
    }

    template <class T>
    std::optional<T> Deserialize(std::string_view text) const {
        return Engine::FullJson::FromJson<T>(text);
    }

private:
    JsonSerializationService() = default;
};

static_assert(KestrunFramework::ISerializationService<JsonSerializationService>);

}  // namespace Orvyn::Foundation
