/*
 * Loads the real dialogue assets from the source tree and follows their references outward. The
 * roster and the bubble table come first, because each conversation line is then looked up in both
 * and in the English terms; the order data comes last, its conversation ids resolved through the
 * same loader. The fixture works on process-wide state (assets root, data asset cache, prefabs,
 * main localisation), so it sets that up before a test and drops it afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/sprites.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/prefab.h"
#include "meta/dialogue/character_data_so.h"
#include "meta/dialogue/conversation_data_so.h"
#include "meta/dialogue/dialog_chat_view_variation_data_so.h"
#include "meta/dialogue/dialogue_prefabs.h"
#include "support/engine_fixture.h"
#include "support/source_folders.h"

namespace {

using namespace Orvyn::MetaGame::DialogSystem;

// The shipped dialogue content agrees with itself: every line of every conversation has its
// speaker in the roster with a drawn portrait, a bubble of its kind, size and side, and an
// English translation; and every conversation the long orders name exists.
class ShippedDialogueTest : public EngineTest {
protected:
    // The root is set and the cache cleared before anything loads, so no asset cached by an
    // earlier test is used. The types are registered before the test body asks for them.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Assets::SetRoot(TestSourceFolders::Assets());
        Engine::DataAssets::Clear();
        AllCharacterDataSO::RegisterType();
        DialogChatViewVariationDataSO::RegisterType();
        ConversationDataSO::RegisterType();
        DialoguePrefabs::Register();
        Engine::Localisation::ReleaseMain();
        Engine::Localisation::Main().SetCurrentLanguage("English");
    }
    void TearDown() override {
        Engine::DataAssets::Clear();
        Engine::Prefabs::Clear();
        Engine::Localisation::ReleaseMain();
        Engine::Assets::SetRoot({});
        EngineTest::TearDown();
    }
};

TEST_F(ShippedDialogueTest, EveryLineHasItsSpeakerBubbleAndTranslation) {
    auto characters = Engine::DataAssets::Load<AllCharacterDataSO>(AllCharacterDataSO::kAddress);
    auto bubbles = Engine::DataAssets::Load<DialogChatViewVariationDataSO>(DialogChatViewVariationDataSO::kAddress);
    // Both are dereferenced below, so a failed load has to end the test here.
    ASSERT_TRUE(characters && bubbles);
    ASSERT_GE(characters->characterDatas.size(), 2u);
    for (const CharacterDataSO& character : characters->characterDatas) {
        SCOPED_TRACE(character.characterName);
        const auto* portrait = character.ExpressionOrDefault(CharacaterExpression::DEFAULT);
        ASSERT_NE(portrait, nullptr);
        // A non-null result alone would not prove that the character has a DEFAULT entry, so its
        // type is compared too.
        EXPECT_EQ(portrait->characaterExpressionType, CharacaterExpression::DEFAULT) << "no DEFAULT expression";
        for (const auto& expression :
             character.characterViewData.characterDialogueUIAnimator.characterExpressionSkeletalAnimationInfos)
            EXPECT_FALSE(Engine::Sprites::Get(expression.sprite)->glyph().empty()) << expression.sprite << " draws no glyph";
    }

    const auto conversations = Engine::DataAssets::LoadAll<ConversationDataSO>("dialogue/conversations");
    // With no conversations the loop below would run zero times and pass.
    ASSERT_FALSE(conversations.empty());
    Engine::Localisation& terms = Engine::Localisation::Main();
    for (const auto& conversation : conversations) {
        SCOPED_TRACE(conversation->conversationId);
        // For example, the id long_order_cake_start must sit at kFolder followed by
        // long_order_cake_start.
        EXPECT_EQ(conversation->address(), std::string(ConversationDataSO::kFolder) + conversation->conversationId)
            << "a conversation is found by its id";
        EXPECT_FALSE(conversation->dialogDatas.empty());
        for (const DialogData& line : conversation->dialogDatas) {
            SCOPED_TRACE(line.dialogId);
            const CharacterDataSO* speaker = characters->GetDataByCharacterId(line.characterId);
            // Ends the whole test, as the next check dereferences the speaker; the other line
            // checks let the loop go on.
            ASSERT_NE(speaker, nullptr);
            EXPECT_TRUE(speaker->ExpressionOrDefault(line.characaterExpression));
            EXPECT_TRUE(bubbles->GetChatByData(line.dialogViewType, line.dialogBackgroundSize, line.dialogViewDirection));
            // The line's id doubles as its translation key, so changing the text in only one place
            // fails here.
            EXPECT_EQ(terms.TryGetTranslation(line.dialogId), line.dialog) << "the English line is the authored one";
        }
    }

    const auto chain = Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/orders/LongOrdersConfigData.json");
    ASSERT_TRUE(chain);
    const Engine::JsonDetail::Json orders = Engine::JsonDetail::ParseOrDiscarded(*chain);
    for (const auto& order : orders["longOrderConfigDatas"])
        for (const char* key : {"orderStartConversation", "orderEndConversation"}) {
            const std::string id = order[key].get<std::string>();
            // An empty id passes without a load: that order names no conversation for this key.
            EXPECT_TRUE(id.empty() || ConversationDataSO::Load(id)) << key << " \"" << id << "\" does not exist";
        }
}

}  // namespace
