#pragma once

// Helpers shared by the two JSON profiles and the preferences file: type classification,
// number conversion, field paths for messages, parsing and printing that never throw.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/json_instantiations.h"
#include "engine/json/json_object_map.h"
#include "engine/json/ordered_map.h"

namespace Engine::JsonDetail {

// The project's one JSON value: objects keep their members in insertion order and find them
// in constant time (JsonObjectMap).
using Json = nlohmann::basic_json<JsonObjectMap>;

template <class>
inline constexpr bool kDependentFalse = false;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class K, class V, class H, class E>
struct IsMap<OrderedMap<K, V, H, E>> : std::true_type {};

template <class T>
struct IsUnorderedMap : std::false_type {};
template <class K, class V, class H, class E, class A>
struct IsUnorderedMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
inline constexpr bool kIsJsonValue = nlohmann::detail::is_basic_json<T>::value;

template <class T>
inline constexpr bool kIsCharacter = std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                                     std::is_same_v<T, unsigned char> || std::is_same_v<T, wchar_t> ||
                                     std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
                                     std::is_same_v<T, char32_t>;

// Integers as JSON numbers: every integral type but bool and the character types.
template <class T>
inline constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !kIsCharacter<T>;

// ---- numbers -------------------------------------------------------------------------------

// A float as the shortest decimal that reads back as the same float (0.1f is 0.1, not
// 0.100000001490116). NaN and the infinities, which JSON lacks, become the strings "NaN",
// "Infinity" and "-Infinity".
Json FromFloat(float value);
Json FromDouble(double value);
// Any JSON number, or one of the three strings above.
std::optional<double> ToDouble(const Json& value);
std::optional<float> ToFloat(const Json& value);
// A JSON integer, or a float with no fraction, that fits the type.
std::optional<std::int64_t> ToInt64InRange(const Json& value, std::int64_t min, std::int64_t max);
std::optional<std::uint64_t> ToUInt64InRange(const Json& value, std::uint64_t max);

template <class T>
std::optional<T> ToInteger(const Json& value) {
    if constexpr (std::is_signed_v<T>) {
        auto v = ToInt64InRange(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
    } else {
        auto v = ToUInt64InRange(value, std::numeric_limits<T>::max());
        return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
    }
}

template <class T>
Json FromInteger(T value) {
    if constexpr (std::is_signed_v<T>)
        return Json(static_cast<std::int64_t>(value));
    else
        return Json(static_cast<std::uint64_t>(value));
}

// Strict decimal integer text (optional '-', digits, nothing else) that fits the type.
std::optional<std::int64_t> ParseInt64(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<std::uint64_t> ParseUInt64(std::string_view text, std::uint64_t max);

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    if constexpr (std::is_signed_v<T>) {
        auto v = ParseInt64(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
    } else {
        auto v = ParseUInt64(text, std::numeric_limits<T>::max());
        return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
    }
}

// ---- text ----------------------------------------------------------------------------------

// Compact (indent < 0) or indented text; bytes that are not UTF-8 become U+FFFD instead of
// throwing.
std::string Dump(const Json& value, int indent);

// Deepest nesting of arrays and objects any reader accepts. The parser, the printer and the
// copies of a JSON value recurse once per level, so a file nested a hundred thousand deep
// would overflow the stack; no record the game writes comes near this.
inline constexpr std::size_t kMaxDepth = 256;

// True when the text opens more than kMaxDepth arrays and objects inside one another, found
// without parsing (brackets in strings, and in comments when allowed, do not count).
bool ExceedsMaxDepth(std::string_view text, bool allowComments);

// Parses a whole document; nullopt with the reason in `error` for malformed text or text
// nested deeper than kMaxDepth. Never throws and never logs.
std::optional<Json> TryParse(std::string_view text, bool allowComments, std::string& error);

// As TryParse, with a discarded value for text it refuses (nlohmann's is_discarded()).
Json ParseOrDiscarded(std::string_view text, bool allowComments = false);

// Parses a whole document; on failure logs "<profile>: malformed JSON: <reason>" and gives
// nullopt.
std::optional<Json> Parse(std::string_view text, std::string_view profile, bool allowComments);

// Where `after` no longer holds a value that `before` holds: a key or list element gone, a
// value of another kind, or a different scalar (numbers compare by value, so 1 and 1.0 are the
// same). Keys and elements that `after` adds are no loss. The path of the first loss, as
// JsonPath writes it; nullopt when every value is still there.
std::optional<std::string> FirstLostValue(const Json& before, const Json& after);

// "an integer", "a string", ... for messages.
const char* KindName(const Json& value);

// True when the text holds only white space (or nothing).
bool IsBlank(std::string_view text);

// The key of the object equal to the name, else the first that equals it ignoring ASCII case.
const Json* FindKey(const Json& object, std::string_view name, bool ignoreCaseFallback);

// ---- where a value sits, for messages --------------------------------------------------------

class JsonPath {
public:
    void Push(std::string_view name) { parts_.emplace_back(name); }
    void Push(std::size_t index) { parts_.emplace_back(index); }
    void Pop() { parts_.pop_back(); }
    // "reward.items[2].id"; "(document)" at the top.
    std::string Text() const;

private:
    std::vector<std::variant<std::string_view, std::size_t>> parts_;
};

class JsonPathScope {
public:
    template <class Part>
    JsonPathScope(JsonPath& path, Part part) : path_(path) {
        path_.Push(part);
    }
    ~JsonPathScope() { path_.Pop(); }
    JsonPathScope(const JsonPathScope&) = delete;
    JsonPathScope& operator=(const JsonPathScope&) = delete;

private:
    JsonPath& path_;
};

}  // namespace Engine::JsonDetail
