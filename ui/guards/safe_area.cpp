/*
 * Reads the screen size afresh on each call and returns it as floats, width first.
 */
#include "ui/guards/safe_area.h"

#include "engine/ui/screen.h"

namespace Orvyn::UI {

std::pair<float, float> SafeArea::GetGameViewSize() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

}  // namespace Orvyn::UI
