#pragma once

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/image.h"
#include "features/collection/views/collection_pack_purchase_data_so.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/buttons/currency_based_purchase_button.h"

namespace Orvyn::Collections {

class PacketInfoView;

// One pack of the shop: its picture, its name and its price. The price is taken through the
// currency purchases; a short purse opens the reward store's shortage offer and the entry
// stays as it was.
class CollectionPackPurchaseItem : public KestrunFramework::CustomBehaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::Image> _packImage;
    Engine::Ref<Engine::LocalisedText> _packName;
    Engine::Ref<CommonPurchaseSystem::CurrencyBasedPurchaseButton> _purchaseButton;
    // Found in the library when unset.
    Engine::Ref<PacketInfoView> packetInfoView;

    void SetView(const CollectionPackPurchaseData& data);
    void OnPurchaseSuccess();
    void OnInfoClick();

    const CollectionPackPurchaseData& Data() const { return _collectionPackPurchaseData; }

private:
    CollectionPackPurchaseData _collectionPackPurchaseData;
};

}  // namespace Orvyn::Collections
