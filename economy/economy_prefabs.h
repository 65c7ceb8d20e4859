#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "economy/shop/shop_iap_item_data_so.h"
#include "engine/scene/transform.h"

namespace Orvyn::CoreGame::Economy {

class EnergyOffer;
class EnergyPurchaseView;
class MiniShop;
class Offers;
class ShopView;
class SourceEnergyMultiplierView;

// The economy's popups as the editor lays them out, and the store packs they sell.
namespace EconomyPrefabs {

inline constexpr const char* kEnergyPurchaseView = "economy/EnergyPurchaseView";
inline constexpr const char* kEnergyOffer = "economy/EnergyOffer";
inline constexpr const char* kShopView = "economy/ShopView";
inline constexpr const char* kMiniShop = "economy/MiniShop";
inline constexpr const char* kSourceEnergyMultiplierView = "economy/SourceEnergyMultiplierView";
inline constexpr const char* kOffers = "economy/Offers";

// Sorting order of the economy popups' own canvases: above the home screen, below the top bar's
// resting order (each popup lifts the bar just above itself) and below the tutorial overlay,
// whose highlighter must take the out-of-energy tutorial's tap over the purchase popup (taps
// go to the raycaster of the highest canvas order, whatever the sorting layer).
inline constexpr int kPopupCanvasOrder = 5;
// The core level at which the shop's package and daily-deal sections open.
inline constexpr int kPackageSectionLevel = 3;
inline constexpr int kDailyDealSectionLevel = 5;

// The store packs of the shop and of the energy offer, each with its rewards per shop variant.
std::vector<std::shared_ptr<const ShopIAPItemDataSO>> CoinPacks();
std::vector<std::shared_ptr<const ShopIAPItemDataSO>> GemPacks();
std::vector<std::shared_ptr<const ShopIAPItemDataSO>> EnergyOfferPacks();
// The home screen's offer list, in the order it shows them.
std::vector<std::shared_ptr<const ShopIAPItemDataSO>> OfferListPacks();

// Each returns the view on its root, inactive, under the parent (nullptr: a root object).
EnergyPurchaseView* BuildEnergyPurchaseView(Engine::Transform* parent);
EnergyOffer* BuildEnergyOffer(Engine::Transform* parent);
ShopView* BuildShopView(Engine::Transform* parent);
// The classes a look-up may ask of what BuildShopView makes, for the slot that makes it late
// (UI::LazyView): the shop and its sections.
std::vector<const std::type_info*> ShopViewClasses();
MiniShop* BuildMiniShop(Engine::Transform* parent);
// The multiplier's introduction: one face per multiplier, a switch and a close button.
SourceEnergyMultiplierView* BuildSourceEnergyMultiplierView(Engine::Transform* parent);
// The offer list panel, closed: two offers show, the rest behind the more-offers button.
Offers* BuildOffers(Engine::Transform* parent);

}  // namespace EconomyPrefabs

}  // namespace Orvyn::CoreGame::Economy
