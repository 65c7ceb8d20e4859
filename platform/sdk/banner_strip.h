#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Text;
}

namespace Platform::Sdk {

// The mediation's banner as a desktop session sees it: a strip along the bottom of the screen,
// over the game, while the banner is shown. Its height follows the screen's: `referenceHeight`
// pixels of a 1920-pixel-high screen, the room the game keeps free for it below its layout.
// It belongs to the SDK: it survives scene loads and goes when the banner is hidden.
class BannerStrip final : public Engine::Behaviour {
public:
    static constexpr const char* kObjectName = "SdkBannerStrip";
    static constexpr int kSortingOrder = 31900;
    static constexpr float kScreenReferenceHeight = 1920;
    static constexpr Engine::Color kColour{0.93f, 0.77f, 0.20f, 1.0f};
    static constexpr Engine::Color kTextColour{0.13f, 0.13f, 0.16f, 1.0f};

    // Shows the strip, or keeps the one shown (with the new height).
    static BannerStrip* Show(float referenceHeight);
    static void Hide();
    // The strip on the screen now, if any.
    static BannerStrip* Current();

    // Its height in screen pixels now.
    float Height() const;

    void Update() override;

private:
    void Fit();

    float referenceHeight_ = 0;
    float fitted_ = -1;
};

}  // namespace Platform::Sdk
