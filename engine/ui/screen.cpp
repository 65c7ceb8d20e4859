/*
 * Keeps one screen record for the whole program, which the getters read and the setters check and
 * change. A change of width or height is passed on to the UI through OnScreenChanged; the other
 * values are stored without a notice. The safe area is held in pixels of the current size and
 * SetSize overwrites it, so a custom area has to be set after the size.
 */
#include "engine/ui/screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/ui_internal.h"

namespace Engine {

namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    float dpi = 96.0f;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool fullScreen = true;
};

ScreenState& S() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
Rect Screen::safeArea() { return S().safeArea; }
float Screen::dpi() { return S().dpi; }
ScreenOrientation Screen::orientation() { return S().orientation; }
bool Screen::fullScreen() { return S().fullScreen; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("Screen size " + std::to_string(width) + " x " + std::to_string(height) + " refused: both sides need a pixel");
        return;
    }
    ScreenState& s = S();
    // Compared before the fields are overwritten. Setting the same size again sends no notice, but
    // still puts the safe area back to the whole screen.
    const bool changed = s.width != width || s.height != height;
    s.width = width;
    s.height = height;
    s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    if (changed) detail::ui::OnScreenChanged();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Stored first, so the flag is already current when SetSize sends its notice.
    S().fullScreen = fullScreen;
    SetSize(width, height);
}

void Screen::SetSafeArea(const Rect& area) {
    ScreenState& s = S();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height)) {
        Log::Error("Screen safe area refused: it is not a finite rectangle");
        return;
    }
    // The edges are put in order and then held to the screen, so the result never has a negative
    // side. On a screen 1080 wide, edges at -20 and 1100 become 0 and 1080.
    const float xMin = std::clamp(std::min(area.xMin(), area.xMax()), 0.0f, w);
    const float xMax = std::clamp(std::max(area.xMin(), area.xMax()), 0.0f, w);
    const float yMin = std::clamp(std::min(area.yMin(), area.yMax()), 0.0f, h);
    const float yMax = std::clamp(std::max(area.yMin(), area.yMax()), 0.0f, h);
    const Rect clipped = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    if (clipped != area) Log::Warning("Screen safe area clipped to the screen");
    s.safeArea = clipped;
}

void Screen::SetDpi(float dpi) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        Log::Error("Screen dpi refused: it must be a positive number");
        return;
    }
    S().dpi = dpi;
}

void Screen::SetOrientation(ScreenOrientation orientation) { S().orientation = orientation; }

void Screen::Reset() {
    // A copy, because the next line overwrites the record and the old size is needed to tell
    // whether the UI must be told.
    const ScreenState before = S();
    S() = ScreenState{};
    if (before.width != S().width || before.height != S().height) detail::ui::OnScreenChanged();
}

}  // namespace Engine
