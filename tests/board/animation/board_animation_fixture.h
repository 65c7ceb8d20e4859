#pragma once

#include <gtest/gtest.h>

#include "board/animation/board_animation_prefabs.h"
#include "board/animation/core_item_merging_animation.h"
#include "board/animation/item_blink_animation.h"
#include "board/animation/item_in_animation.h"
#include "board/animation/item_slide_animation.h"
#include "board/animation/item_spawn_animation.h"
#include "board/animation/two_item_merge_indicat_animation.h"
#include "board/animation/wobble_animation.h"
#include "board/grid/board_fixture.h"
#include "engine/loop/engine.h"

namespace board_test {

// The main board of BoardFixture with the board's animations beside it, as the builder makes
// them, filed in the scene library. Frames advance by a fixed step of 1/64 s, so that every
// progress step of the animations below is exact in floating point.
class BoardAnimationTest : public BoardFixture {
protected:
    static constexpr double kStep = 1.0 / 64.0;

    Engine::GameObject* animations = nullptr;
    Orvyn::CoreGame::ItemInAnimation* flight = nullptr;
    Orvyn::CoreGame::WobbleAnimation* wobble = nullptr;
    Orvyn::CoreGame::ItemSpawnAnimation* popIn = nullptr;
    Orvyn::CoreGame::ItemSlideAnimation* slide = nullptr;
    Orvyn::CoreGame::ItemBlinkAnimation* blink = nullptr;
    Orvyn::CoreGame::TwoItemMergeIndicatAnimation* pairHint = nullptr;
    Orvyn::CoreGame::CoreItemMergingAnimation* effects = nullptr;

    void SetUp() override {
        BoardFixture::SetUp();
        Build();
        {
            Engine::ConstructionScope scope;
            animations = Orvyn::CoreGame::BoardAnimationPrefabs::Build();
        }
        for (auto* component : animations->GetComponents<Orvyn::KestrunFramework::CustomBehaviour>())
            Orvyn::KestrunFramework::CustomBehaviour::ml()->AddBehaviour(component);
        flight = animations->GetComponent<Orvyn::CoreGame::ItemInAnimation>();
        wobble = animations->GetComponent<Orvyn::CoreGame::WobbleAnimation>();
        popIn = animations->GetComponent<Orvyn::CoreGame::ItemSpawnAnimation>();
        slide = animations->GetComponent<Orvyn::CoreGame::ItemSlideAnimation>();
        blink = animations->GetComponent<Orvyn::CoreGame::ItemBlinkAnimation>();
        pairHint = animations->GetComponent<Orvyn::CoreGame::TwoItemMergeIndicatAnimation>();
        effects = animations->GetComponent<Orvyn::CoreGame::CoreItemMergingAnimation>();
        // The first frame, so that a play started now already sees the fixed step.
        Steps(1);
    }

    static void Steps(int frames) { Engine::StepFrames(frames, kStep); }

    Engine::Transform* Layer() const { return flight->_parentTransform.get(); }
    Engine::Transform* Container() const { return factory->transform(); }

    // An item standing on its cell, without animation.
    Orvyn::CoreGame::BaseItem* ItemAt(std::int32_t row, std::int32_t column, const std::string& id = "1_Pizza") {
        board->GenerateItemAtCellWithoutAnimation(id, At(row, column));
        return At(row, column)->BaseItem();
    }
};

inline void ExpectNear(const Engine::Vector3& expected, const Engine::Vector3& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

}  // namespace board_test
