#pragma once

#include <cstdint>
#include <vector>

#include "economy/packages/package_purchase_data.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/buttons/currency_based_purchase_button.h"
#include "purchases/buttons/out_of_stock_button.h"

namespace Orvyn::CoreGame::Economy {

class PackagePurchaseHandler;

// One package in the shop: its picture, today's remaining stock and the price button (the
// sold-out sign in its place once the day's limit is reached).
class PackageItemView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Text> _remainStockText;
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<CommonPurchaseSystem::CurrencyBasedPurchaseButton> _currencyBasedPurchaseButton;
    Engine::Ref<CommonPurchaseSystem::OutOfStockButton> _outOfStockButton;

    void Init(const PackagePurchaseData& data, PackagePurchaseHandler* handler);
    void RefreshStock();
    bool CanPurchase() const;
    std::int32_t GetRemainStock() const;
    // The price is paid: one package granted and counted.
    void OnPurchased();
    void OnInfoClicked();
    const PackagePurchaseData& Data() const { return _packagePurchaseData; }

private:
    std::int32_t BoughtToday() const;

    PackagePurchaseData _packagePurchaseData;
    Engine::Ref<PackagePurchaseHandler> _handler;
};

// The package section: the packages the content has unlocked at the player's level, one per
// item view, laid out in a grid whose columns follow the count.
class PackageView : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<PackageItemView>> _packageItemViews;
    Engine::Ref<Engine::GridLayoutGroup> _gridLayoutGroup;

    void Init();
    void InitAllPackageData();
    void UpdateGridLayout(int activeItemCount);
    static int ColumnCount(int activeItemCount);
};

}  // namespace Orvyn::CoreGame::Economy
