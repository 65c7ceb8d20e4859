#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/iap_offer/i_iap_offer_view.h"
#include "features/iap_offer/iap_offer_player_progress.h"
#include "features/iap_offer/views/iap_offer_free_pack_view.h"
#include "features/iap_offer/views/iap_offer_purchase_pack_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::IAPOffer {

class IAPOfferManager;

// An offer's popup: its paid packs with the store's price on their buttons, its free packs
// locked until every paid pack is bought and then claimable one by one, the time left of the
// window and, with a discount, the strike-through price. The back key leaves it open; while a
// bought offer still has a free pack to claim the close button hides too, so the player leaves
// by claiming. Once nothing is left to claim (at once for an offer without free packs) the
// popup and the offer's icon hide, and after the hide the manager starts a new purchase cycle.
// Its component id is the offer id.
class IAPOfferView : public UI::BaseView, public IIAPOfferView {
public:
    static constexpr std::uintptr_t kTickTag = 1;
    static constexpr std::uintptr_t kDurationOverTag = 2;
    static constexpr std::uintptr_t kFakePriceTag = 3;
    // After a purchase or a claim the slots redraw once the button's own feedback has played.
    static constexpr float kRefreshDelay = 0.3f;
    static constexpr const char* kTimeOverText = "00:00";
    static constexpr const char* kCountParameter = "Count";

    // Editor-set, in display order.
    std::vector<Engine::Ref<IAPOfferPurchasePackView>> _purchasePackViews;
    std::vector<Engine::Ref<IAPOfferFreePackView>> _freePackViews;
    std::vector<Engine::Ref<Engine::GameObject>> _freePacksLockedOverlays;
    Engine::Ref<Engine::GameObject> _closeButtonObject;
    // Optional: fills the title's "Count" with the offer's trigger value.
    Engine::Ref<Engine::LocalisationParams> _offerNameParams;
    // Optional: the title, whose term follows the offer's trigger type (a level, a day, an area),
    // so one template serves every offer.
    Engine::Ref<Engine::LocalisedText> _offerNameText;
    std::array<std::string, 3> _offerNameTerms;
    // Optional: the free packs' heading and slots, shown only for an offer that has free packs.
    Engine::Ref<Engine::GameObject> _freePacksSection;
    Engine::Ref<Engine::Text> _timerText;
    // Optional: the row of the time left, which hides once a purchase has closed the window
    // (then only the free packs' claim is left, and it does not end).
    Engine::Ref<Engine::GameObject> _timerRow;
    Engine::Ref<Engine::Text> _fakePriceText;

    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // ---- What the manager drives (IIAPOfferView) ----
    void Initialize(const IAPOfferDataSO& offer) override;
    void ShowOffer() override { ShowView(); }
    // Every opening (the icon's tap, the automatic queue, any caller of the view's show) draws
    // the offer as its progress stands before the popup shows.
    void ShowView() override;

    virtual void RefreshUI();
    void OnDestroy() override;
    void AfterHideFxComplete() override;
    void OnBack() override {}
    void OnCloseButtonClick() override { HideView(); }

    void OnTimerTick(const std::string& text);
    void OnOfferDurationOver();
    void OnPurchasePackSuccess(const std::string& packId);
    void OnFreeClaimPackSuccess(const std::string& packId);
    // Paid pack 0's product while the offer has a discount, else empty: the product whose
    // price the strike-through text is made from.
    std::string GetFakePriceProductId() const;

    const IAPOfferDataSO* CurrentOffer() const { return _currentOffer.get(); }
    const std::string& FakePriceProductId() const { return _fakePriceProductId; }
    bool IsRefreshing() const { return static_cast<bool>(_refresh); }

private:
    IAPOfferManager* Manager() const;
    const std::string& OfferId() const { return id.stringId; }
    void ReadProgress();
    void UpdateDiscountRateUI();
    // The strike-through price stands over paid pack 0's button: it goes once that pack is bought.
    bool IsFakePricePackPurchased() const;
    // The time left written at once from the clock, and its row shown while the window runs
    // or nothing is bought yet.
    void UpdateTimerUI();
    void DropFakePriceCallback();
    void UpdatePurchasePacksUI();
    void UpdateFreePacksUI();
    void SetCloseButton(bool shown);
    // Nothing of the offer is left to claim: the icon hides and the popup closes.
    void CloseFullyClaimed();
    Engine::Routine RefreshAfterPurchase(bool becameFullyPurchased);
    Engine::Routine RefreshAfterClaim();

    Engine::Ref<IAPOfferDataSO> _currentOffer;
    std::optional<IAPOfferPlayerProgress> _currentProgress;
    std::string _fakePriceProductId;
    Engine::Coroutine _refresh;
};

}  // namespace Orvyn::Feature::IAPOffer
