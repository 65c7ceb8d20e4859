/*
 * Builds the energy, offer and shop popups in code and lists the store packs their cards sell. A
 * builder makes a root with a canvas of its own, puts a panel in it, adds the view component,
 * stores the widgets it creates in the view's fields and returns the view inactive. The pack lists
 * create new pack objects at every call, and a card holds one of them. The shop is the largest
 * tree: its sections are stacked by a running top inside a scroll content whose height is summed
 * beforehand. At start-up the builders listed at the end are registered in the view catalogue,
 * together with the names of the fields they fill.
 */
#include "economy/economy_prefabs.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

#include "economy/deals/daily_deal_view.h"
#include "economy/deals/deal_prefabs.h"
#include "economy/energy/energy_offer.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/source_energy_multiplier_view.h"
#include "economy/flash_sale/flash_sale_view.h"
#include "economy/packages/package_view.h"
#include "economy/shop/mini_shop.h"
#include "economy/shop/open_feature.h"
#include "economy/shop/shop_item_views.h"
#include "economy/shop/shop_view.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/scrollbar.h"
#include "persistence/rewards/currency_constants.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/layout/scroll_rect_ensure_visible.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame::Economy::EconomyPrefabs {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Foundation::RewardData;
using Persistence::CurrencyConstants;
using UI::PopupParts::Clickable;
using UI::PopupParts::kButtonColour;
using UI::PopupParts::kPanelColour;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

using UI::RectOf;

// The currencies' pictures of the home screen's icon sets ("home/icons/coin" for "Coin").
std::string IconOf(std::string rewardId) {
    // The id is a by-value copy, so lowering it leaves the caller's string alone. The lambda takes
    // unsigned char because tolower is undefined for negative values, which a plain char can hold.
    std::transform(rewardId.begin(), rewardId.end(), rewardId.begin(), [](unsigned char c) { return std::tolower(c); });
    return "home/icons/" + rewardId;
}

// The position is measured from the parent's centre. The picture is no raycast target, so it
// doesn't catch taps meant for the button or card it lies on.
Engine::Image* Icon(GameObject* parent, const std::string& rewardId, Vector2 position, Vector2 size) {
    Engine::Image* icon = Paint(Node("Icon", parent->transform(), {0.5f, 0.5f}, position, size), Engine::Color::white(),
                                IconOf(rewardId));
    icon->SetRaycastTarget(false);
    return icon;
}

// A popup's root: the shade over the screen, a canvas of its own (the popups lift the top
// bar above it) and a raycaster for its buttons.
GameObject* PopupRoot(const std::string& name, Engine::Transform* parent, Engine::Canvas*& canvas) {
    // The canvas comes back through the reference parameter, for views that keep it. Overriding
    // the sorting makes kPopupCanvasOrder count on its own instead of following the parent's
    // canvas.
    GameObject* root = Stretch(name, parent);
    canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kPopupCanvasOrder);
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// Owner is deduced apart from T because a pointer to an inherited method has the type of the class
// that declares it. With a single type parameter, a view passing a base class's method would fail
// to compile.
template <class T, class Owner>
GameObject* Button(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   Engine::Color colour, T* target, void (Owner::*onClick)()) {
    GameObject* button = Node(name, parent, anchor, position, size);
    Paint(button, colour);
    Clickable(button, target, onClick);
    return button;
}

// Anchored to the panel's top right corner: a centre 50 in from both edges and a size of 80 leave
// a margin of 10.
GameObject* CloseButton(Engine::Transform* panel, auto* target, auto onClick) {
    GameObject* close = Button("CloseButton", panel, {1, 1}, {-50, -50}, {80, 80}, UI::Palette::kRed, target, onClick);
    Label(Stretch("Label", close->transform()), "X", 44, {}, LabelLook{Engine::Color::white()});
    return close;
}

// A store purchase button with its price text.
CommonPurchaseSystem::IAPBasedPurchaseButton* PurchaseButton(Engine::Transform* parent, Vector2 anchor,
                                                             Vector2 position, Vector2 size) {
    return CommonPurchaseSystem::PurchaseButtonParts::StoreButton("PurchaseButton", parent, anchor, position, size,
                                                                  UI::Palette::kShopGreen);
}

// Makes an empty tile: the picture has no sprite yet and the amount is blank, and the view's two
// fields are set so that both can be filled in later. The index only goes into the object's name.
UI::RewardItemView* RewardTile(Engine::Transform* parent, int index, Vector2 position) {
    GameObject* tile = Node("Reward" + std::to_string(index), parent, {0.5f, 0.5f}, position, {130, 150});
    auto* view = tile->AddComponent<UI::RewardItemView>();
    view->_rewardImage = Paint(Node("Image", tile->transform(), {0.5f, 1}, {0, -50}, {96, 96}), Engine::Color::white());
    view->_rewardImage->SetRaycastTarget(false);
    view->_rewardText = Label(Node("Amount", tile->transform(), {0.5f, 0}, {0, 22}, {130, 44}), "", 30);
    return view;
}

// Takes one reward list for the control group and one for each of the three shop test variants.
// The result points to const, so cards that share a pack can't change it for each other.
std::shared_ptr<const ShopIAPItemDataSO> Pack(std::string productId, std::vector<RewardData> control,
                                              std::vector<RewardData> ab1, std::vector<RewardData> ab2,
                                              std::vector<RewardData> ab3) {
    auto pack = std::make_shared<ShopIAPItemDataSO>();
    pack->iAPPurchaseDataSO = CommonPurchaseSystem::IAPPurchaseDataRef::OfProduct(productId);
    pack->rewardDatas = std::move(control);
    pack->rewardDatasShopAB1 = std::move(ab1);
    pack->rewardDatasShopAB2 = std::move(ab2);
    pack->rewardDatasShopAB3 = std::move(ab3);
    return pack;
}

// One currency pack: the variants try larger amounts of the same currency.
std::shared_ptr<const ShopIAPItemDataSO> CurrencyPack(const std::string& productId, const char* currency,
                                                      std::int32_t amount) {
    // The variants grant 1.2, 1.5 and 2 times the control amount. Multiplying before dividing
    // matters in integers, as 6 / 5 alone would be 1: 500 coins give 600, 750 and 1000, and 120
    // gems give 144, 180 and 240. An amount that doesn't divide evenly is rounded down.
    return Pack(productId, {{currency, amount}}, {{currency, amount * 6 / 5}}, {{currency, amount * 3 / 2}},
                {{currency, amount * 2}});
}

}  // namespace

// The order here is the left-to-right order of the cards in the shop, and PackCards has room for
// three.
std::vector<std::shared_ptr<const ShopIAPItemDataSO>> CoinPacks() {
    return {CurrencyPack("mz.coins.small", CurrencyConstants::COIN, 500),
            CurrencyPack("mz.coins.medium", CurrencyConstants::COIN, 1200),
            CurrencyPack("mz.coins.large", CurrencyConstants::COIN, 3000)};
}

// Used by both the shop's gem section and the mini shop, so a change here shows in both. Each of
// them calls this for itself and gets its own pack objects.
std::vector<std::shared_ptr<const ShopIAPItemDataSO>> GemPacks() {
    return {CurrencyPack("mz.gems.small", CurrencyConstants::GEM, 50),
            CurrencyPack("mz.gems.medium", CurrencyConstants::GEM, 120),
            CurrencyPack("mz.gems.large", CurrencyConstants::GEM, 300)};
}

// The amounts are written out because they don't all follow CurrencyPack's factors: the small
// bundle's gems go 20, 20, 25, 30, while the large one's go 50, 60, 75, 100. BuildEnergyOffer
// gives a card three reward tiles, so a fourth reward would have no tile.
std::vector<std::shared_ptr<const ShopIAPItemDataSO>> EnergyOfferPacks() {
    using C = CurrencyConstants;
    return {Pack("mz.energy.bundle.small", {{C::ENERGY, 100}, {C::GEM, 20}},
                 {{C::ENERGY, 120}, {C::GEM, 20}}, {{C::ENERGY, 150}, {C::GEM, 25}},
                 {{C::ENERGY, 200}, {C::GEM, 30}}),
            Pack("mz.energy.bundle.large", {{C::ENERGY, 300}, {C::GEM, 50}, {C::COIN, 500}},
                 {{C::ENERGY, 360}, {C::GEM, 60}, {C::COIN, 600}}, {{C::ENERGY, 450}, {C::GEM, 75}, {C::COIN, 750}},
                 {{C::ENERGY, 600}, {C::GEM, 100}, {C::COIN, 1000}})};
}

// The order must match the names array in BuildOffers, which pairs names with packs by index.
// Within a pack, all four lists hold the same currencies in the same order; BuildOffers counts its
// tiles from the control list alone, so a longer variant would lack tiles.
std::vector<std::shared_ptr<const ShopIAPItemDataSO>> OfferListPacks() {
    using C = CurrencyConstants;
    return {Pack("mz.offer.starter", {{C::COIN, 800}, {C::GEM, 40}, {C::ENERGY, 100}},
                 {{C::COIN, 960}, {C::GEM, 48}, {C::ENERGY, 120}}, {{C::COIN, 1200}, {C::GEM, 60}, {C::ENERGY, 150}},
                 {{C::COIN, 1600}, {C::GEM, 80}, {C::ENERGY, 200}}),
            Pack("mz.offer.energy", {{C::ENERGY, 250}, {C::GEM, 30}}, {{C::ENERGY, 300}, {C::GEM, 36}},
                 {{C::ENERGY, 375}, {C::GEM, 45}}, {{C::ENERGY, 500}, {C::GEM, 60}}),
            Pack("mz.offer.gems", {{C::GEM, 150}, {C::COIN, 1000}}, {{C::GEM, 180}, {C::COIN, 1200}},
                 {{C::GEM, 225}, {C::COIN, 1500}}, {{C::GEM, 300}, {C::COIN, 2000}}),
            Pack("mz.offer.builder", {{C::COIN, 2500}, {C::GEM, 100}, {C::ENERGY, 300}},
                 {{C::COIN, 3000}, {C::GEM, 120}, {C::ENERGY, 360}}, {{C::COIN, 3750}, {C::GEM, 150}, {C::ENERGY, 450}},
                 {{C::COIN, 5000}, {C::GEM, 200}, {C::ENERGY, 600}})};
}

// Stacks a gem pack, an advert pack and a bottom row in one panel. The texts that depend on the
// player's state or on prices start empty and are reachable through the view's fields.
EnergyPurchaseView* BuildEnergyPurchaseView(Engine::Transform* parent) {
    Engine::Canvas* canvas = nullptr;
    GameObject* root = PopupRoot("EnergyPurchaseView", parent, canvas);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {860, 1000}, "Energy");
    auto* popup = root->AddComponent<EnergyPurchaseView>();
    popup->_canvas = canvas;
    Engine::Transform* p = panel->transform();
    CloseButton(p, popup, &EnergyPurchaseView::OnCloseClicked);

    // The gem pack: its energy, and its price on the button.
    GameObject* gemPack = Node("GemPack", p, {0.5f, 0.5f}, {0, 200}, {760, 240});
    Paint(gemPack, UI::Palette::kCardWhite);
    Icon(gemPack, CurrencyConstants::ENERGY, {-260, 0}, {120, 120});
    popup->_energyByGemText = Label(Node("Energy", gemPack->transform(), {0.5f, 0.5f}, {-80, 0}, {200, 80}), "", 48);
    GameObject* gems = Node("GemsButton", gemPack->transform(), {0.5f, 0.5f}, {220, 0}, {260, 110});
    Paint(gems, UI::Palette::kShopGreen);
    // The purchase logic and the plain button it listens to are two components of the same object;
    // the first needs the second in its _button field.
    auto* gemsButton = gems->AddComponent<CommonPurchaseSystem::CurrencyBasedPurchaseButton>();
    gemsButton->_button = gems->AddComponent<Engine::Button>();
    // The pack is always paid in gems: the home screen's gem picture stays, not wired as the
    // button's currency picture.
    Icon(gems, CurrencyConstants::GEM, {-80, 0}, {60, 60});
    gemsButton->_costText = Label(Node("Price", gems->transform(), {0.5f, 0.5f}, {30, 0}, {140, 80}), "", 40, {},
                                  LabelLook{Engine::Color::white()});
    popup->_gemsButton = gemsButton;
    // Both fields point to the same label, so a price written through one replaces what was
    // written through the other.
    popup->_gemsButtonText = gemsButton->_costText;

    // The advert pack, shown while an energy advert can be watched.
    GameObject* adPack = Node("AdPack", p, {0.5f, 0.5f}, {0, -80}, {760, 240});
    Paint(adPack, UI::Palette::kCardWhite);
    Icon(adPack, CurrencyConstants::ENERGY, {-260, 0}, {120, 120});
    popup->_energyByAdsText = Label(Node("Energy", adPack->transform(), {0.5f, 0.5f}, {-80, 20}, {200, 80}), "", 48);
    popup->_adWatchedText = Label(Node("AdsLeft", adPack->transform(), {0.5f, 0.5f}, {-80, -60}, {300, 50}), "", 28);
    popup->_adButton =
        CommonPurchaseSystem::PurchaseButtonParts::LabelledButton<CommonPurchaseSystem::AdBasedPurchaseButton>(
            "AdButton", adPack->transform(), {0.5f, 0.5f}, {220, 0}, {260, 110}, "Watch", UI::Palette::kPurple, 38);
    // The field holds the whole card, not just its button, so hiding it also takes away the energy
    // amount and the adverts-left line.
    popup->_adPurchaseGO = adPack;

    // The out-of-energy tutorial's free pack.
    auto* free = CommonPurchaseSystem::PurchaseButtonParts::LabelledButton<CommonPurchaseSystem::FreePurchaseButton>(
        "FreeButton", p, {0.5f, 0}, {0, 120}, {400, 110}, "Free", UI::Palette::kShopGreen, 40);
    // Starts hidden, and shares its place with the boost strip below: both are centred 120 above
    // the panel's foot. If both were active at once they would overlap.
    free->SetActive(false);
    popup->_tutorialFreeButton = free;

    // The running cap boost: its extra capacity and the time left.
    GameObject* boost = Node("EnergyBoost", p, {0.5f, 0}, {0, 120}, {760, 110});
    Paint(boost, UI::Palette::kPurple);
    popup->_energyBoostCountText = Label(Node("Extra", boost->transform(), {0.5f, 0.5f}, {-200, 0}, {300, 80}), "", 40, {},
                                         LabelLook{Engine::Color::white()});
    popup->_energyBoostTimerText = Label(Node("Timer", boost->transform(), {0.5f, 0.5f}, {180, 0}, {320, 80}), "", 36, {},
                                         LabelLook{Engine::Color::white()});
    // Hidden until a boost runs. The field holds the strip itself, so the extra capacity and the
    // timer appear and vanish together.
    boost->SetActive(false);
    popup->_energyBoostPopupGO = boost;

    root->SetActive(false);
    return popup;
}

// Makes one card per pack of EnergyOfferPacks, each with its own reward tiles and store button,
// and adds it to the view's card list in pack order.
EnergyOffer* BuildEnergyOffer(Engine::Transform* parent) {
    Engine::Canvas* canvas = nullptr;
    GameObject* root = PopupRoot("EnergyOffer", parent, canvas);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {900, 1100}, "Out of Energy?");
    auto* offer = root->AddComponent<EnergyOffer>();
    offer->canvas = canvas;
    Engine::Transform* p = panel->transform();
    CloseButton(p, offer, &EnergyOffer::OnCloseClicked);

    const auto packs = EnergyOfferPacks();
    // Cards are 360 high and 400 apart, which leaves a gap of 40: the first is centred at 210, the
    // second at -190. A third would be centred at -590, below the panel's edge at -550, so another
    // pack needs a taller panel or a smaller step.
    for (std::size_t i = 0; i < packs.size(); ++i) {
        GameObject* cardObject =
            Node("Card" + std::to_string(i), p, {0.5f, 0.5f}, {0, 210.0f - 400.0f * static_cast<float>(i)}, {800, 360});
        Paint(cardObject, UI::Palette::kCardWhite);
        auto* card = cardObject->AddComponent<EnergyOfferCard>();
        card->shopIAPItemDataSO = packs[i];
        // Three tiles are made whatever the pack holds, at x -250, -80 and 90. The small bundle
        // has only two rewards, so its third tile has none to show.
        for (int r = 0; r < 3; ++r)
            card->rewardItemViews.emplace_back(RewardTile(cardObject->transform(), r, {-250.0f + 170.0f * r, 50}));
        card->iAPBasedPurchaseButton = PurchaseButton(cardObject->transform(), {0.5f, 0}, {250, 80}, {240, 100});
        offer->_energyOfferCards.emplace_back(card);
    }
    root->SetActive(false);
    return offer;
}

// The states are already in the view once the component is added; the loop only gives each of them
// a face. That is why the component comes before the faces, and why a new multiplier state gets
// its face without a change here.
SourceEnergyMultiplierView* BuildSourceEnergyMultiplierView(Engine::Transform* parent) {
    Engine::Canvas* canvas = nullptr;
    GameObject* root = PopupRoot("SourceEnergyMultiplierView", parent, canvas);
    Paint(root, UI::PopupParts::kShadeColour);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {860, 900}, "Energy Multiplier");
    auto* popup = root->AddComponent<SourceEnergyMultiplierView>();
    Engine::Transform* p = panel->transform();
    CloseButton(p, popup, &SourceEnergyMultiplierView::OnCloseButtonClick);
    // One face per multiplier; its texts are rewritten for the multiplier it shows.
    for (auto& state : popup->_stateObjects) {
        // The enum's integer value becomes both the object's name and the big text on the face, so
        // a value of 2 reads "x2". Renumbering the enum would change what players see.
        const SourceEnergyMultiplierType type = state->_multiplierType;
        const std::string name = "x" + std::to_string(static_cast<int>(type));
        GameObject* face = Node(name, p, {0.5f, 0.5f}, {0, 60}, {760, 460});
        Paint(face, UI::Palette::kCardWhite);
        Icon(face, CurrencyConstants::ENERGY, {-120, 110}, {160, 160});
        Label(Node("Multiplier", face->transform(), {0.5f, 0.5f}, {110, 110}, {220, 140}), name, 96);
        Label(Node("Description", face->transform(), {0.5f, 0.5f}, {0, -110}, {700, 160}),
              SourceEnergyMultiplierUIUtility::GetDescriptionText(type), 34);
        // The faces all lie at the same place, so they start hidden, and the view shows the one
        // for the current multiplier through _stateObject.
        face->SetActive(false);
        state->_stateObject = face;
    }
    GameObject* change = Button("SwitchButton", p, {0.5f, 0}, {0, 110}, {360, 110}, UI::Palette::kShopGreen, popup,
                                &SourceEnergyMultiplierView::OnSwitchStateButtonClick);
    Label(Stretch("Label", change->transform()), "Switch", 40, "Switch", LabelLook{Engine::Color::white()});
    root->SetActive(false);
    return popup;
}

// Builds the whole list at once, with every card hidden. A card gets its pack, its name and one
// tile per control reward, and joins offerList in pack order, which decides which cards come
// first.
Offers* BuildOffers(Engine::Transform* parent) {
    Engine::Canvas* canvas = nullptr;
    GameObject* root = PopupRoot("Offers", parent, canvas);
    Paint(root, UI::PopupParts::kShadeColour);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {900, 1460}, "Offers");
    auto* offers = root->AddComponent<Offers>();
    Engine::Transform* p = panel->transform();
    CloseButton(p, offers, &Offers::Close);
    const auto packs = OfferListPacks();
    const char* names[] = {"Starter Pack", "Energy Pack", "Gem Pack", "Builder Pack"};
    // Centres run 460, 190, -80, -350: cards of 250 with gaps of 20. The last one ends at -475,
    // above the more-offers button, whose top is at -555. A fifth card would reach down to -745
    // and cover that button.
    for (std::size_t i = 0; i < packs.size(); ++i) {
        GameObject* card = Node("Offer" + std::to_string(i), p, {0.5f, 0.5f},
                                {0, 460.0f - 270.0f * static_cast<float>(i)}, {800, 250});
        Paint(card, UI::Palette::kCardWhite);
        auto* offer = card->AddComponent<Offer>();
        // The remainder keeps the index inside the array: a fifth pack would be called "Starter
        // Pack" again instead of reading past the end.
        offer->offerName = names[i % std::size(names)];
        offer->_shopIAPItemDataSO = packs[i];
        Label(Node("Name", card->transform(), {0, 0.5f}, {150, 0}, {260, 80}), offer->offerName, 36, offer->offerName);
        // Tiles stand at x -20, 130 and 280. A fourth would be centred at 430, beyond the card's
        // right edge at 400, so a pack here can show three rewards.
        for (std::size_t r = 0; r < packs[i]->rewardDatas.size(); ++r)
            offer->rewardItemViews.emplace_back(
                RewardTile(card->transform(), static_cast<int>(r), {-20.0f + 150.0f * static_cast<float>(r), 0}));
        // The first two show once the list opens; the rest wait for the more-offers button.
        card->SetActive(false);
        offers->offerList.emplace_back(offer);
    }
    GameObject* more = Button("MoreOffersButton", p, {0.5f, 0}, {0, 120}, {400, 110}, UI::Palette::kPurple, offers,
                              &Offers::OnMoreOffersButtonClick);
    Label(Stretch("Label", more->transform()), "More Offers", 38, "More Offers", LabelLook{Engine::Color::white()});
    offers->moreOffersButton = more;
    root->SetActive(false);
    return offers;
}

namespace {

// The width of the viewport and the scroll content; sections are 40 narrower and the panel 40
// wider.
constexpr float kShopWidth = 960;
constexpr float kViewportHeight = 1400;
// Added below each section, the last one included, which is why the content height counts five
// gaps for five sections.
constexpr float kSectionGap = 40;
// Below the last section, so the floating close button never covers its buttons.
constexpr float kFloatingCloseRoom = 180;

// A section of the shop's scroll content, placed under the one before it.
GameObject* Section(const std::string& name, Engine::Transform* content, float& top, float height,
                    const std::string& titleTerm) {
    // The top is the y of the section's upper edge, measured from the content's top and growing
    // more negative downwards. The section is placed by its centre, hence half the height: with
    // top -20 and height 480 it is centred at -260.
    GameObject* section = Node(name, content, {0.5f, 1}, {0, top - height / 2}, {kShopWidth - 40, height});
    Paint(section, UI::Palette::kSectionSand);
    Label(Node("Title", section->transform(), {0.5f, 1}, {0, -40}, {kShopWidth - 80, 70}), titleTerm, 44, titleTerm);
    // Moves the caller's running top past this section and its gap, from -20 to -540 in the same
    // example. Sections therefore appear in the order of the calls.
    top -= height + kSectionGap;
    return section;
}

// Fills a section or a plain node with one card per pack. The card's view class is a parameter so
// that the shop and the mini shop can share the layout; it needs the fields
// _currencyShopItemDataSO, _currencyValueText and _iAPBasedPurchaseButton.
template <class TPackView = ShopCurrencyItemView>
void PackCards(GameObject* section, const std::vector<std::shared_ptr<const ShopIAPItemDataSO>>& packs,
               const std::string& rewardId) {
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // Cards 270 wide at x -300, 0 and 300 leave gaps of 30 and reach 435 to either side,
        // within the section's 460. A fourth, centred at 600, would lie outside. They sit 30 below
        // the middle to clear the section's title.
        const float x = -300.0f + 300.0f * static_cast<float>(i);
        GameObject* card = Node("Pack" + std::to_string(i), section->transform(), {0.5f, 0.5f}, {x, -30}, {270, 330});
        Paint(card, UI::Palette::kCardWhite);
        auto* view = card->AddComponent<TPackView>();
        view->_currencyShopItemDataSO = packs[i];
        Icon(card, rewardId, {0, 80}, {120, 120});
        view->_currencyValueText = Label(Node("Amount", card->transform(), {0.5f, 0.5f}, {0, -20}, {240, 60}), "", 40);
        view->_iAPBasedPurchaseButton = PurchaseButton(card->transform(), {0.5f, 0}, {0, 60}, {220, 90});
    }
}

// A section that opens at a core level; the shop applies its gate at every opening.
OpenFeature* Gate(GameObject* section, std::int32_t level) {
    auto* gate = section->AddComponent<OpenFeature>();
    gate->_unlockLevel = level;
    return gate;
}

}  // namespace

// Names the view classes that one BuildShopView call creates: the shop itself and the three its
// sections are filled with. The pointers stay valid for the whole run, as type_info objects have
// static storage, but classes should be compared by value, since equal types needn't share an
// address.
std::vector<const std::type_info*> ShopViewClasses() {
    return {&typeid(ShopView), &typeid(PackageView), &typeid(DailyDeals::DailyDealView),
            &typeid(DailyDeals::FlashSaleView)};
}

// Works from the outside in: panel, viewport, content, sections, then the scroll parts that tie
// them together. The sections come before the gates and scroll wiring because those steps use the
// objects and views the sections create.
ShopView* BuildShopView(Engine::Transform* parent) {
    Engine::Canvas* canvas = nullptr;
    GameObject* root = PopupRoot("ShopView", parent, canvas);
    Paint(root, UI::PopupParts::kShadeColour);
    auto* shop = root->AddComponent<ShopView>();
    shop->_canvas = canvas;
    // Below the top bar, which the shop lifts above its canvas.
    GameObject* panel = Node("Panel", root->transform(), {0.5f, 0}, {0, 760}, {kShopWidth + 40, 1520});
    Paint(panel, kPanelColour);
    Engine::Transform* p = panel->transform();
    Label(Node("Title", p, {0.5f, 1}, {0, -50}, {600, 80}), "Shop", 52, "Shop");
    // Always reachable, at the panel's head; the second close button floats once scrolled.
    CloseButton(p, shop, &ShopView::OnCloseClick);

    // The viewport takes 1400 of the panel's 1520: shifted down by 40, it leaves 100 at the top
    // for the title and close button and 20 at the foot. The mask hides whatever part of the
    // content lies outside it.
    GameObject* viewport = Node("Viewport", p, {0.5f, 0.5f}, {0, -40}, {kShopWidth, kViewportHeight});
    viewport->AddComponent<Engine::Mask>();
    Paint(viewport, kPanelColour);

    // The sections top-down: coin packs, gem packs, the package section, the daily deals.
    float top = -20;
    const float coinHeight = 480;
    const float gemHeight = 480;
    const float packageHeight = DailyDeals::DealPrefabs::kPackageSectionHeight;
    const float dealHeight = DailyDeals::DealPrefabs::kDailyDealSectionHeight;
    const float saleHeight = DailyDeals::DealPrefabs::kFlashSaleSectionHeight;
    // Comes to 2840, from a top margin of 20, sections of 480, 480, 460, 460 and 560, five gaps of
    // 40 and the room of 180. It is summed apart from the running top, so a new section must be
    // added here too, or the last one could not be scrolled fully into view.
    const float height = 20 + coinHeight + gemHeight + packageHeight + dealHeight + saleHeight + 5 * kSectionGap +
                         kFloatingCloseRoom;
    // Pinned by its top edge, as the scroll centring measures sections from there.
    GameObject* content = Node("Content", viewport->transform(), {0.5f, 1}, {0, 0}, {kShopWidth, height});
    // With the pivot on the top edge, position zero puts the content's top at the viewport's top,
    // and a change of height extends it downwards only.
    RectOf(content)->SetPivot({0.5f, 1});
    GameObject* coins = Section("CoinSection", content->transform(), top, coinHeight, "Coins");
    PackCards(coins, CoinPacks(), CurrencyConstants::COIN);
    GameObject* gems = Section("GemSection", content->transform(), top, gemHeight, "Gems");
    PackCards(gems, GemPacks(), CurrencyConstants::GEM);
    GameObject* packages = Section("PackageSection", content->transform(), top, packageHeight, "Packages");
    shop->_packageView = DailyDeals::DealPrefabs::FillPackageSection(packages);
    GameObject* deals = Section("DailyDealSection", content->transform(), top, dealHeight, "Daily Deals");
    shop->_dailyDealView = DailyDeals::DealPrefabs::FillDailyDealSection(deals);
    GameObject* sale = Section("FlashSaleSection", content->transform(), top, saleHeight, "Flash Sale");
    shop->_flashSaleView = DailyDeals::DealPrefabs::FillFlashSaleSection(sale);
    shop->_coinSection = RectOf(coins);
    shop->_gemSection = RectOf(gems);
    shop->_dailyDealSection = RectOf(deals);
    // Only the package and daily deal sections get a level gate here; the coin, gem and flash sale
    // sections get none.
    shop->_packageFeature = Gate(packages, kPackageSectionLevel);
    shop->_dailyDealFeature = Gate(deals, kDailyDealSectionLevel);
    // The daily deal view shares the shop's gate instead of having one of its own, so both go by
    // the same unlock level. This has to follow both the section's filling and its gate, as it
    // uses the results of both.
    shop->_dailyDealView->_openFeature = shop->_dailyDealFeature;
    shop->_openFeatures = {shop->_packageFeature, shop->_dailyDealFeature};

    // Has the viewport's height and the same shift of -40, so its ends line up with the visible
    // area. At x 485 it runs along the viewport's right edge, within the panel's half width of
    // 500.
    GameObject* bar = Node("Scrollbar", p, {0.5f, 0.5f}, {kShopWidth / 2 + 5, -40}, {16, kViewportHeight});
    auto* scrollbar = bar->AddComponent<Engine::Scrollbar>();
    scrollbar->SetDirection(Engine::Scrollbar::Direction::BottomToTop);
    GameObject* handle = Stretch("Handle", bar->transform());
    Paint(handle, kButtonColour);
    scrollbar->SetHandleRect(RectOf(handle));
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(RectOf(content));
    scroll->SetViewport(RectOf(viewport));
    // The content is exactly as wide as the viewport, so there is nothing to scroll sideways.
    scroll->SetHorizontal(false);
    scroll->SetVerticalScrollbar(scrollbar);
    shop->_scrollRect = scroll;
    // Gets the same scroll rect, viewport and content as the scrolling above; if one of them is
    // replaced there, it must be replaced here too, or scrolling to a section would measure the
    // wrong rects.
    auto* ensure = viewport->AddComponent<UI::ScrollRectEnsureVisible>();
    ensure->_sr = scroll;
    ensure->_viewportTransform = RectOf(viewport);
    ensure->_content = RectOf(content);
    shop->_scrollRectEnsureVisible = ensure;

    // A child of the panel, not of the content, so it stays put while the sections scroll. It
    // covers the strip from 35 to 125 above the panel's foot. Scrolled to the end, the content
    // leaves 220 free below the flash sale section, the room of 180 plus the last gap, which is
    // more than the button needs.
    GameObject* floating = Button("ScrolledCloseButton", p, {0.5f, 0}, {0, 80}, {300, 90}, UI::Palette::kRed, shop,
                                  &ShopView::OnCloseClick);
    Label(Stretch("Label", floating->transform()), "Close", 38, "Close", LabelLook{Engine::Color::white()});
    // Hidden at first; the shop gets it in _closeButton to show it after scrolling.
    floating->SetActive(false);
    shop->_closeButton = floating;

    root->SetActive(false);
    return shop;
}

// A small shop with gem packs only, without scrolling, sections or level gates.
MiniShop* BuildMiniShop(Engine::Transform* parent) {
    Engine::Canvas* canvas = nullptr;
    GameObject* root = PopupRoot("MiniShop", parent, canvas);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {1000, 620}, "Gems");
    auto* shop = root->AddComponent<MiniShop>();
    shop->_canvas = canvas;
    CloseButton(panel->transform(), shop, &MiniShop::OnCloseButtonClick);
    // Stands in for a shop section as the parent of the cards. At 960 by 420 it holds three of
    // them, which reach 435 to either side and from -195 to 135 in height.
    GameObject* packs = Node("Packs", panel->transform(), {0.5f, 0.5f}, {0, -40}, {960, 420});
    PackCards<MiniShopCurrencyItemView>(packs, GemPacks(), CurrencyConstants::GEM);
    root->SetActive(false);
    return shop;
}

namespace {

using UI::ViewCatalogue;

// Nothing reads the array: it exists so that its initialisers call Add while the program's globals
// are set up. Each entry pairs a view's key and builder with field names and the members they
// stand for, so a renamed or removed member has to be changed here as well. For the multiplier
// view, _stateObjects goes through StateFaces and not straight to the field.
[[maybe_unused]] const bool kCatalogued[] = {
    ViewCatalogue::Add(kEnergyPurchaseView, &BuildEnergyPurchaseView,
                       {{"_gemsButton", &EnergyPurchaseView::_gemsButton},
                        {"_gemsButtonText", &EnergyPurchaseView::_gemsButtonText},
                        {"_adWatchedText", &EnergyPurchaseView::_adWatchedText},
                        {"_adButton", &EnergyPurchaseView::_adButton},
                        {"_adPurchaseGO", &EnergyPurchaseView::_adPurchaseGO},
                        {"_energyBoostPopupGO", &EnergyPurchaseView::_energyBoostPopupGO},
                        {"_energyBoostTimerText", &EnergyPurchaseView::_energyBoostTimerText},
                        {"_energyBoostCountText", &EnergyPurchaseView::_energyBoostCountText},
                        {"_canvas", &EnergyPurchaseView::_canvas},
                        {"_energyByGemText", &EnergyPurchaseView::_energyByGemText},
                        {"_energyByAdsText", &EnergyPurchaseView::_energyByAdsText},
                        {"_tutorialFreeButton", &EnergyPurchaseView::_tutorialFreeButton}}),
    ViewCatalogue::Add(kEnergyOffer, &BuildEnergyOffer,
                       {{"canvas", &EnergyOffer::canvas}, {"_energyOfferCards", &EnergyOffer::_energyOfferCards}}),
    ViewCatalogue::Add(kMiniShop, &BuildMiniShop, {{"_canvas", &MiniShop::_canvas}}),
    ViewCatalogue::Add(kSourceEnergyMultiplierView, &BuildSourceEnergyMultiplierView,
                       {{"_stateObjects", &SourceEnergyMultiplierView::StateFaces}}),
    ViewCatalogue::Add(kShopView, &BuildShopView,
                       {{"_coinSection", &ShopView::_coinSection},
                        {"_gemSection", &ShopView::_gemSection},
                        {"_dailyDealSection", &ShopView::_dailyDealSection},
                        {"_scrollRect", &ShopView::_scrollRect},
                        {"_scrollRectEnsureVisible", &ShopView::_scrollRectEnsureVisible},
                        {"_canvas", &ShopView::_canvas},
                        {"_closeButton", &ShopView::_closeButton},
                        {"_openFeatures", &ShopView::_openFeatures}}),
};

}  // namespace

}  // namespace Orvyn::CoreGame::Economy::EconomyPrefabs
