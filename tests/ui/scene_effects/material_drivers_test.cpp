/*
 * Checks the components that write a fill and a colour into a material, and above all which
 * material they write to and when. One changer works on a private copy, another on the material
 * that both images share, and both write only when their own value has changed. MaterialsFill uses
 * its renderer's own copy and writes on every step. The tests put a foreign value into the
 * material and step once: whether it survives shows which rule is at work.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"
#include "support/engine_fixture.h"
#include "ui/scene_effects/graphic_material.h"
#include "ui/scene_effects/material_drivers.h"

using Engine::Color;
using Engine::GameObject;
using Orvyn::UI::GraphicMaterial;

namespace {

// Two UI images that share one material with a fill and a colour.
struct MaterialDriversTest : EngineTest {
    // Given to both images, so a write to it shows up in the other image too. Its starting fill of
    // 0.3 is the value the tests compare with to see whether it was touched.
    std::shared_ptr<Engine::Material> shared = std::make_shared<Engine::Material>("Fill");
    Engine::Image* image = nullptr;
    Engine::Image* other = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        shared->DeclareFloat("_Fill", 0.3f);
        shared->DeclareColor("_Color", Color::white());
        auto* canvas = GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        image = GameObject::CreateWith<Engine::RectTransform>("Bar", canvas->transform())->AddComponent<Engine::Image>();
        other = GameObject::CreateWith<Engine::RectTransform>("Other", canvas->transform())->AddComponent<Engine::Image>();
        GraphicMaterial::Of(image)->SetSharedMaterial(shared);
        GraphicMaterial::Of(other)->SetSharedMaterial(shared);
    }
    // Returns the driver on an inactive object, since enabling is what makes it take its material
    // and first values. The caller sets the remaining fields and then activates the object.
    template <class T>
    T* Driver() {
        auto* object = GameObject::Create("Driver");
        object->SetActive(false);
        auto* driver = object->AddComponent<T>();
        driver->image = image;
        driver->variableName = "_Fill";
        return driver;
    }
};

}  // namespace

TEST_F(MaterialDriversTest, TheInstanceChangerWritesItsOwnCopyAndOnlyWhatChanged) {
    auto* changer = Driver<Orvyn::UI::MaterialInstanceValueChanger>();
    changer->fill = 0.6f;
    changer->color = Color(1, 0, 0, 1);
    changer->gameObject()->SetActive(true);
    ASSERT_NE(changer->material, nullptr);
    EXPECT_NE(changer->material, shared);
    EXPECT_EQ(GraphicMaterial::Of(image)->sharedMaterial(), changer->material) << "the image draws with the copy";
    EXPECT_FLOAT_EQ(changer->material->GetFloat("_Fill"), 0.6f);
    EXPECT_EQ(changer->material->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fill"), 0.3f) << "the other image keeps its look";

    // Someone else writes the float: the changer leaves it while its own value stays.
    changer->material->SetFloat("_Fill", 9);
    // The changer compares with the value it last wrote, not with what the material holds. Its
    // fill is still 0.6, so the foreign 9 stays, while the colour has changed and is written.
    changer->color = Color(0, 1, 0, 1);
    Engine::Step(1.0 / 30.0);
    EXPECT_FLOAT_EQ(changer->material->GetFloat("_Fill"), 9);
    EXPECT_EQ(changer->material->GetColor("_Color"), Color(0, 1, 0, 1));
    // Now its own fill goes from 0.6 to 0.1, and that change overwrites the 9.
    changer->fill = 0.1f;
    Engine::Step(1.0 / 30.0);
    EXPECT_FLOAT_EQ(changer->material->GetFloat("_Fill"), 0.1f);
}

TEST_F(MaterialDriversTest, TheValueChangerWritesTheSharedMaterialWhenTheValueDiffers) {
    auto* changer = Driver<Orvyn::UI::MaterialValueChanger>();
    // Equal to what the material holds on enabling, so there is nothing to write at first. The
    // later 5 changes the material but not the changer's value, and stays.
    changer->fill = 0.3f;
    changer->gameObject()->SetActive(true);
    EXPECT_EQ(changer->material, shared) << "no copy";
    shared->SetFloat("_Fill", 5);
    Engine::Step(1.0 / 30.0);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fill"), 5) << "the value equals the one found at enable: nothing written";

    changer->fill = 0.8f;
    Engine::Step(1.0 / 30.0);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fill"), 0.8f);
    EXPECT_FLOAT_EQ(GraphicMaterial::Of(other)->sharedMaterial()->GetFloat("_Fill"), 0.8f) << "shared";
    // 0.8 was the last value written and the changer still holds it, so this 5 stays as well.
    shared->SetFloat("_Fill", 5);
    Engine::Step(1.0 / 30.0);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fill"), 5) << "unchanged since the last write";
}

TEST_F(MaterialDriversTest, WithoutAnImageTheChangersWarnAndDoNothing) {
    // The capture has to exist before the object is activated for it to catch the warning.
    Engine::LogCapture log;
    auto* changer = Driver<Orvyn::UI::MaterialInstanceValueChanger>();
    changer->image = nullptr;
    changer->gameObject()->SetActive(true);
    // With no material taken, the per-frame update must also cope with having nothing to write to.
    Engine::Step(1.0 / 30.0);
    EXPECT_EQ(changer->material, nullptr);
    EXPECT_TRUE(log.Contains("no image set", Engine::LogLevel::Warning));
}

TEST_F(MaterialDriversTest, MaterialsFillDrivesItsOwnRendererEveryFrameAndListsItOnce) {
    auto* object = GameObject::Create("Sprite");
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSharedMaterial(shared);
    // Switched off before the component is added, so that its name and fill are set by the time it
    // is enabled. Both lists are left empty: on enabling it adds the object's own renderer and
    // that renderer's material.
    object->SetActive(false);
    auto* fill = object->AddComponent<Orvyn::UI::MaterialsFill>();
    fill->variableName = "_Fill";
    fill->fill = 0.5f;
    object->SetActive(true);
    ASSERT_EQ(fill->listSprites.size(), 1u);
    EXPECT_EQ(fill->listSprites[0].get(), renderer);
    ASSERT_EQ(fill->listMaterials.size(), 1u);
    EXPECT_FLOAT_EQ(fill->listMaterials[0]->GetFloat("_Fill"), 0.5f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fill"), 0.3f) << "the renderer's own copy";

    // The opposite of the changers above: fill is still 0.5, yet the foreign 9 is replaced at the
    // next step because nothing is compared.
    fill->listMaterials[0]->SetFloat("_Fill", 9);
    Engine::Step(1.0 / 30.0);
    EXPECT_FLOAT_EQ(fill->listMaterials[0]->GetFloat("_Fill"), 0.5f) << "written again every frame";
    // Enabling a second time must find the renderer already listed; adding it again would make the
    // material list grow with each switch.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(fill->listMaterials.size(), 1u);
}
