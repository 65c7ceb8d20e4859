#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "purchases/buttons/currency_based_purchase_button.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

struct PackDataSO;

// A pack's information popup: its picture, name, card count and fixed cards, and its price; it
// sells the pack as the shop's entry does and closes on a purchase, paid or refused.
class PacketInfoView : public UI::BaseView {
public:
    // Editor-set.
    Engine::Ref<CommonPurchaseSystem::CurrencyBasedPurchaseButton> _currencyBasedPurchaseButton;
    Engine::Ref<Engine::Image> _packetImage;
    Engine::Ref<Engine::LocalisedText> _packetName;
    Engine::Ref<Engine::Text> _packetCardCount;
    // One image a fixed entry, at least as many as any offered pack has.
    std::vector<Engine::Ref<Engine::Image>> _fixCardImages;

    // Shows the pack; an unknown pack or one without a price shows nothing (logged).
    void SetPacketInfo(const std::string& packId);
    void OnPurchaseSuccess();
    void OnPurchaseFail();
    void OnCloseButtonClick() override;
    void AfterHideFxComplete() override;

    const std::string& PackId() const { return _packId; }

private:
    const PackDataSO* _packDataSO = nullptr;
    std::string _packId;
    Foundation::RewardData _price;
};

}  // namespace Orvyn::Collections
