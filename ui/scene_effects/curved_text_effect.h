#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_behaviour.h"

namespace Orvyn::UI {

// Bends a text along a curve: each glyph corner is raised by the curve's value at its
// distance from the rectangle's left edge, times the multiplier. The curve's last key
// follows the rectangle's width, so the bend spans the whole label whatever its size.
class CurvedTextEffect : public Engine::UIBehaviour, public Engine::ITextGlyphModifier {
public:
    const Engine::AnimationCurve& CurveForText() const { return _curveForText; }
    void SetCurveForText(Engine::AnimationCurve curve);
    float CurveMultiplier() const { return _curveMultiplier; }
    void SetCurveMultiplier(float multiplier);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { MarkDirty(); }
    void OnRectTransformDimensionsChange() override;
    void ModifyGlyphs(const Engine::Text& text, std::vector<Engine::TextGlyph>& glyphs) override;

private:
    void FitCurveToWidth();
    void MarkDirty();

    Engine::AnimationCurve _curveForText = Engine::AnimationCurve::Linear(0, 0, 1, 10);
    float _curveMultiplier = 1;
    Engine::Ref<Engine::RectTransform> _rectTrans;
};

}  // namespace Orvyn::UI
