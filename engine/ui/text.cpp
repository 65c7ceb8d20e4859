/*
 * Holds a label's settings and answers layout questions about them. Setters ignore an equal value
 * and otherwise go through Changed, which drops the cached best fit and marks the graphic for
 * redrawing and, where needed, for layout. The size queries measure the displayed text with
 * TextMetrics, while live glyph modifiers beside the text are found afresh on each call.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_metrics.h"

namespace Engine {

// Pass true when the change can alter the measured size; alignment passes false because it only
// moves the text inside its rectangle. A new setter that touches an input of the best fit has to
// call this, as the cache itself compares nothing but the box size.
void Text::Changed(bool layout) {
    fit_.valid = false;
    SetVerticesDirty();
    if (layout) SetLayoutDirty();
}

void Text::SetText(std::string value) {
    if (text_ == value) return;
    text_ = std::move(value);
    Changed(true);
}

void Text::SetFont(std::string name) {
    if (font_ == name) return;
    font_ = std::move(name);
    Changed(true);
}

void Text::SetFontSize(int size) {
    size = std::max(size, 0);
    if (fontSize_ == size) return;
    fontSize_ = size;
    Changed(true);
}

void Text::SetFontStyle(FontStyle style) {
    if (fontStyle_ == style) return;
    fontStyle_ = style;
    Changed(true);
}

void Text::SetLineSpacing(float spacing) {
    // NaN is unequal even to itself, so once stored it would pass the equality test below as a
    // change on every call.
    if (!std::isfinite(spacing)) {
        Log::Error("Text line spacing refused: not a finite number");
        return;
    }
    if (lineSpacing_ == spacing) return;
    lineSpacing_ = spacing;
    Changed(true);
}

void Text::SetSupportRichText(bool value) {
    if (richText_ == value) return;
    richText_ = value;
    Changed(true);
}

void Text::SetAlignment(TextAnchor anchor) {
    if (alignment_ == anchor) return;
    alignment_ = anchor;
    Changed(false);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (horizontalOverflow_ == mode) return;
    horizontalOverflow_ = mode;
    Changed(true);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (verticalOverflow_ == mode) return;
    verticalOverflow_ = mode;
    Changed(true);
}

void Text::SetResizeTextForBestFit(bool value) {
    if (bestFit_ == value) return;
    bestFit_ = value;
    Changed(true);
}

void Text::SetResizeTextMinSize(int size) {
    size = std::max(size, 0);
    if (bestFitMin_ == size) return;
    bestFitMin_ = size;
    Changed(true);
}

void Text::SetResizeTextMaxSize(int size) {
    size = std::max(size, 0);
    if (bestFitMax_ == size) return;
    bestFitMax_ = size;
    Changed(true);
}

void Text::OnRectTransformDimensionsChange() {
    fit_.valid = false;
    SetVerticesDirty();
}

namespace {

// Calls the action on each live modifier in component order until it returns false. A modifier
// that is not a Behaviour has no enabled state and counts as live while it is alive.
template <class Action>
void ForLiveModifiers(const GameObject& object, Action&& action) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        auto* modifier = ComponentAs<ITextGlyphModifier>(c);
        if (!modifier || !c->IsAlive()) continue;
        if (auto* b = ComponentAs<const Behaviour>(c); b && !b->isActiveAndEnabled()) continue;
        if (!action(*modifier)) return;
    }
}

}  // namespace

bool Text::HasGlyphModifiers() const {
    bool found = false;
    ForLiveModifiers(*gameObject(), [&](ITextGlyphModifier&) {
        found = true;
        return false;
    });
    return found;
}

void Text::ModifyGlyphs(std::vector<TextGlyph>& glyphs) const {
    ForLiveModifiers(*gameObject(), [&](ITextGlyphModifier& modifier) {
        modifier.ModifyGlyphs(*this, glyphs);
        return true;
    });
}

std::string Text::displayedText() const { return richText_ ? RichText::Strip(text_) : text_; }

// Tries sizes from the largest down and keeps the first that fits. With "abcd", wrapping on, line
// spacing 1, a 50 x 20 box and limits 10 and 40, sizes 40 to 23 break into several lines and are
// too tall, 22 and 21 fit the width but not the height, and 20 needs 44 x 20 and is chosen. When
// nothing fits, the lower limit is returned.
int Text::renderedFontSize() const {
    if (!bestFit_) return fontSize_;
    const RectTransform* rt = rectTransform();
    const Vector2 box = rt ? rt->rect().size() : Vector2::zero();
    if (fit_.valid && fit_.size.x == box.x && fit_.size.y == box.y) return fit_.result;
    const std::string shown = displayedText();
    // Limits set in the wrong order are swapped here, so the setters can be called in either
    // order.
    const int lo = std::min(bestFitMin_, bestFitMax_), hi = std::max(bestFitMin_, bestFitMax_);
    int chosen = lo;
    for (int size = hi; size >= lo; --size) {
        const Vector2 need = TextMetrics::Measure(shown, static_cast<float>(size), lineSpacing_, box.x, wraps());
        // The small slack keeps a size that fits exactly from being lost to float rounding.
        if (need.x <= box.x + 1e-3f && need.y <= box.y + 1e-3f) {
            chosen = size;
            break;
        }
    }
    fit_ = {true, box, chosen};
    return chosen;
}

int Text::lineCount() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.0f;
    return static_cast<int>(TextMetrics::Lines(displayedText(), static_cast<float>(renderedFontSize()), width, wraps()).size());
}

// Measured at the set font size even with best fit on, so the wish does not depend on the size
// fitted to the current rectangle.
float Text::preferredWidth() const {
    return TextMetrics::Measure(displayedText(), static_cast<float>(fontSize_), lineSpacing_, 0.0f, false).x;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.0f;
    return TextMetrics::Measure(displayedText(), static_cast<float>(fontSize_), lineSpacing_, width, wraps()).y;
}

}  // namespace Engine
