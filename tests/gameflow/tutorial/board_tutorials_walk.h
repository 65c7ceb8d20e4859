#pragma once

// The walk to a tutorial of the board, the orders or the level's end, as a player meets it: the
// tutorial shows on the board it teaches (the hand's fingertip on the drawn target, the dim
// behind it unless it lets the board play on), and its end is saved.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/level_loop.h"

namespace BoardTutorialsWalk {

using namespace LevelLoop;
using Orvyn::CoreGame::TutorialManager;
using Orvyn::CoreGame::TutorialState;
using Orvyn::CoreGame::TutorialTypeName;
using Orvyn::CoreGame::Tutorials::TutorialType;

class BoardTutorialsWalkTest : public LevelLoopTest {
protected:
    TutorialManager* Tutorials() const { return game ? game->FindOne<TutorialManager>() : nullptr; }

    // The object's box in the frame about to be shown (draw-list space, top-left origin), drawn
    // under a name no other object has for the one frame built; none when it is not drawn.
    static std::optional<Engine::Rect> DrawnRectOf(Engine::GameObject* object) {
        if (!object) return std::nullopt;
        const std::string name = object->name();
        object->SetName(name + "\x1f" + std::to_string(object->GetInstanceID()));
        const Engine::DrawList frame = Engine::DrawListBuilder::Build();
        object->SetName(name);
        std::optional<Engine::Rect> box;
        for (const Engine::DrawCommand& command : frame.commands)
            if (command.name == name + "\x1f" + std::to_string(object->GetInstanceID())) {
                box = command.rect;
                break;
            }
        return box;
    }
    static std::optional<Engine::Rect> DrawnRectOf(const std::string& name) {
        const Engine::DrawList frame = Engine::DrawListBuilder::Build();
        for (const Engine::DrawCommand& command : frame.commands)
            if (command.name == name) return command.rect;
        return std::nullopt;
    }

    // The tutorial runs and its step shows: the hand's fingertip (a corner of its picture, as
    // the hand hangs or stands beside its target and may be mirrored) on the drawn target, and
    // the dim drawn or not.
    void ExpectShownOver(TutorialType type, Engine::GameObject* target, bool dimmed, const std::string& shot) {
        ASSERT_NE(Tutorials(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return Tutorials()->IsTutorialRunning(type); }, 5.0))
            << TutorialTypeName(type) << " did not start";
        ASSERT_TRUE(StepUntil([&] { return TestDrawn::Drawn("HandImage"); }, 5.0))
            << TutorialTypeName(type) << " shows no hand";
        Seconds(1);
        ASSERT_NE(target, nullptr);
        const std::optional<Engine::Rect> box = DrawnRectOf(target);
        ASSERT_TRUE(box.has_value()) << TutorialTypeName(type) << ": the target " << PathOf(target) << " is not drawn";
        const std::optional<Engine::Rect> hand = DrawnRectOf("HandImage");
        ASSERT_TRUE(hand.has_value());
        const bool onTarget = box->Contains(hand->position()) ||
                              box->Contains(Engine::Vector2(hand->xMax(), hand->y)) ||
                              box->Contains(Engine::Vector2(hand->x, hand->yMax())) || box->Contains(hand->max());
        EXPECT_TRUE(onTarget) << TutorialTypeName(type) << ": the hand at " << hand->x << "," << hand->y
                              << " is off the target at " << box->x << "," << box->y << " " << box->width << "x"
                              << box->height;
        EXPECT_EQ(TestDrawn::Drawn("Dim 0"), dimmed) << TutorialTypeName(type);
        EXPECT_TRUE(TestDrawn::Drawn("Chat")) << TutorialTypeName(type) << " says nothing";
        EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("tutorials") / (shot + ".png")));
    }

    // The tutorial is Completed, in the manager and in the saved records, and its hand is gone;
    // unless a chain goes on with its next tutorial, none runs.
    void ExpectCompletedAndSaved(TutorialType type, bool chainGoesOn = false) {
        ASSERT_TRUE(StepUntil([&] { return Tutorials()->IsTutorialCompleted(type); }, 3.0))
            << TutorialTypeName(type) << " did not complete";
        if (!chainGoesOn) {
            EXPECT_TRUE(StepUntil([&] { return !TestDrawn::Drawn("HandImage"); }, 2.0)) << TutorialTypeName(type);
            EXPECT_FALSE(Tutorials()->IsAnyTutorialActive());
        }
        const auto records = ReadGameData(TutorialManager::DataId);
        ASSERT_TRUE(records && records->is_array());
        bool saved = false;
        for (const auto& record : *records)
            saved = saved || (record.value("type", 0) == static_cast<int>(type) &&
                              record.value("state", 0) == static_cast<int>(TutorialState::Completed));
        EXPECT_TRUE(saved) << TutorialTypeName(type) << " was not saved as done: " << records->dump();
    }
};

}  // namespace BoardTutorialsWalk
