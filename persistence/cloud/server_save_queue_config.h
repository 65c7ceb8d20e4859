#pragma once

#include <string>

#include "persistence/cloud/i_cloud_service.h"

namespace Orvyn::Persistence {

// One batch of the cloud write queue: at most MaxKeys keys, which is what one user-data
// write of the service may carry with room to spare.
class ServerSaveQueueConfig {
public:
    static constexpr size_t MaxKeys = 8;

    CloudDataMap data;

    bool IsContainKey(const std::string& key) const { return data.contains(key); }
    bool CanAddInQueue() const { return data.size() < MaxKeys; }
    // Sets the key's value (adding the key when absent) when both are non-empty; otherwise
    // logs UpdateValueRefusedMessage and changes nothing.
    void UpdateValue(const std::string& key, const std::string& value);

    static std::string UpdateValueRefusedMessage(const std::string& key, const std::string& value);
};

}  // namespace Orvyn::Persistence
