#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"

namespace Engine {

// The layout's measure of text, the same on every machine so layouts work headless: every
// code point advances 0.55 x the font size, a line is one font size tall and each further
// line adds font size x line spacing. Wrapping breaks at spaces, and inside a word only when
// the word alone is wider than the line. The renderer measures real glyphs, for drawing
// only.
class TextMetrics {
public:
    static constexpr float kAdvance = 0.55f;

    static float LineWidth(std::string_view line, float fontSize);
    // The lines of plain text; with wrap and a positive width, long lines are broken.
    static std::vector<std::string> Lines(std::string_view text, float fontSize, float width, bool wrap);
    static float Height(size_t lineCount, float fontSize, float lineSpacing);
    // Width of the widest line and height of all of them.
    static Vector2 Measure(std::string_view text, float fontSize, float lineSpacing, float width, bool wrap);
};

}  // namespace Engine
