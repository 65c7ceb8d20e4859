/*
 * Turns numbers, text and Json values into one another, with failure reported as an empty optional
 * or a discarded value. The number writers and readers share three strings for values JSON has no
 * number for, so what one side writes the other reads back. Parse and ParseOrDiscarded both go
 * through TryParse and differ only in what they do with a failure: one logs the reason, the other
 * drops it. FirstLostValue walks two documents in step and keeps a JsonPath in line with the
 * recursion, so that a loss can be named where it is found.
 */
#include "engine/json/json_detail.h"

#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/json/json_reader.h"

namespace Engine::JsonDetail {

namespace {

// The match is exact: "nan" or "infinity" in a document is a plain string and gives no number.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

std::optional<double> NonFiniteFromText(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == kNaN) return std::numeric_limits<double>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<double>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Call this only for a value that is not finite, since 2.0 would come out as "Infinity". NaN is
// tested first because NaN > 0 is false and would end as "-Infinity".
Json NonFiniteToJson(double value) {
    if (std::isnan(value)) return Json(kNaN);
    return Json(value > 0 ? kInfinity : kNegativeInfinity);
}

// Works on single bytes without the locale, so the bytes of multi-byte UTF-8 characters pass
// unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

}  // namespace

Json FromFloat(float value) {
    if (!std::isfinite(value)) return NonFiniteToJson(value);
    // The JSON number type is a double: pick the double nearest to the float's shortest
    // decimal form, which prints as that form and reads back as the same float.
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double asDouble = 0;
    auto read = std::from_chars(buffer, written.ptr, asDouble);
    // Narrowing back proves the round trip. Widening a float is exact, so the fallback loses only
    // the short form, not the value.
    if (read.ec != std::errc() || static_cast<float>(asDouble) != value) asDouble = static_cast<double>(value);
    return Json(asDouble);
}

Json FromDouble(double value) {
    if (!std::isfinite(value)) return NonFiniteToJson(value);
    return Json(value);
}

std::optional<double> ToDouble(const Json& value) {
    // Integers beyond 2^53 may round here: 9007199254740993 becomes 9007199254740992.
    if (value.is_number()) return value.get<double>();
    return NonFiniteFromText(value);
}

std::optional<float> ToFloat(const Json& value) {
    auto v = ToDouble(value);
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<std::int64_t> ToInt64InRange(const Json& value, std::int64_t min, std::int64_t max) {
    // Must come before is_number_integer(), which is also true for unsigned values: 2^64 - 1 read
    // there as signed would become -1.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        // A negative max is caught before the cast, which would turn -1 into the largest unsigned
        // value and let everything through.
        if (max < 0 || v > static_cast<std::uint64_t>(max)) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < min || v > max) return std::nullopt;
        return v;
    }
    // 3.0 gives 3 and 3.5 gives nothing. The checks precede the cast because converting an
    // out-of-range double to an integer is undefined. -2^63 itself fits, so only the upper bound
    // is excluded.
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // 2^63 is the first double beyond the 64-bit range.
        if (!std::isfinite(v) || std::trunc(v) != v || v < -9223372036854775808.0 || v >= 9223372036854775808.0)
            return std::nullopt;
        const auto whole = static_cast<std::int64_t>(v);
        if (whole < min || whole > max) return std::nullopt;
        return whole;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> ToUInt64InRange(const Json& value, std::uint64_t max) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > max) return std::nullopt;
        return v;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        // The sign is tested first, as -1 cast to unsigned would be 2^64 - 1.
        if (v < 0 || static_cast<std::uint64_t>(v) > max) return std::nullopt;
        return static_cast<std::uint64_t>(v);
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        if (!std::isfinite(v) || std::trunc(v) != v || v < 0 || v >= 18446744073709551616.0) return std::nullopt;
        const auto whole = static_cast<std::uint64_t>(v);
        if (whole > max) return std::nullopt;
        return whole;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ParseInt64(std::string_view text, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars skips no white space and stops at the first character it can't use, so the end
    // pointer rejects "12x"; a number too large for 64 bits comes back as an error code.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text, std::uint64_t max) {
    std::uint64_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    if (value > max) return std::nullopt;
    return value;
}

std::string Dump(const Json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

bool ExceedsMaxDepth(std::string_view text, bool allowComments) {
    std::size_t depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Leaves i on the closing quote. A backslash skips the character after it, so \" does not
        // end the string.
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '[' || c == '{') {
            // The 256th open bracket still passes; the 257th gives true.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            // A stray closing bracket leaves the depth at 0, where the unsigned count would
            // otherwise wrap.
            if (depth > 0) --depth;
        } else if (allowComments && c == '/' && i + 1 < text.size()) {
            if (text[i + 1] == '/') {
                i = text.find('\n', i);
                if (i == std::string_view::npos) return false;
            } else if (text[i + 1] == '*') {
                i = text.find("*/", i + 2);
                if (i == std::string_view::npos) return false;
                // Moves onto the closing slash; read again, it could seem to open another comment
                // with the character after it.
                ++i;
            }
        }
    }
    return false;
}

std::optional<Json> TryParse(std::string_view text, bool allowComments, std::string& error) {
    return ReadJson(text, allowComments, error);
}

Json ParseOrDiscarded(std::string_view text, bool allowComments) {
    std::string error;
    std::optional<Json> document = TryParse(text, allowComments, error);
    return document ? std::move(*document) : Json(Json::value_t::discarded);
}

std::optional<Json> Parse(std::string_view text, std::string_view profile, bool allowComments) {
    std::string error;
    std::optional<Json> document = TryParse(text, allowComments, error);
    if (!document) {
        std::string message(profile);
        message += ": malformed JSON: ";
        message += error;
        Log::Error(message);
    }
    return document;
}

namespace {

// Records the path of the loss while the path still names it (the scopes pop on return).
bool LosesValues(const Json& before, const Json& after, JsonPath& path, std::string& where) {
    // Only the innermost call records a path; its callers just pass the true upwards.
    auto lost = [&] {
        if (where.empty()) where = path.Text();
        return true;
    };
    if (before.is_object()) {
        if (!after.is_object()) return lost();
        for (auto it = before.begin(); it != before.end(); ++it) {
            // Pushed before the lookup, so that a missing key is itself part of the reported path.
            // The path holds a view of the key, which `before` keeps alive.
            JsonPathScope scope(path, std::string_view(it.key()));
            auto found = after.find(it.key());
            if (found == after.end()) return lost();
            if (LosesValues(*it, *found, path, where)) return true;
        }
        return false;
    }
    if (before.is_array()) {
        if (!after.is_array()) return lost();
        for (std::size_t i = 0; i < before.size(); ++i) {
            JsonPathScope scope(path, i);
            // [1,2,3] against [1,2] is lost at "[2]".
            if (i >= after.size()) return lost();
            if (LosesValues(before[i], after[i], path, where)) return true;
        }
        return false;
    }
    if (before.is_number() != after.is_number() || before != after) return lost();
    return false;
}

}  // namespace

// {"a":{"b":1}} against {"a":{}} gives "a.b".
std::optional<std::string> FirstLostValue(const Json& before, const Json& after) {
    JsonPath path;
    std::string where;
    if (!LosesValues(before, after, path, where)) return std::nullopt;
    return where;
}

const char* KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number with a fraction";
        case Json::value_t::binary: return "binary data";
        case Json::value_t::discarded: return "nothing";
    }
    return "an unknown value";
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The exact pass finishes first: with "ID" before "id", the name "id" still finds "id". The
// pointer refers into the object, so it must not outlive it.
const Json* FindKey(const Json& object, std::string_view name, bool ignoreCaseFallback) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() == name) return &*it;
    if (!ignoreCaseFallback) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoringAsciiCase(it.key(), name)) return &*it;
    return nullptr;
}

std::string JsonPath::Text() const {
    if (parts_.empty()) return "(document)";
    std::string text;
    for (const auto& part : parts_) {
        if (const auto* name = std::get_if<std::string_view>(&part)) {
            // Only names take a dot, and not at the start: "[2].id".
            if (!text.empty()) text += '.';
            text += *name;
        } else {
            text += '[';
            text += std::to_string(std::get<std::size_t>(part));
            text += ']';
        }
    }
    return text;
}

}  // namespace Engine::JsonDetail
