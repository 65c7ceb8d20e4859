/*
 * Runs a SpriteHandler on a small catalogue written for each test and checks which picture an item
 * id gets. SetUp writes the sprite documents, hands the main catalogue to the handler and then
 * calls Init, so each test starts with two pizzas and a coin known. The event catalogue is written
 * but left out, and a test that wants a repeated id adds it itself. Log captures count the errors
 * beside the sprites, since a repeated or unknown id still gets an answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/grid/sprite_handler.h"
#include "catalogue_fixture.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"

using namespace Orvyn::CoreGame;

namespace {

class SpriteHandlerTest : public board_test::CatalogueTest {
protected:
    SpriteHandler* handler = nullptr;

    void SetUp() override {
        CatalogueTest::SetUp();
        Write("sprites/pizza", R"({"$type":"SpriteDataSO","categoryId":"Pizza","spriteDatas":[)"
                               R"({"itemId":"1_Pizza","itemSprite":"items/1_Pizza"},)"
                               R"({"itemId":"2_Pizza","itemSprite":"items/2_Pizza"}]})");
        Write("sprites/currencies", R"({"$type":"SpriteDataSO","categoryId":"Currency","spriteDatas":[)"
                                    R"({"itemId":"Coin","itemSprite":"ui/coin"}]})");
        Write("sprites/all", R"({"$type":"AllSpriteDataSO","spriteDatasSO":["sprites/pizza","sprites/currencies"]})");
        // An event's set that repeats "1_Pizza" with its own picture.
        Write("sprites/event_pizza", R"({"$type":"SpriteDataSO","categoryId":"Pizza","spriteDatas":[)"
                                     R"({"itemId":"1_Pizza","itemSprite":"items/event_pizza"},)"
                                     R"({"itemId":"1_Dice","itemSprite":"items/1_Dice"}]})");
        Write("sprites/event", R"({"$type":"AllSpriteDataSO","spriteDatasSO":["sprites/event_pizza"]})");
        BuildScene([&] {
            handler = Add<SpriteHandler>("SpriteHandler");
            // The catalogue goes into the handler's list before Init runs below, as the ids the
            // tests look up come from this list.
            handler->_allItemSpriteDataSO.push_back(Load<AllSpriteDataSO>("sprites/all"));
        });
        handler->Init();
    }

    // The tests compare bare pointers, so they rely on the sprite store giving the same object for
    // the same id each time.
    static Engine::Sprite* Sprite(const std::string& id) { return Engine::Sprites::Get(id).get(); }
};

TEST_F(SpriteHandlerTest, IdsAnswerTheSpritesOfTheirCatalogueEntries) {
    EXPECT_EQ(handler->GetItemSprite("2_Pizza"), Sprite("items/2_Pizza"));
    EXPECT_EQ(handler->GetItemSprite(Orvyn::KestrunFramework::ComponentId("Coin")), Sprite("ui/coin"));
    // Init again starts afresh rather than meeting every id a second time.
    Engine::LogCapture log;
    handler->Init();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(handler->GetItemSprite("1_Pizza"), Sprite("items/1_Pizza"));
}

TEST_F(SpriteHandlerTest, AddKeepsTheFirstSpriteOfARepeatedIdAndReplaceTakesTheLater) {
    {
        Engine::LogCapture log;
        handler->AddAllSpriteDataSO(Load<AllSpriteDataSO>("sprites/event"));
        // The event set has two entries but only "1_Pizza" is already known, so one error is
        // expected while "1_Dice" goes in quietly.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("[1_Pizza]", Engine::LogLevel::Error));
        EXPECT_EQ(handler->GetItemSprite("1_Pizza"), Sprite("items/1_Pizza"));
        EXPECT_EQ(handler->GetItemSprite("1_Dice"), Sprite("items/1_Dice"));
    }
    {
        Engine::LogCapture log;
        handler->AddOrReplaceAllSpriteDataSO(Load<AllSpriteDataSO>("sprites/event"));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        EXPECT_EQ(handler->GetItemSprite("1_Pizza"), Sprite("items/event_pizza"));
    }
    // One catalogue from SetUp plus one for each call above: both calls append to the list, even
    // when the same event catalogue comes a second time.
    EXPECT_EQ(handler->_allItemSpriteDataSO.size(), 3u);
}

TEST_F(SpriteHandlerTest, AnIdWithoutAnEntryIsLoggedOnceAndShowsItsItemPlaceholder) {
    Engine::LogCapture log;
    EXPECT_EQ(handler->GetItemSprite("3_Pizza"), Sprite("items/3_Pizza"));
    EXPECT_EQ(handler->GetItemSprite("3_Pizza"), Sprite("items/3_Pizza"));
    // Two lookups, one error: the miss is remembered, so a view that asks again and again does not
    // flood the log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("[3_Pizza]", Engine::LogLevel::Error));
}

TEST_F(SpriteHandlerTest, SpriteSetsAreFoundByChainInCatalogueOrder) {
    handler->AddAllSpriteDataSO(Load<AllSpriteDataSO>("sprites/event"));
    ASSERT_TRUE(handler->GetSpriteDataSO("Pizza"));
    // Both the main and the event catalogue now hold a "Pizza" set; the address shows that the one
    // added first answers.
    EXPECT_EQ(handler->GetSpriteDataSO("Pizza")->address(), "sprites/pizza");
    EXPECT_FALSE(handler->GetSpriteDataSO("Soda"));

    auto event = Load<AllSpriteDataSO>("sprites/event");
    EXPECT_EQ(event->GetSprite(Orvyn::KestrunFramework::ComponentId("1_Dice")).get(), Sprite("items/1_Dice"));
    // A catalogue asked directly searches its own sets only: "Coin" is known to the handler
    // through the main catalogue, but not to the event's.
    EXPECT_FALSE(event->GetSprite(Orvyn::KestrunFramework::ComponentId("Coin")));
    Engine::LogCapture log;
    event->CreateSpriteDataSO(nullptr, {});
    EXPECT_TRUE(log.Contains("CreateSpriteDataSO: categoryDataSO is null", Engine::LogLevel::Error));
}

}  // namespace
