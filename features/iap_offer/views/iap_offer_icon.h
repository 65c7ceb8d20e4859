#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/iap_offer/i_iap_offer_icon.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::IAPOffer {

class IAPOfferManager;
class IAPOfferView;

// An offer's button in the home screen's left column: shown while the offer's window runs
// (unless the offer is bought up or its purchase limits hold), with the time left; a tap opens
// the offer's popup. Its component id is the offer id. The icon's own object shows and hides, so
// the column it stands in closes up while the offer is away.
class IAPOfferIcon : public KestrunFramework::CustomBehaviour, public IIAPOfferIcon {
public:
    static constexpr std::uintptr_t kDurationStartTag = 1;
    static constexpr std::uintptr_t kTickTag = 2;
    static constexpr std::uintptr_t kDurationOverTag = 3;
    static constexpr std::uintptr_t kCooldownStartTag = 4;

    // Editor-set.
    Engine::Ref<Engine::GameObject> _button;
    Engine::Ref<Engine::GameObject> _timerContainer;
    Engine::Ref<Engine::Text> _timerText;

    // ---- What the manager drives (IIAPOfferIcon) ----
    void Initialize() override;
    void ShowIcon() override;
    void HideIcon() override;

    void OnDestroy() override;

    void OnDurationStart();
    void OnDurationOver() { HideIcon(); }
    void OnCooldownStart() { HideIcon(); }
    void OnTimerTick(const std::string& text);
    void OnButtonClick();

    const std::string& Id() const { return id.stringId; }
    // The popup filed under the same component id.
    IAPOfferView* OfferPopup() const;
    bool IsShown() const;

private:
    IAPOfferManager* Manager() const;
};

}  // namespace Orvyn::Feature::IAPOffer
