/*
 * Runs the first-time tutorial in a scene built by hand, with a fake game flow and chat hooks that
 * only write to a journal. One test reads the English texts for the four chat terms. The other
 * builds three named buttons, starts the tutorial, taps through its steps frame by frame, then
 * checks the journal, the flow's counter and the saved record. The steps must come in the order
 * to-do, shop, map, as the journal is compared as a whole.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/ftue_tutorial_builder.h"
#include "gameflow/tutorial_visuals/tutorial_overlay_prefab.h"
#include "support/source_folders.h"
#include "tutorial_scene.h"

using namespace TutorialScene;
using Orvyn::CoreGame::FtueTutorialBuilder;

namespace {

class ScriptedGameFlow : public CustomBehaviour, public Orvyn::CoreGame::IGameManagerFlow {
public:
    // Counts the requests to go to the map. Neither method runs the callback it gets, so the
    // tutorial has to complete without it.
    int toMap = 0;
    void StartMergeGamePlay(std::function<void()>) override {}
    void GotoMetaGameplay(std::function<void()>) override { ++toMap; }
};

TEST(FtueTutorialContent, EveryChatTermHasItsEnglishText) {
    auto text = Engine::Files::ReadAllText(TestSourceFolders::Assets() / "localisation/tutorial/English.json");
    ASSERT_TRUE(text);
    const auto terms = nlohmann::json::parse(*text).at("terms");
    // A missing term falls back to an empty string, so it fails just as an empty text does.
    for (const char* term : {FtueTutorialBuilder::kTodoTerm, FtueTutorialBuilder::kShopTerm,
                             FtueTutorialBuilder::kMergeTerm, FtueTutorialBuilder::kMapTerm})
        EXPECT_FALSE(terms.value(term, std::string()).empty()) << term;
}

class FtueTutorialBuilderTest : public TutorialSceneTest {};

TEST_F(FtueTutorialBuilderTest, TheFirstTimeTutorialWalksTheHeadsUpBarAndEndsOnTheMap) {
    ScriptedGameFlow* flow = nullptr;
    Engine::Transform* barTransform = nullptr;
    Journal chat;
    BuildScene([&] {
        flow = Engine::GameObject::Create("GameManager")->AddComponent<ScriptedGameFlow>();
        auto* bar = Engine::GameObject::CreateWith<Engine::RectTransform>("GameplayBar", canvas->transform());
        barTransform = bar->transform();
        auto* view = bar->AddComponent<Orvyn::CoreGame::GameplayView>();
        // The names matter: the loop below finds each target by name, and the journal records the
        // name of the anchor's parent.
        for (const char* button : {"MapButton", "ShopButton", "TodoButton"})
            Engine::GameObject::CreateWith<Engine::RectTransform>(button, bar->transform());
        FtueTutorialBuilder::ChatHooks hooks;
        // The bubble's anchor is a child of the step's button, above it.
        hooks.show = [&chat](const std::string& term, Engine::Transform* location) {
            // An anchor with no parent, or level with or below it, is logged as "not above a
            // button", which fails the journal comparison at the end.
            const bool above = location && location->parent() && location->position().y > location->parent()->position().y;
            chat.push_back(term + "@" + (above ? location->parent()->gameObject()->name() : "not above a button"));
        };
        hooks.hide = [&chat] { chat.push_back("hide"); };
        FtueTutorialBuilder::Build(nullptr, view, hooks);
    });
    Start();
    manager->ActiveTutorial(Type::FTUE);
    EXPECT_FALSE(Orvyn::Persistence::GameDataStorage::CanDataSave());

    Engine::LogCapture log;
    for (const char* button : {"TodoButton", "ShopButton", "MapButton"}) {
        // Without a board the merge between the shop and the map is skipped, not waited for.
        if (std::string(button) == "MapButton") {
            // Skipping the merge takes frames of its own, so this polls for up to 120 frames
            // instead of expecting the hand at a fixed one.
            for (int frame = 0; frame < 120 && elements->hand != "tap:MapButton"; ++frame) Frames(1);
            EXPECT_TRUE(log.Contains("no two equal items on the board", Engine::LogLevel::Warning));
        } else {
            Frames(24);  // half a second before each step shows
            EXPECT_EQ(elements->hand, "none") << button;
            Frames(2);
        }
        EXPECT_EQ(elements->hand, std::string("tap:") + button);
        // The target is drawn above the overlay's dim while its step shows.
        Engine::GameObject* target = barTransform->Find(button)->gameObject();
        const auto* lifted = target->GetComponent<Engine::Canvas>();
        ASSERT_NE(lifted, nullptr) << button;
        EXPECT_TRUE(lifted->overrideSorting());
        EXPECT_EQ(lifted->sortingLayerName(), Orvyn::CoreGame::TutorialOverlayPrefab::kSortingLayer);
        EXPECT_GT(lifted->sortingOrder(), Orvyn::CoreGame::TutorialOverlayPrefab::kOverlayOrder);
        Engine::InputInjector::Tap(kHighlighter);
        Frame();
        // One frame after the tap the added canvas must be gone, or the button would stay above
        // later dims.
        EXPECT_EQ(target->GetComponent<Engine::Canvas>(), nullptr) << button;
    }
    EXPECT_EQ(flow->toMap, 1);
    EXPECT_TRUE(manager->IsFTUECompleted());
    EXPECT_TRUE(Orvyn::Persistence::GameDataStorage::CanDataSave());
    EXPECT_EQ(cloud->inits, 1);
    // The second "hide" in a row has no chat line before it: the skipped merge shows none, yet a
    // hide still comes.
    EXPECT_EQ(chat, (Journal{"FTUE_Todo@TodoButton", "hide", "FTUE_Shop@ShopButton", "hide", "hide", "FTUE_Map@MapButton",
                            "hide"}));
    // The text is compared exactly, so a second record or another key order fails too.
    EXPECT_EQ(OnDisk("TutorialManager"), R"([{"type":1,"state":2,"lastRunningStep":0,"repeatedTime":1}])");
}

}  // namespace
