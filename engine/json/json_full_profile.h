#pragma once

// The general JSON reader and writer with its default settings, used for most save data,
// remote configuration and cloud records. Its rules:
// - any supported value at the top level (records, lists, maps, numbers, texts...);
// - record fields by their declared names, in order; every field is written, an empty
//   optional as null;
// - booleans, integers, floats (shortest round-trip form), doubles, enumerations (as
//   integers), strings, std::optional, std::vector (nested too), nested records, maps
//   (std::map, std::unordered_map, OrderedMap) with string or integer keys (integer keys
//   as their decimal text), raw nlohmann JSON values, and any type with a FullJsonAdapter
//   (json_time.h: date-times and time spans);
// - std::map entries come out in key order, OrderedMap entries in insertion order, and
//   std::unordered_map entries sorted by key so the text never depends on hashing;
// - reading: a record's keys match its field names exactly or, failing that, ignoring
//   ASCII case; missing keys keep the current value, unknown keys are ignored, null keeps the
//   value of a field that cannot be null and empties an optional; lists and maps are
//   replaced as a whole; numbers and booleans read into a string field become their text;
// - a value of the wrong kind (text into a number, fraction into an integer, an integer map
//   key that is not a number) fails the whole read with an error naming the field, as does
//   malformed text; the target is then left as it was. Blank text reads nothing, without a
//   log line.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/json_detail.h"
#include "engine/json/json_record.h"

namespace Engine {

// Specialise for a type with its own JSON form:
//   static JsonDetail::Json Write(const T&);
//   static bool Read(const JsonDetail::Json&, T&);   // false: the value does not fit
template <class T>
struct FullJsonAdapter;

template <class T>
concept HasFullJsonAdapter = requires(const T& in, T& out, const JsonDetail::Json& json) {
    { FullJsonAdapter<T>::Write(in) } -> std::convertible_to<JsonDetail::Json>;
    { FullJsonAdapter<T>::Read(json, out) } -> std::same_as<bool>;
};

namespace FullJsonDetail {

using Json = JsonDetail::Json;

class ReadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReadContext {
    JsonDetail::JsonPath path;
};

[[noreturn]] void Fail(const ReadContext& context, const Json& value, const char* expected);
[[noreturn]] void FailKey(const ReadContext& context, const std::string& key);
void LogFailure(const ReadFailure& failure);
std::optional<Json> ParseDocument(std::string_view text);
std::string NumberOrBooleanText(const Json& value);

template <class T>
constexpr const char* Expected() {
    if constexpr (HasFullJsonAdapter<T>)
        return "a value of its declared form";
    else if constexpr (std::is_same_v<T, bool>)
        return "a boolean";
    else if constexpr (JsonDetail::kIsInteger<T> || std::is_enum_v<T>)
        return "an integer that fits";
    else if constexpr (std::is_floating_point_v<T>)
        return "a number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "a string";
    else if constexpr (JsonDetail::IsVector<T>::value)
        return "an array";
    else
        return "an object";
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (JsonDetail::kIsInteger<K>)
        return std::to_string(key);
    else
        static_assert(JsonDetail::kDependentFalse<K>, "map keys must be strings or integers");
}

template <class T>
Json Write(const T& value);
template <class T>
void Read(const Json& json, T& value, ReadContext& context);

template <class T>
void WriteFields(const T& record, Json& object) {
    VisitJsonFields(record, [&object](const char* name, const auto& field) {
        object[name] = Write<std::remove_cvref_t<decltype(field)>>(field);
    });
}

// The compact text Dump(value, -1) gives, appended: the pieces of the streamed writer below,
// which writes a value's text without building its tree first.
void AppendCompact(std::string& out, const Json& value);
void AppendString(std::string& out, std::string_view text);
void AppendDouble(std::string& out, double value);
void AppendFloat(std::string& out, float value);
void AppendInteger(std::string& out, std::int64_t value);
void AppendUnsigned(std::string& out, std::uint64_t value);

template <class T>
void WriteText(const T& value, std::string& out);

// A map key as its member name: integer keys as their decimal text, without a string of their own.
template <class K>
void AppendKey(std::string& out, const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        AppendString(out, key);
    } else {
        out += '"';
        if constexpr (std::is_signed_v<K>)
            AppendInteger(out, static_cast<std::int64_t>(key));
        else
            AppendUnsigned(out, static_cast<std::uint64_t>(key));
        out += '"';
    }
}

// Writes the same text as Dump(Write(value), -1), member for member, in the same order: the
// tree's objects keep their members in the order they were added, which is the order visited
// here (records, maps and lists have no two members of one name).
template <class T>
void WriteText(const T& value, std::string& out) {
    if constexpr (HasFullJsonAdapter<T> || JsonDetail::kIsJsonValue<T>) {
        AppendCompact(out, Write<T>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (JsonDetail::kIsInteger<T> || std::is_enum_v<T>) {
        using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if constexpr (std::is_signed_v<Number>)
            AppendInteger(out, static_cast<std::int64_t>(static_cast<Number>(value)));
        else
            AppendUnsigned(out, static_cast<std::uint64_t>(static_cast<Number>(value)));
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (JsonDetail::IsOptional<T>::value) {
        if (value)
            WriteText<typename T::value_type>(*value, out);
        else
            out += "null";
    } else if constexpr (JsonDetail::IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!std::exchange(first, false)) out += ',';
            WriteText<typename T::value_type>(element, out);
        }
        out += ']';
    } else if constexpr (JsonDetail::IsMap<T>::value) {
        using Key = typename T::key_type;
        using Mapped = typename T::mapped_type;
        out += '{';
        bool first = true;
        auto member = [&out, &first](const Key& key, const Mapped& mapped) {
            if (!std::exchange(first, false)) out += ',';
            AppendKey(out, key);
            out += ':';
            WriteText<Mapped>(mapped, out);
        };
        if constexpr (JsonDetail::IsUnorderedMap<T>::value) {
            std::vector<const typename T::value_type*> entries;
            entries.reserve(value.size());
            for (const auto& entry : value) entries.push_back(&entry);
            std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
            for (const auto* entry : entries) member(entry->first, entry->second);
        } else {
            for (const auto& [key, mapped] : value) member(key, mapped);
        }
        out += '}';
    } else if constexpr (JsonRecord<T>) {
        out += '{';
        bool first = true;
        VisitJsonFields(value, [&out, &first](const char* name, const auto& field) {
            if (!std::exchange(first, false)) out += ',';
            AppendString(out, name);
            out += ':';
            WriteText<std::remove_cvref_t<decltype(field)>>(field, out);
        });
        out += '}';
    } else {
        AppendCompact(out, Write<T>(value));
    }
}

template <class T>
void ReadFields(const Json& object, T& record, ReadContext& context) {
    VisitJsonFields(record, [&object, &context](const char* name, auto& field) {
        const Json* json = JsonDetail::FindKey(object, name, true);
        if (json == nullptr) return;
        JsonDetail::JsonPathScope scope(context.path, std::string_view(name));
        Read(*json, field, context);
    });
}

template <class T>
Json Write(const T& value) {
    if constexpr (HasFullJsonAdapter<T>) {
        return Json(FullJsonAdapter<T>::Write(value));
    } else if constexpr (std::is_same_v<T, bool>) {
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
    } else if constexpr (JsonDetail::kIsJsonValue<T>) {
        return Json(value);
    } else if constexpr (JsonDetail::IsOptional<T>::value) {
        return value ? Write<typename T::value_type>(*value) : Json(nullptr);
    } else if constexpr (JsonDetail::IsVector<T>::value) {
        using Element = typename T::value_type;
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write<Element>(element));
        return array;
    } else if constexpr (JsonDetail::IsMap<T>::value) {
        using Key = typename T::key_type;
        using Mapped = typename T::mapped_type;
        Json object = Json::object();
        if constexpr (JsonDetail::IsUnorderedMap<T>::value) {
            std::vector<const typename T::value_type*> entries;
            entries.reserve(value.size());
            for (const auto& entry : value) entries.push_back(&entry);
            std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
            for (const auto* entry : entries) object[KeyText<Key>(entry->first)] = Write<Mapped>(entry->second);
        } else {
            for (const auto& [key, mapped] : value) object[KeyText<Key>(key)] = Write<Mapped>(mapped);
        }
        return object;
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        WriteFields(value, object);
        return object;
    } else {
        static_assert(JsonDetail::kDependentFalse<T>,
                      "this type has no full JSON form; declare it with MZ_JSON_RECORD, give it a FullJsonAdapter, or include engine/json/json_time.h for dates and durations");
    }
}

template <class T>
void Read(const Json& json, T& value, ReadContext& context) {
    if (json.is_null()) {
        if constexpr (JsonDetail::IsOptional<T>::value)
            value.reset();
        else if constexpr (JsonDetail::kIsJsonValue<T>)
            value = nullptr;
        return;
    }
    if constexpr (HasFullJsonAdapter<T>) {
        T read = value;
        if (!FullJsonAdapter<T>::Read(json, read)) Fail(context, json, Expected<T>());
        value = std::move(read);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Fail(context, json, Expected<T>());
        value = json.get<bool>();
    } else if constexpr (JsonDetail::kIsInteger<T>) {
        auto v = JsonDetail::ToInteger<T>(json);
        if (!v) Fail(context, json, Expected<T>());
        value = *v;
    } else if constexpr (std::is_floating_point_v<T>) {
        auto v = JsonDetail::ToDouble(json);
        if (!v) Fail(context, json, Expected<T>());
        value = static_cast<T>(*v);
    } else if constexpr (std::is_enum_v<T>) {
        auto v = JsonDetail::ToInteger<std::underlying_type_t<T>>(json);
        if (!v) Fail(context, json, Expected<T>());
        value = static_cast<T>(*v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string())
            value = json.get<std::string>();
        else if (json.is_number() || json.is_boolean())
            value = NumberOrBooleanText(json);
        else
            Fail(context, json, Expected<T>());
    } else if constexpr (JsonDetail::kIsJsonValue<T>) {
        value = T(json);
    } else if constexpr (JsonDetail::IsOptional<T>::value) {
        typename T::value_type inner = value ? *value : typename T::value_type{};
        Read(json, inner, context);
        value = std::move(inner);
    } else if constexpr (JsonDetail::IsVector<T>::value) {
        using Element = typename T::value_type;
        if (!json.is_array()) Fail(context, json, Expected<T>());
        T result;
        result.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            JsonDetail::JsonPathScope scope(context.path, i);
            Element element{};
            Read(json[i], element, context);
            result.push_back(std::move(element));
        }
        value = std::move(result);
    } else if constexpr (JsonDetail::IsMap<T>::value) {
        using Key = typename T::key_type;
        using Mapped = typename T::mapped_type;
        if (!json.is_object()) Fail(context, json, Expected<T>());
        T result;
        for (auto it = json.begin(); it != json.end(); ++it) {
            JsonDetail::JsonPathScope scope(context.path, std::string_view(it.key()));
            Key key{};
            if constexpr (std::is_same_v<Key, std::string>) {
                key = it.key();
            } else {
                static_assert(JsonDetail::kIsInteger<Key>, "map keys must be strings or integers");
                auto parsed = JsonDetail::ParseInteger<Key>(it.key());
                if (!parsed) FailKey(context, it.key());
                key = *parsed;
            }
            Mapped mapped{};
            Read(it.value(), mapped, context);
            result.insert_or_assign(std::move(key), std::move(mapped));
        }
        value = std::move(result);
    } else if constexpr (JsonRecord<T>) {
        if (!json.is_object()) Fail(context, json, Expected<T>());
        ReadFields(json, value, context);
    } else {
        static_assert(JsonDetail::kDependentFalse<T>,
                      "this type has no full JSON form; declare it with MZ_JSON_RECORD, give it a FullJsonAdapter, or include engine/json/json_time.h for dates and durations");
    }
}

}  // namespace FullJsonDetail

struct FullJson {
    template <class T>
    static JsonDetail::Json ToValue(const T& value) {
        return FullJsonDetail::Write<T>(value);
    }

    // Compact text, or indented by two spaces.
    template <class T>
    static std::string ToJson(const T& value, bool pretty = false) {
        if (pretty) return JsonDetail::Dump(ToValue(value), 2);
        // Streamed: records are saved at every change, and their trees cost an allocation a value.
        std::string text;
        text.reserve(256);
        FullJsonDetail::WriteText<T>(value, text);
        return text;
    }

    // Reads the value over the target; on failure logs why and leaves the target as it was.
    template <class T>
    static bool PopulateValue(const JsonDetail::Json& json, T& target) {
        T read = target;
        try {
            FullJsonDetail::ReadContext context;
            FullJsonDetail::Read(json, read, context);
        } catch (const FullJsonDetail::ReadFailure& failure) {
            FullJsonDetail::LogFailure(failure);
            return false;
        }
        target = std::move(read);
        return true;
    }

    // A default-made value read from the JSON. A null document gives nullopt (an empty
    // optional when T is itself optional), as the reader gives null for it.
    template <class T>
    static std::optional<T> FromValue(const JsonDetail::Json& json) {
        if (json.is_null()) {
            if constexpr (JsonDetail::IsOptional<T>::value) return T{};
            return std::nullopt;
        }
        std::optional<T> value(std::in_place);
        if (!PopulateValue(json, *value)) value.reset();
        return value;
    }

    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        std::optional<JsonDetail::Json> document = FullJsonDetail::ParseDocument(text);
        if (!document) return std::nullopt;
        return FromValue<T>(*document);
    }

    // False for blank or malformed text and for a value that does not fit; the target is then
    // left as it was.
    template <class T>
    static bool Populate(std::string_view text, T& target) {
        std::optional<JsonDetail::Json> document = FullJsonDetail::ParseDocument(text);
        if (!document) return false;
        return PopulateValue(*document, target);
    }
};

}  // namespace Engine
