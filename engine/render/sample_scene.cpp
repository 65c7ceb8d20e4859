/*
 * Registers a scene built wholly in code, with a camera and sprites in world space and a canvas of
 * UI. The small helpers at the top each make an object or add one component, set it up and return
 * it, so the builders can go on adjusting the result. Registering builds nothing by itself: the
 * scene manager holds a callback that runs the world part, then the canvas part, which ends with
 * the scroll list. No pointer is kept here between runs.
 */
#include "engine/render/sample_scene.h"

#include <string>

#include "engine/assets/sprites.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"

namespace Engine {

namespace {

// The position runs from the anchors to the pivot, and the size is added to the span between the
// anchors. With both anchors at one point the size is the plain size; with anchors 0 to 1 across a
// 1080 wide parent, a width of -120 gives 960.
RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                    Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    // The cast is unchecked: it relies on CreateWith having made a RectTransform the object's
    // transform.
    auto* rt = static_cast<RectTransform*>(object->transform());
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// Without a sprite name the image is left with its colour alone, as the panels, bars and rows here
// use it.
Image* AddImage(RectTransform* rt, const Color& color, const char* sprite = nullptr) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    if (sprite) image->SetSprite(Sprites::Get(sprite).get());
    return image;
}

// The text fills the rect it is given and is placed inside it by the alignment, so callers pass a
// stretched child to centre a label on its parent.
Text* AddText(RectTransform* rt, const std::string& value, int size, const Color& color, TextAnchor alignment) {
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetText(value);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(alignment);
    return text;
}

// Fills its parent.
RectTransform* Stretch(const std::string& name, Transform* parent) {
    return MakeRect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

// The object has no parent, so its position and scale are world values. Z scale stays 1 because
// the sprites are flat.
SpriteRenderer* WorldSprite(const std::string& name, const char* sprite, Vector3 position, float scale, int order = 0) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(Vector3(scale, scale, 1.0f));
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprites::Get(sprite).get());
    renderer->SetSortingOrder(order);
    return renderer;
}

void BuildWorld() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // Ten units back from the sprites, which all lie at z 0. The view is orthographic, so this
    // distance does not change their size.
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetTaggedMainCamera(true);
    // 1920 pixels of screen see 19.2 world units: 100 pixels a unit, the sprites' own scale.
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor(Color(0.16f, 0.30f, 0.36f, 1.0f));

    // On a 1080 x 1920 screen the view spans y -9.6 to 9.6. The header covers what is above y 8.0
    // and the coins line starts at about y 1.55, so the sprites are centred between the two.
    WorldSprite("Star", "render_sample/star", Vector3(-3.2f, 5.2f, 0.0f), 1.5f);
    WorldSprite("Wood", "items/wood_1", Vector3(-0.6f, 5.6f, 0.0f), 1.4f, 0);
    // Overlaps the wood tile and is drawn over it by its higher order.
    WorldSprite("Stone", "items/stone_2", Vector3(0.3f, 4.9f, 0.0f), 1.4f, 2);
    SpriteRenderer* flipped = WorldSprite("Chest Flipped", "items/treasure_chest", Vector3(2.9f, 5.4f, 0.0f), 1.5f);
    flipped->SetFlipX(true);
    flipped->SetColor(Color(1.0f, 0.9f, 0.8f, 1.0f));
    SpriteRenderer* turned = WorldSprite("Generator Turned", "items/generator", Vector3(-2.4f, 2.8f, 0.0f), 1.3f);
    turned->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, 20.0f));
    SpriteRenderer* faded = WorldSprite("Ghost", "items/ghost", Vector3(0.0f, 2.8f, 0.0f), 1.3f);
    faded->SetColor(Color(1.0f, 1.0f, 1.0f, 0.45f));

    // Only the lower half of this tile shows: the mask covers the lower half of its place.
    GameObject* maskObject = GameObject::Create("Sprite Mask");
    maskObject->transform()->SetPosition(Vector3(2.6f, 2.45f, 0.0f));
    maskObject->transform()->SetLocalScale(Vector3(2.0f, 0.8f, 1.0f));
    maskObject->AddComponent<SpriteMask>()->SetSprite(Sprites::Get("masks/square").get());
    SpriteRenderer* masked = WorldSprite("Masked Tile", "items/crystal", Vector3(2.6f, 2.8f, 0.0f), 1.3f);
    // Nothing links the tile to the mask object except this setting and where they stand, so the
    // two positions must be moved together.
    masked->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
}

// The view hangs from the canvas's bottom edge, unlike the rest of the UI, which hangs from the
// top. Its upper edge is 80 + 560 = 640 above the bottom, or 1280 below the top at 1920 high, 20
// under the play button.
void BuildScrollList(Transform* canvas) {
    RectTransform* view = MakeRect("Scroll View", canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 80.0f}, {920.0f, 560.0f},
                               {0.5f, 0.0f});
    AddImage(view, Color(0.10f, 0.12f, 0.18f, 0.92f));
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);

    // Inset by 20 on each side: 920 x 560 becomes 880 x 520, and 880 is the width given to the
    // rows.
    RectTransform* viewport = MakeRect("Viewport", view, {0, 0}, {1, 1}, {0, 0}, {-40.0f, -40.0f});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Pinned to the viewport's top edge with its pivot there, so the list grows downward as its
    // height changes.
    RectTransform* content = MakeRect("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1.0f});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(12.0f);
    layout->SetChildForceExpandHeight(false);
    // The height was made 0 above and comes from the rows: eight of 100 with seven gaps of 12 make
    // 884, before any padding. That is more than the viewport's 520, so there is something to
    // scroll.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);

    for (int i = 1; i <= 8; ++i) {
        const std::string name = "Row " + std::to_string(i);
        RectTransform* row = MakeRect(name, content, {0, 1}, {0, 1}, {0, 0}, {880.0f, 100.0f});
        AddImage(row, i % 2 ? Color(0.93f, 0.93f, 0.96f, 1.0f) : Color(0.84f, 0.87f, 0.93f, 1.0f));
        // The layout group takes the row's height from here, and the fitter adds these up, so this
        // must agree with the 100 in the row's own size.
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100.0f);
        RectTransform* icon = MakeRect(name + " Icon", row, {0, 0.5f}, {0, 0.5f}, {60.0f, 0.0f}, {80.0f, 80.0f});
        // The icons go round in threes: row 1 is wood, row 2 crystal, row 3 stone, row 4 wood
        // again.
        AddImage(icon, Color::white(), i % 3 == 0 ? "items/stone_2" : i % 3 == 1 ? "items/wood_1" : "items/crystal");
        // In a row 880 wide the label is 680 wide and centred 80 right of the middle, so it runs
        // from 180 to 860, clear of the icon, which ends at 100.
        RectTransform* label = MakeRect(name + " Label", row, {0, 0}, {1, 1}, {80.0f, 0.0f}, {-200.0f, 0.0f});
        AddText(label, "Order " + std::to_string(i) + ": " + std::to_string(i * 3) + " items", 40,
                Color(0.15f, 0.16f, 0.22f, 1.0f), TextAnchor::MiddleLeft);
    }
}

// Positions below are in reference units of a 1080 x 1920 canvas, where one unit is one pixel.
// Those anchored to the top have negative y, counted down from the top edge.
void BuildCanvas() {
    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(1080.0f, 1920.0f));
    scaler->SetMatchWidthOrHeight(0.5f);
    Transform* canvas = canvasObject->transform();

    RectTransform* header = MakeRect("Header", canvas, {0, 1}, {1, 1}, {0, 0}, {0, 160.0f}, {0.5f, 1.0f});
    AddImage(header, Color(0.09f, 0.10f, 0.16f, 0.95f));
    AddText(Stretch("Title", header), "Render Sample", 64, Color::white(), TextAnchor::MiddleCenter);

    RectTransform* coins = MakeRect("Coins", canvas, {0, 1}, {1, 1}, {0, -840.0f}, {-120.0f, 70.0f});
    AddText(coins, "Coins: <color=#FFD700>1,250</color>  Gems: <color=#7FE5FF>42</color>  <b>bold</b> <i>italic</i>", 46,
            Color::white(), TextAnchor::MiddleCenter);

    // A timer ring: the dim full ring under the part still to run, filled clockwise from
    // the top.
    RectTransform* ringBack = MakeRect("Timer Back", canvas, {0, 1}, {0, 1}, {190.0f, -1010.0f}, {220.0f, 220.0f});
    AddImage(ringBack, Color(0.25f, 0.27f, 0.33f, 1.0f), "render_sample/ring");
    // A child stretched over the dim ring, so both share one outline and move as one.
    RectTransform* ring = MakeRect("Timer Fill", ringBack, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image* fill = AddImage(ring, Color(1.0f, 0.55f, 0.15f, 1.0f), "render_sample/ring");
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    // 0.6 of the circle is 216 degrees. The label's "60%" is fixed text and has to be changed
    // along with it.
    fill->SetFillAmount(0.6f);
    AddText(Stretch("Timer Label", ringBack), "60%", 48, Color::white(), TextAnchor::MiddleCenter);

    RectTransform* bar = MakeRect("Progress Back", canvas, {0, 1}, {0, 1}, {660.0f, -950.0f}, {560.0f, 50.0f});
    AddImage(bar, Color(0.22f, 0.24f, 0.30f, 1.0f));
    Image* barFill = AddImage(Stretch("Progress Fill", bar), Color(0.35f, 0.80f, 0.35f, 1.0f));
    barFill->SetType(Image::Type::Filled);
    barFill->SetFillMethod(Image::FillMethod::Horizontal);
    // 0.35 of the bar's 560 is 196 units filled.
    barFill->SetFillAmount(0.35f);

    // Drawn at half strength by its canvas group, text included.
    RectTransform* panel = MakeRect("Faded Panel", canvas, {0, 1}, {0, 1}, {660.0f, -1060.0f}, {560.0f, 110.0f});
    // The group sits on the panel itself, so its alpha reaches the image and the label below it
    // without changing their own colours.
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    AddImage(panel, Color(0.55f, 0.25f, 0.70f, 1.0f));
    AddText(Stretch("Faded Label", panel), "Half faded", 44, Color::white(), TextAnchor::MiddleCenter);

    RectTransform* buttonRect = MakeRect("Play Button", canvas, {0.5f, 1}, {0.5f, 1}, {0.0f, -1200.0f}, {420.0f, 120.0f});
    Image* buttonImage = AddImage(buttonRect, Color(0.20f, 0.68f, 0.36f, 1.0f));
    auto* button = buttonRect->gameObject()->AddComponent<Button>();
    // The button is told which image stands for it; the label is a separate child and is not that
    // target.
    button->SetTargetGraphic(buttonImage);
    AddText(Stretch("Play Label", buttonRect), "Play", 60, Color::white(), TextAnchor::MiddleCenter)
        ->SetFontStyle(FontStyle::Bold);

    BuildScrollList(canvas);
}

}  // namespace

// Call this before loading the scene by its name. The callback ignores the Scene it is handed, as
// the builders create their objects through GameObject.
void RegisterSampleScene() {
    SceneManager::RegisterScene(kRenderSampleScene, [](Scene&) {
        BuildWorld();
        BuildCanvas();
    });
}

}  // namespace Engine
