/*
 * Raises glyph corners by a curve sampled across the label's width. Nothing is bent directly by
 * the setters, enabling or a resize: they mark the text's vertices dirty, and the bend is applied
 * when the text passes its glyphs to ModifyGlyphs.
 */
#include "ui/scene_effects/curved_text_effect.h"

#include "engine/scene/game_object.h"

namespace Orvyn::UI {

void CurvedTextEffect::SetCurveForText(Engine::AnimationCurve curve) {
    _curveForText = std::move(curve);
    MarkDirty();
}

void CurvedTextEffect::SetCurveMultiplier(float multiplier) {
    _curveMultiplier = multiplier;
    MarkDirty();
}

void CurvedTextEffect::Awake() { _rectTrans = rectTransform(); }

void CurvedTextEffect::OnEnable() {
    _rectTrans = rectTransform();
    FitCurveToWidth();
    MarkDirty();
}

void CurvedTextEffect::OnRectTransformDimensionsChange() {
    FitCurveToWidth();
    MarkDirty();
}

void CurvedTextEffect::FitCurveToWidth() {
    if (!_rectTrans || _curveForText.length() == 0) return;
    const int last = _curveForText.length() - 1;
    // Only the key's time changes: on a label 200 wide, a last key of (1, 10) becomes (200, 10).
    Engine::Keyframe key = _curveForText[last];
    key.time = _rectTrans->rect().width;
    _curveForText.MoveKey(last, key);
}

void CurvedTextEffect::MarkDirty() {
    if (auto* text = gameObject()->GetComponent<Engine::Text>()) text->SetVerticesDirty();
}

void CurvedTextEffect::ModifyGlyphs(const Engine::Text&, std::vector<Engine::TextGlyph>& glyphs) {
    if (!isActiveAndEnabled() || glyphs.empty() || !_rectTrans) return;
    // Corner positions count from the pivot: with width 200 and pivot 0.5, left is 100, so a
    // corner at x = -100 samples the curve at 0.
    const float left = _rectTrans->rect().width * _rectTrans->pivot().x;
    for (Engine::TextGlyph& glyph : glyphs)
        for (Engine::Vector2& corner : glyph.corners)
            corner.y += _curveForText.Evaluate(left + corner.x) * _curveMultiplier;
}

}  // namespace Orvyn::UI
