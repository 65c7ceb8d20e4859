#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "contracts/tutorial/tutorial_type.h"
#include "engine/input/input_injector.h"
#include "engine/loop/engine.h"
#include "engine/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/saved_game.h"
#include "support/shipped_game/scene_taps.h"

// A tutorial's step as the player meets it on the shipped screens: the dim over the screen,
// the target drawn where the hand's fingertip is, and the player's tap on what is drawn there.
namespace TutorialWalk {

struct Drawing {
    Engine::Rect rect;
    int index = -1;
};

// Where the object draws in the frame about to be shown (its first command, under a name no
// other object has for the one frame built); index -1 when it is not drawn.
inline Drawing DrawingOf(const Engine::DrawList& frame, const std::string& name) {
    for (std::size_t i = 0; i < frame.commands.size(); ++i)
        if (frame.commands[i].name == name) return {frame.commands[i].rect, static_cast<int>(i)};
    return {};
}

// The step over `target`: the dim drawn (unless the step leaves the screen usable), the hand's
// fingertip on the target's drawing, and, for a lifted target, the target drawn above the dim.
inline ::testing::AssertionResult ShownOver(Engine::GameObject* target, bool dimmed = true, bool lifted = true) {
    if (!target) return ::testing::AssertionFailure() << "no target";
    const std::string name = target->name();
    target->SetName(name + "\x1f" + std::to_string(target->GetInstanceID()));
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    const Drawing drawn = DrawingOf(frame, target->name());
    target->SetName(name);
    const Drawing dim = DrawingOf(frame, "Dim 0");
    const Drawing hand = DrawingOf(frame, "HandImage");
    if (drawn.index < 0) return ::testing::AssertionFailure() << SceneTaps::PathOf(target) << " is not drawn";
    if (hand.index < 0) return ::testing::AssertionFailure() << "no hand is drawn";
    if (dimmed && dim.index < 0) return ::testing::AssertionFailure() << "the screen is not dimmed";
    if (!dimmed && dim.index >= 0) return ::testing::AssertionFailure() << "the screen is dimmed";
    if (dimmed && lifted && drawn.index < dim.index)
        return ::testing::AssertionFailure() << SceneTaps::PathOf(target) << " is drawn under the dim";
    // The fingertip: the picture's top-left corner when the hand hangs from the target, its
    // bottom-left one when it stands above a target near the screen's bottom.
    const Engine::Rect& box = drawn.rect;
    if (!box.Contains(hand.rect.position()) && !box.Contains(Engine::Vector2(hand.rect.x, hand.rect.yMax())))
        return ::testing::AssertionFailure()
               << "the hand at (" << hand.rect.x << ", " << hand.rect.y << ") is not on " << SceneTaps::PathOf(target)
               << " at (" << box.x << ", " << box.y << ", " << box.width << " x " << box.height << ")";
    return ::testing::AssertionSuccess();
}

// The step as the player sees it, left in screenshots/tutorial_walks/ for a look by eye.
inline void Screenshot(const std::string& name) {
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("tutorial_walks") / (name + ".png")));
}

// The player taps where the target is drawn.
inline void TapTarget(Engine::GameObject* target, double dt) { SceneTaps::TapOn(target, dt); }

// The first item the strip's card of the order asks for, which the long order's last tutorial
// points at on the board; nullptr when no card of that order shows an item.
template <class OrderStrip>
Engine::GameObject* FirstItemOfTheCard(OrderStrip& strip, const std::string& orderId) {
    for (const auto& view : strip.GetOrderViews())
        if (view && view->order && view->order->OrderId() == orderId && !view->GetOrderItemsViews().empty())
            return view->GetOrderItemsViews().front()->gameObject();
    return nullptr;
}

// The state the saved tutorial record holds for the type; -1 without a record.
inline int SavedState(Orvyn::CoreGame::Tutorials::TutorialType type) {
    const auto records = BootScene::ReadGameData("TutorialManager");
    if (!records || !records->is_array()) return -1;
    for (const auto& record : *records)
        if (record.value("type", -1) == static_cast<int>(type)) return record.value("state", -1);
    return -1;
}

}  // namespace TutorialWalk
