#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace Engine {

// What fills a shape: nothing (a flat colour), a PNG, the colour glyph a sprite without a
// picture names, or the generated tile of a sprite or texture name that has neither.
struct DrawTexture {
    enum class Kind { None, Image, Placeholder, Glyph };
    Kind kind = Kind::None;
    // The sprite's (or raw image's texture) name: the placeholder's colour and label, and
    // the tile a glyph falls back to.
    std::string name;
    // Set for Kind::Image.
    std::filesystem::path file;
    // Set for Kind::Glyph: the glyph as UTF-8 and the number in its corner (0: none).
    std::string glyph;
    int level = 0;
    // Set for Kind::Glyph with a caption: the line written beside the glyph.
    std::string caption;
    // The window of the picture shown, in texture coordinates with (0, 0) at the top-left
    // corner of the picture (raw image uv rectangles and sprites inside a larger sheet).
    Rect source{0.0f, 0.0f, 1.0f, 1.0f};
};

// One step of a frame. Geometry is in screen pixels with (0, 0) at the top-left corner and
// y down, as the picture is stored: the builder flips the engine's bottom-left screen
// points once, so the painter and the tests read the same numbers.
struct DrawCommand {
    enum class Kind {
        // A rectangle (maybe turned: see `quad`) filled with the colour or the texture.
        Quad,
        // A nine-sliced rectangle: borders keep their size, the middle stretches.
        Sliced,
        // The texture repeated at `tileSize` over the rectangle.
        Tiled,
        // A convex fan of `vertices` around the first one (fills).
        Polygon,
        // A text block laid out inside `rect` by the painter, with real glyph measures.
        Text,
    };

    struct Vertex {
        Vector2 position;
        Vector2 uv;  // texture coordinates, (0, 0) the top-left of the picture
    };

    Kind kind = Kind::Quad;
    // The drawing object's name, for tests and logs.
    std::string name;
    bool world = false;  // drawn in the world pass (sprites, world and camera canvases)
    int sortingLayer = 0;  // the layer's position in drawing order
    int sortingOrder = 0;

    // The box around what is drawn.
    Rect rect;
    // The corners top-left, top-right, bottom-right, bottom-left of the picture as shown
    // (flips and turns included); `axisAligned` when they are exactly `rect` unflipped.
    Vector2 quad[4];
    bool axisAligned = true;
    // Colour, tint and group alpha multiplied; the texture is modulated by it.
    Color color = Color::white();
    DrawTexture texture;
    // The part of the screen the command may touch (masks, camera viewports).
    std::optional<Rect> clip;

    // Polygon: a fan around vertices[0].
    std::vector<Vertex> vertices;
    // Sliced: border widths in screen pixels (left, bottom, right, top) and in texture
    // coordinates of the picture; whether the middle is drawn.
    Vector4 borderPixels;
    Vector4 borderUv;
    bool fillCenter = true;
    // Tiled: one picture's size in screen pixels.
    Vector2 tileSize;

    // Text: the string as set (tags included) and the styled runs it shows, each run's
    // colour final; size in screen pixels.
    std::string text;
    std::vector<RichTextRun> runs;
    std::string font;
    FontStyle fontStyle = FontStyle::Normal;
    float fontPixels = 0.0f;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    // Set when glyph modifiers moved the text's glyphs: the painter draws `glyphs`, each
    // picture in its own quad, in place of laying the runs out (none drawn when empty).
    struct Glyph {
        std::string text;
        size_t run = 0;
        FontStyle style = FontStyle::Normal;
        int pixels = 0;
        // Corners top-left, top-right, bottom-right, bottom-left in screen pixels.
        Vector2 quad[4];
    };
    bool drawGlyphs = false;
    std::vector<Glyph> glyphs;
};

// A frame as a list: cleared to `background`, then each command in order, on top of the
// ones before.
struct DrawList {
    int width = 0;
    int height = 0;
    Color background = Color::black();
    std::vector<DrawCommand> commands;

    // The first command drawn for the named object; nullptr when there is none.
    const DrawCommand* Find(std::string_view name) const {
        for (const DrawCommand& command : commands)
            if (command.name == name) return &command;
        return nullptr;
    }
    // Position of the first command of the named object; -1 when there is none.
    int IndexOf(std::string_view name) const {
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i].name == name) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace Engine
