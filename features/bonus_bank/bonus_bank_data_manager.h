#pragma once

#include <optional>
#include <string>

#include "features/bonus_bank/bonus_bank_player_data.h"

namespace Orvyn::Feature::BonusBank {

// The saved vault, read once per process: the file "BonusBankDataManager", else (once) the
// legacy preference "BonusBankPlayerData", deleted only after its record was written. A
// missing or unreadable record is none (the handler starts a new free vault).
class BonusBankDataManager {
public:
    static constexpr const char* kDataId = "BonusBankDataManager";
    static constexpr const char* kLegacyPrefsKey = "BonusBankPlayerData";

    static const std::optional<BonusBankPlayerData>& GetData();
    // Replaces the record and saves it; false while saving is deferred (first-time tutorial)
    // or when the write failed.
    static bool SetData(const BonusBankPlayerData& data);
    // The record as its file text.
    static std::string ToText(const BonusBankPlayerData& data);
    // A new process (tests).
    static void ResetState();

private:
    static void EnsureDataLoaded();
    static bool Save();
    static std::optional<BonusBankPlayerData> Deserialize(const std::string& text);
    static inline bool loaded_ = false;
    static inline std::optional<BonusBankPlayerData> data_;
};

}  // namespace Orvyn::Feature::BonusBank
