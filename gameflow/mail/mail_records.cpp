/*
 * Turns the text of a mail list into records and answers, from a mail's slots and dates, what it
 * pays, whether it is active and which link it carries. The slot questions share one lookup that
 * stops at the first slot of a type, so a second slot of that type is not consulted. Answers are
 * worked out anew at each call, so they follow changes to the record.
 */
#include "gameflow/mail/mail_records.h"

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::CoreGame {

Engine::DateTime MailNowFor(const Engine::DateTime& date) {
    return date.Kind() == Engine::DateTimeKind::Utc ? Foundation::CustomeTimer::GetCurrentUtcTime()
                                                   : Foundation::CustomeTimer::GetCurrentTime();
}

const MailComponentData* MailSlotConfig::GetMailComponentData() const {
    // The type alone picks the object: a Text slot that carries only reward data yields null. The
    // pointer leads into this slot's own optional and is valid only as long as that holds its
    // value.
    switch (mailSlotType) {
        case MailSlotType::RewardItem:
            return rewardMailComponentData ? &*rewardMailComponentData : nullptr;
        case MailSlotType::Text:
            return textMailComponentData ? &*textMailComponentData : nullptr;
        case MailSlotType::UpdateMail:
            return updateMailComponentData ? &*updateMailComponentData : nullptr;
    }
    return nullptr;
}

// EndDate copies StartDate instead of reading the clock again, so both are equal and no moment
// lies strictly between them. This relies on StartDate being declared first.
MailConfig::MailConfig() : StartDate(Foundation::CustomeTimer::GetCurrentTime()), EndDate(StartDate) {}

const MailSlotConfig* MailConfig::GetMailSlotConfig(MailSlotType type) const {
    for (const MailSlotConfig& slot : mailSlotConfigList)
        if (slot.mailSlotType == type) return &slot;
    return nullptr;
}

bool MailConfig::IsRewardedMail() const {
    if (HasMailSlotType(MailSlotType::RewardItem)) return true;
    const MailSlotConfig* update = GetMailSlotConfig(MailSlotType::UpdateMail);
    return update && update->updateMailComponentData && update->updateMailComponentData->HasReward();
}

bool MailConfig::IsTextOnlyMail() const {
    return mailSlotConfigList.size() == 1 && HasMailSlotType(MailSlotType::Text);
}

bool MailConfig::IsMailActive() const {
    // Each date picks its own clock, so a zoned start can go with an unzoned end. Both comparisons
    // are strict: a window from 10:00 to 12:00 is closed at exactly 10:00 and at exactly 12:00.
    return MailNowFor(StartDate) > StartDate && MailNowFor(EndDate) < EndDate;
}

bool MailConfig::IsMailActiveAt(Engine::DateTime localNow, Engine::DateTime utcNow) const {
    // The same choice as MailNowFor, but between the caller's two times, so several mails can be
    // judged against one moment.
    auto nowFor = [&](const Engine::DateTime& date) { return date.Kind() == Engine::DateTimeKind::Utc ? utcNow : localNow; };
    return nowFor(StartDate) > StartDate && nowFor(EndDate) < EndDate;
}

std::vector<Foundation::RewardData> MailConfig::ClaimRewards() const {
    std::vector<Foundation::RewardData> rewards;
    if (const MailSlotConfig* slot = GetMailSlotConfig(MailSlotType::RewardItem); slot && slot->rewardMailComponentData)
        rewards = slot->rewardMailComponentData->rewardPlayerDatas;
    if (const MailSlotConfig* slot = GetMailSlotConfig(MailSlotType::UpdateMail);
        slot && slot->updateMailComponentData && slot->updateMailComponentData->HasReward()) {
        const auto& extra = slot->updateMailComponentData->CurrencyMailRewards->rewardPlayerDatas;
        // Lists are joined, not merged: two rewards and one extra give three entries, even when
        // ids repeat.
        rewards.insert(rewards.end(), extra.begin(), extra.end());
    }
    return rewards;
}

std::string MailConfig::UpdateUrl() const {
    const MailSlotConfig* slot = GetMailSlotConfig(MailSlotType::UpdateMail);
    return slot && slot->updateMailComponentData ? slot->updateMailComponentData->Url : std::string();
}

std::optional<MailRemoteConfig> ParseMailRemoteConfig(std::string_view text) {
    std::optional<MailRemoteConfig> config = Engine::FullJson::FromJson<MailRemoteConfig>(text);
    if (!config) {
        // substr cuts at the end of the text, so one shorter than 200 characters is shown whole.
        std::string shown(text.substr(0, 200));
        Engine::Log::Error("MailBox: the mail list cannot be read (\"" + shown + "\"); no mails");
    }
    return config;
}

}  // namespace Orvyn::CoreGame
