/*
 * Does the reader's and writer's work that needs no template: it throws and logs read failures,
 * parses documents, and appends finished pieces of JSON text. Fail and FailKey throw ReadFailure,
 * which PopulateValue in the header catches and hands to LogFailure. The Append functions add to
 * the end of the caller's string, and what they add must match what JsonDetail::Dump gives at
 * indent -1, because WriteText promises the same text as the tree route.
 */
#include "engine/json/json_full_profile.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"

namespace Engine::FullJsonDetail {

namespace {
constexpr std::string_view kProfile = "JSON (full profile)";
}

// Reads the path as it stands at the throw, so call it while the JsonPathScope objects of the
// enclosing fields are still alive.
void Fail(const ReadContext& context, const Json& value, const char* expected) {
    std::string message(kProfile);
    message += ": field '";
    message += context.path.Text();
    message += "' expects ";
    message += expected;
    message += " but holds ";
    message += JsonDetail::KindName(value);
    throw ReadFailure(message);
}

void FailKey(const ReadContext& context, const std::string& key) {
    std::string message(kProfile);
    message += ": map key '";
    message += key;
    message += "' at '";
    message += context.path.Text();
    message += "' is not an integer that fits";
    throw ReadFailure(message);
}

void LogFailure(const ReadFailure& failure) { Log::Error(failure.what()); }

std::optional<Json> ParseDocument(std::string_view text) {
    if (JsonDetail::IsBlank(text)) return std::nullopt;
    return JsonDetail::Parse(text, kProfile, true);
}

std::string NumberOrBooleanText(const Json& value) {
    // Capitalised, unlike JSON's own true and false: a true read into a string field becomes
    // "True", while the number 12 becomes "12".
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return JsonDetail::Dump(value, -1);
}

void AppendCompact(std::string& out, const Json& value) { out += JsonDetail::Dump(value, -1); }

void AppendString(std::string& out, std::string_view text) {
    // Text outside ASCII goes through the library, which checks and repairs its UTF-8; ASCII
    // is escaped here exactly as the library escapes it.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Nothing has been appended yet, so the library can write the whole text, quotes
            // included.
            AppendCompact(out, Json(text));
            return;
        }
    out += '"';
    // Runs that need no escape are copied whole: a record is mostly such text.
    size_t run = 0;
    // For a"b the quote at i = 1 flushes "a", moves run to 2 and appends the escape; the "b" is
    // left for the append after the loop.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) > 0x1F) continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                out += kHex[static_cast<unsigned char>(c) & 0xF];
            }
        }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

void AppendDouble(std::string& out, double value) {
    // The library's to_chars accepts finite numbers only, so NaN and the infinities go through
    // FromDouble, as in Write.
    if (!std::isfinite(value)) {
        AppendCompact(out, JsonDetail::FromDouble(value));
        return;
    }
    // The library's own shortest form, as its dump writes a number.
    std::array<char, 64> buffer{};
    const char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), static_cast<size_t>(end - buffer.data()));
}

void AppendFloat(std::string& out, float value) {
    // Widening directly would print 0.1f as 0.10000000149011612; FromFloat supplies the same value
    // the tree route writes.
    const Json number = JsonDetail::FromFloat(value);
    if (number.is_number_float())
        AppendDouble(out, number.get<double>());
    else
        AppendCompact(out, number);
}

void AppendInteger(std::string& out, std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room and its error code needs no check.
    std::array<char, 24> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));
}

void AppendUnsigned(std::string& out, std::uint64_t value) {
    std::array<char, 24> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));
}

}  // namespace Engine::FullJsonDetail
