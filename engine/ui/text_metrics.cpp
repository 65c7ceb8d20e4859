/*
 * Measures text by counting code points, with no font involved. Lines cuts the text at newlines
 * and hands lines that are too wide to WrapLine; Measure takes the widest result and adds up the
 * height. Widths here and the characters per line in WrapLine rest on the same kAdvance, so the
 * two have to change together.
 */
#include "engine/ui/text_metrics.h"

#include <algorithm>

namespace Engine {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts
// once.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Byte length of the first `count` code points.
size_t PrefixBytes(std::string_view s, size_t count) {
    // Stops at the first byte of the code point after the prefix, so a cut never splits a
    // character.
    size_t i = 0, seen = 0;
    while (i < s.size()) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (seen == count) return i;
            ++seen;
        }
        ++i;
    }
    return s.size();
}

// Fills each line with as many words as fit. At font size 20 a character takes 11, so a width of
// 50 holds 4: "ab cd efghij" gives "ab", "cd", "efgh" and "ij". The "cd" moves down because
// joining it would need 5 with the space.
void WrapLine(std::string_view line, float fontSize, float width, std::vector<std::string>& out) {
    const float advance = TextMetrics::kAdvance * fontSize;
    // At least one character per line, or the loop that cuts long words would never shorten the
    // word. The small addition keeps a width of exact multiples from losing a character to
    // rounding. With no advance the limit exceeds the line's length, so nothing is broken.
    const size_t perLine = advance > 0.0f ? std::max<size_t>(1, static_cast<size_t>(width / advance + 1e-4f)) : line.size() + 1;
    std::string current;
    size_t currentCount = 0;
    size_t i = 0;
    // The end itself is included, so a trailing space still yields its empty last word.
    while (i <= line.size()) {
        const size_t space = line.find(' ', i);
        const size_t end = space == std::string_view::npos ? line.size() : space;
        std::string_view word = line.substr(i, end - i);
        size_t wordCount = CodePoints(word);
        const size_t joined = currentCount + (currentCount > 0 ? 1 : 0) + wordCount;
        if (joined <= perLine) {
            if (currentCount > 0) current += ' ';
            current.append(word);
            currentCount = joined;
        } else {
            if (currentCount > 0) out.push_back(current);
            current.clear();
            currentCount = 0;
            while (wordCount > perLine) {
                const size_t bytes = PrefixBytes(word, perLine);
                out.emplace_back(word.substr(0, bytes));
                word = word.substr(bytes);
                wordCount -= perLine;
            }
            current.assign(word);
            currentCount = wordCount;
        }
        if (space == std::string_view::npos) break;
        i = space + 1;
    }
    out.push_back(current);
}

}  // namespace

float TextMetrics::LineWidth(std::string_view line, float fontSize) {
    return static_cast<float>(CodePoints(line)) * kAdvance * std::max(fontSize, 0.0f);
}

std::vector<std::string> TextMetrics::Lines(std::string_view text, float fontSize, float width, bool wrap) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Drops the carriage return of a "\r\n" ending, which would otherwise count as a
        // character.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (wrap && width > 0.0f && LineWidth(line, fontSize) > width)
            WrapLine(line, fontSize, width, lines);
        else
            lines.emplace_back(line);
        if (nl == std::string_view::npos) break;
        // After a final newline this is the end of the text, and one more empty line is added:
        // "a\n" has two lines.
        start = nl + 1;
    }
    return lines;
}

float TextMetrics::Height(size_t lineCount, float fontSize, float lineSpacing) {
    // Also keeps the unsigned lineCount - 1 from wrapping round. Three lines at size 20 and
    // spacing 1.5 give 20 + 2 x 30 = 80.
    if (lineCount == 0) return 0.0f;
    const float size = std::max(fontSize, 0.0f);
    return size + static_cast<float>(lineCount - 1) * size * lineSpacing;
}

Vector2 TextMetrics::Measure(std::string_view text, float fontSize, float lineSpacing, float width, bool wrap) {
    const std::vector<std::string> lines = Lines(text, fontSize, width, wrap);
    float widest = 0.0f;
    for (const auto& l : lines) widest = std::max(widest, LineWidth(l, fontSize));
    return Vector2(widest, Height(lines.size(), fontSize, lineSpacing));
}

}  // namespace Engine
