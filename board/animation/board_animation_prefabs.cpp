/*
 * Builds the object tree that plays the board's item animations and wires its components together
 * in code. Effects that can run several times at once are registered as templates under fixed
 * addresses, while the two indicators are built once and stay in the tree. Build registers before
 * it fetches, because the effects component takes its templates by those same addresses. The
 * flight and the slide share one layer transform, and the two adapters added last pass requests
 * from the board on to the other components.
 */
#include "board/animation/board_animation_prefabs.h"

#include <string>

#include "board/animation/board_drop_animations.h"
#include "board/animation/board_item_animations.h"
#include "board/animation/core_item_merging_animation.h"
#include "board/animation/empty_box_unlock_animation.h"
#include "board/animation/item_animation_data_so.h"
#include "board/animation/item_blink_animation.h"
#include "board/animation/item_in_animation.h"
#include "board/animation/item_slide_animation.h"
#include "board/animation/item_spawn_animation.h"
#include "board/animation/two_item_merge_indicat_animation.h"
#include "board/animation/wobble_animation.h"
#include "engine/anim/particle_system.h"

namespace Orvyn::CoreGame {

namespace {

// A burst that plays once when switched on: `seconds` of emission, particles living as long.
Engine::ParticleSystem* Burst(Engine::GameObject* object, float seconds) {
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    system->main.loop = false;
    system->main.duration = seconds;
    // Lifetimes are drawn between half the emission time and all of it. For 0.6 seconds that is
    // 0.3 to 0.6, so the last particle can be seen until 0.6 + 0.6 = 1.2 seconds.
    system->main.startLifetime = Engine::MinMaxCurve(seconds * 0.5f, seconds);
    // Merge, spawn and cell effects are instantiated without a call to Play, so they start only
    // through this flag.
    system->main.playOnAwake = true;
    return system;
}

void RegisterBurst(const char* address, const char* name, float seconds) {
    // The lambda keeps the pointer and not the text, so the name must outlive the registration.
    // The string literals passed by Register do.
    Engine::Prefabs::Register(address, [name, seconds] {
        auto* root = Engine::GameObject::Create(name);
        Burst(root, seconds);
        return root;
    });
}

// A looping indicator, switched off until it is shown.
Engine::ParticleSystem* Indicator(const char* name, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(name, parent);
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    system->main.loop = true;
    system->main.duration = 1;
    system->main.startLifetime = 0.5f;
    // Switching the object on does not start the particles by itself. CoreItemMergingAnimation
    // activates it and then calls Play.
    system->main.playOnAwake = false;
    object->SetActive(false);
    return system;
}

}  // namespace

void BoardAnimationPrefabs::Register() {
    ItemAnimationDataSO::RegisterType();
    RegisterBurst(kMergeEffect, "Merge Effect", 0.5f);
    RegisterBurst(kItemSpawnEffect, "Item Spawn Effect", 0.4f);
    RegisterBurst(kDegradationEffect, "Degradation Effect", 0.6f);
    RegisterBurst(kBubbleBurstEffect, "Bubble Burst Effect", 0.5f);
    RegisterBurst(kBreakableEffect, "Breakable Effect", 0.6f);
}

Engine::GameObject* BoardAnimationPrefabs::Build(Engine::Transform* parent) {
    Register();
    auto* root = Engine::GameObject::Create("BoardAnimations", parent);
    // A child of the root, so it moves and is destroyed with it.
    auto* layer = Engine::GameObject::Create("Moving Items", root->transform());

    auto* flight = root->AddComponent<ItemInAnimation>();
    flight->_parentTransform = layer->transform();
    flight->distance = kFlightOvershoot;
    root->AddComponent<WobbleAnimation>();
    root->AddComponent<ItemSpawnAnimation>();
    root->AddComponent<ItemSlideAnimation>()->_parentTransform = layer->transform();
    root->AddComponent<ItemBlinkAnimation>();
    root->AddComponent<TwoItemMergeIndicatAnimation>();
    root->AddComponent<EmptyBoxUnlockAnimation>();

    auto* effects = root->AddComponent<CoreItemMergingAnimation>();
    // A template left empty here does not stop the game: the effect logs a warning and shows
    // nothing.
    effects->defaultMergeEffect = Engine::Prefabs::Get(kMergeEffect);
    effects->defaultItemSpawnEffect = Engine::Prefabs::Get(kItemSpawnEffect);
    effects->degradationEffect = Engine::Prefabs::Get(kDegradationEffect);
    effects->bubbleBurstEffect = Engine::Prefabs::Get(kBubbleBurstEffect);
    effects->breakableEffect = Engine::Prefabs::Get(kBreakableEffect);
    effects->itemMergingIndication = Indicator("Merge Indication", root->transform());
    effects->bubbleBrustIndication = Indicator("Bubble Burst Indication", root->transform());

    // Both adapters look up their components when an animation is requested, not when they are
    // added.
    root->AddComponent<BoardItemAnimations>();
    root->AddComponent<BoardDropAnimations>();
    return root;
}

}  // namespace Orvyn::CoreGame
