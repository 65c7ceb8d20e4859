// The canvas half of the draw-list builder: the graphics of one sorting canvas, in
// hierarchy order.

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list_internal.h"
#include "engine/render/fonts.h"
#include "engine/render/text_layout.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine::detail::render {

namespace {

// Never a colour a tag can give: marks the runs that take the graphic's own colour.
constexpr Color kUntagged{-1.0f, -1.0f, -1.0f, -1.0f};

// True only for the graphic the mask itself uses, while that mask is active and set not to show
// it. Other graphics are unaffected.
bool HiddenMaskGraphic(const Graphic& graphic) {
    const Mask* mask = graphic.GetComponent<Mask>();
    return mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic() && mask->graphic() == &graphic;
}

// Turns a point in local space, where y grows upwards, into texture coordinates counted from the
// top. In a drawing at (0, 0) sized 100 by 50, the point (25, 50) gives (0.25, 0). A side of zero
// length gives fraction 0 instead of a division by zero.
Vector2 Uv(const Rect& drawing, const Vector2& local) {
    const float u = drawing.width != 0.0f ? (local.x - drawing.x) / drawing.width : 0.0f;
    const float v = drawing.height != 0.0f ? (local.y - drawing.y) / drawing.height : 0.0f;
    return {u, 1.0f - v};
}

// Starts from a plain quad and refines it into a polygon, a sliced or a tiled command where the
// image asks for it. Clearing keep tells AppendCanvas to drop the command.
void AppendImage(DrawCommand& command, const Image& image, const ScreenMap& map, const Matrix4x4& m, bool& keep) {
    const Sprite* sprite = image.activeSprite();
    const Rect drawing = image.drawingRect();
    if (sprite) command.texture = TextureOf(*sprite);
    SetQuad(command, map, m, drawing);

    // A Filled image at full amount needs no polygon and stays the plain quad.
    const bool filled = image.type() == Image::Type::Filled && image.fillAmount() < 1.0f;
    if (filled) {
        const std::vector<Vector2> fan = image.FillPolygon();
        // Fewer than three points enclose no area, as with an amount close to nothing.
        if (fan.size() < 3) {
            keep = false;
            return;
        }
        command.kind = DrawCommand::Kind::Polygon;
        command.vertices.reserve(fan.size());
        std::vector<Vector2> points;
        points.reserve(fan.size());
        for (const Vector2& p : fan) {
            command.vertices.push_back({map.Local(m, p.x, p.y), Uv(drawing, p)});
            points.push_back(command.vertices.back().position);
        }
        // The box shrinks to the filled part, so the caller's size and screen tests judge what is
        // really drawn.
        command.rect = BoxAround(points.data(), points.size());
        return;
    }
    if (!sprite) return;
    if (image.type() == Image::Type::Sliced && image.hasBorder()) {
        const Vector2 scale = PixelScale(map, m);
        const float ppu = image.pixelsPerUnit();
        const Vector4 border = sprite->border();
        // Border pixels of the sprite become local units by ppu, then screen pixels by the scale:
        // a border of 20 at ppu 2 and scale 3 is 30 pixels wide. x and z are horizontal, y and w
        // vertical.
        Vector4 pixels(border.x / ppu * scale.x, border.y / ppu * scale.y, border.z / ppu * scale.x, border.w / ppu * scale.y);
        // Borders wider than the rectangle shrink together, as the usual engine does.
        const float across = pixels.x + pixels.z, down = pixels.y + pixels.w;
        // Each axis shrinks on its own. Borders of 30 and 10 in a width of 20 give k = 0.5, so 15
        // and 5, which keeps their proportion and leaves no middle.
        if (across > command.rect.width && across > 0.0f) {
            const float k = command.rect.width / across;
            pixels.x *= k;
            pixels.z *= k;
        }
        if (down > command.rect.height && down > 0.0f) {
            const float k = command.rect.height / down;
            pixels.y *= k;
            pixels.w *= k;
        }
        const Vector2 size = sprite->rect().size();
        command.kind = DrawCommand::Kind::Sliced;
        command.borderPixels = pixels;
        // Taken from the unshrunk border: when the borders are squeezed on screen, they still show
        // the whole border area of the sprite.
        command.borderUv = Vector4(border.x / size.x, border.y / size.y, border.z / size.x, border.w / size.y);
        command.fillCenter = image.fillCenter();
    } else if (image.type() == Image::Type::Tiled && command.texture.kind == DrawTexture::Kind::Image) {
        const Vector2 scale = PixelScale(map, m);
        const float ppu = image.pixelsPerUnit();
        command.kind = DrawCommand::Kind::Tiled;
        command.tileSize = Vector2(sprite->rect().width / ppu * scale.x, sprite->rect().height / ppu * scale.y);
        // Below one pixel a tile would repeat more than once per pixel, so the image is stretched
        // as a quad. A 32-pixel sprite at ppu 100 and scale 2 is 0.64 pixels wide and takes this
        // path.
        if (command.tileSize.x < 1.0f || command.tileSize.y < 1.0f) command.kind = DrawCommand::Kind::Quad;
    }
}

void AppendRawImage(DrawCommand& command, const RawImage& raw, const ScreenMap& map, const Matrix4x4& m) {
    SetQuad(command, map, m, raw.rectTransform()->rect());
    // Without a texture name the quad stays, with the command's texture left as it was.
    if (raw.texture().empty()) return;
    command.texture = TextureNamed(raw.texture());
    const Rect uv = raw.uvRect();
    // Texture coordinates count from the bottom; the picture from the top.
    command.texture.source = Rect(uv.x, 1.0f - uv.y - uv.height, uv.width, uv.height);
}

// Lays the text out as the painter would and hands its glyphs, in the text's local space,
// to the modifiers on the text; the moved glyphs are drawn one by one.
void AppendGlyphs(DrawCommand& command, const Text& text, const Rect& local) {
    command.drawGlyphs = true;
    const Rect& box = command.rect;
    // Both lambdas below divide by or scale with these sizes, so an empty box ends here, with no
    // glyphs.
    if (local.width == 0.0f || local.height == 0.0f || box.width <= 0.0f || box.height <= 0.0f) return;
    const float sx = box.width / local.width, sy = box.height / local.height;
    // The two lambdas are inverses and flip y. With a local rect from (-50, -25) to (50, 25) and a
    // screen box at (200, 100) sized 200 by 100, screen (200, 100) is local (-50, 25), the top
    // left corner in both.
    auto toLocal = [&](float x, float y) { return Vector2(local.xMin() + (x - box.x) / sx, local.yMax() - (y - box.y) / sy); };
    auto toScreen = [&](const Vector2& p) { return Vector2(box.x + (p.x - local.xMin()) * sx, box.y + (local.yMax() - p.y) * sy); };

    const TextLayout::Measure measure = TextLayout::FontMeasure(command.font);
    std::vector<TextGlyph> glyphs;
    std::vector<DrawCommand::Glyph> looks;
    for (const TextSegment& segment : TextLayout::Layout(command.runs, TextLayout::BoxOf(command), measure)) {
        const Fonts::LineBox line = Fonts::Line(command.font, segment.style, segment.pixels);
        const float top = box.y + segment.baseline - line.ascent, bottom = top + line.height;
        const std::string& s = segment.text;
        for (size_t i = 0; i < s.size();) {
            // Steps by whole UTF-8 code points, so a multi-byte character stays one glyph; the
            // minimum stops a cut-off sequence from running past the end.
            const size_t n = std::min(s.size() - i, TextLayout::CodePointLength(static_cast<unsigned char>(s[i])));
            std::string point = s.substr(i, n);
            // Blanks make no glyph, yet their width still counts, because the next glyph's left
            // edge is measured over the whole text before it.
            if (point != " " && point != "\t") {
                const float left = box.x + segment.x + measure(std::string_view(s).substr(0, i), segment.style, segment.pixels);
                const float right = left + measure(point, segment.style, segment.pixels);
                TextGlyph glyph;
                glyph.run = segment.run;
                // Corner order is top left, top right, bottom right, bottom left; the quads built
                // below keep it.
                glyph.corners[0] = toLocal(left, top);
                glyph.corners[1] = toLocal(right, top);
                glyph.corners[2] = toLocal(right, bottom);
                glyph.corners[3] = toLocal(left, bottom);
                glyph.text = point;
                glyphs.push_back(std::move(glyph));
                looks.push_back({std::move(point), segment.run, segment.style, segment.pixels, {}});
            }
            i += n;
        }
    }
    // Looks are matched to glyphs by index, so a modifier has to leave the laid-out glyphs in
    // place and put new ones after them.
    const size_t laidOut = glyphs.size();
    text.ModifyGlyphs(glyphs);
    command.glyphs.reserve(glyphs.size());
    for (size_t g = 0; g < glyphs.size(); ++g) {
        // A glyph a modifier added takes the look of the first one.
        DrawCommand::Glyph drawn = g < laidOut ? looks[g] : looks.empty() ? DrawCommand::Glyph{} : looks.front();
        drawn.text = glyphs[g].text;
        drawn.run = glyphs[g].run;
        // Reached when there is no look to borrow, for instance when the text holds only blanks
        // and a modifier adds a glyph.
        if (drawn.pixels <= 0) drawn.pixels = std::max(1, static_cast<int>(std::lround(command.fontPixels)));
        for (int c = 0; c < 4; ++c) drawn.quad[c] = toScreen(glyphs[g].corners[c]);
        command.glyphs.push_back(std::move(drawn));
    }
}

// Needs a positive size, which AppendText checks first. The fade is the effective alpha over the
// text's own: 0.25 over 0.5 gives 0.5, so a tagged colour of alpha 1 is drawn at 0.5. An own alpha
// of 0 cannot be divided by, so the inherited alpha is used.
void AppendRuns(DrawCommand& command, const Text& text, const Color& color, int size) {
    // Tagged colours keep their own channels but fade with the graphic.
    const float fade = text.color().a != 0.0f ? color.a / text.color().a : text.inheritedAlpha();
    command.runs = RichText::Parse(command.text, kUntagged);
    for (RichTextRun& run : command.runs) {
        if (run.color == kUntagged) {
            run.color = color;
        } else {
            run.color.a *= fade;
        }
        // Scales a tag's size like the base font: a tag of 40 in a text of size 20 drawn at 30
        // pixels becomes 60. A size of 0 is left as it is.
        if (run.size > 0) run.size = std::max(1, static_cast<int>(std::lround(run.size * command.fontPixels / size)));
    }
}

// Fills in the font and layout fields before the runs and glyphs, because AppendRuns reads
// fontPixels and AppendGlyphs lays out from the runs and box already in the command.
void AppendText(DrawCommand& command, const Text& text, const ScreenMap& map, const Matrix4x4& m, const Color& color,
                bool& keep) {
    const RectTransform* rt = text.rectTransform();
    SetQuad(command, map, m, rt->rect());
    const int size = text.renderedFontSize();
    if (text.text().empty() || size <= 0) {
        keep = false;
        return;
    }
    command.kind = DrawCommand::Kind::Text;
    command.text = text.text();
    command.font = text.font();
    command.fontStyle = text.fontStyle();
    // The vertical scale alone sets the font size.
    command.fontPixels = static_cast<float>(size) * PixelScale(map, m).y;
    command.lineSpacing = text.lineSpacing();
    command.alignment = text.alignment();
    command.wrap = text.horizontalOverflow() == HorizontalWrapMode::Wrap;
    command.truncate = text.verticalOverflow() == VerticalWrapMode::Truncate;
    if (!text.supportRichText()) {
        // Plain text becomes a single run, so tags in it are drawn as ordinary characters.
        command.runs.push_back({command.text, color, false, false, 0});
    } else {
        AppendRuns(command, text, color, size);
    }
    if (text.HasGlyphModifiers()) AppendGlyphs(command, text, rt->rect());
}

}  // namespace

// Appends one command per visible graphic, in the order the registry gives. Every command of a
// call gets the same layer and order, so the position in the list is what carries the hierarchy
// order.
void AppendCanvas(DrawList& list, const Canvas& canvas, const ScreenMap& map, bool world, int sortingLayer,
                  int sortingOrder, const std::optional<Rect>& clip) {
    const float height = static_cast<float>(list.height);
    const Rect screen(0.0f, 0.0f, static_cast<float>(list.width), height);
    for (const Graphic* graphic : GraphicRegistry::GetDrawOrder(&canvas)) {
        if (!graphic->isActiveAndEnabled() || !graphic->rectTransform()) continue;
        const Color color = graphic->effectiveColor();
        // Tested before any geometry is built, since a fully transparent graphic or a hidden mask
        // shape draws nothing.
        if (color.a <= 0.0f || HiddenMaskGraphic(*graphic)) continue;

        DrawCommand command;
        command.clip = clip;
        if (const auto* maskable = dynamic_cast<const MaskableGraphic*>(graphic)) {
            if (const std::optional<Rect> masked = maskable->screenClipRect()) {
                // The mask's rectangle is flipped by the list height before it meets the canvas
                // clip, so that the two are intersected in the same coordinates.
                const Rect r = FlipScreenRect(*masked, height);
                command.clip = command.clip ? Intersect(*command.clip, r) : r;
            }
        }
        // Clips that do not overlap leave nothing to draw.
        if (command.clip && (command.clip->width <= 0.0f || command.clip->height <= 0.0f)) continue;

        const Matrix4x4& m = graphic->rectTransform()->cachedLocalToWorld();
        bool keep = true;
        // The casts also match derived classes, so a subclass of Image is drawn by the Image
        // branch unless it is tested for earlier.
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            AppendImage(command, *image, map, m, keep);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            AppendRawImage(command, *raw, map, m);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            AppendText(command, *text, map, m, color, keep);
        } else {
            // A graphic of a kind this renderer does not know draws nothing rather than a
            // guess that could cover the screen.
            keep = false;
        }
        if (!keep || command.rect.width <= 0.0f || command.rect.height <= 0.0f) continue;
        // Runs after the Append calls because they set command.rect, which for a partly filled
        // image is smaller than its full rectangle.
        if (!screen.Overlaps(command.rect) || (command.clip && !command.clip->Overlaps(command.rect))) continue;

        // Filled in last, so commands dropped above never copy the name.
        command.name = graphic->gameObject()->name();
        command.world = world;
        command.sortingLayer = sortingLayer;
        command.sortingOrder = sortingOrder;
        command.color = color;
        list.commands.push_back(std::move(command));
    }
}

}  // namespace Engine::detail::render
