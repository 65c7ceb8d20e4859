/*
 * Converts loosely typed JSON values to C++ types and holds small helpers for vectors, JSON
 * lookup, gem prices and text. The converters return an empty optional when a value does not fit,
 * rather than throwing or wrapping, and LogFailedConversion words the error for such a case.
 * Integer conversions share RoundedInRange for floating-point input, and numbers in text go
 * through the culture parser. The functions keep no state.
 */
#include "foundation/utilities/extension_class.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/json/json_detail.h"

namespace Orvyn::Foundation {

namespace ExtensionClassDetail {

namespace {

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Only text is folded to lower case, so word must be passed in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// A double rounded half to even, when the result is an integer in [min, max].
template <class Int>
std::optional<Int> RoundedInRange(double value, double min, double max) {
    // NaN compares false with both bounds, so it would pass the range test and reach a cast with
    // undefined behaviour.
    if (std::isnan(value)) return std::nullopt;
    const double rounded = Engine::Culture::RoundHalfEven(value);
    // The range is tested after rounding, on the very value that is cast. For an unsigned target,
    // -0.4 rounds to zero and is accepted.
    if (rounded < min || rounded > max) return std::nullopt;
    return static_cast<Int>(rounded);
}

}  // namespace

// A number is true when it is not 0. Text counts only as the word true or false, with outer white
// space and case ignored, so "1" as text gives no value; neither do null, arrays and objects.
std::optional<bool> ToBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<std::int64_t>() != 0;
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() != 0;
    if (value.is_number_float()) return value.get<double>() != 0.0;
    if (value.is_string()) {
        std::string_view text = value.get_ref<const std::string&>();
        while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ToInt64(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    // The library's is_number_integer also holds for unsigned values. Leaving them out here sends
    // them to the range check below; otherwise 2^63 would wrap to a negative number.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const std::uint64_t v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_float())
        // 2^63 itself is out of range; the largest double below it fits.
        return RoundedInRange<std::int64_t>(value.get<double>(), -9223372036854775808.0, 9223372036854774784.0);
    if (value.is_string()) return Engine::Culture::ParseInt64(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::uint64_t> ToUInt64(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1u : 0u;
    // Unsigned is tested first because the integer test below would match it too and read a value
    // above the signed maximum as negative, which is then refused.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    if (value.is_number_integer()) {
        const std::int64_t v = value.get<std::int64_t>();
        if (v < 0) return std::nullopt;
        return static_cast<std::uint64_t>(v);
    }
    // The upper bound is 2^64 - 2048, the largest double below 2^64; casting 2^64 itself would be
    // undefined.
    if (value.is_number_float()) return RoundedInRange<std::uint64_t>(value.get<double>(), 0.0, 18446744073709549568.0);
    if (value.is_string()) {
        std::optional<std::int64_t> v = Engine::Culture::ParseInt64(value.get_ref<const std::string&>());
        if (!v || *v < 0) return std::nullopt;
        return static_cast<std::uint64_t>(*v);
    }
    return std::nullopt;
}

std::optional<double> ToDouble(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return Engine::Culture::ParseDouble(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> ToText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return Engine::Culture::FormatBool(value.get<bool>());
    // Unsigned must come before the integer test, which matches it as well and would print values
    // above the signed maximum as negative.
    if (value.is_number_unsigned()) return Engine::Culture::FormatUnsigned(value.get<std::uint64_t>());
    if (value.is_number_integer()) return Engine::Culture::FormatInteger(value.get<std::int64_t>());
    if (value.is_number_float()) return Engine::Culture::FormatDouble(value.get<double>());
    return std::nullopt;
}

// Unlike ToText, this has a result for null, arrays and objects too: their JSON text. A string
// comes back without JSON quotes or escapes.
std::string TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return Engine::JsonDetail::Dump(value, -1);
}

std::optional<Json> ParseQuietly(const std::string& text) {
    Json document = Json::parse(text, nullptr, false);
    // Discarded marks a syntax error. The text "null" is valid JSON and returns a document holding
    // null, not an empty optional.
    if (document.is_discarded()) return std::nullopt;
    return document;
}

// Only reports: the default named in the message has to be applied by the caller. An empty key
// leaves the name out, and the message gives the value's kind, not its content.
void LogFailedConversion(const char* operation, std::string_view key, const Json& value) {
    std::string message = "[ExtensionClass] ";
    message += operation;
    if (!key.empty()) {
        message += ": the value of '";
        message += key;
        message += "'";
    } else {
        message += ": the value";
    }
    message += " (";
    message += Engine::JsonDetail::KindName(value);
    message += ") does not convert; using the default";
    Engine::Log::Error(message);
}

}  // namespace ExtensionClassDetail

// Works on its own copy and limits each axis separately, so the direction may change: (5, -2, 0.5)
// in 0 to 1 becomes (1, 0, 0.5).
Engine::Vector3 ExtensionClass::Clamp(Engine::Vector3 value, float min, float max) {
    for (float* axis : {&value.x, &value.y, &value.z}) {
        if (*axis < min)
            *axis = min;
        else if (*axis > max)
            *axis = max;
    }
    return value;
}

// A key whose value is null counts as present here, whereas Find returns nullptr for it.
bool ExtensionClass::ContainsItem(const Json* dic, std::string_view key) {
    return dic != nullptr && dic->is_object() && dic->contains(key);
}

const ExtensionClass::Json* ExtensionClass::Find(const Json* dic, std::string_view key) {
    if (dic == nullptr || !dic->is_object()) return nullptr;
    auto it = dic->find(key);
    if (it == dic->end() || it->is_null()) return nullptr;
    // The pointer leads into dic itself, so it must not be used after dic is destroyed or that
    // entry removed.
    return &*it;
}

// Prices a wait at two rates, rounding up. Half an hour is 1800 * 0.01067 = 19.2, so 20 gems. One
// hour is 38.4, so 39, which is the base of the second rate. Two hours add 3600 * 0.0072 = 25.9,
// so 26, giving 65. Changing the first rate means changing the 39 with it.
std::int32_t ExtensionClass::GetGemsCount(Engine::TimeSpan timeSpan) {
    const float seconds = static_cast<float>(timeSpan.TotalSeconds());
    // A time already over is free; without this a past end would price at minus some gems.
    if (!(seconds > 0.0f)) return 0;
    auto ceilToInt = [](float price) -> std::int64_t {
        // Large floats are capped before the cast, which would otherwise be undefined. The result
        // is 64-bit so that adding 39 to the cap cannot overflow before the final limit.
        const float up = std::ceil(price);
        return up >= 2147483647.0f ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int64_t>(up);
    };
    if (seconds <= 3600.0f) return static_cast<std::int32_t>(ceilToInt(seconds * 0.01067f));
    const std::int64_t price = 39 + ceilToInt((seconds - 3600.0f) * 0.0072f);
    return price > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                            : static_cast<std::int32_t>(price);
}

// Keeps ASCII letters, digits, underscore, point and space and drops the rest without a
// replacement: "Race #5: {win}" becomes "Race 5 win". Letters outside ASCII disappear entirely.
std::string ExtensionClass::GetEventTitle(std::string_view notificationIntentData) {
    std::string title;
    title.reserve(notificationIntentData.size());
    for (char c : notificationIntentData) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '.' || c == ' ';
        if (kept) title.push_back(c);
    }
    return title;
}

// The view's size is already a count of bytes, not characters, so a two-byte letter counts as 2.
// The cap keeps the narrowing cast from changing the value.
std::int32_t ExtensionClass::GetUTF8ByteSize(std::string_view s) {
    return s.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(s.size());
}

}  // namespace Orvyn::Foundation
