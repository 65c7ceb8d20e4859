/*
 * Ties the counter to the leaf reward id and reports the amount text's position, or its own
 * without a text.
 */
#include "gameflow/home/leaf_view.h"

#include "persistence/rewards/currency_constants.h"

namespace Orvyn::CoreGame {

std::string LeafView::ListenedRewardId() const { return Persistence::CurrencyConstants::LEAF; }

Engine::Vector3 LeafView::GetPosition() const {
    if (const Engine::Text* text = _amountText.get()) return text->transform()->position();
    return transform()->position();
}

}  // namespace Orvyn::CoreGame
