/*
 * Builds a character with one renderer of each kind and checks how a group alpha reaches them. The
 * fixture sets up the tree, and the group gathers its renderers from the objects below it. FadeTo
 * then writes the alpha where each kind keeps its colour: on the skeleton, on the sprite or in a
 * renderer's property block. The last test changes the tree and the colours behind the group's
 * back to show when it gathers and writes again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/world/material.h"
#include "engine/world/sprite_renderer.h"
#include "support/engine_fixture.h"
#include "ui/helpers/scene_group_alpha.h"

using Engine::Color;
using Engine::GameObject;

namespace {

// A character group: a skeleton drawn by a renderer below it, a sprite, a renderer with a
// tinted material, a particle effect's renderer and one with a plain material.
struct GroupAlphaTest : EngineTest {
    GameObject* root = nullptr;
    Engine::SkeletonAnimation* skeleton = nullptr;
    Engine::Renderer* skeletonPart = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
    Engine::Renderer* tinted = nullptr;
    Engine::Renderer* sparkles = nullptr;
    Engine::Renderer* plain = nullptr;
    Orvyn::UI::SceneGroupAlpha* group = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Character");
        // The root stays off while the tree is built and the group is added last, so the group is
        // first enabled with every renderer and material in place.
        root->SetActive(false);
        skeleton = GameObject::Create("Rig", root->transform())->AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(Engine::SkeletonData::Parse(R"({"animations": [], "skins": ["default"]})", "rig"));
        skeleton->skeleton().SetColor(Color(0.2f, 0.4f, 0.6f, 1));
        skeletonPart = GameObject::Create("Rig Mesh", skeleton->transform())->AddComponent<Engine::Renderer>();
        sprite = GameObject::Create("Shadow", root->transform())->AddComponent<Engine::SpriteRenderer>();
        tinted = GameObject::Create("Glow", root->transform())->AddComponent<Engine::Renderer>();
        auto glow = std::make_shared<Engine::Material>("Glow");
        // The tint's own alpha of 0.8 differs from every alpha the tests fade to, so a write into
        // the shared material would show.
        glow->DeclareColor("_TintColor", Color(1, 0.5f, 0, 0.8f));
        tinted->SetSharedMaterial(glow);
        auto* effect = GameObject::Create("Sparkles", root->transform());
        effect->AddComponent<Engine::ParticleSystem>();
        sparkles = effect->AddComponent<Engine::Renderer>();
        plain = GameObject::Create("Plain", root->transform())->AddComponent<Engine::Renderer>();
        plain->SetSharedMaterial(std::make_shared<Engine::Material>("Unlit"));
        group = root->AddComponent<Orvyn::UI::SceneGroupAlpha>();
        root->SetActive(true);
    }
};

}  // namespace

TEST_F(GroupAlphaTest, ParticleRenderersAreLeftOutOfTheGroup) {
    // Four of the five renderers count: the rig mesh, the sprite, the glow and the plain one. The
    // plain one is a member although it has no colour to fade.
    ASSERT_EQ(group->renderers.size(), 4u);
    for (const auto& r : group->renderers) EXPECT_NE(r.get(), sparkles);
}

TEST_F(GroupAlphaTest, EachKindOfRendererFadesItsOwnWay) {
    // A duration of 0 applies the alpha inside the call, so no frame is stepped before the checks.
    group->FadeTo(0.25f, 0);
    // The skeleton: its colour's alpha, the colour kept; nothing in the mesh's block.
    EXPECT_EQ(skeleton->skeleton().GetColor(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_FALSE(skeletonPart->HasPropertyBlock());
    // The sprite's colour, and the tint colour in the glow's block (the material untouched).
    EXPECT_FLOAT_EQ(sprite->color().a, 0.25f);
    Engine::MaterialPropertyBlock block;
    tinted->GetPropertyBlock(block);
    // The alpha replaces the tint's own and is not multiplied into it: 0.25, not 0.8 x 0.25 = 0.2.
    EXPECT_EQ(block.GetColor("_TintColor"), Color(1, 0.5f, 0, 0.25f));
    EXPECT_FLOAT_EQ(tinted->sharedMaterial()->GetColor("_TintColor").a, 0.8f);
    // A material with neither colour is left alone.
    EXPECT_FALSE(plain->HasPropertyBlock());
    EXPECT_FALSE(sparkles->HasPropertyBlock());
}

TEST_F(GroupAlphaTest, ASkeletonWithoutDataFadesLikeAnyRendererAndRefreshReapplies) {
    // This rig is given no skeleton data, so its mesh has to fade through the material's colour
    // instead.
    auto* bare = GameObject::Create("Bare Rig", root->transform())->AddComponent<Engine::SkeletonAnimation>();
    auto* mesh = bare->gameObject()->AddComponent<Engine::Renderer>();
    auto material = std::make_shared<Engine::Material>("Rig");
    material->DeclareColor("_Color", Color(1, 1, 1, 1));
    mesh->SetSharedMaterial(material);
    // The rig was added after the group had gathered its renderers, so they must be gathered again
    // before the fade can reach it.
    group->SetRenderers();
    group->FadeTo(0.5f, 0);
    EXPECT_FLOAT_EQ(bare->skeleton().GetColor().a, 1) << "no skeleton to colour";
    Engine::MaterialPropertyBlock block;
    mesh->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetColor("_Color").a, 0.5f);

    // Puts the alpha back to 1 without telling the group, whose own alpha is still 0.5. A frame
    // writes only when the group's alpha has changed, so the 1 survives the step, and ForceRefresh
    // writes the 0.5 regardless.
    skeleton->skeleton().SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    Engine::Step(1.0 / 30.0);
    EXPECT_FLOAT_EQ(skeleton->skeleton().GetColor().a, 1) << "the alpha did not change: nothing applied";
    group->ForceRefresh();
    EXPECT_FLOAT_EQ(skeleton->skeleton().GetColor().a, 0.5f);
}
