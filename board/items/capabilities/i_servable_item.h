#pragma once

#include <string>

namespace Orvyn::CoreGame::OrderSystem {

// An item an order may take. IsReady is true while an order waits for it.
class IServableItem {
public:
    virtual ~IServableItem() = default;
    virtual std::string ItemId() const = 0;
    virtual bool IsReady() const = 0;
    virtual void OnItemReadyToServe(bool isReady) = 0;
    virtual void OnItemServed() = 0;
    virtual void OnAfterItemServed() = 0;
};

}  // namespace Orvyn::CoreGame::OrderSystem
