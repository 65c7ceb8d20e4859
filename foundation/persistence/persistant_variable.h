#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/json_record.h"
#include "engine/prefs/preferences.h"
#include "foundation/serialization/engine_json_serialization_service.h"
#include "foundation/serialization/i_serialization_service.h"
#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::Foundation {

namespace PersistantVariableDetail {
void LogUnreadable(const std::string& key);
}

// One typed value in the key-value preferences store under one key. 32-bit integers,
// floats and texts use the store's own slots; every other type (bool, 64-bit integers,
// doubles, durations, records, lists) is the JSON text of the variable's serialisation
// service in the text slot. Nothing is cached: every read and write goes to the store, so
// two variables on one key always agree. Writing does not save the store to disk.
//
// An absent key reads as the default. Stored text the service cannot read (damaged
// preferences, or a value its service cannot express) is logged and reads as the default
// too; the stored text is left alone. Values are copies: changing the result of
// Value() changes nothing until it is written back with SetValue.
//
// Main thread only.
template <class T>
class PersistantVariable {
public:
    template <class U>
    static constexpr bool IsInt() {
        return std::is_same_v<U, std::int32_t>;
    }
    template <class U>
    static constexpr bool IsFloat() {
        return std::is_same_v<U, float>;
    }
    template <class U>
    static constexpr bool IsString() {
        return std::is_same_v<U, std::string>;
    }

    // The zero value of T as default, and the default service (below).
    explicit PersistantVariable(std::string key) : PersistantVariable(std::move(key), T{}) {}

    // Without a service, records go through the engine's JSON utility; every other
    // non-native type (bool, 64-bit integers, durations, lists...) goes through the full JSON
    // service, because the engine's utility writes such a value as "{}" and could never read
    // it back.
    PersistantVariable(std::string key, T defaultValue)
        : PersistantVariable(std::move(key), std::move(defaultValue), DefaultService()) {}

    template <KestrunFramework::ISerializationService Service>
    PersistantVariable(std::string key, T defaultValue, Service service)
        : _key(std::move(key)), defaultValue(std::move(defaultValue)) {
        if constexpr (!kNative) {
            serialize_ = [service](const T& value) { return service.template Serialize<T>(value); };
            deserialize_ = [service](std::string_view text) { return service.template Deserialize<T>(text); };
        } else {
            (void)service;
        }
    }

    T Value() const {
        if constexpr (IsInt<T>()) {
            return Engine::PlayerPrefs::GetInt(_key, defaultValue);
        } else if constexpr (IsFloat<T>()) {
            return Engine::PlayerPrefs::GetFloat(_key, defaultValue);
        } else if constexpr (IsString<T>()) {
            return Engine::PlayerPrefs::GetString(_key, defaultValue);
        } else {
            // An absent key with a null default would hand the empty text to the service,
            // which reads it as nothing: the default either way.
            if (!Engine::PlayerPrefs::HasKey(_key)) return defaultValue;
            std::optional<T> read = deserialize_(Engine::PlayerPrefs::GetString(_key));
            if (!read) {
                PersistantVariableDetail::LogUnreadable(_key);
                return defaultValue;
            }
            return std::move(*read);
        }
    }

    void SetValue(const T& value) const {
        if constexpr (IsInt<T>()) {
            Engine::PlayerPrefs::SetInt(_key, value);
        } else if constexpr (IsFloat<T>()) {
            Engine::PlayerPrefs::SetFloat(_key, value);
        } else if constexpr (IsString<T>()) {
            Engine::PlayerPrefs::SetString(_key, value);
        } else {
            Engine::PlayerPrefs::SetString(_key, serialize_(value));
        }
    }

    // Whether the store holds the key, in any slot.
    static bool HasKey(std::string_view key) { return Engine::PlayerPrefs::HasKey(key); }

    const std::string& Key() const { return _key; }
    const T& DefaultValue() const { return defaultValue; }

private:
    static constexpr bool kNative = IsInt<T>() || IsFloat<T>() || IsString<T>();

    static auto DefaultService() {
        if constexpr (kNative || Engine::JsonRecord<T>)
            return KestrunFramework::EngineJsonSerializationService{};
        else
            return JsonSerializationService::Service();
    }

    std::string _key;
    T defaultValue;
    std::function<std::string(const T&)> serialize_;
    std::function<std::optional<T>(std::string_view)> deserialize_;
};

}  // namespace Orvyn::Foundation
