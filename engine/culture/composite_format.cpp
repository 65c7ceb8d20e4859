// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" escapes.
#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"

namespace Engine {

namespace {

constexpr int ItemLimit = 1'000'000;  // index and alignment stay below this

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Formats the pattern, or returns the reason it cannot.
std::optional<std::string> Compose(std::string_view pattern, std::span<const FormatArg> args, std::string& error) {
    std::string out;
    size_t pos = 0;
    const size_t len = pattern.size();
    // Stores the reason for the caller and yields nullopt, so each failing branch below can end
    // with a single return.
    auto fail = [&](std::string why) -> std::optional<std::string> {
        error = std::move(why);
        return std::nullopt;
    };

    // Each round copies literal text up to the next item or the end of the pattern, then formats
    // that one item.
    while (true) {
        while (pos < len) {
            const char ch = pattern[pos++];
            if (ch == '}') {
                if (pos < len && pattern[pos] == '}')
                    ++pos;
                else
                    return fail("unescaped '}' at " + std::to_string(pos - 1));
            } else if (ch == '{') {
                if (pos < len && pattern[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back onto the brace, so that pos == len below can only mean the
                    // pattern has ended. Without it, a pattern ending in a lone '{' would be
                    // accepted as complete.
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == len) break;

        const size_t itemStart = pos++;
        auto bad = [&]() { return fail("malformed item at " + std::to_string(itemStart)); };
        if (pos == len || !IsDigit(pattern[pos])) return bad();
        int index = 0;
        do {
            index = index * 10 + (pattern[pos++] - '0');
            if (pos == len) return bad();
        } while (IsDigit(pattern[pos]) && index < ItemLimit);
        // Tested as soon as the number is read, so a missing argument is reported before any
        // mistake later in the same item.
        if (index >= static_cast<int>(args.size()))
            return fail("argument " + std::to_string(index) + " missing (" + std::to_string(args.size()) + " given)");

        while (pos < len && pattern[pos] == ' ') ++pos;
        bool leftAlign = false;
        int width = 0;
        if (pos < len && pattern[pos] == ',') {
            ++pos;
            while (pos < len && pattern[pos] == ' ') ++pos;
            if (pos == len) return bad();
            if (pattern[pos] == '-') {
                leftAlign = true;
                if (++pos == len) return bad();
            }
            if (!IsDigit(pattern[pos])) return bad();
            // The limit is tested before a further digit is taken, so the width can reach
            // 9,999,999 and still fits an int. A digit left over after that is neither ':' nor
            // '}', and the item is refused as malformed.
            do {
                width = width * 10 + (pattern[pos++] - '0');
                if (pos == len) return bad();
            } while (IsDigit(pattern[pos]) && width < ItemLimit);
        }
        while (pos < len && pattern[pos] == ' ') ++pos;

        std::string_view itemFormat;
        if (pos < len && pattern[pos] == ':') {
            const size_t formatStart = ++pos;
            while (true) {
                // Braces have no escapes inside an item format: the first '}' closes the item. In
                // "{0:}}" the second '}' is therefore literal text, and fails as unescaped.
                if (pos == len || pattern[pos] == '{') return bad();
                if (pattern[pos] == '}') break;
                ++pos;
            }
            itemFormat = pattern.substr(formatStart, pos - formatStart);
        } else if (pos == len || pattern[pos] != '}') {
            return bad();
        }
        ++pos;

        auto text = Culture::TryFormatValue(args[static_cast<size_t>(index)], itemFormat);
        if (!text)
            return fail("invalid format \"" + std::string(itemFormat) + "\" for argument " + std::to_string(index));
        // Width is a minimum counted in bytes, so longer text is never cut: width 5 adds two
        // spaces to "abc" and none to "abcdefg". The comparison comes first because the unsigned
        // subtraction would wrap for longer text.
        const size_t padding = static_cast<size_t>(width) > text->size() ? width - text->size() : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += *text;
        if (leftAlign) out.append(padding, ' ');
    }
    return out;
}

}  // namespace

std::optional<std::string> Culture::TryFormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    // Compose needs somewhere to put the reason; here it is dropped.
    std::string error;
    return Compose(pattern, args, error);
}

std::string Culture::FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string error;
    // Text composed before a failure is discarded, so the caller gets either the complete result
    // or the raw pattern.
    if (auto text = Compose(pattern, args, error)) return *text;
    Log::Error("Culture::Format: " + error + " in \"" + std::string(pattern) + "\"; text left unformatted");
    return std::string(pattern);
}

}  // namespace Engine
