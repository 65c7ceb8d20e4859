/*
 * Builds the pack shop and the pack information popup as object trees in code and stores their
 * parts in the fields of the view components. BuildShop makes a title bar and a centred row, and
 * Entry adds one tile to the row for each slot. BuildInfoView fills a popup frame and is
 * registered with the view catalogue during static initialisation. Both builders return their view
 * with its root inactive. The entry tiles and fixed-card slots start inactive too, so the code
 * that fills them has to switch them on.
 */
#include "features/collection/views/collection_shop_prefabs.h"

#include <string>

#include "engine/localisation/localised_text.h"
#include "engine/ui/horizontal_layout_group.h"
#include "features/collection/views/collection_pack_purchase_item.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Collections {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

constexpr Vector2 kShopSize{960, 460};
constexpr Vector2 kEntrySize{290, 360};
// Distance from one entry's left edge to the next, not the gap: BuildShop passes 310 - 290 = 20 as
// the row's spacing. Three entries then take 3 * 290 + 2 * 20 = 910 of the shop's 960 units; a
// fourth would need 1220.
constexpr float kEntryStep = 310;
constexpr Vector2 kPriceSize{220, 80};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// The index counts from zero and the object's name from one, so index 0 becomes PackEntry1. The
// zero position does not matter, because the row's layout group places its active children.
CollectionPackPurchaseItem* Entry(Engine::Transform* row, std::size_t index) {
    GameObject* tile = Node("PackEntry" + std::to_string(index + 1), row, {0.5f, 0.5f}, {0, 0}, kEntrySize);
    Paint(tile, CollectionShopPrefabs::kEntryColour)->SetRaycastTarget(false);
    auto* item = tile->AddComponent<CollectionPackPurchaseItem>();
    item->_packImage = Picture(Node("Pack", tile->transform(), {0.5f, 1}, {0, -95}, {150, 150}), {});
    Label(Node("Name", tile->transform(), {0.5f, 0.5f}, {0, -20}, {280, 56}), "", 28);
    // Finds the label's object again by the name given on the line before. The two strings have to
    // stay equal, as the result of Find is used without a null check.
    item->_packName = tile->transform()->Find("Name")->gameObject()->AddComponent<Engine::LocalisedText>();
    item->_purchaseButton = CommonPurchaseSystem::PurchaseButtonParts::CurrencyButton(
        "PurchaseButton", tile->transform(), {0.5f, 0}, {0, 60}, kPriceSize, CollectionShopPrefabs::kPriceColour, 40);
    GameObject* info = Node("InfoButton", tile->transform(), {1, 1}, {-34, -34}, {56, 56});
    Paint(info, CollectionShopPrefabs::kInfoColour);
    Clickable(info, item, &CollectionPackPurchaseItem::OnInfoClick);
    Label(Stretch("Label", info->transform()), "i", 40, {}, kWhiteText);
    // Shown once the shop offers a pack at its index.
    tile->SetActive(false);
    return item;
}

// The value is never read; the initialiser runs for its effect, which is to register the builder
// under kInfoView. Each string spells the member beside it, so a renamed member means changing
// both.
[[maybe_unused]] const bool kInfoCatalogued =
    UI::ViewCatalogue::Add(CollectionShopPrefabs::kInfoView, &CollectionShopPrefabs::BuildInfoView,
                           {{"_currencyBasedPurchaseButton", &PacketInfoView::_currencyBasedPurchaseButton},
                            {"_packetImage", &PacketInfoView::_packetImage},
                            {"_packetName", &PacketInfoView::_packetName},
                            {"_packetCardCount", &PacketInfoView::_packetCardCount},
                            {"_fixCardImages", &PacketInfoView::_fixCardImages}});

}  // namespace

void CollectionShopPrefabs::CentredRow(GameObject* row, float spacing) {
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With control and forced expansion off on both axes, the children keep the sizes they were
    // built with and the group only positions them. Two active entries, for example, take 290 + 20
    // + 290 = 600 of a 960 wide row and leave 180 free on each side.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
}

CollectionPackPurchaseView* CollectionShopPrefabs::BuildShop(Engine::Transform* parent) {
    GameObject* root = Node("CollectionPackShop", parent, {0.5f, 0.5f}, {0, 0}, kShopSize);
    Paint(root, UI::Palette::kPageCream)->SetRaycastTarget(false);
    auto* view = root->AddComponent<CollectionPackPurchaseView>();
    GameObject* title = Node("Title", root->transform(), {0.5f, 1}, {0, -35}, {kShopSize.x, 70});
    Paint(title, UI::PopupParts::kTitleColour)->SetRaycastTarget(false);
    Label(Stretch("Text", title->transform()), kShopTitleTerm, 40, kShopTitleTerm, kWhiteText);
    GameObject* row = Node("Entries", root->transform(), {0.5f, 0.5f}, {0, -30}, {kShopSize.x, kEntrySize.y});
    CollectionShopPrefabs::CentredRow(row, kEntryStep - kEntrySize.x);
    // Entries are appended in slot order, so element i of the view's list is the tile named
    // PackEntry followed by i + 1.
    for (std::size_t i = 0; i < kShopSlots; ++i)
        view->_collectionPackPurchaseItems.emplace_back(Entry(row->transform(), i));
    root->SetActive(false);
    return view;
}

PacketInfoView* CollectionShopPrefabs::BuildInfoView(Engine::Transform* parent) {
    // The view component goes on this stretched root and the frame is its child, so switching the
    // root off hides the whole popup.
    GameObject* root = Stretch("PacketInfoView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {860, 900}, "");
    auto* view = root->AddComponent<PacketInfoView>();
    Engine::Transform* p = panel->transform();
    // The frame's title carries the pack's name.
    if (Engine::Transform* title = p->Find("Title")) {
        if (Engine::Transform* text = title->Find("Text"))
            view->_packetName = text->gameObject()->AddComponent<Engine::LocalisedText>();
    }
    // Taken when the frame has no Title object with a Text child. The popup then gets a name label
    // of its own, so _packetName is set either way.
    if (!view->_packetName) {
        GameObject* name = Node("Name", p, {0.5f, 1}, {0, -60}, {760, 80});
        Label(name, "", 48);
        view->_packetName = name->AddComponent<Engine::LocalisedText>();
    }
    view->_packetImage = Picture(Node("Pack", p, {0.5f, 0.5f}, {-120, 200}, {220, 220}), {});
    GameObject* count = Node("CardCount", p, {0.5f, 0.5f}, {150, 230}, {240, 70});
    Label(count, kCardsTerm, 36, kCardsTerm);
    view->_packetCardCount = Label(Node("Count", p, {0.5f, 0.5f}, {150, 160}, {240, 80}), "", 56);
    Label(Node("Includes", p, {0.5f, 0.5f}, {0, 30}, {760, 60}), kIncludesTerm, 36, kIncludesTerm);
    GameObject* row = Node("FixCards", p, {0.5f, 0.5f}, {0, -110}, {760, 160});
    CollectionShopPrefabs::CentredRow(row, 30);
    // The slots stay off until SetPacketInfo has a card for them, and AfterHideFxComplete switches
    // them off again. The row closes up over inactive slots: two cards take 2 * 160 + 30 = 350 of
    // its 760 units and stand centred.
    for (std::size_t i = 0; i < kFixCardSlots; ++i) {
        GameObject* slot = Node("FixCard" + std::to_string(i + 1), row->transform(), {0.5f, 0.5f}, {0, 0}, {160, 160});
        Engine::Image* image = Picture(slot, {});
        slot->SetActive(false);
        view->_fixCardImages.emplace_back(image);
    }
    view->_currencyBasedPurchaseButton = CommonPurchaseSystem::PurchaseButtonParts::CurrencyButton(
        "PurchaseButton", p, {0.5f, 0}, {0, 110}, {300, 100}, kPriceColour, 46);
    UI::PopupParts::CloseButton(panel, view, &PacketInfoView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

}  // namespace Orvyn::Collections
