/*
 * These tests pin down the observable rules of sprite drawing: world bounds, per-renderer
 * materials, sorting layers, sprite masks and named object layers. Renderers and masks are built
 * on fresh game objects and read back through their getters, while rejected names and numbers are
 * checked through captured log lines. Sorting layers and layer names are static tables shared by
 * the whole process, so the fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/world/layer_mask.h"
#include "engine/world/sorting_layers.h"
#include "engine/world/sprite_renderer.h"
#include "tests/support/engine_fixture.h"

using namespace Engine;

namespace {

class RendererTest : public EngineTest {
protected:
    // Without these resets, the layers and names one test sets would still be there for the next
    // test in the same process, and results would depend on test order.
    void TearDown() override {
        EngineTest::TearDown();
        SortingLayers::Reset();
        LayerMask::ResetLayerNames();
    }
};

// A failed check is reported at a line in this helper, not at the caller's, so the printed box
// helps tell which call failed.
void ExpectBounds(const Bounds& b, Vector3 min, Vector3 max) {
    EXPECT_EQ(b.min(), min) << b;
    EXPECT_EQ(b.max(), max) << b;
}

TEST_F(RendererTest, SpriteBoundsFollowPivotFlipsSizeAndTransform) {
    Sprite sprite("tile", 200, 100);  // 2 x 1 units at 100 pixels per unit
    sprite.SetPivot({0, 0});
    auto* object = GameObject::Create("Tile");
    object->transform()->SetPosition({1, 2, 0});
    object->transform()->SetLocalScale({2, 2, 1});
    auto* renderer = object->AddComponent<SpriteRenderer>();

    ExpectBounds(renderer->bounds(), {1, 2, 0}, {1, 2, 0});  // nothing drawn yet
    renderer->SetSprite(&sprite);
    EXPECT_EQ(renderer->size(), Vector2(2, 1));
    // The pivot is the lower left corner, so the box grows right and up from the position: 1 + 2 *
    // 2 = 5 and 2 + 1 * 2 = 4.
    ExpectBounds(renderer->bounds(), {1, 2, 0}, {5, 4, 0});
    renderer->SetFlipX(true);
    // Flipping mirrors about the pivot, not the sprite's centre, so the 4-unit width now runs left
    // from x = 1 to -3.
    ExpectBounds(renderer->bounds(), {-3, 2, 0}, {1, 4, 0});
    renderer->SetFlipX(false);

    // The size counts only for sliced and tiled drawing.
    renderer->SetSize({3, 3});
    ExpectBounds(renderer->bounds(), {1, 2, 0}, {5, 4, 0});
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    // The 3 x 3 size is still multiplied by the scale of 2: 1 + 6 = 7 and 2 + 6 = 8.
    ExpectBounds(renderer->bounds(), {1, 2, 0}, {7, 8, 0});

    // Turned a quarter: the box turns with it.
    renderer->SetDrawMode(SpriteDrawMode::Simple);
    object->transform()->SetEulerAngles({0, 0, 90});
    const Bounds turned = renderer->bounds();
    // A quarter turn maps (x, y) to (-y, x) about the pivot, so the height of 2 reaches left to 1
    // - 2 = -1 and the width of 4 reaches up to 2 + 4 = 6. The tolerance absorbs rotation
    // rounding.
    EXPECT_NEAR(turned.min().x, -1, 1e-5f);
    EXPECT_NEAR(turned.max().y, 6, 1e-5f);
}

TEST_F(RendererTest, MaterialsGiveEachRendererItsOwnValuesOnlyWhenAsked) {
    auto shared = std::make_shared<Material>("Fill");
    shared->DeclareFloat("_Fill", 0.25f);
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call gives this renderer its own copy, so the writes below leave the shared
    // material at 0.25.
    Material& own = a->material();
    EXPECT_EQ(own.name(), "Fill (Instance)");
    own.SetFloat("_Fill", 0.75f);
    own.SetColor("_Color", Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(a->material().GetFloat("_Fill"), 0.75f);  // the same instance again
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Fill"), 0.25f);
    EXPECT_EQ(a->material().GetColor("_Color"), Color(1, 0, 0, 0.5f));

    // Ids stand for names; missing properties read as zero.
    const int fill = Material::PropertyToID("_Fill");
    EXPECT_FLOAT_EQ(own.GetFloat(fill), 0.75f);
    own.SetFloat(fill, 1.0f);
    EXPECT_FLOAT_EQ(own.GetFloat("_Fill"), 1.0f);
    EXPECT_TRUE(own.HasProperty("_Fill"));
    EXPECT_FALSE(b->sharedMaterial()->HasProperty("_Color"));
    EXPECT_FLOAT_EQ(own.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(own.GetColor("_Missing"), Color());

    // A property block overrides one renderer's colour without a copy.
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0, 1, 0, 0.2f));
    b->SetPropertyBlock(block);
    EXPECT_EQ(b->EffectiveColor("_Color"), Color(0, 1, 0, 0.2f));
    // Comparing pointers shows that the block left the renderer on the shared material.
    EXPECT_EQ(b->sharedMaterial(), shared);
}

TEST_F(RendererTest, SortingLayersKeepTheirIdsWhenReordered) {
    SortingLayers::SetLayers({"Default", "Board", "UI", "Tutorial"});
    const int ui = SortingLayers::NameToID("UI");
    // The value is the layer's position in the list, counted from 0, and changes on reordering;
    // the id does not.
    EXPECT_EQ(SortingLayers::GetLayerValueFromID(ui), 2);
    // "One sorting layer above" a canvas's layer.
    const auto& layers = SortingLayers::layers();
    EXPECT_EQ(layers[SortingLayers::GetLayerValueFromName("UI") + 1].name, "Tutorial");

    LogCapture log;
    SortingLayers::SetLayers({"UI", "Board"});  // Default is kept, at the bottom
    EXPECT_EQ(SortingLayers::NameToID("UI"), ui);
    // The order is now Default 0, UI 1, Board 2.
    EXPECT_EQ(SortingLayers::GetLayerValueFromID(ui), 1);
    EXPECT_EQ(SortingLayers::IDToName(0), "Default");
    // A removed layer's name falls back to Default and logs the warning checked next, so the
    // capture must already exist here.
    EXPECT_EQ(SortingLayers::IDToName(SortingLayers::NameToID("Tutorial")), "Default");

    EXPECT_TRUE(log.Contains("Sorting layer 'Tutorial' does not exist", LogLevel::Warning));
    auto* renderer = GameObject::Create("R")->AddComponent<SpriteRenderer>();
    renderer->SetSortingLayerName("Nowhere");
    EXPECT_EQ(renderer->sortingLayerName(), "Default");
    EXPECT_TRUE(log.Contains("Sorting layer 'Nowhere' does not exist", LogLevel::Warning));
    renderer->SetSortingLayerName("Board");
    EXPECT_EQ(renderer->sortingLayerName(), "Board");
    renderer->SetSortingOrder(40000);
    // Orders are clamped to the largest signed 16-bit value instead of wrapping.
    EXPECT_EQ(renderer->sortingOrder(), 32767);

    // A mask with a custom range acts above its back and up to its front.
    auto* mask = GameObject::Create("Mask")->AddComponent<SpriteMask>();
    const int board = SortingLayers::NameToID("Board");
    mask->SetCustomRangeActive(true);
    mask->SetBackSortingLayerID(board);
    mask->SetBackSortingOrder(1);
    mask->SetFrontSortingLayerID(board);
    mask->SetFrontSortingOrder(5);
    EXPECT_FALSE(mask->AffectsSorting(board, 1));
    EXPECT_TRUE(mask->AffectsSorting(board, 5));
    // Order 3 lies between 1 and 5, but the layer is compared first, and UI (1) sits below Board
    // (2).
    EXPECT_FALSE(mask->AffectsSorting(ui, 3));
    EXPECT_EQ(SpriteMask::ActiveMasks().size(), 1u);
}

TEST_F(RendererTest, LayerNamesAndMasks) {
    LayerMask::SetLayerName(8, "Item");
    LayerMask::SetLayerName(9, "StorageSlot");
    EXPECT_EQ(LayerMask::NameToLayer("StorageSlot"), 9);
    // This name is present without being set by the test.
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Missing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Item");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask({"Item", "StorageSlot"}).value, (1 << 8) | (1 << 9));
    LogCapture log;
    // An unknown name adds no bit; its -1 is not used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"Item", "Missing"}).value, 1 << 8);
    EXPECT_TRUE(log.Contains("no layer is named 'Missing'", LogLevel::Warning));
    // Valid layers run from 0 to 31, one per bit of a 32-bit mask.
    LayerMask::SetLayerName(32, "Nope");
    EXPECT_TRUE(log.Contains("Layer 32 does not exist", LogLevel::Error));
    EXPECT_TRUE(LayerMask(LayerMask::kEverything).Contains(31));
}

}  // namespace
