#pragma once

#include <string>

#include "engine/scene/transform.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/re_confirmation_popup.h"

namespace Orvyn::UI {

// The give-up confirmation every offer and event that can be left asks with: "Are you sure?"
// over the caller's message, "Give up" (the caller's action) and "Keep it" (only closes).
struct ReConfirmationPrefabs {
    static constexpr Engine::Color kGiveUpColour = Palette::kCloseRed;
    static constexpr Engine::Color kKeepColour = Palette::kClaimGreen;

    // Built switched off under the parent, its root named as the caller's views find it.
    static ReConfirmationPopup* BuildGiveUp(Engine::Transform* parent, const std::string& name);
};

}  // namespace Orvyn::UI
