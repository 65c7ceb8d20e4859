#pragma once

// The engine's own JSON utility, the one the original item records, small configuration
// records and preference records went through. Its rules, which saved data depends on:
// - only records (MZ_JSON_RECORD) at the top level; fields by their declared names, in order;
// - booleans, integers, floats, doubles, enumerations (as integers), strings, nested records
//   and std::vector of those;
// - left out, on write and on read: maps, lists of lists, optional numbers and enumerations,
//   raw JSON values and the types marked with EngineJsonSkipped (json_time.h marks the date
//   and time types);
// - an absent optional string is written as "", an absent optional record or list as its
//   default value (the utility has no null);
// - reading overwrites: a missing key keeps the field's current value, unknown keys are
//   ignored, a key holding the wrong kind of value keeps the field and logs a warning naming
//   it; a list is replaced as a whole;
// - malformed text, or a document that is not an object, reads nothing and logs an error;
//   the empty text reads nothing without a log line;
// - floats in their shortest round-trip form.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/json_detail.h"
#include "engine/json/json_record.h"

namespace Engine {

// Specialise to std::true_type for a field type the engine utility leaves out of its JSON.
template <class T>
struct EngineJsonSkipped : std::false_type {};

namespace EngineJsonDetail {

using Json = JsonDetail::Json;

struct ReadContext {
    JsonDetail::JsonPath path;
};

// Logs the warning for a value that does not fit its field.
void WarnMismatch(const ReadContext& context, const Json& value, const char* expected);
// The document of a read, or nullopt (logged unless the text is empty).
std::optional<Json> ParseDocument(std::string_view text);
void ErrorNotARecord();

template <class T>
constexpr bool IsSkipped() {
    if constexpr (EngineJsonSkipped<T>::value || JsonDetail::IsMap<T>::value || JsonDetail::kIsJsonValue<T>) {
        return true;
    } else if constexpr (JsonDetail::IsOptional<T>::value) {
        using Inner = typename T::value_type;
        return std::is_arithmetic_v<Inner> || std::is_enum_v<Inner> || IsSkipped<Inner>();
    } else if constexpr (JsonDetail::IsVector<T>::value) {
        using Element = typename T::value_type;
        return JsonDetail::IsVector<Element>::value || IsSkipped<Element>();
    } else {
        return false;
    }
}

template <class T>
constexpr const char* Expected() {
    if constexpr (std::is_same_v<T, bool>)
        return "a boolean";
    else if constexpr (JsonDetail::kIsInteger<T> || std::is_enum_v<T>)
        return "an integer that fits";
    else if constexpr (std::is_floating_point_v<T>)
        return "a number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "a string";
    else if constexpr (JsonDetail::IsOptional<T>::value)
        return Expected<typename T::value_type>();
    else if constexpr (JsonDetail::IsVector<T>::value)
        return "an array";
    else
        return "an object";
}

template <class T>
void WriteFields(const T& record, Json& object);
template <class T>
void ReadFields(const Json& object, T& record, ReadContext& context);

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (JsonDetail::kIsInteger<T>) {
        return JsonDetail::FromInteger(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonDetail::FromFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return JsonDetail::FromDouble(static_cast<double>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return JsonDetail::FromInteger(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (JsonDetail::IsOptional<T>::value) {
        using Inner = typename T::value_type;
        return value ? Write<Inner>(*value) : Write<Inner>(Inner{});
    } else if constexpr (JsonDetail::IsVector<T>::value) {
        using Element = typename T::value_type;
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write<Element>(element));
        return array;
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        WriteFields(value, object);
        return object;
    } else {
        static_assert(JsonDetail::kDependentFalse<T>,
                      "this field type has no engine JSON form; mark it with EngineJsonSkipped to leave it out (engine/json/json_time.h does so for dates and durations)");
    }
}

// False when the value does not fit; the target is then unchanged.
template <class T>
bool Read(const Json& json, T& value, ReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
        return true;
    } else if constexpr (JsonDetail::kIsInteger<T>) {
        auto v = JsonDetail::ToInteger<T>(json);
        if (!v) return false;
        value = *v;
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        auto v = JsonDetail::ToDouble(json);
        if (!v) return false;
        value = static_cast<T>(*v);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        auto v = JsonDetail::ToInteger<std::underlying_type_t<T>>(json);
        if (!v) return false;
        value = static_cast<T>(*v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        value = json.get<std::string>();
        return true;
    } else if constexpr (JsonDetail::IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type inner = value ? *value : typename T::value_type{};
        if (!Read(json, inner, context)) return false;
        value = std::move(inner);
        return true;
    } else if constexpr (JsonDetail::IsVector<T>::value) {
        using Element = typename T::value_type;
        if (!json.is_array()) return false;
        T result;
        result.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            JsonDetail::JsonPathScope scope(context.path, i);
            Element element{};
            if (!Read(json[i], element, context)) WarnMismatch(context, json[i], Expected<Element>());
            result.push_back(std::move(element));
        }
        value = std::move(result);
        return true;
    } else if constexpr (JsonRecord<T>) {
        if (!json.is_object()) return false;
        ReadFields(json, value, context);
        return true;
    } else {
        static_assert(JsonDetail::kDependentFalse<T>,
                      "this field type has no engine JSON form; mark it with EngineJsonSkipped to leave it out (engine/json/json_time.h does so for dates and durations)");
    }
}

template <class T>
void WriteFields(const T& record, Json& object) {
    VisitJsonFields(record, [&object](const char* name, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (!IsSkipped<Field>()) object[name] = Write<Field>(field);
    });
}

template <class T>
void ReadFields(const Json& object, T& record, ReadContext& context) {
    VisitJsonFields(record, [&object, &context](const char* name, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (!IsSkipped<Field>()) {
            const Json* json = JsonDetail::FindKey(object, name, false);
            if (json == nullptr) return;
            JsonDetail::JsonPathScope scope(context.path, std::string_view(name));
            if (!Read(*json, field, context)) WarnMismatch(context, *json, Expected<Field>());
        }
    });
}

}  // namespace EngineJsonDetail

struct EngineJson {
    // The record's JSON text; compact, or indented by four spaces. A type that is not a
    // record gives "{}", as the engine utility does for values it cannot express.
    template <class T>
    static std::string ToJson(const T& value, bool pretty = false) {
        if constexpr (JsonRecord<T>) {
            return JsonDetail::Dump(EngineJsonDetail::Write<T>(value), pretty ? 4 : -1);
        } else {
            (void)value;
            return "{}";
        }
    }

    // Reads the text over the target's current values. False, with the target untouched,
    // for the empty text (no log), malformed text or a document that is not an object.
    template <class T>
    static bool FromJsonOverwrite(std::string_view text, T& target) {
        if constexpr (JsonRecord<T>) {
            std::optional<JsonDetail::Json> document = EngineJsonDetail::ParseDocument(text);
            if (!document) return false;
            EngineJsonDetail::ReadContext context;
            EngineJsonDetail::ReadFields(*document, target, context);
            return true;
        } else {
            (void)text;
            (void)target;
            EngineJsonDetail::ErrorNotARecord();
            return false;
        }
    }

    // A default-made record read from the text; nullopt where FromJsonOverwrite gives false.
    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        std::optional<T> value(std::in_place);
        if (!FromJsonOverwrite(text, *value)) value.reset();
        return value;
    }
};

}  // namespace Engine
