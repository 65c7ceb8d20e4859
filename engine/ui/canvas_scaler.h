#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class Canvas;

// Sets the scale factor of the root canvas on its object, so the UI keeps its proportions
// on every screen. Only a root canvas in screen space is scaled; switching the scaler off
// puts the scale factor back to 1.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    // ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);
    // ScaleWithScreenSize.
    const Vector2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& value);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 matches the width, 1 the height, values between blend on a log scale.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float value);
    // ConstantPhysicalSize.
    Unit physicalUnit() const { return unit_; }
    void SetPhysicalUnit(Unit unit);
    float fallbackScreenDPI() const { return fallbackDpi_; }
    void SetFallbackScreenDPI(float value);
    float defaultSpriteDPI() const { return spriteDpi_; }
    void SetDefaultSpriteDPI(float value);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value);

    // The scale factor of ScaleWithScreenSize for a screen size; 1 for a reference
    // resolution that is not positive.
    static float ScaleForScreen(const Vector2& screen, const Vector2& reference, ScreenMatchMode mode, float match);

    // Applies the current mode to the canvas now (the canvas update calls it every frame).
    void Handle();

    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    Unit unit_ = Unit::Points;
    float fallbackDpi_ = 96.0f;
    float spriteDpi_ = 96.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace Engine
