#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Platform::Sdk {

// A full-screen advert of the SDK's mediation as a desktop session sees it: drawn over the
// game (and over the store's sheet) with what it is, the seconds left of it, a "Skip" button
// while it plays and a close button once it is over. The player's press decides how it ends:
// skipped it is closed early (a rewarded video earns nothing), closed after the countdown it is
// watched. The countdown runs on real time, as an advert plays on regardless of the game's
// time scale. It belongs to the SDK, not to the game: it survives scene loads and goes once
// the player closed it. An engine Behaviour: the platform layer knows no game.
class AdvertScreen final : public Engine::Behaviour {
public:
    enum class Kind { Rewarded, Interstitial };
    // True when the advert was watched to its end.
    using OnClosed = std::function<void(bool watched)>;

    static constexpr const char* kObjectName = "SdkAdvertScreen";
    static constexpr const char* kSkipButtonName = "AdvertSkipButton";
    static constexpr const char* kCloseButtonName = "AdvertCloseButton";
    static constexpr int kSortingOrder = 32100;
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
    // The advert network's colours, not the game's palette.
    static constexpr Engine::Color kBackColour{0.07f, 0.09f, 0.16f, 1.0f};
    static constexpr Engine::Color kPanelColour{0.20f, 0.36f, 0.72f, 1.0f};
    static constexpr Engine::Color kTextColour{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color kSkipColour{0.40f, 0.42f, 0.48f, 1.0f};
    static constexpr Engine::Color kCloseColour{0.10f, 0.55f, 0.30f, 1.0f};

    // Builds the advert in the active scene; onClosed runs once, when the player closes it.
    static AdvertScreen* Show(Kind kind, double seconds, OnClosed onClosed);
    // The advert on the screen now, if any.
    static AdvertScreen* Current();

    Engine::Text* titleText = nullptr;
    Engine::Text* countdownText = nullptr;
    Engine::Button* skipButton = nullptr;
    Engine::Button* closeButton = nullptr;

    Kind kind() const { return kind_; }
    // Whole seconds left, as the countdown reads; 0 once the advert is over.
    int SecondsLeft() const;
    bool Over() const { return elapsed_ >= seconds_; }

    void OnSkipClicked() { Close(false); }
    void OnCloseClicked() { Close(true); }

    void Update() override;

private:
    void Refresh();
    // Only the first press counts; the advert goes with it.
    void Close(bool watched);

    Kind kind_ = Kind::Rewarded;
    double seconds_ = 0;
    double elapsed_ = 0;
    OnClosed onClosed_;
};

}  // namespace Platform::Sdk
