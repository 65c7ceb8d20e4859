#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/animation/board_animation_prefabs.h"
#include "board/animation/wobble_animation.h"
#include "board/input/board_input_prefabs.h"
#include "board/input/board_layers.h"
#include "board/items/kinds/collectable_item.h"
#include "drop_rules_fixture.h"
#include "engine/input/event_system.h"
#include "engine/input/input_injector.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/destroy.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"

namespace mover_test {

// A collectable that counts the taps it gets while selected.
struct ClickCountingItem : Orvyn::CoreGame::CollectableItem {
    int secondClicks = 0;
    void OnPointerSecondClick() override { ++secondClicks; }
};

// The drop rules' board with the shipped touch handling on top: the camera with its 2D event
// raycaster on the movers' touch layer, the event system, the mover, the selection frame and
// the board animations. Every touch is a real pointer event through the input injector.
class MoverFixture : public drop_rules_test::DropRulesFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    Engine::Camera* camera = nullptr;
    Orvyn::CoreGame::BoardInputPrefabs::Parts input;

    // The board on a screen of width × height pixels; the camera shows 15 cells' height.
    void Board(int width = 720, int height = 1280, const std::string& savedBoard = "{}") {
        Engine::Screen::SetSize(width, height);
        Scene(Orvyn::CoreGame::BoardPrefabs::kRows, savedBoard);
        // The board fixture's selection spy gives way to the real frame.
        board->Destroy(frame, true);
        frame = nullptr;
        {
            Engine::ConstructionScope scope;
            auto* eye = Engine::GameObject::Create("Main Camera");
            eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
            camera = eye->AddComponent<Engine::Camera>();
            camera->SetTaggedMainCamera(true);
            camera->SetOrthographicSize(7.5f);
            eye->AddComponent<Engine::Physics2DRaycaster>()->SetEventMask(
                Orvyn::CoreGame::BoardLayers::BoardInputMask());
            Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
            Engine::GameObject* animations = Orvyn::CoreGame::BoardAnimationPrefabs::Build();
            animations->ForEachInSubtree([this](Engine::GameObject& object) { CacheAll(object); });
            input = Orvyn::CoreGame::BoardInputPrefabs::Build(*board, nullptr, factory->transform());
            for (Orvyn::KestrunFramework::CustomBehaviour* part :
                 std::initializer_list<Orvyn::KestrunFramework::CustomBehaviour*>{input.handler, input.mover,
                                                                                  input.frame, input.highlighter})
                board->CacheReference(part, false);
        }
        input.mover->Init();
        Engine::Step(kFrame);
    }
    void CacheAll(Engine::GameObject& object) {
        for (std::size_t i = 0; i < object.componentCount(); ++i)
            if (auto* behaviour = dynamic_cast<Orvyn::KestrunFramework::CustomBehaviour*>(object.GetComponentAt(i)))
                board->CacheReference(behaviour, false);
    }
    // Collectables of the factory count their second clicks.
    void CountSecondClicks() {
        for (auto& kind : factory->baseItems) {
            if (kind.itemType != Orvyn::CoreGame::ItemType::Collectable) continue;
            kind.prefab = Engine::Prefabs::Register("test/ClickCountingItem", [] {
                Engine::GameObject* root = Engine::GameObject::Create("ClickCountingItem");
                root->SetLayer(Orvyn::CoreGame::BoardLayers::kItem);
                root->AddComponent<Engine::BoxCollider2D>();
                root->AddComponent<ClickCountingItem>()->spriteRenderer = root->AddComponent<Engine::SpriteRenderer>();
                return root;
            });
        }
    }

    // An item put as the drop rules' tests put it, standing on its cell as a loaded item does.
    Orvyn::CoreGame::BaseItem* Put(const std::string& itemId, std::int32_t row, std::int32_t column,
                                   Orvyn::CoreGame::ItemType type = Orvyn::CoreGame::ItemType::None) {
        Orvyn::CoreGame::BaseItem* item = DropRulesFixture::Put(itemId, row, column, type);
        if (item) item->SetPosition();
        Settle(1.0);
        return item;
    }

    Engine::Vector2 ScreenOf(const Engine::Vector3& world) const {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    Engine::Vector2 ScreenOf(std::int32_t row, std::int32_t column) const {
        return ScreenOf(At(row, column)->transform()->position());
    }

    void Tap(const Engine::Vector2& at) {
        Engine::InputInjector::Tap(at);
        Engine::Step(kFrame);
        Engine::Step(kFrame);
    }
    // Down at `from`, then the finger moves in steps to `to`, stays there a frame, and is lifted
    // when `release` says so.
    void DragTo(const Engine::Vector2& from, const Engine::Vector2& to, bool release = true) {
        Engine::InputInjector::PointerDown(from);
        Engine::Step(kFrame);
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i) {
            Engine::InputInjector::PointerMove(from + (to - from) * (static_cast<float>(i) / kSteps));
            Engine::Step(kFrame);
        }
        if (release) Release(to);
    }
    void Release(const Engine::Vector2& at) {
        Engine::InputInjector::PointerUp(at);
        Engine::Step(kFrame);
    }
    void Settle(double seconds = 2.0) { Engine::StepFrames(static_cast<int>(seconds / kFrame), kFrame); }

    Orvyn::CoreGame::BaseItem* Selected() const { return input.frame->CurrentFramedItem(); }
};

}  // namespace mover_test
