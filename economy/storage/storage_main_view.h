#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "economy/storage/slot_purchase_view.h"
#include "economy/storage/storage_pack_iap_offer_view.h"
#include "economy/storage/storage_slot_views.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::StorageSystem {

// One paid slot pack on the storage screen: its offer and its store button.
struct SlotOfferView {
    Engine::Ref<Engine::GameObject> offerView;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> iapBasedPurchaseButton;
};

// The storage screen: every owned slot in a grid followed by the button that buys one more,
// the next paid slot pack, and the storage pack's icon.
class StorageMainView : public UI::BaseView {
public:
    using SlotTemplate = std::function<MainStorageSlotView*(Engine::Transform* parent)>;
    static constexpr float kAppearSeconds = 0.25f;
    static constexpr float kUnlockSeconds = 0.7f;

    // ---- Set by the builder ----
    SlotTemplate slotTemplate;
    Engine::Ref<Engine::GameObject> _storagePackIcon;
    std::vector<SlotOfferView> _slotOfferViews;
    Engine::Ref<SlotPurchaseView> _slotPurchaseView;
    Engine::Ref<StoragePackIapOfferView> _storagePackIapOfferView;
    Engine::Ref<Engine::Canvas> _canvas;

    std::vector<Engine::Ref<MainStorageSlotView>> slotViews;

    MainStorageSlotView* GenerateSlot(SlotData& slot);
    void ClearSlots();
    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void OnClose();
    void UpdateSingleSlotPurchaseUI(bool shown, std::int32_t cost);

    void CheckForIapOffer();
    void ResetAllSlotOffer();
    SlotOfferView* GetSlotViewData(std::int32_t index);
    void OnIapPurchase();
    void SetIAPIconState(bool shown);
    void SetPackPopup(const StoragePackIAPOfferSO& offer);
    void OnOfferPackClick();

private:
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::CoreGame::StorageSystem
