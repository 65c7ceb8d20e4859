/*
 * Turns the chosen scale mode into a scale factor and a pixels-per-unit value, and pushes both
 * into the root canvas on the same object. Setters store their value and call Handle, which
 * recomputes everything from the fields. While the scaler is inactive Handle returns early, so
 * stored settings take effect at OnEnable.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"

namespace Engine {

namespace {
// NaN fails the comparison and infinity fails isfinite, so both are refused along with zero and
// negatives.
bool Positive(float value) { return value > 0.0f && std::isfinite(value); }
}  // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Handle();
}

void CanvasScaler::SetScaleFactor(float value) {
    if (!Positive(value)) {
        Log::Error("Canvas scaler scale factor refused: it must be a positive number");
        return;
    }
    scaleFactor_ = value;
    Handle();
}

// Stored unchecked, unlike the other numeric settings: with a side that is not positive, Handle
// logs a warning and scales by 1.
void CanvasScaler::SetReferenceResolution(const Vector2& value) {
    referenceResolution_ = value;
    Handle();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    Handle();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    // fmax would turn NaN into 0, which means matching the width, so it is refused first.
    // Infinities clamp to 0 or 1.
    if (std::isnan(value)) {
        Log::Error("Canvas scaler match refused: not a number");
        return;
    }
    match_ = std::fmin(std::fmax(value, 0.0f), 1.0f);
    Handle();
}

void CanvasScaler::SetPhysicalUnit(Unit unit) {
    unit_ = unit;
    Handle();
}

void CanvasScaler::SetFallbackScreenDPI(float value) {
    if (!Positive(value)) return Log::Error("Canvas scaler fallback dpi refused: it must be a positive number");
    fallbackDpi_ = value;
    Handle();
}

void CanvasScaler::SetDefaultSpriteDPI(float value) {
    if (!Positive(value)) return Log::Error("Canvas scaler sprite dpi refused: it must be a positive number");
    spriteDpi_ = value;
    Handle();
}

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
    if (!Positive(value)) return Log::Error("Canvas scaler pixels per unit refused: it must be a positive number");
    referencePixelsPerUnit_ = value;
    Handle();
}

float CanvasScaler::ScaleForScreen(const Vector2& screen, const Vector2& reference, ScreenMatchMode mode, float match) {
    // Keeps zero and negative sizes away from the divisions and log2 below; an empty screen also
    // yields 1.
    if (!Positive(reference.x) || !Positive(reference.y) || !Positive(screen.x) || !Positive(screen.y)) return 1.0f;
    switch (mode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending on a log scale keeps the result the same whichever side is doubled.
            const float logWidth = std::log2(screen.x / reference.x);
            const float logHeight = std::log2(screen.y / reference.y);
            // For a 1600x600 screen, an 800x600 reference and match 0.5, the logs are 1 and 0, the
            // blend is 0.5 and the scale is 2^0.5, about 1.41.
            const float weighted = logWidth + (logHeight - logWidth) * match;
            return std::pow(2.0f, weighted);
        }
        // The smaller ratio leaves the canvas at least as large as the reference on both sides.
        // 1600x600 against 800x600 gives min(2, 1) = 1, a canvas of 1600x600 units.
        case ScreenMatchMode::Expand:
            return std::fmin(screen.x / reference.x, screen.y / reference.y);
        // The larger ratio leaves the canvas no larger than the reference on either side. The same
        // screen gives max(2, 1) = 2, a canvas of 800x300 units.
        case ScreenMatchMode::Shrink:
            return std::fmax(screen.x / reference.x, screen.y / reference.y);
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    if (!isActiveAndEnabled()) return;
    Canvas* canvas = FindComponentAs<Canvas>(*gameObject());
    // A nested canvas takes its scale from its root, so a scaler beside one does nothing.
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) return;
    // A world-space canvas keeps its current scale factor and receives only the pixels per unit.
    if (canvas->renderMode() == RenderMode::WorldSpace) {
        canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
        return;
    }
    float scale = 1.0f;
    float pixelsPerUnit = referencePixelsPerUnit_;
    switch (mode_) {
        case ScaleMode::ConstantPixelSize:
            scale = scaleFactor_;
            break;
        case ScaleMode::ScaleWithScreenSize: {
            const Rect pixels = canvas->pixelRect();
            scale = ScaleForScreen(pixels.size(), referenceResolution_, matchMode_, match_);
            if (!Positive(referenceResolution_.x) || !Positive(referenceResolution_.y))
                Log::Warning("Canvas scaler on '" + gameObject()->name() + "' has no usable reference resolution; scale 1");
            break;
        }
        case ScaleMode::ConstantPhysicalSize: {
            // A screen that reports no positive dpi uses the fallback.
            const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackDpi_;
            // The target is how many of the chosen units make one inch.
            float target = 1.0f;
            switch (unit_) {
                case Unit::Centimeters: target = 2.54f; break;
                case Unit::Millimeters: target = 25.4f; break;
                case Unit::Inches: target = 1.0f; break;
                case Unit::Points: target = 72.0f; break;
                case Unit::Picas: target = 6.0f; break;
            }
            // At 96 dpi with points, the scale is 96 / 72, about 1.33 pixels per point. With 100
            // reference pixels per unit and a sprite dpi of 96, pixels per unit become 100 * 72 /
            // 96 = 75.
            scale = dpi / target;
            pixelsPerUnit = referencePixelsPerUnit_ * target / spriteDpi_;
            break;
        }
    }
    canvas->SetReferencePixelsPerUnit(pixelsPerUnit);
    // A ratio that overflows or reaches zero leaves the canvas with its previous scale.
    if (Positive(scale)) canvas->SetScaleFactor(scale);
}

void CanvasScaler::OnEnable() { Handle(); }

// Puts back the values a new Canvas starts with, not those it held before the scaler was enabled.
void CanvasScaler::OnDisable() {
    Canvas* canvas = FindComponentAs<Canvas>(*gameObject());
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) return;
    canvas->SetScaleFactor(1.0f);
    canvas->SetReferencePixelsPerUnit(100.0f);
}

}  // namespace Engine
