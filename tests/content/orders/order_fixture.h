#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/formats/level_data.h"
#include "content/orders/base_order.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/object.h"

namespace content_test {

using Orvyn::CoreGame::OrderData;
using Orvyn::CoreGame::OrderSystem::BaseOrder;
using Orvyn::CoreGame::OrderSystem::OrderState;

inline OrderData MakeOrderData(const std::string& orderId, const std::vector<std::string>& itemIds) {
    OrderData data;
    data.orderId = orderId;
    data.customerType = static_cast<Orvyn::CoreGame::CustomerType>(3);
    for (const std::string& id : itemIds) data.itemIds.emplace_back(id);
    return data;
}

// What a card hears, in order: "ready:1", "ready:0", "served", "strip" for a re-sort.
struct Heard {
    // Listens on the card's behalf.
    Engine::Object owner;
    std::vector<std::string> events;
    void Clear() { events.clear(); }
};

// A strip that only records its re-sorts.
class RecordingStrip : public Orvyn::CoreGame::IGameOrderView {
public:
    explicit RecordingStrip(Heard* heard = nullptr) : heard_(heard) {}
    int arranged = 0;
    int sibling = 0;
    std::vector<std::shared_ptr<BaseOrder>> cards;

    void SetOrderViewPos() override {}
    void GenerateOrderView(const std::shared_ptr<BaseOrder>& order) override { cards.push_back(order); }
    void ArrangeOrderListData() override {
        ++arranged;
        if (heard_) heard_->events.push_back("strip");
    }
    void SetSiblingIndexOfOrderViews() override { ++sibling; }
    std::vector<SmileyRewardPlace> GetSmileyRewardPlaces() const override { return {}; }

private:
    Heard* heard_;
};

// An order of the model alone: no board registry, the strip given.
class DetachedOrder final : public BaseOrder {
public:
    DetachedOrder(OrderData data, RecordingStrip* strip) : BaseOrder(std::move(data)), strip_(strip) {}

protected:
    Orvyn::CoreGame::ServableItemHandler* FindServableItemHandler() const override { return nullptr; }
    Orvyn::CoreGame::IGameOrderView* FindGameOrderView() const override { return strip_; }

private:
    RecordingStrip* strip_;
};

// Binds a card's two callbacks to the record.
inline void Listen(BaseOrder& order, Heard& heard) {
    order.onReady.Add(&heard.owner, [&heard](bool ready) { heard.events.push_back(ready ? "ready:1" : "ready:0"); });
    order.onCompleted.Add(&heard.owner, [&heard] { heard.events.push_back("served"); }, {&heard, 2});
}

}  // namespace content_test
