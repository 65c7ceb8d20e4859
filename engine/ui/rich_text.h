#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

// One stretch of a rich text with one look.
struct RichTextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the text's own size
};

// The markup texts carry: <b>, <i>, <size=N>, <color=#RRGGBB[AA]> or <color=name> (quotes
// allowed around the value), each closed by its </tag>, nested. A tag that does not parse,
// and a closing tag that does not match the innermost open one, stays as written, so a
// stray "<" shows. The text itself is never rewritten: this is how the renderer and the
// layout metric read it.
class RichText {
public:
    static std::vector<RichTextRun> Parse(std::string_view text, const Color& baseColor);
    // The text as shown, without the tags.
    static std::string Strip(std::string_view text);
};

}  // namespace Engine
