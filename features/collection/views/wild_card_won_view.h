#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

// The popup of the wild cards one opening of the collection screen won: the total before, and
// "+" with the cards added, which the point animation then counts into the total.
class WildCardWonView : public UI::BaseView {
public:
    // How long the "+" waits on the shown popup before it counts into the total.
    static constexpr float kPointAnimationSeconds = 0.6f;
    static constexpr float kCountSeconds = 0.5f;

    // Editor-set.
    Engine::Ref<Engine::Text> _totalWildCardCountText;
    Engine::Ref<Engine::Text> _addedWildCardCountText;

    void SetView(std::int32_t total, std::int32_t added, Action onCollect);
    // The point animation ended: the total counts up by the added cards.
    void AddPointAnimationComplete();
    void OnCollectCard();
    void OnCloseButtonClick() override { OnCollectCard(); }
    void AfterShowFxComplete() override;
    void AfterHideFxComplete() override;

    std::int32_t TotalValue() const { return _totalWildCardCountValue; }
    std::int32_t AddedValue() const { return _addedWildCardCountValue; }

private:
    std::int32_t _totalWildCardCountValue = 0;
    std::int32_t _addedWildCardCountValue = 0;
    Action _onCollectCard;
};

}  // namespace Orvyn::Collections
