#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

struct MailRewardServices;

// The kinds of a mail's slots, stored as their numbers.
enum class MailSlotType : std::int32_t {
    RewardItem = 0,
    Text = 1,
    UpdateMail = 2,
};

// The data of one slot. Only the reward-carrying kinds pay anything.
struct MailComponentData {
    virtual ~MailComponentData() = default;
    virtual void GiveReward(const MailRewardServices&) const {}
};

struct RewardItemMailComponentData : MailComponentData {
    std::vector<Foundation::RewardData> rewardPlayerDatas;

    void GiveReward(const MailRewardServices& services) const override;
    bool HasReward() const { return !rewardPlayerDatas.empty(); }
};

MZ_JSON_RECORD(RewardItemMailComponentData, rewardPlayerDatas)

struct UpdateMailComponentData : MailComponentData {
    std::string Url;
    std::string UpdateMessage;
    // Null in the configuration when the update pays nothing.
    std::optional<RewardItemMailComponentData> CurrencyMailRewards;

    void GiveReward(const MailRewardServices& services) const override;
    bool HasReward() const { return CurrencyMailRewards && CurrencyMailRewards->HasReward(); }
};

MZ_JSON_RECORD(UpdateMailComponentData, Url, UpdateMessage, CurrencyMailRewards)

struct TextMailComponentData : MailComponentData {
    std::string Description;
};

MZ_JSON_RECORD(TextMailComponentData, Description)

// One slot: its type and one data object per kind, of which the one of its type counts.
struct MailSlotConfig {
    MailSlotType mailSlotType = MailSlotType::RewardItem;
    std::optional<RewardItemMailComponentData> rewardMailComponentData;
    std::optional<TextMailComponentData> textMailComponentData;
    std::optional<UpdateMailComponentData> updateMailComponentData;

    // The data object of the slot's own type; none when the configuration left it out.
    const MailComponentData* GetMailComponentData() const;
};

MZ_JSON_RECORD(MailSlotConfig, mailSlotType, rewardMailComponentData, textMailComponentData, updateMailComponentData)

// One mail as the configuration or the player's account delivers it.
//
// Its window is compared with the game clock: a date written with a zone ("...Z") against
// the clock's UTC time, any other against the player's local time of the game clock.
struct MailConfig {
    bool isPersonalMail = false;
    std::string Id;
    // Both default to the moment the record is made, so a mail without dates is never active.
    Engine::DateTime StartDate;
    Engine::DateTime EndDate;
    std::string ButtonDescription;
    std::string Title;
    std::vector<MailSlotConfig> mailSlotConfigList;

    MailConfig();

    // A reward slot, or an update slot that pays at least one reward.
    bool IsRewardedMail() const;
    bool IsUpdateMail() const { return HasMailSlotType(MailSlotType::UpdateMail); }
    // A text slot and nothing else.
    bool IsTextOnlyMail() const;
    // The game clock's now lies strictly between StartDate and EndDate.
    bool IsMailActive() const;
    bool IsMailActiveAt(Engine::DateTime localNow, Engine::DateTime utcNow) const;

    bool HasMailSlotType(MailSlotType type) const { return GetMailSlotConfig(type) != nullptr; }
    // The first slot of the type, or none.
    const MailSlotConfig* GetMailSlotConfig(MailSlotType type) const;

    // What a claim pays: the reward slot's rewards followed by the update slot's.
    std::vector<Foundation::RewardData> ClaimRewards() const;
    // The update slot's link; empty without one.
    std::string UpdateUrl() const;
};

MZ_JSON_RECORD(MailConfig, isPersonalMail, Id, StartDate, EndDate, ButtonDescription, Title, mailSlotConfigList)

// The mail list of the remote configuration and of each personal-mail object.
struct MailRemoteConfig {
    std::vector<MailConfig> MailConfigs;
};

MZ_JSON_RECORD(MailRemoteConfig, MailConfigs)

// The game clock's now for a date of that kind (UTC for a zoned date, local otherwise).
Engine::DateTime MailNowFor(const Engine::DateTime& date);

// Reads a mail list; nullopt (the reader logs why) when the text is not one.
std::optional<MailRemoteConfig> ParseMailRemoteConfig(std::string_view text);

}  // namespace Orvyn::CoreGame
