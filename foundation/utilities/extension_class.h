#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/json/json_full_profile.h"
#include "engine/math/vector3.h"
#include "engine/time/time_span.h"
#include "foundation/animation/animator_clip_source.h"

namespace Orvyn::Foundation {

namespace ExtensionClassDetail {

using Json = Engine::JsonDetail::Json;

std::optional<bool> ToBool(const Json& value);
std::optional<std::int64_t> ToInt64(const Json& value);
std::optional<std::uint64_t> ToUInt64(const Json& value);
std::optional<double> ToDouble(const Json& value);
std::optional<std::string> ToText(const Json& value);
// The value's text as the loosely typed reader sees it: a string's own text, else its JSON.
std::string TextOf(const Json& value);
// A JSON document, or nullopt without a log line (a plain word is a normal input here).
std::optional<Json> ParseQuietly(const std::string& text);
void LogFailedConversion(const char* operation, std::string_view key, const Json& value);

}  // namespace ExtensionClassDetail

// Helpers for the loosely typed JSON dictionaries of mail and event content (a JSON object
// stands for the dictionary; a null pointer or a value that is not an object is a missing
// dictionary), plus a few small calculations.
//
// A "plain conversion" turns a JSON boolean, number or string into a boolean, an integer
// type, a floating type or a string: numbers to integers round half to even and must fit;
// strings are parsed (integers strictly, floats with exponents and grouping, booleans as
// "true"/"false" in any case); booleans convert to 1/0 and "True"/"False". Objects, arrays
// and other target types do not convert. A conversion that fails is logged and gives the
// default.
struct ExtensionClass {
    using Json = Engine::JsonDetail::Json;

    // Each of x, y, z: below min gives min, else above max gives max.
    static Engine::Vector3 Clamp(Engine::Vector3 value, float min, float max);

    template <AnimatorClipSource A>
    static float GetAnimationLength(const A* animator, std::string_view clipName) {
        return animator == nullptr ? 0.0f : static_cast<float>(animator->GetClipLength(clipName));
    }

    static bool ContainsItem(const Json* dic, std::string_view key);
    static bool ContainsItem(const Json& dic, std::string_view key) { return ContainsItem(&dic, key); }

    // The default when the dictionary is missing, the key absent or its value null; else the
    // value's plain conversion.
    template <class T>
    static T GetConverted(const Json* dic, std::string_view key, T defaultValue) {
        const Json* value = Find(dic, key);
        if (value == nullptr) return defaultValue;
        if (std::optional<T> converted = PlainConvert<T>(*value)) return std::move(*converted);
        ExtensionClassDetail::LogFailedConversion("GetConverted", key, *value);
        return defaultValue;
    }
    template <class T>
    static T GetConverted(const Json& dic, std::string_view key, T defaultValue) {
        return GetConverted<T>(&dic, key, std::move(defaultValue));
    }

    // The default in the same three cases; else the value's text read as JSON into T (a string
    // value's own text, so a string holding JSON reads as that JSON), falling back to the plain
    // conversion of the value.
    template <class T>
    static T GetJObjectCast(const Json* dic, std::string_view key, T defaultValue) {
        const Json* value = Find(dic, key);
        if (value == nullptr) return defaultValue;
        if (std::optional<T> cast = Cast<T>(*value)) return std::move(*cast);
        ExtensionClassDetail::LogFailedConversion("GetJObjectCast", key, *value);
        return defaultValue;
    }
    template <class T>
    static T GetJObjectCast(const Json& dic, std::string_view key, T defaultValue) {
        return GetJObjectCast<T>(&dic, key, std::move(defaultValue));
    }
    // The value itself read into T as above; a default-made T (logged) when neither way works.
    template <class T>
    static T GetJObjectCast(const Json& value) {
        if (std::optional<T> cast = Cast<T>(value)) return std::move(*cast);
        ExtensionClassDetail::LogFailedConversion("GetJObjectCast", "", value);
        return T{};
    }

    // The gem price of a remaining time, in single precision: up to an hour
    // ceil(seconds × 0.01067), above 39 + ceil((seconds − 3,600) × 0.0072). Nothing left
    // (zero or negative) costs 0; the price saturates at the 32-bit maximum.
    static std::int32_t GetGemsCount(Engine::TimeSpan timeSpan);

    // The text without any character other than ASCII letters, digits, '_', '.' and blank.
    static std::string GetEventTitle(std::string_view notificationIntentData);

    static std::int32_t GetUTF8ByteSize(std::string_view s);

    // The first element moves to the end; lists of 0 or 1 element are unchanged.
    template <class T>
    static void ShiftUpAllElements(std::list<T>& list) {
        if (list.size() > 1) list.splice(list.end(), list, list.begin());
    }
    // The last element moves to the front.
    template <class T>
    static void ShiftDownAllElements(std::list<T>& list) {
        if (list.size() > 1) list.splice(list.begin(), list, std::prev(list.end()));
    }

    template <class T>
    static std::optional<T> PlainConvert(const Json& value) {
        namespace D = ExtensionClassDetail;
        if constexpr (std::is_same_v<T, Json>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return D::ToBool(value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            std::optional<std::int64_t> v = D::ToInt64(value);
            if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) return std::nullopt;
            return static_cast<T>(*v);
        } else if constexpr (std::is_integral_v<T>) {
            std::optional<std::uint64_t> v = D::ToUInt64(value);
            if (!v || *v > std::numeric_limits<T>::max()) return std::nullopt;
            return static_cast<T>(*v);
        } else if constexpr (std::is_floating_point_v<T>) {
            std::optional<double> v = D::ToDouble(value);
            if (!v) return std::nullopt;
            return static_cast<T>(*v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return D::ToText(value);
        } else {
            (void)value;
            return std::nullopt;
        }
    }

private:
    static const Json* Find(const Json* dic, std::string_view key);

    template <class T>
    static std::optional<T> Cast(const Json& value) {
        if (std::optional<Json> document = ExtensionClassDetail::ParseQuietly(ExtensionClassDetail::TextOf(value))) {
            if (std::optional<T> read = Engine::FullJson::FromValue<T>(*document)) return read;
        }
        return PlainConvert<T>(value);
    }
};

}  // namespace Orvyn::Foundation
