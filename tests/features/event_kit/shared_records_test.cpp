// The shared records of the live events as data assets and remote values carry them: their
// keys in order, a fresh record's values, and the bot profile asset with its blank past the end.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_full_profile.h"
#include "foundation/utilities/bot_profile_data_so.h"
#include "foundation/values/event_activate_data.h"
#include "foundation/values/event_item_conversion_data.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::Foundation::BotProfileDataSO;
using Orvyn::Foundation::EventActivateData;
using Orvyn::Foundation::EventItemConversionData;

class SharedRecordsTest : public EngineTest {};

TEST_F(SharedRecordsTest, TheScheduleAndConversionRowsReadAndWriteTheirKeysInOrder) {
    // The comparison is on the whole text, so it holds the key order, the default values and the
    // decimal in a zero float, against the plain 0 of the integer fields.
    EXPECT_EQ(Engine::FullJson::ToJson(EventActivateData{}),
              R"({"isEnable":false,"unlockLevel":0,"startDay":0,"startOffset":0.0,"duration":0.0})");
    const std::optional<EventActivateData> weekly = Engine::FullJson::FromJson<EventActivateData>(
        R"({"isEnable":true,"unlockLevel":7,"startDay":5,"startOffset":18.5,"duration":72})");
    ASSERT_TRUE(weekly);
    // The duration came in as 72 and goes out as 72.0, since the field is a float. Key order is
    // unchanged.
    EXPECT_EQ(Engine::FullJson::ToJson(*weekly),
              R"({"isEnable":true,"unlockLevel":7,"startDay":5,"startOffset":18.5,"duration":72.0})");

    // Written exactly as the writer would print it, without blanks and with every key present, so
    // that the last check can compare the round trip character by character.
    const std::string table =
        R"([{"eventItemId":{"_goInsId":0,"stringId":"Dog Rescue_1"},"replaceRewardData":{"rewardId":{"_goInsId":0,"stringId":"Coin"},"quantity":10,"duration":0}}])";
    const auto rows = Engine::FullJson::FromJson<std::vector<EventItemConversionData>>(table);
    ASSERT_TRUE(rows);
    // One row must exist before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().eventItemId.stringId, "Dog Rescue_1");
    EXPECT_EQ(rows->front().replaceRewardData.rewardId.stringId, "Coin");
    EXPECT_EQ(rows->front().replaceRewardData.quantity, 10);
    EXPECT_EQ(Engine::FullJson::ToJson(*rows), table);
}

TEST_F(SharedRecordsTest, TheBotProfilesReadFromTheirAssetAndAnIndexPastTheListsIsBlank) {
    Engine::DataAssets::Register<BotProfileDataSO>();
    std::unique_ptr<Engine::DataAsset> built = Engine::detail::BuildDataAsset(
        R"({"$type":"BotProfileDataSO","botNames":["Ava","Noor","Kit"],"botImages":["avatars/1","avatars/2"]})",
        "features/bots", "test file", &Engine::detail::FactoryOf<BotProfileDataSO>());
    // A borrowed pointer: the asset stays owned by "built", which has to outlive every use of it.
    auto* bots = dynamic_cast<BotProfileDataSO*>(built.get());
    ASSERT_NE(bots, nullptr);
    EXPECT_EQ(bots->GetBotName(1), "Noor");
    EXPECT_EQ(bots->GetBotImage(1), "avatars/2");
    // The asset has three names but two pictures, so each getter is bounded by its own list. Index
    // 2 is a valid name and already past the pictures; index 3 is past both.
    EXPECT_EQ(bots->GetBotImage(2), "") << "the third bot has no picture";
    EXPECT_EQ(bots->GetBotName(3), "");
}

}  // namespace
