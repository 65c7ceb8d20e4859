#include "engine/localisation/right_to_left.h"

#include <fribidi.h>

#include <vector>

#include "engine/core/log.h"

namespace Engine {

namespace {

// The bidi library's UTF-8 reader trusts its input (a cut sequence reads past the end), so
// text is checked first.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) return false;  // the sequence is cut off
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Right-to-left letters or Arabic digits: only such a line has anything to reorder.
bool HasRightToLeft(const std::vector<FriBidiChar>& logical, FriBidiStrIndex length) {
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        const FriBidiCharType type = fribidi_get_bidi_type(logical[static_cast<size_t>(i)]);
        if (FRIBIDI_IS_RTL(type) || FRIBIDI_IS_ARABIC(type)) return true;
    }
    return false;
}

std::string FixLine(std::string_view line) {
    if (line.empty()) return {};
    std::vector<FriBidiChar> logical(line.size() + 1);
    const FriBidiStrIndex length =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(), static_cast<FriBidiStrIndex>(line.size()), logical.data());
    // A right-to-left paragraph would move the full stop of an English fallback text to
    // its front: text without right-to-left letters keeps its order.
    if (!HasRightToLeft(logical, length)) return std::string(line);
    std::vector<FriBidiChar> visual(static_cast<size_t>(length) + 1);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr) == 0) {
        Log::Warning("Right-to-left fix failed; the line is kept as written");
        return std::string(line);
    }
    std::vector<char> out(static_cast<size_t>(length) * 4 + 1);
    const FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), length, out.data());
    return std::string(out.data(), static_cast<size_t>(bytes));
}

}  // namespace

std::string FixRightToLeft(std::string_view text) {
    if (!IsValidUtf8(text)) {
        Log::Warning("Right-to-left fix skipped: the text is not valid UTF-8");
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        result += FixLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        result += '\n';
        start = end + 1;
    }
    return result;
}

}  // namespace Engine
