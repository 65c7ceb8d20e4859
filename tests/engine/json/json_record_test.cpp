/*
 * Checks that a record declared once can be written and read through both EngineJson and FullJson.
 * The types cover a plain record, a derived one, a class with private fields and a record with no
 * fields, and the test compares their exact text, so field order matters.
 */
#include "engine/json/json_record.h"

#include <gtest/gtest.h>

#include "engine/json/json_engine_profile.h"
#include "engine/json/json_full_profile.h"

namespace Engine {
namespace {

struct BaseItemPlayerData {
    std::string itemId;
};
MZ_JSON_RECORD(BaseItemPlayerData, itemId)

struct SourcePlayerData : BaseItemPlayerData {
    int remaining = 3;
    bool canSpawn = true;
};
// The base's fields are written ahead of these, so itemId comes first in the text.
MZ_JSON_RECORD_DERIVED(SourcePlayerData, BaseItemPlayerData, remaining, canSpawn)

class Wallet {
public:
    Wallet() = default;
    Wallet(int coins, std::string owner) : coins_(coins), owner_(std::move(owner)) {}
    int Coins() const { return coins_; }
    const std::string& Owner() const { return owner_; }

private:
    int coins_ = 0;
    std::string owner_;
    // Declared inside the class because the fields are private; their names become the keys
    // unchanged, trailing underscore included.
    MZ_JSON_RECORD_INTRUSIVE(Wallet, coins_, owner_)
};

struct Marker {};
MZ_JSON_RECORD(Marker)

TEST(JsonRecordTest, OneDeclarationServesBothProfiles) {
    SourcePlayerData data;
    data.itemId = "gen_1";
    const char* expected = R"({"itemId":"gen_1","remaining":3,"canSpawn":true})";
    EXPECT_EQ(EngineJson::ToJson(data), expected);
    EXPECT_EQ(FullJson::ToJson(data), expected);

    // A derived record's text reads as its base, which sees only its own fields.
    auto base = EngineJson::FromJson<BaseItemPlayerData>(expected);
    // The keys remaining and canSpawn are unknown to the base and must not make the read fail.
    ASSERT_TRUE(base.has_value());
    EXPECT_EQ(base->itemId, "gen_1");

    const Wallet wallet(12, "ann");
    EXPECT_EQ(EngineJson::ToJson(wallet), R"({"coins_":12,"owner_":"ann"})");
    auto back = FullJson::FromJson<Wallet>(FullJson::ToJson(wallet));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Coins(), 12);
    EXPECT_EQ(back->Owner(), "ann");

    EXPECT_EQ(EngineJson::ToJson(Marker{}), "{}");
    EXPECT_EQ(FullJson::ToJson(Marker{}), "{}");
    static_assert(JsonRecord<const Wallet> && JsonRecord<Marker> && !JsonRecord<int>);
}

}  // namespace
}  // namespace Engine
