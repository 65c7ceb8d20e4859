/*
 * Keeps one coloured strip with a label at the bottom of the screen, on an overlay object that
 * outlives scene loads. Show builds the strip or takes the live one, stores the height and lays it
 * out at once. Update then lays it out again when the screen's height has changed.
 */
#include "platform/sdk/banner_strip.h"

#include "engine/core/ref.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/screen_overlay.h"
#include "engine/ui/text.h"

namespace Platform::Sdk {

namespace {

// Hide leaves this reference as it is, so Show counts on get() giving null once the strip is
// destroyed.
Engine::Ref<BannerStrip>& Shown() {
    static Engine::Ref<BannerStrip> shown;
    return shown;
}

}  // namespace

BannerStrip* BannerStrip::Show(float referenceHeight) {
    BannerStrip* strip = Current();
    if (!strip) {
        // No reference resolution: one unit is one screen pixel, so the strip's height is the
        // game's own reckoning of it, whatever the screen's shape.
        Engine::ScreenOverlay::Options overlay;
        overlay.sortingOrder = kSortingOrder;
        Engine::GameObject* root = Engine::ScreenOverlay::Create(kObjectName, overlay);
        Engine::DontDestroyOnLoad(root);
        strip = root->AddComponent<BannerStrip>();
        Engine::GameObject* band = Engine::GameObject::CreateWith<Engine::RectTransform>("BannerAd", root->transform());
        band->AddComponent<Engine::Image>()->SetColor(kColour);
        Engine::GameObject* label = Engine::ScreenOverlay::FullScreen("BannerAdLabel", band->transform());
        auto* text = label->AddComponent<Engine::Text>();
        text->SetText("Test banner advert");
        text->SetColor(kTextColour);
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetResizeTextForBestFit(true);
        text->SetRaycastTarget(false);
        Shown() = Engine::Ref<BannerStrip>(strip);
    }
    strip->referenceHeight_ = referenceHeight > 0 ? referenceHeight : 0;
    // No real height equals -1, so the Fit below lays the strip out even when the height is
    // unchanged.
    strip->fitted_ = -1;
    strip->Fit();
    return strip;
}

void BannerStrip::Hide() {
    if (BannerStrip* strip = Current()) Engine::Destroy(strip->gameObject());
}

BannerStrip* BannerStrip::Current() { return Shown().get(); }

float BannerStrip::Height() const {
    // On a screen 1080 pixels high, a reference height of 160 gives 1080 * 160 / 1920 = 90 pixels.
    return static_cast<float>(Engine::Screen::height()) * referenceHeight_ / kScreenReferenceHeight;
}

void BannerStrip::Update() { Fit(); }

// A resized window changes the room the game keeps free; the strip follows it.
void BannerStrip::Fit() {
    const float height = Height();
    if (height == fitted_) return;
    fitted_ = height;
    Engine::Transform* root = transform();
    if (root->childCount() == 0) return;
    // Show creates the band as the root's first child and with a RectTransform; both the index and
    // the cast rest on that.
    auto* band = static_cast<Engine::RectTransform*>(root->GetChild(0));
    band->SetAnchorMin({0, 0});
    band->SetAnchorMax({1, 0});
    band->SetPivot({0.5f, 0});
    band->SetAnchoredPosition({0, 0});
    band->SetSizeDelta({0, height});
    if (auto* text = band->GetComponentInChildren<Engine::Text>()) {
        // A 90-pixel strip gets 36 + 1 = 37; the added 1 keeps the size above zero when the height
        // is 0. Best fit is on, so the maximum is set to match.
        text->SetFontSize(static_cast<int>(height * 0.4f) + 1);
        text->SetResizeTextMaxSize(static_cast<int>(height * 0.4f) + 1);
    }
}

}  // namespace Platform::Sdk
