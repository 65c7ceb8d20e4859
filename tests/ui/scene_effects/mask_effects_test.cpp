/*
 * Checks three small components that control sprite masks and a material value. They react at
 * different moments, which is what the tests tell apart: the mask switches act when called, the
 * sprite copy happens when its object is activated, and the fill is written on each engine step or
 * directly on request.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/sprites.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/world/material.h"
#include "engine/world/sprite_renderer.h"
#include "support/engine_fixture.h"
#include "ui/scene_effects/mask_effects.h"

using Engine::GameObject;
using Engine::SpriteMaskInteraction;
using Engine::SpriteRenderer;

namespace {

struct MaskEffectsTest : EngineTest {
    static SpriteRenderer* Sprite(const char* name) { return GameObject::Create(name)->AddComponent<SpriteRenderer>(); }
};

}  // namespace

TEST_F(MaskEffectsTest, MaskInteractionSwitchesEachArrayAndTheMasks) {
    auto* masks = GameObject::Create("Masks")->AddComponent<Orvyn::UI::MaskInteraction>();
    SpriteRenderer* inside = Sprite("Inside");
    SpriteRenderer* outside = Sprite("Outside");
    GameObject* mask = GameObject::Create("Mask");
    // The null entries stand for empty slots in the arrays; the calls below must pass over them
    // and still reach the real ones.
    masks->spriteRenderersForInside = {inside, nullptr};
    masks->spriteRenderersForOutside = {outside};
    masks->spriteMask = {mask, nullptr};

    masks->SetMaskInteractionVisibleInsideMask();
    EXPECT_EQ(inside->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(outside->maskInteraction(), SpriteMaskInteraction::None) << "only the inside array";
    // Each of these two calls changes only its own array, so the inside sprite keeps the setting
    // from the call before. SetMaskInteractionNone resets both arrays.
    masks->SetMaskInteractionVisibleOutsideMask();
    EXPECT_EQ(outside->maskInteraction(), SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(inside->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    masks->SetMaskInteractionNone();
    EXPECT_EQ(inside->maskInteraction(), SpriteMaskInteraction::None);
    EXPECT_EQ(outside->maskInteraction(), SpriteMaskInteraction::None);

    masks->TurnOffSpriteMask();
    EXPECT_FALSE(mask->activeSelf());
    masks->TurnOnSpriteMask();
    EXPECT_TRUE(mask->activeSelf());
}

TEST_F(MaskEffectsTest, SpriteMaskAssignCopiesTheSpriteOnlyWhenAsked) {
    SpriteRenderer* source = Sprite("Source");
    source->SetSprite(Engine::Sprites::Get("shine_mask").get());
    auto* maskObject = GameObject::Create("Mask");
    // The object is inactive while its components are added, so that the fields are filled in
    // before activation, which is when the copy is decided.
    maskObject->SetActive(false);
    auto* mask = maskObject->AddComponent<Engine::SpriteMask>();
    auto* assign = maskObject->AddComponent<Orvyn::UI::SpriteMaskAssign>();
    assign->spriteMask = mask;
    assign->spriteRenderer = source;
    maskObject->SetActive(true);
    EXPECT_EQ(mask->sprite(), nullptr) << "isAssign is off";

    // Setting isAssign alone copies nothing in this test's flow; the object is switched off and on
    // again to trigger the check, which therefore runs on every activation and not just the first.
    maskObject->SetActive(false);
    assign->isAssign = true;
    maskObject->SetActive(true);
    EXPECT_EQ(mask->sprite(), source->sprite());
    // Empties the sprite cache so that the sprite loaded here does not carry over into later
    // tests.
    Engine::Sprites::Clear();
}

TEST_F(MaskEffectsTest, MaterialFillWritesTheFillEveryFrameAndAtOnceOnRequest) {
    SpriteRenderer* renderer = Sprite("Bar");
    auto* fill = renderer->gameObject()->AddComponent<Orvyn::UI::MaterialFill>();
    fill->variableName = "_Fill";
    fill->SetProperty();
    EXPECT_EQ(fill->image.get(), renderer) << "SetProperty takes the object's own renderer";
    // Setting the field only takes effect at the next step, whereas SetMaterialFillValue below is
    // visible without one.
    fill->fill = 0.25f;
    Engine::Step(1.0 / 30.0);
    EXPECT_FLOAT_EQ(renderer->material().GetFloat("_Fill"), 0.25f);
    fill->SetMaterialFillValue(0.75f);
    EXPECT_FLOAT_EQ(renderer->material().GetFloat("_Fill"), 0.75f);
    EXPECT_NE(renderer->sharedMaterial()->name(), "Default-Material") << "the renderer's own copy, not the shared one";
}
