/*
 * Shows a newly discovered source with its picture, its name and the items it can spawn.
 * ShowDiscoveryPopup compares its spawn list with that of the same category one level lower, and
 * SetContainItemImage marks the items the lower level lacks as new. Closing the popup resets the
 * nudge and lets it start again.
 */
#include "board/guidance/new_discoverd_source_popup.h"

#include <algorithm>

#include "board/grid/board_item_data_handler.h"
#include "board/grid/sprite_handler.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "ui/views/i_nudge_handler.h"

namespace Orvyn::CoreGame {

void NewDiscoverdSourcePopup::ShowDiscoveryPopup(const BaseItemDataSO& baseitemDataSO) {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    const std::optional<std::vector<std::string>> contained = baseitemDataSO.SpawnItemList();
    // Stays empty when there is no catalogue, no lower level or no spawn list on it; every item
    // then counts as new.
    std::optional<std::vector<std::string>> previous;
    if (const auto* catalogue = FindOne<BoardItemDataHandler>())
        if (Engine::Ref<BaseItemDataSO> lower =
                catalogue->GetBaseItemDataSO(baseitemDataSO.categoryId.stringId, baseitemDataSO.level - 1))
            previous = lower->SpawnItemList();
    SetNewSourceData(baseitemDataSO);
    if (contained) SetContainItemImage(*contained, previous);
    _shownSourceId = baseitemDataSO.itemId.stringId;
    ShowView();
}

void NewDiscoverdSourcePopup::SetNewSourceData(const BaseItemDataSO& source) {
    if (Engine::Image* image = _discoverdSourceImage.get())
        if (auto* sprites = FindOne<SpriteHandler>()) image->SetSprite(sprites->GetItemSprite(source.itemId.stringId));
    if (Engine::Text* name = _discoverdSourceNameText.get()) name->SetText(source.itemName);
}

void NewDiscoverdSourcePopup::SetContainItemImage(const std::vector<std::string>& containIds,
                                                  const std::optional<std::vector<std::string>>& previousIds) {
    // Runs over the tiles, not the ids: spare tiles are hidden, and ids beyond the last tile are
    // not shown.
    for (std::size_t i = 0; i < _containItemImage.size(); ++i) {
        UI::RewardItemView* tile = _containItemImage[i].get();
        if (!tile) continue;
        if (i >= containIds.size()) {
            tile->HideView();
            continue;
        }
        const std::string& id = containIds[i];
        // If the lower level spawns A and B and this one A, B and C, only C is marked.
        const bool isNew =
            !previousIds || std::find(previousIds->begin(), previousIds->end(), id) == previousIds->end();
        tile->SetItemNew(isNew);
        tile->SetRewardImage(id);
        tile->ShowView();
    }
}

void NewDiscoverdSourcePopup::HideView() {
    // The qualified name runs the base version; a plain HideView here would call itself without
    // end.
    UI::BaseView::HideView();
    if (auto* nudge = FindOne<UI::INudgeHandler>()) {
        nudge->DeActivateNudgeForceFully();
        nudge->SetCanNudgeStart(true);
    }
}

}  // namespace Orvyn::CoreGame
