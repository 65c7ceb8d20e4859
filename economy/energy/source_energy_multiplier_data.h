#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::CoreGame::Economy {

// How much a generator tap costs, and so how many levels higher its item comes out.
enum class SourceEnergyMultiplierType : std::int32_t { OneX = 1, TwoX = 2, FourX = 4, EightX = 8 };

inline bool IsValidMultiplierType(SourceEnergyMultiplierType type) {
    switch (type) {
        case SourceEnergyMultiplierType::OneX:
        case SourceEnergyMultiplierType::TwoX:
        case SourceEnergyMultiplierType::FourX:
        case SourceEnergyMultiplierType::EightX:
            return true;
    }
    return false;
}

// 1x → 0, 2x → 1, 4x → 2, 8x → 3 levels up; anything else 0.
inline std::int32_t TierOffsetOf(std::int32_t multiplier) {
    static constexpr std::int32_t kTable[] = {1, 0, 2, 0, 0, 0, 3};
    const std::int32_t index = multiplier - 2;
    return index >= 0 && index < 7 ? kTable[index] : 0;
}

struct SourceEnergyMultiplierEnergyData {
    SourceEnergyMultiplierType multiplierType = SourceEnergyMultiplierType::OneX;
    std::int32_t minimumEnergyRequired = 0;
};

// The feature's editor settings; the switch and the unlock level come from remote configuration.
struct SourceEnergyMultiplierDataSO {
    bool isEventActive = true;
    std::int32_t unlockLevel = 0;
    std::vector<SourceEnergyMultiplierEnergyData> energyDataList;

    std::int32_t GetMinimumEnergyRequired(SourceEnergyMultiplierType type) const {
        for (const auto& entry : energyDataList)
            if (entry.multiplierType == type) return entry.minimumEnergyRequired;
        return 0;
    }
    bool HasMinimumEnergyRequired(SourceEnergyMultiplierType type, std::int32_t availableEnergy) const {
        return availableEnergy >= GetMinimumEnergyRequired(type);
    }
    void SetEventData(bool active, std::int32_t level) {
        isEventActive = active;
        unlockLevel = level;
    }
};

// The saved selection ("SourceEnergyMultiplierDataManager.json"; the type as its number).
struct SourceEnergyMultiplierPlayerData {
    SourceEnergyMultiplierType selectedMultiplierType = SourceEnergyMultiplierType::OneX;
    bool isIntroShown = false;
};
MZ_JSON_RECORD(SourceEnergyMultiplierPlayerData, selectedMultiplierType, isIntroShown)

// The saved record, read once per process: the file, else (once) the legacy preferences key,
// which is deleted only after the file was written.
class SourceEnergyMultiplierDataManager {
public:
    static constexpr const char* DataId = "SourceEnergyMultiplierDataManager";
    static constexpr const char* LegacyPrefsKey = "SourceEnergyMultiplierPlayerData";

    static std::optional<SourceEnergyMultiplierPlayerData> GetData();
    static bool SetData(const SourceEnergyMultiplierPlayerData& data);
    static void EnsureDataLoaded();
    // A new process (tests).
    static void ResetState();

private:
    static std::optional<SourceEnergyMultiplierPlayerData> DeserializeData(const std::string& text);
    static inline bool _isLoaded = false;
    static inline std::optional<SourceEnergyMultiplierPlayerData> _data;
};

// A row of the remote configuration, one per A/B variant.
struct SourceEnergyMultiplierConfigData {
    std::string ABTestType = "None";
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
};
MZ_JSON_RECORD(SourceEnergyMultiplierConfigData, ABTestType, isEnable, unlockLevel)

}  // namespace Orvyn::CoreGame::Economy
