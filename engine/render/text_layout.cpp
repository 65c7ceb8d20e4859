/*
 * Turns styled runs into positioned segments in two passes. The first cuts the runs into words and
 * stretches of spaces, measures them and fills lines, wrapping as it goes; the second gives the
 * lines their tops, drops those that do not fit, aligns the block and joins neighbouring pieces of
 * a run into segments. Widths come from the caller's Measure, so the layout itself needs no font.
 * FontMeasure and BoxOf supply the inputs for a draw command.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"

namespace Engine {

namespace {

// Where the baseline sits in a line box one font size tall: glyphs of the usual sans fonts
// then look centred on the line the layout reserved.
constexpr float kBaselineInLine = 0.84f;

// Either all blanks or free of blanks, and from a single run, so that one style and size measure
// it.
struct Piece {
    std::string text;
    size_t run = 0;
    float width = 0.0f;
    bool space = false;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
    // The tallest piece's size; 0 on a line without pieces, which then counts as one of the base
    // size.
    int pixels = 0;
    bool hasWord = false;
};

}  // namespace

// A stray continuation byte counts as 1, so a loop that steps by this result keeps moving on
// malformed text. 0xE2 shifted right by 4 is 0xE, so it gives 3.
size_t TextLayout::CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Styles only add up: a bold run in an italic text becomes BoldAndItalic, and a run cannot take
// the text's own style away.
FontStyle TextLayout::Combine(FontStyle base, bool bold, bool italic) {
    bold = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    italic = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    if (bold && italic) return FontStyle::BoldAndItalic;
    if (bold) return FontStyle::Bold;
    if (italic) return FontStyle::Italic;
    return FontStyle::Normal;
}

TextLayout::Box TextLayout::BoxOf(const DrawCommand& command) {
    Box box;
    box.width = command.rect.width;
    box.height = command.rect.height;
    box.fontPixels = command.fontPixels;
    box.lineSpacing = command.lineSpacing;
    box.alignment = command.alignment;
    box.wrap = command.wrap;
    box.truncate = command.truncate;
    box.style = command.fontStyle;
    return box;
}

TextLayout::Measure TextLayout::FontMeasure(const std::string& font) {
    // The font name is captured by value, so the measure can outlive the argument.
    return [font](std::string_view text, FontStyle style, int pixels) { return Fonts::Width(font, style, pixels, text); };
}

std::vector<TextSegment> TextLayout::Layout(const std::vector<RichTextRun>& runs, const Box& box, const Measure& measure) {
    const int basePixels = std::max(1, static_cast<int>(std::lround(box.fontPixels)));
    auto pixelsOf = [&](size_t run) { return runs[run].size > 0 ? runs[run].size : basePixels; };
    auto styleOf = [&](size_t run) { return Combine(box.style, runs[run].bold, runs[run].italic); };
    auto widthOf = [&](const std::string& text, size_t run) { return measure(text, styleOf(run), pixelsOf(run)); };
    // A box without width turns wrapping off instead of breaking after every letter.
    const bool wraps = box.wrap && box.width > 0.0f;

    std::vector<Line> lines(1);
    auto newLine = [&] {
        Line& last = lines.back();
        // Trailing spaces are taken off before the line is closed, so right and centre alignment
        // go by the visible words. This must precede emplace_back, which may move the lines and
        // leave the reference dangling.
        while (!last.pieces.empty() && last.pieces.back().space) {
            last.width -= last.pieces.back().width;
            last.pieces.pop_back();
        }
        lines.emplace_back();
    };
    auto add = [&](Piece piece) {
        Line& line = lines.back();
        line.width += piece.width;
        line.pixels = std::max(line.pixels, pixelsOf(piece.run));
        line.hasWord = line.hasWord || !piece.space;
        line.pieces.push_back(std::move(piece));
    };
    bool wrapped = false;  // the current line began at a wrap, so leading spaces go
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                newLine();
                // After an explicit line break leading spaces are kept as indentation; only a wrap
                // swallows them.
                wrapped = false;
                ++i;
                continue;
            }
            const bool space = text[i] == ' ' || text[i] == '\t';
            size_t j = i;
            while (j < text.size() && text[j] != '\n' && (text[j] == ' ' || text[j] == '\t') == space) ++j;
            Piece piece{text.substr(i, j - i), r, 0.0f, space};
            i = j;
            if (space) {
                if (wrapped && !lines.back().hasWord) continue;
                piece.width = widthOf(piece.text, r);
                add(std::move(piece));
                continue;
            }
            piece.width = widthOf(piece.text, r);
            // The hasWord test keeps a word too wide for the box from leaving an empty line above
            // it. With 70 of 100 pixels used, a word of 40 wraps.
            if (wraps && lines.back().hasWord && lines.back().width + piece.width > box.width) {
                newLine();
                wrapped = true;
            }
            if (wraps && piece.width > box.width) {
                // Alone wider than the line: letters go on while they fit.
                std::string rest = piece.text;
                while (!rest.empty()) {
                    size_t take = 0;
                    float width = 0.0f;
                    while (take < rest.size()) {
                        const size_t next = std::min(rest.size(), take + CodePointLength(static_cast<unsigned char>(rest[take])));
                        // The whole prefix is measured again for each added letter, so kerning
                        // counts. With letters 20 wide in a box of 50, "abcde" breaks into "ab",
                        // "cd" and "e".
                        const float w = widthOf(rest.substr(0, next), r);
                        // At least one code point is taken even if it does not fit; otherwise a
                        // box narrower than a letter would loop forever.
                        if (take > 0 && lines.back().width + w > box.width) break;
                        take = next;
                        width = w;
                    }
                    add(Piece{rest.substr(0, take), r, width, false});
                    rest.erase(0, take);
                    if (!rest.empty()) {
                        newLine();
                        wrapped = true;
                    }
                }
                continue;
            }
            add(std::move(piece));
        }
    }
    // Trailing spaces of the last line do not count for alignment either.
    while (!lines.back().pieces.empty() && lines.back().pieces.back().space) {
        lines.back().width -= lines.back().pieces.back().width;
        lines.back().pieces.pop_back();
    }

    // Vertical places, as the layout's measure has them.
    std::vector<float> tops(lines.size());
    auto pixelsOfLine = [&](size_t l) { return static_cast<float>(lines[l].pixels > 0 ? lines[l].pixels : basePixels); };
    // The step between two tops goes by the taller line: 20 pixels followed by 10 with spacing 1.5
    // puts the second top at 30 and the bottom at 40.
    for (size_t l = 1; l < lines.size(); ++l)
        tops[l] = tops[l - 1] + std::max(pixelsOfLine(l - 1), pixelsOfLine(l)) * box.lineSpacing;
    float bottom = tops.back() + pixelsOfLine(lines.size() - 1);
    size_t shown = lines.size();
    if (box.truncate) {
        shown = 1;
        for (size_t l = 1; l < lines.size(); ++l) {
            // Half a pixel of overflow is tolerated, so rounding does not drop a line that just
            // fits. The first line that fails ends the search, and bottom is then taken from the
            // lines shown.
            if (tops[l] + pixelsOfLine(l) > box.height + 0.5f) break;
            shown = l + 1;
        }
        bottom = tops[shown - 1] + pixelsOfLine(shown - 1);
    }
    // Relies on TextAnchor's values running row by row, three to a row: 5 gives row 1 and column
    // 2, centred vertically and aligned right.
    const int row = static_cast<int>(box.alignment) / 3, column = static_cast<int>(box.alignment) % 3;
    // Negative when the text is taller than the box: a bottom of 40 in a height of 30 starts a
    // centred block at -5, spilling equally at both ends.
    const float yOffset = row == 0 ? 0.0f : row == 1 ? (box.height - bottom) * 0.5f : box.height - bottom;

    std::vector<TextSegment> segments;
    for (size_t l = 0; l < shown; ++l) {
        const Line& line = lines[l];
        const float baseline = yOffset + tops[l] + pixelsOfLine(l) * kBaselineInLine;
        float x = column == 0 ? 0.0f : column == 1 ? (box.width - line.width) * 0.5f : box.width - line.width;
        for (size_t p = 0; p < line.pieces.size();) {
            // Neighbouring pieces of one run become one segment: one texture, true kerning.
            TextSegment segment;
            const size_t run = line.pieces[p].run;
            float summed = 0.0f;
            while (p < line.pieces.size() && line.pieces[p].run == run) {
                segment.text += line.pieces[p].text;
                summed += line.pieces[p].width;
                ++p;
            }
            segment.run = run;
            segment.color = runs[run].color;
            segment.style = styleOf(run);
            segment.pixels = pixelsOf(run);
            segment.x = x;
            segment.baseline = baseline;
            // The sum of the measured pieces, not a new measurement, so segments add up to the
            // line width used for alignment.
            segment.width = summed;
            x += summed;
            segments.push_back(std::move(segment));
        }
    }
    return segments;
}

}  // namespace Engine
