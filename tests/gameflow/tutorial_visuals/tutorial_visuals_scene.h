#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "gameflow/tutorial_visuals/tutorial_hand_animation.h"
#include "gameflow/tutorial_visuals/tutorial_highlighter_mask.h"
#include "gameflow/tutorial_visuals/tutorial_overlay_prefab.h"
#include "ui/views/view_scene.h"

namespace TutorialVisualsScene {

using namespace Orvyn::CoreGame;

// The main scene of a test with the tutorial overlay placed from its template over a game
// canvas (the fixture's, at sort order 0) that holds the test's targets.
class TutorialVisualsTest : public ViewScene::ViewSceneTest {
protected:
    TutorialElementHandler* handler = nullptr;
    Engine::GameObject* overlay = nullptr;

    void BuildTutorialScene(const std::function<void()>& more = {}) {
        BuildScene([&] {
            TutorialOverlayPrefab::Register();
            overlay = TutorialOverlayPrefab::Build();
            handler = overlay->GetComponent<TutorialElementHandler>();
            if (more) more();
        });
    }

    // A coloured box of the game canvas, centred at a point given in screen pixels.
    Engine::GameObject* Box(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                            Engine::Color colour = Engine::Color(0.2f, 0.6f, 0.9f, 1.0f), Engine::Transform* parent = nullptr) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent ? parent : canvas->transform());
        auto* rect = static_cast<Engine::RectTransform*>(object->transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        object->AddComponent<Engine::Image>()->SetColor(colour);
        return object;
    }

    TutorialHighlighterMask* Mask(TutorialHighliterType type) const { return handler->GetHighlighterTransformByType(type); }
    TutorialHandAnimation* Hand() const { return handler->tutorialHandAnimation.get(); }
};

}  // namespace TutorialVisualsScene
