/*
 * Turns the remote configuration text into a mail list and passes it to the mail box manager. Init
 * parses the text, drops rewards with an unusable quantity and hands the result over; the two JSON
 * helpers only move the list to and from the default text.
 */
#include "gameflow/mail/mail_box_config.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "foundation/remote_config/remote_value.h"
#include "gameflow/mail/mail_box_manager.h"

namespace Orvyn::CoreGame {

namespace {

// A mail reward of nothing, or one that takes from the player, has no default to fall back on:
// it is left out of its mail, which keeps its other rewards.
void LeaveOutEmptyRewards(const std::string& config, const std::string& field, RewardItemMailComponentData& rewards) {
    std::vector<Foundation::RewardData> kept;
    for (std::size_t i = 0; i < rewards.rewardPlayerDatas.size(); ++i) {
        const Foundation::RewardData& reward = rewards.rewardPlayerDatas[i];
        // The index is the place in the list as it was sent, not in the kept one. With quantities
        // 5, 0 and 3, the second is reported as [1].quantity, and 5 and 3 are kept.
        if (Foundation::CheckedRemoteEntry(config, field + "[" + std::to_string(i) + "].quantity", reward.quantity))
            kept.push_back(reward);
    }
    rewards.rewardPlayerDatas = std::move(kept);
}

// A slot can carry rewards of its own and, nested in its update data, a second set; both are
// optional and are checked separately.
void LeaveOutEmptyRewards(const std::string& config, MailRemoteConfig& list) {
    for (MailConfig& mail : list.MailConfigs) {
        for (std::size_t i = 0; i < mail.mailSlotConfigList.size(); ++i) {
            MailSlotConfig& slot = mail.mailSlotConfigList[i];
            const std::string field = "mail \"" + mail.Id + "\" mailSlotConfigList[" + std::to_string(i) + "].";
            if (slot.rewardMailComponentData)
                LeaveOutEmptyRewards(config, field + "rewardPlayerDatas", *slot.rewardMailComponentData);
            if (slot.updateMailComponentData && slot.updateMailComponentData->CurrencyMailRewards)
                LeaveOutEmptyRewards(config, field + "CurrencyMailRewards.rewardPlayerDatas",
                                     *slot.updateMailComponentData->CurrencyMailRewards);
        }
    }
}

}  // namespace

void MailBoxConfig::Init(const std::string& configString) {
    std::optional<MailRemoteConfig> parsed = ParseMailRemoteConfig(configString);
    mailRemoteConfig = parsed ? std::move(*parsed) : MailRemoteConfig{};
    // Has to come before the hand-over: the manager takes its list by value, so later changes here
    // would not reach it.
    LeaveOutEmptyRewards(remoteConfingID, mailRemoteConfig);
    if (auto* manager = FindOne<MailBoxManager>())
        manager->Init(mailRemoteConfig);
    else
        Engine::Log::Error("MailBoxConfig: no MailBoxManager in the library; the mails are not shown");
}

// Writes the list as it stands, so rewards that Init left out are missing from the text too.
void MailBoxConfig::GenerateJSON() {
    defaultConfigString = Engine::FullJson::ToJson(mailRemoteConfig);
    Engine::Log::Info(defaultConfigString);
}

// Does not go through Init: rewards are not checked and the manager is not told. A text that
// cannot be read leaves the present list in place.
void MailBoxConfig::LoadFromJSON() {
    if (auto list = Engine::FullJson::FromJson<MailRemoteConfig>(defaultConfigString))
        mailRemoteConfig = std::move(*list);
    else
        Engine::Log::Error("MailBoxConfig: the default configuration cannot be read");
}

}  // namespace Orvyn::CoreGame
