#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/text_anchor.h"

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text;

// One glyph of a drawn text: the code point it shows and its corners in the text
// rectangle's local space (canvas units, y up, the pivot at the origin), in the order
// top-left, top-right, bottom-right, bottom-left. Spaces have no glyph.
struct TextGlyph {
    std::string text;
    // The styled run (rich text) the glyph belongs to.
    size_t run = 0;
    Vector2 corners[4];
};

// A component beside a text that moves the text's glyphs after layout (bends, waves).
// While one is live on the object the renderer draws the text glyph by glyph: each time it
// draws, it lays the text out and hands the glyphs to every live modifier, in component
// order. Modifiers keep no state from one call to the next; one whose values changed calls
// the text's SetVerticesDirty.
struct ITextGlyphModifier {
    virtual void ModifyGlyphs(const Text& text, std::vector<TextGlyph>& glyphs) = 0;

protected:
    ~ITextGlyphModifier() = default;
};

// A text label. The string is kept exactly as set, rich-text tags included
// ("<color=#FF0000>5</color>"); with rich text on, the tags style the runs (RichText) and are
// not shown. Its layout sizes come from TextMetrics: the preferred width is the widest
// unwrapped line, the preferred height that of the lines wrapped at the current width (when
// it wraps). With best fit, it is drawn at the largest size between the minimum and maximum
// that fits the rectangle.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    virtual void SetText(std::string value);
    // A font by name; the renderer maps names to font files ("DejaVuSans" by default).
    const std::string& font() const { return font_; }
    void SetFont(std::string name);
    int fontSize() const { return fontSize_; }
    // Sizes below 0 become 0.
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    bool alignByGeometry() const { return alignByGeometry_; }
    void SetAlignByGeometry(bool value) { alignByGeometry_ = value; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);

    // The text as shown: without the tags when rich text is on.
    std::string displayedText() const;
    // The size the text is drawn at: the font size, or the best fit.
    int renderedFontSize() const;
    // Lines as laid out in the current rectangle at the rendered size.
    int lineCount() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    void OnRectTransformDimensionsChange() override;

    // True while a glyph modifier on this object is enabled and the object active.
    bool HasGlyphModifiers() const;
    // Runs the live glyph modifiers of this object over the laid-out glyphs, in component
    // order (the renderer calls this after layout).
    void ModifyGlyphs(std::vector<TextGlyph>& glyphs) const;

private:
    void Changed(bool layout);
    bool wraps() const { return horizontalOverflow_ == HorizontalWrapMode::Wrap; }

    std::string text_;
    std::string font_ = "DejaVuSans";
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;

    struct FitCache {
        bool valid = false;
        Vector2 size;
        int result = 0;
    };
    mutable FitCache fit_;
};

}  // namespace Engine
