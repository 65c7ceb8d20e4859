/*
 * Fills one shop entry and carries its purchase through. SetView keeps the pack's data and sets up
 * the button; when payment succeeds, the button's callback reports the price spent and asks the
 * seller to open the pack. The info click reads the same kept data.
 */
#include "features/collection/views/collection_pack_purchase_item.h"

#include "engine/core/bind_to.h"
#include "features/collection/views/collection_pack_purchase_handler.h"
#include "features/collection/views/pack_purchase_support.h"
#include "features/collection/views/packet_info_view.h"

namespace Orvyn::Collections {

void CollectionPackPurchaseItem::SetView(const CollectionPackPurchaseData& data) {
    // Kept as a copy because the purchase callback and the info click run later and must still see
    // the pack and price this entry was filled with.
    _collectionPackPurchaseData = data;
    if (auto* button = _purchaseButton.get()) {
        button->PayThrough(PackPurchaseSupport::PaymentFor(*this, data.packId));
        // No fail action: a short purse has the reward store's shortage offer, nothing more.
        button->SetData(data.purchaseCost, Engine::BindTo(this, &CollectionPackPurchaseItem::OnPurchaseSuccess), {},
                        PackPurchaseSupport::StillOnOffer(*this));
    }
    if (auto* image = _packImage.get()) image->SetSprite(PackPurchaseSupport::PackSprite(*this, data.packId));
    if (auto* name = _packName.get()) name->SetTerm(PackPurchaseSupport::PackNameTerm(*this, data.packId));
    gameObject()->SetActive(true);
}

void CollectionPackPurchaseItem::OnPurchaseSuccess() {
    PackPurchaseSupport::ReportPriceSpent(*this, _collectionPackPurchaseData.purchaseCost);
    if (auto* seller = FindOne<CollectionPackPurchaseHandler>())
        seller->OnPurchasePack(_collectionPackPurchaseData.packId);
}

void CollectionPackPurchaseItem::OnInfoClick() {
    // Looked up on the first click and then kept; a lookup that finds nothing is tried again on
    // the next click.
    if (!packetInfoView) packetInfoView = Engine::Ref<PacketInfoView>(FindOne<PacketInfoView>());
    if (PacketInfoView* info = packetInfoView.get()) info->SetPacketInfo(_collectionPackPurchaseData.packId);
}

}  // namespace Orvyn::Collections
