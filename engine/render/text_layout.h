#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace Engine {

struct DrawCommand;

// A stretch of one look on one line, placed relative to the text box's top-left corner.
struct TextSegment {
    std::string text;
    // The run it shows, and that run's colour when it was laid out.
    size_t run = 0;
    Color color;
    FontStyle style = FontStyle::Normal;
    int pixels = 0;
    float x = 0.0f;
    float baseline = 0.0f;  // from the box's top
    float width = 0.0f;
};

// Lays styled runs out in a box with the real width of the glyphs: words wrap at spaces (a
// word wider than the line breaks between letters), "\n" starts a line, lines are aligned
// by the anchor. Lines follow the layout's measure vertically (the first is one size tall,
// each further one size times the spacing), so what is drawn fits the rectangles the
// layout computed. With truncation, lines that end below the box are dropped, except the
// first.
class TextLayout {
public:
    struct Box {
        float width = 0.0f;
        float height = 0.0f;
        float fontPixels = 14.0f;
        float lineSpacing = 1.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        bool truncate = true;
        FontStyle style = FontStyle::Normal;
    };
    // Width in pixels of a text drawn in a style and size.
    using Measure = std::function<float(std::string_view text, FontStyle style, int pixels)>;

    static std::vector<TextSegment> Layout(const std::vector<RichTextRun>& runs, const Box& box, const Measure& measure);
    // The box a text command is laid out in, and the measure of its font (Fonts::Width).
    static Box BoxOf(const DrawCommand& command);
    static Measure FontMeasure(const std::string& font);
    // Bytes of the UTF-8 code point that starts with this byte (1 for a stray byte).
    static size_t CodePointLength(unsigned char lead);
    // The style a run is drawn in on top of the text's own.
    static FontStyle Combine(FontStyle base, bool bold, bool italic);
};

}  // namespace Engine
