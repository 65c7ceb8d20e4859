#pragma once

#include "economy/storage/storage_purchase_data_so.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::StorageSystem {

// The storage pack's popup: its gems and slots, and the store button that buys them.
class StoragePackIapOfferView : public UI::BaseView {
public:
    static constexpr int kGemFlightCount = 5;

    Engine::Ref<Engine::Text> _gemRewardText;
    Engine::Ref<Engine::Text> _storageSlotCountText;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _iAPBasedPurchaseButton;

    void SetPopup(const StoragePackIAPOfferSO& offer);
    void OnIAPSuccess();
    void OnCloseClick();
};

}  // namespace Orvyn::CoreGame::StorageSystem
