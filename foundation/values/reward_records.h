#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"

namespace Orvyn::Foundation {

struct RewardPlayerData;

// A reward as data assets and configuration give it: a reward id, a quantity and a duration
// (0 for an ordinary reward; seconds from the grant, or -N for "until the start of the day
// N days after the grant", for a timed one). Every constructor makes its own identifier
// object, so a record never shares its identifier with its source.
struct RewardData {
    KestrunFramework::ComponentId rewardId;
    std::int32_t quantity = 0;
    std::int32_t duration = 0;

    RewardData() = default;
    RewardData(KestrunFramework::ComponentId id, std::int32_t amount, std::int32_t seconds = 0)
        : rewardId(KestrunFramework::ComponentId(std::move(id.stringId))), quantity(amount), duration(seconds) {}
    RewardData(std::string id, std::int32_t amount, std::int32_t seconds = 0)
        : rewardId(std::move(id)), quantity(amount), duration(seconds) {}
    explicit RewardData(const RewardPlayerData& record);
};

MZ_JSON_RECORD(RewardData, rewardId, quantity, duration)

// The saved form of a reward: the id as plain text.
struct RewardPlayerData {
    std::string rewardId;
    std::int32_t quantity = 0;
    std::int32_t duration = 0;

    RewardPlayerData() = default;
    RewardPlayerData(std::string id, std::int32_t amount, std::int32_t seconds)
        : rewardId(std::move(id)), quantity(amount), duration(seconds) {}
    explicit RewardPlayerData(const RewardData& record)
        : rewardId(record.rewardId.stringId), quantity(record.quantity), duration(record.duration) {}
};

MZ_JSON_RECORD(RewardPlayerData, rewardId, quantity, duration)

inline RewardData::RewardData(const RewardPlayerData& record)
    : rewardId(record.rewardId), quantity(record.quantity), duration(record.duration) {}

}  // namespace Orvyn::Foundation
