/*
 * Builds small scenes of cameras, sprites and canvases, turns them into a flat list of draw
 * commands with DrawListBuilder::Build(), and checks order, rectangles, colours and clips.
 * Commands are found by the name of their object, and Find() gives null for an object that is not
 * drawn, so null is often the expected answer. A list is a snapshot: after a change to the scene a
 * test has to build again. The expected pixels follow from a screen of 400 by 300 with its origin
 * at the top left and 50 pixels to a world unit.
 */
#include <gmock/gmock.h>

#include "engine/render/draw_list_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;

class DrawListTest : public RenderTest {
protected:
    // Under a canvas, the centre counts from the middle of the screen with y upwards, while the
    // list counts from the top left with y downwards. A centre of {-50, 25} and a size of {100,
    // 50} give a left edge of 200 - 50 - 50 = 100 and a top edge of 150 - 25 - 25 = 100.
    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 centre, Vector2 size,
                            const Color& color = Color::white()) {
        auto* image = MakeRect(name, parent, centre, size)->gameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
};

TEST_F(DrawListTest, WorldSortsByLayerOrderAndDistanceThenCanvasesBySortOrderAndHierarchy) {
    SortingLayers::SetLayers({"Default", "Front"});
    Camera* camera = MakeCamera();
    // The layer outranks the order: with order -5 this sprite still comes after those of the
    // Default layer.
    MakeSprite("front", "a", {0, 0, 0}, -5)->SetSortingLayerName("Front");
    MakeSprite("order5", "a", {0, 0, 0}, 5);
    MakeSprite("order-1", "a", {0, 0, 0}, -1);
    // Among equal orders the farther sprite is drawn first, so this one precedes "order5" although
    // it is made later. "order5 later" ties on distance too and keeps its place after "order5".
    MakeSprite("order5 far", "a", {0, 0, 2}, 5);
    MakeSprite("order5 later", "a", {0, 0, 0}, 5);

    // A canvas seen through the camera sorts among the sprites as one block.
    Canvas* cameraCanvas = MakeCanvas("camera canvas", 3);
    // Its sorting order 3 puts the canvas between the sprites of order -1 and 5.
    cameraCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    cameraCanvas->SetWorldCamera(camera);
    MakeImage("camera image", cameraCanvas->transform(), {0, 0}, {10, 10});

    Canvas* top = MakeCanvas("top", 5);
    MakeImage("top image", top->transform(), {0, 0}, {10, 10});
    Canvas* bottom = MakeCanvas("bottom", 0);
    Image* parent = MakeImage("parent", bottom->transform(), {0, 0}, {50, 50});
    MakeImage("child b", parent->transform(), {0, 0}, {10, 10});
    Image* childA = MakeImage("child a", parent->transform(), {0, 0}, {10, 10});
    // Within a canvas the hierarchy decides, not the order of creation: "child a" is made second
    // but moves ahead of "child b", and both follow their parent.
    childA->transform()->SetAsFirstSibling();
    MakeImage("sibling", bottom->transform(), {0, 0}, {10, 10});
    // A nested canvas that overrides sorting is drawn on its own, above "top".
    auto* nested = MakeRect("nested", bottom->transform(), {0, 0}, {20, 20})->gameObject()->AddComponent<Canvas>();
    // Without the override the image would be drawn in its place inside "bottom"; with it, order 9
    // beats the 5 of "top".
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(9);
    MakeImage("nested image", nested->transform(), {0, 0}, {10, 10});

    const DrawList list = DrawListBuilder::Build();
    EXPECT_THAT(Names(list), ElementsAre("Main Camera", "order-1", "camera image", "order5 far", "order5", "order5 later",
                                         "front", "parent", "child a", "child b", "sibling", "top image", "nested image"));
    EXPECT_TRUE(list.Find("camera image")->world);
    EXPECT_FALSE(list.Find("parent")->world);
    EXPECT_EQ(list.Find("front")->sortingLayer, 1);
}

TEST_F(DrawListTest, RectsAreScreenPixelsFromTheTopLeftAndFlipsMirrorThePicture) {
    Camera* camera = MakeCamera(Color(0.2f, 0.4f, 0.6f, 0.1f));
    // A 100-pixel sprite at 100 pixels a unit is one unit: 50 screen pixels here.
    SpriteRenderer* sprite = MakeSprite("sprite", "tile", {1, 1, 0});
    sprite->SetFlipX(true);
    Canvas* canvas = MakeCanvas("canvas");
    MakeImage("image", canvas->transform(), {-50, 25}, {100, 50});

    DrawList list = DrawListBuilder::Build();
    EXPECT_EQ(list.width, kWidth);
    EXPECT_EQ(list.height, kHeight);
    const DrawCommand* background = list.Find("Main Camera");
    ASSERT_NE(background, nullptr);
    EXPECT_RECT(background->rect, 0, 0, kWidth, kHeight);
    EXPECT_EQ(background->color, Color(0.2f, 0.4f, 0.6f, 1.0f)) << "a screenshot's background is opaque";
    const DrawCommand* s = list.Find("sprite");
    ASSERT_NE(s, nullptr);
    // The position (1, 1) is 50 pixels right of and above the screen's middle, so the centre is
    // (250, 100), and half the size of 50 is taken off both. The flip leaves this rectangle alone
    // and only swaps the corners of the quad.
    EXPECT_RECT(s->rect, 225, 75, 50, 50);
    EXPECT_EQ(s->texture.kind, DrawTexture::Kind::Placeholder);
    EXPECT_EQ(s->texture.name, "tile");
    EXPECT_TRUE(s->axisAligned);
    EXPECT_GT(s->quad[0].x, s->quad[1].x) << "the picture's left edge is on the right";
    EXPECT_FALSE(s->clip.has_value());
    EXPECT_RECT(list.Find("image")->rect, 100, 100, 100, 50);

    // A viewport on the left half clears and clips only there.
    camera->SetRect(Rect(0.0f, 0.0f, 0.5f, 1.0f));
    // The commands found above belong to the old list, so the names are looked up again from here
    // on. In the narrower view the sprite's centre is at x = 100 + 50 = 150, still inside the 200
    // pixels.
    list = DrawListBuilder::Build();
    EXPECT_RECT(list.Find("Main Camera")->rect, 0, 0, 200, 300);
    ASSERT_NE(list.Find("sprite"), nullptr);
    ASSERT_TRUE(list.Find("sprite")->clip.has_value());
    EXPECT_RECT(*list.Find("sprite")->clip, 0, 0, 200, 300);

    // Turned sprites keep their corners; sprites off the view are left out.
    camera->SetRect(Rect(0.0f, 0.0f, 1.0f, 1.0f));
    sprite->transform()->SetEulerAngles(Vector3(0, 0, 45));
    EXPECT_FALSE(DrawListBuilder::Build().Find("sprite")->axisAligned);
    // 20 units are 1000 pixels to the right of the middle, far off a screen 400 wide.
    sprite->transform()->SetPosition(Vector3(20, 0, 0));
    EXPECT_EQ(DrawListBuilder::Build().Find("sprite"), nullptr);
}

TEST_F(DrawListTest, ColourTintAndCanvasGroupAlphaReachTheList) {
    Canvas* canvas = MakeCanvas("canvas");
    auto* outer = MakeRect("outer", canvas->transform(), {0, 0}, {200, 200});
    outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = MakeRect("inner", outer, {0, 0}, {200, 200});
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    MakeImage("red", outer, {0, 0}, {10, 10}, Color(1, 0, 0, 0.8f));
    Image* tinted = MakeImage("tinted", inner, {0, 0}, {10, 10}, Color(1, 1, 1, 1));
    tinted->SetTintColor(Color(0.5f, 1.0f, 1.0f, 1.0f));
    auto* text = MakeRect("label", inner, {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    text->SetText("Pay <color=#FF0000>5</color> now");
    text->SetColor(Color(0, 1, 0, 1));

    DrawList list = DrawListBuilder::Build();
    // Group alphas multiply down the hierarchy: 0.8 * 0.5 = 0.4 under the outer group alone, and 1
    // * 0.5 * 0.5 = 0.25 for "tinted" under both. The tint multiplies the colour per channel,
    // which halves the red.
    EXPECT_EQ(list.Find("red")->color, Color(1, 0, 0, 0.4f));
    EXPECT_EQ(list.Find("tinted")->color, Color(0.5f, 1, 1, 0.25f));
    const DrawCommand* label = list.Find("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, DrawCommand::Kind::Text);
    EXPECT_EQ(label->text, "Pay <color=#FF0000>5</color> now") << "the text is kept verbatim";
    // The tags split the text into "Pay ", "5" and " now". The tagged run takes its own colour,
    // the others take the component's.
    ASSERT_EQ(label->runs.size(), 3u);
    EXPECT_EQ(label->runs[0].text, "Pay ");
    EXPECT_EQ(label->runs[0].color, Color(0, 1, 0, 0.25f));
    EXPECT_EQ(label->runs[1].text, "5");
    EXPECT_EQ(label->runs[1].color, Color(1, 0, 0, 0.25f)) << "a tagged colour fades with its group";
    // No font size is set in this test, so this is what a new Text gives on this canvas.
    EXPECT_FLOAT_EQ(label->fontPixels, 14.0f);

    // A group that ignores its parents counts alone; a transparent one hides its subtree.
    innerGroup->SetIgnoreParentGroups(true);
    // The outer 0.5 no longer counts, so the alpha rises from 0.25 to 0.5.
    EXPECT_EQ(DrawListBuilder::Build().Find("tinted")->color, Color(0.5f, 1, 1, 0.5f));
    innerGroup->SetAlpha(0.0f);
    list = DrawListBuilder::Build();
    EXPECT_EQ(list.Find("tinted"), nullptr);
    EXPECT_EQ(list.Find("label"), nullptr);
    // "red" sits directly under the outer group, so the inner one cannot hide it.
    EXPECT_NE(list.Find("red"), nullptr);
}

TEST_F(DrawListTest, FilledImagesBecomeFansOfTheShownPart) {
    Canvas* canvas = MakeCanvas("canvas");
    // 100 x 100 at the screen's centre: picture pixels 150..250 across, 100..200 down.
    Image* image = MakeImage("fill", canvas->transform(), {0, 0}, {100, 100});
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect box;
    };
    // The box is the part that stays visible. Horizontal fill from origin 1 starts at the right
    // edge: 250 - 25 = 225. The radial fill runs clockwise from the top, so half of it covers the
    // right half of the image and a quarter covers the upper right square.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, Rect(150, 100, 25, 100)},
        {Image::FillMethod::Horizontal, 1, 0.25f, Rect(225, 100, 25, 100)},
        {Image::FillMethod::Vertical, 0, 0.5f, Rect(150, 150, 100, 50)},  // from the bottom
        {Image::FillMethod::Radial360, static_cast<int>(Image::Origin360::Top), 0.5f, Rect(200, 100, 50, 100)},
        {Image::FillMethod::Radial360, static_cast<int>(Image::Origin360::Top), 0.25f, Rect(200, 100, 50, 50)},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const DrawList list = DrawListBuilder::Build();
        const DrawCommand* fill = list.Find("fill");
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->kind, DrawCommand::Kind::Polygon);
        // The command's rectangle bounds the visible part, not the whole image.
        EXPECT_RECT(fill->rect, c.box.x, c.box.y, c.box.width, c.box.height);
        ASSERT_GE(fill->vertices.size(), 3u);
        // Texture coordinates follow the place inside the image, top-left (0, 0).
        for (const DrawCommand::Vertex& v : fill->vertices) {
            // The picture is cropped, not squeezed: a vertex at x = 225 must have a u of 0.75 even
            // when it is the left edge of what is shown.
            EXPECT_NEAR(v.uv.x, (v.position.x - 150.0f) / 100.0f, 1e-4f);
            EXPECT_NEAR(v.uv.y, (v.position.y - 100.0f) / 100.0f, 1e-4f);
        }
    }
    // The pie's fan turns around the centre.
    const DrawList last = DrawListBuilder::Build();
    // The image still has the settings of the last case, the quarter pie from the top.
    const DrawCommand* pie = last.Find("fill");
    EXPECT_NEAR(pie->vertices[0].position.x, 200.0f, 1e-3f);
    EXPECT_NEAR(pie->vertices[0].position.y, 150.0f, 1e-3f);

    // An empty fill yields no command at all, and a full one goes back to a plain quad.
    image->SetFillAmount(0.0f);
    EXPECT_EQ(DrawListBuilder::Build().Find("fill"), nullptr);
    image->SetFillAmount(1.0f);
    EXPECT_EQ(DrawListBuilder::Build().Find("fill")->kind, DrawCommand::Kind::Quad);
}

TEST_F(DrawListTest, MasksClipToTheirRectangles) {
    Canvas* canvas = MakeCanvas("canvas");
    auto* viewport = MakeRect("viewport", canvas->transform(), {0, 0}, {100, 60});
    // The first padding component moves the left edge in by 10.
    viewport->gameObject()->AddComponent<RectMask2D>()->SetPadding(Vector4(10, 0, 0, 0));
    MakeImage("inside", viewport, {0, 20}, {80, 40});
    // This image spans 30 to 70 down the screen, while the viewport begins at 120.
    MakeImage("outside", viewport, {0, 100}, {80, 40});

    Image* maskImage = MakeImage("mask graphic", canvas->transform(), {-150, 0}, {40, 40});
    auto* mask = maskImage->gameObject()->AddComponent<Mask>();
    mask->SetShowMaskGraphic(false);
    // The child is larger than its mask of 40 by 40, so it can only be shown in part.
    MakeImage("masked", maskImage->transform(), {0, 0}, {100, 100});

    const DrawList list = DrawListBuilder::Build();
    const DrawCommand* inside = list.Find("inside");
    ASSERT_NE(inside, nullptr);
    ASSERT_TRUE(inside->clip.has_value());
    // The viewport spans 150 to 250 across and 120 to 180 down; the padding turns that into 160
    // and a width of 90. The clip is the mask's whole rectangle and is not cut down to the image,
    // which covers only 110 to 150 down.
    EXPECT_RECT(*inside->clip, 160, 120, 90, 60);
    EXPECT_EQ(list.Find("outside"), nullptr) << "wholly outside its mask";
    EXPECT_EQ(list.Find("mask graphic"), nullptr) << "a hidden mask graphic still clips";
    ASSERT_NE(list.Find("masked"), nullptr);
    EXPECT_RECT(*list.Find("masked")->clip, 30, 130, 40, 40);
    EXPECT_EQ(list.Find("viewport"), nullptr) << "a mask without a graphic draws nothing";
}

TEST_F(DrawListTest, SpriteMasksClipTheSpritesInsideThem) {
    MakeCamera();
    auto* maskObject = GameObject::Create("mask");
    maskObject->transform()->SetPosition(Vector3(-2, 0, 0));
    maskObject->AddComponent<SpriteMask>()->SetSprite(Sprites::Get("square").get());
    // Half a unit above the mask's centre, this sprite spans 100 to 150 down the screen and so
    // overlaps only the upper half of the mask.
    MakeSprite("inside", "a", {-2, 0.5f, 0})->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    MakeSprite("outside", "a", {2, 0, 0})->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    MakeSprite("plain", "a", {0, 0, 0});

    DrawList list = DrawListBuilder::Build();
    ASSERT_NE(list.Find("inside"), nullptr);
    ASSERT_TRUE(list.Find("inside")->clip.has_value());
    // The mask's centre is at x = 200 - 2 * 50 = 100 and y = 150, and half its size of 50 comes
    // off both. As with the canvas masks, the clip is the mask's full rectangle, not the overlap.
    EXPECT_RECT(*list.Find("inside")->clip, 75, 125, 50, 50);
    EXPECT_FALSE(list.Find("plain")->clip.has_value());
    EXPECT_NE(list.Find("outside"), nullptr);
    EXPECT_EQ(list.Find("mask"), nullptr) << "masks are not drawn";

    // An inactive mask no longer counts, and a sprite that shows only inside masks then drops out
    // of the list instead of being drawn unclipped.
    maskObject->SetActive(false);
    list = DrawListBuilder::Build();
    EXPECT_EQ(list.Find("inside"), nullptr) << "with no mask there is nothing to show through";
}
