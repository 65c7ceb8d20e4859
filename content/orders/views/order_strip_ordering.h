#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "content/orders/order_state.h"
#include "content/orders/order_type.h"

namespace Orvyn::CoreGame::OrderStripOrdering {

inline bool IsComplete(OrderSystem::OrderState state) {
    return state == OrderSystem::OrderState::FullyComplete || state == OrderSystem::OrderState::RecentlyFullyComplete;
}

// The strip's display order: cards by state, highest first; then a complete long order to the
// front (an incomplete one to the end), then the wave-rush order and the pool-party order to
// the front. Cards of equal state keep their order, so a replayed session draws the same strip.
template <class T, class TypeOf, class StateOf>
void Arrange(std::vector<T>& views, TypeOf typeOf, StateOf stateOf) {
    std::stable_sort(views.begin(), views.end(), [&](const T& a, const T& b) { return stateOf(a) > stateOf(b); });
    auto isType = [&](Orvyn::OrderType type) { return [&typeOf, type](const T& v) { return typeOf(v) == type; }; };

    if (auto longOrder = std::find_if(views.begin(), views.end(), isType(Orvyn::OrderType::Long));
        longOrder != views.end()) {
        T moved = *longOrder;
        views.erase(longOrder);
        if (IsComplete(stateOf(moved)))
            views.insert(views.begin(), moved);
        else
            views.push_back(moved);
    }
    for (Orvyn::OrderType front : {Orvyn::OrderType::WaveRush, Orvyn::OrderType::PoolParty}) {
        auto last = std::find_if(views.rbegin(), views.rend(), isType(front));
        if (last == views.rend()) continue;
        T moved = *last;
        views.erase(std::next(last).base());
        views.insert(views.begin(), moved);
    }
}

}  // namespace Orvyn::CoreGame::OrderStripOrdering
