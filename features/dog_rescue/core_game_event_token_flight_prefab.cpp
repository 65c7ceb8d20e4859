/*
 * Builds the object tree a token flight plays on and registers it as two templates, which differ
 * only in their template key, root name and token sprite. Register and RegisterBalloonRise give
 * the prefab registry a lambda that calls Build, not a finished object. Build makes the nodes and
 * wires them straight into the public fields of the flight component, so the flight has no need to
 * look its parts up by name. Tokens, flashes and the blocker are all left inactive.
 */
#include "features/dog_rescue/core_game_event_token_flight_prefab.h"

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "features/dog_rescue/core_game_event_animation_handler.h"
#include "features/dog_rescue/core_game_event_token_collect_animation.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::MetaGame::DogRescue {

namespace {

using CoreGame::Animation::CoreGameEventTokenCollectAnimation;
using Engine::GameObject;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

constexpr Engine::Vector2 kCentre{0.5f, 0.5f};

GameObject* Build(const char* name, const char* tokenSprite) {
    // Over the whole screen of the flights' canvas; it takes no presses but the blocker's.
    GameObject* root = Stretch(name, nullptr);
    auto* flight = root->AddComponent<CoreGameEventTokenCollectAnimation>();
    // The burst rises past full size and settles, so each paw pops out of the item.
    flight->_scaleCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.6f, 1.25f}, {1.0f, 1.0f}});
    // Token i and flash i are added in the same pass, so one index fits the image list and both
    // flash lists. The five made here are also the largest count a play may ask for.
    for (int i = 0; i < CoreGameEventTokenFlightPrefab::kTokens; ++i) {
        GameObject* token = Node("Token" + std::to_string(i), root->transform(), kCentre, {0, 0}, {90, 90});
        Picture(token, tokenSprite);
        token->SetActive(false);
        flight->_imageList.emplace_back(token->GetComponent<Engine::Image>());
        GameObject* flash = Node("Flash" + std::to_string(i), root->transform(), kCentre, {0, 0}, {120, 120});
        Picture(flash, CoreGameEventTokenFlightPrefab::kFlashSprite);
        auto* burst = flash->AddComponent<Engine::ParticleSystem>();
        // A looping system would not stop by itself, and the stop action set below would then not
        // put the flash out.
        burst->main.loop = false;
        burst->main.duration = 0.3f;
        burst->main.startLifetime = Engine::MinMaxCurve(0.3f);
        burst->main.playOnAwake = false;
        // The flash shows for its burst, then goes out.
        burst->main.stopAction = Engine::ParticleSystemStopAction::Disable;
        flash->SetActive(false);
        flight->_currencyCollectPSTransform.emplace_back(flash->transform());
        flight->_currencyCollectPS.emplace_back(burst);
    }
    // The path bends up from the board and comes in over the bar from the side.
    flight->_mid1 = Node("Mid1", root->transform(), kCentre, {-260, 180}, {1, 1})->transform();
    // Both inner points are nodes without a picture: only their transforms matter, and moving them
    // reshapes the curve.
    flight->_mid2 = Node("Mid2", root->transform(), kCentre, {220, 520}, {1, 1})->transform();
    GameObject* blocker = Stretch("TapBlocker", root->transform());
    // The clear colour lets the blocker cover the screen without hiding what lies under it.
    Paint(blocker, UI::Palette::kClear);
    blocker->SetActive(false);
    flight->_tapBlockingGO = blocker;
    return root;
}

}  // namespace

Engine::Prefab CoreGameEventTokenFlightPrefab::Register() {
    // A repeated call returns the template already registered, so calling this more than once is
    // harmless.
    if (Engine::Prefabs::Contains(CoreGameEventAnimationHandler::kDogRescueTemplate))
        return Engine::Prefabs::Get(CoreGameEventAnimationHandler::kDogRescueTemplate);
    return Engine::Prefabs::Register(CoreGameEventAnimationHandler::kDogRescueTemplate,
                                     [] { return Build("Dog Rescue Token Flight", kTokenSprite); });
}

Engine::Prefab CoreGameEventTokenFlightPrefab::RegisterBalloonRise() {
    if (Engine::Prefabs::Contains(CoreGameEventAnimationHandler::kBalloonRiseTemplate))
        return Engine::Prefabs::Get(CoreGameEventAnimationHandler::kBalloonRiseTemplate);
    return Engine::Prefabs::Register(CoreGameEventAnimationHandler::kBalloonRiseTemplate,
                                     [] { return Build("Balloon Rise Token Flight", kBalloonTokenSprite); });
}

}  // namespace Orvyn::MetaGame::DogRescue
