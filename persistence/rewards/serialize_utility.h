/*
 * Forwards serialising and deserialising to a service that the caller passes in, or to one shared
 * default instance when none is given. The overloads without a service call the ones with it, so
 * both take the same path.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/serialization/engine_json_serialization_service.h"
#include "foundation/serialization/i_serialization_service.h"

namespace Orvyn::Persistence {

// Serialising through a chosen service; without one, the engine's own JSON utility.
class SerializeUtility {
public:
    SerializeUtility() = delete;

    template <class T, KestrunFramework::ISerializationService S>
    static std::string SerializeObject(const T& value, const S& service) {
        return service.template Serialize<T>(value);
    }
    template <class T>
    static std::string SerializeObject(const T& value) {
        return SerializeObject(value, DefaultService());
    }

    // T appears only in the return type, so callers must name it; the service type is deduced.
    template <class T, KestrunFramework::ISerializationService S>
    static std::optional<T> DeserializeObject(std::string_view text, const S& service) {
        return service.template Deserialize<T>(text);
    }
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view text) {
        return DeserializeObject<T>(text, DefaultService());
    }

    static const KestrunFramework::EngineJsonSerializationService& DefaultService() {
        // Built on the first call and kept until the program ends, so the returned reference can
        // be held.
        static const KestrunFramework::EngineJsonSerializationService service;
        return service;
    }
};

}  // namespace Orvyn::Persistence
