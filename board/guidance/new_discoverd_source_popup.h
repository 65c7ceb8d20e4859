#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// Greets a generator the first time it comes onto a board, with what it produces; what its
// previous level did not produce is marked new. Nothing to claim: it only closes.
class NewDiscoverdSourcePopup : public UI::BaseView {
public:
    Engine::Ref<Engine::Image> _discoverdSourceImage;
    Engine::Ref<Engine::Text> _discoverdSourceNameText;
    std::vector<Engine::Ref<UI::RewardItemView>> _containItemImage;

    void ShowDiscoveryPopup(const BaseItemDataSO& baseitemDataSO);
    void SetNewSourceData(const BaseItemDataSO& source);
    void SetContainItemImage(const std::vector<std::string>& containIds,
                             const std::optional<std::vector<std::string>>& previousIds);
    void HideView() override;
    using UI::BaseView::HideView;
    void OnTapToCloseClick() { HideView(); }
    const std::string& ShownSourceId() const { return _shownSourceId; }

private:
    std::string _shownSourceId;
};

}  // namespace Orvyn::CoreGame
