/*
 * Shows one pack's details in a popup and sells the pack from there. SetPacketInfo is the way in:
 * it looks up the pack and its price, fills the parts, sets up the purchase button and shows the
 * view. A purchase, whether it succeeds or fails, ends by hiding the popup.
 */
#include "features/collection/views/packet_info_view.h"

#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "features/collection/pack_card_handler.h"
#include "features/collection/views/collection_pack_purchase_handler.h"
#include "features/collection/views/pack_purchase_support.h"

namespace Orvyn::Collections {

void PacketInfoView::SetPacketInfo(const std::string& packId) {
    auto* drawer = FindOne<PackCardHandler>();
    auto* seller = FindOne<CollectionPackPurchaseHandler>();
    const PackDataSO* pack = drawer ? drawer->GetPackDataSO(packId) : nullptr;
    const CollectionPackPurchaseData* price = seller ? seller->GetCollectionPackPurchaseData(packId) : nullptr;
    // Both lookups must succeed before a field is touched, so a refused call leaves the previous
    // pack's data whole.
    if (!pack || !price) {
        Engine::Log::Error("[PacketInfoView] pack " + packId + (pack ? " has no price" : " has no pack data") +
                           "; its information is not shown");
        return;
    }
    _packDataSO = pack;
    _packId = packId;
    _price = price->purchaseCost;
    if (auto* image = _packetImage.get()) image->SetSprite(PackPurchaseSupport::PackSprite(*this, packId));
    if (auto* name = _packetName.get()) name->SetTerm(pack->packName);
    if (auto* count = _packetCardCount.get())
        count->SetText("x" + Engine::Culture::FormatInteger(pack->noOfCardsInPack));
    if (auto* button = _currencyBasedPurchaseButton.get()) {
        button->PayThrough(PackPurchaseSupport::PaymentFor(*this, packId));
        // OnPurchaseFail is passed twice, so either route to it closes the popup. BindTo keeps the
        // callbacks from running on a popup that is gone.
        button->SetData(_price, Engine::BindTo(this, &PacketInfoView::OnPurchaseSuccess),
                        Engine::BindTo(this, &PacketInfoView::OnPurchaseFail), PackPurchaseSupport::StillOnOffer(*this),
                        Engine::BindTo(this, &PacketInfoView::OnPurchaseFail));
    }
    // Counts on the slots being off beforehand, since it only switches them on. With 3 images, a
    // fourth card (index 3) finds none and is logged and skipped. An empty card entry just leaves
    // its slot off.
    for (std::size_t i = 0; i < pack->baseFixCard.size(); ++i) {
        Engine::Image* image = i < _fixCardImages.size() ? _fixCardImages[i].get() : nullptr;
        if (!image || !pack->baseFixCard[i]) {
            if (!image) Engine::Log::Error("[PacketInfoView] pack " + packId + " has more fixed cards than images");
            continue;
        }
        image->SetSprite(Engine::Sprites::Get(pack->baseFixCard[i]->GetFixCardInfoSprite()).get());
        image->gameObject()->SetActive(true);
    }
    ShowView();
}

void PacketInfoView::OnPurchaseSuccess() {
    // Uses the price stored by SetPacketInfo, the same one the button was given, rather than
    // looking it up again.
    PackPurchaseSupport::ReportPriceSpent(*this, _price);
    if (auto* seller = FindOne<CollectionPackPurchaseHandler>()) seller->OnPurchasePack(_packId);
    HideView();
}

void PacketInfoView::OnPurchaseFail() { HideView(); }

void PacketInfoView::OnCloseButtonClick() { HideView(); }

// The pictures go off only after the hide effect, so they do not vanish while the popup is still
// closing, and the next pack starts with none showing.
void PacketInfoView::AfterHideFxComplete() {
    for (const Engine::Ref<Engine::Image>& image : _fixCardImages)
        if (Engine::Image* shown = image.get()) shown->gameObject()->SetActive(false);
    BaseView::AfterHideFxComplete();
}

}  // namespace Orvyn::Collections
