#pragma once

#include <string>

namespace Orvyn::CoreGame::StorageSystem {

// An item the storage bar may keep: its id and saved record travel with it into a slot.
class IStorageItem {
public:
    virtual ~IStorageItem() = default;
    virtual std::string ItemId() const = 0;
    virtual std::string GetData() const = 0;
    virtual void OnEnterStorage() = 0;
    virtual void OnExitStorage() = 0;
};

}  // namespace Orvyn::CoreGame::StorageSystem
