#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "meta/completion/area_completion_popup.h"
#include "ui/helpers/palette.h"

namespace Orvyn::MetaGame {

// The area completion popup as an editor would have laid it out, compact enough for a wide
// screen: over a dark backdrop the celebration text, the restored area's picture with the
// celebration's glyphs around it, the character (a glyph over a skeleton of four animations)
// that slides in from the left edge to stand beside the picture, and the button to continue.
struct CompletionPrefabs {
    static constexpr const char* kAreaCompletionPopup = "meta/AreaCompletionPopup";
    static constexpr const char* kCharacterSkeleton = "meta/CompletionCharacter";
    static constexpr const char* kTextController = "meta/CompletionText";
    static constexpr const char* kCharacterSprite = "meta/completion/character";
    static constexpr const char* kConfettiSprite = "meta/completion/confetti";
    static constexpr const char* kSparkleSprite = "meta/completion/sparkles";
    static constexpr const char* kTitle = "Area Complete!";
    static constexpr const char* kContinue = "Tap to continue";

    static constexpr Engine::Color kBackdropColour = UI::Palette::kDeepBackdrop;
    static constexpr Engine::Color kTitleColour = UI::Palette::kRibbonGold;
    static constexpr Engine::Color kContinueColour = UI::Palette::kClaimGreen;
    // Seconds the character takes to slide in.
    static constexpr float kCharacterSlideSeconds = 0.6f;

    // Registers every template (again, replacing earlier ones).
    static void Register();
    // The popup under the parent (a canvas), switched off until shown.
    static AreaCompletionPopup* BuildAreaCompletionPopup(Engine::Transform* parent);
};

}  // namespace Orvyn::MetaGame
