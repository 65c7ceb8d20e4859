#include <algorithm>
#include <string>

#include "analytics/data/sdk_snapshot_sources.h"
#include "analytics/events/time_based_analytics_handler.h"
#include "board/camera/camera_loading_aniamation.h"
#include "board/camera/camera_size_handler.h"
#include "board/input/board_layers.h"
#include "engine/curves/animation_curve.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "engine/world/collider2d.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/assets/address_asset_downloader.h"
#include "foundation/assets/address_asset_loader.h"
#include "foundation/assets/address_asset_manager.h"
#include "engine/core/log.h"
#include "engine/localisation/localised_text.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/home_view.h"
#include "gameflow/home/top_view.h"
#include "meta/area_views/area_name_label.h"
#include "meta/areas/area_manager.h"
#include "meta/areas/area_manager_seams.h"
#include "meta/areas/area_template_so.h"
#include "meta/areas/decor_prefabs.h"
#include "meta/camera/meta_camera_size_controller.h"
#include "meta/completion/completion_prefabs.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/downloads/area_download_prefabs.h"
#include "meta/sprites/area_explore_sprite_data_so.h"
#include "meta/sprites/area_sprite_handler.h"
#include "meta/tasks/next_decor_markers.h"
#include "meta/tasks/task_manager.h"
#include "scenes/main_scene_content.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using MetaGame::AreaManager;

// How much more of the map than the area itself the home camera may show, and the height to
// width of the tallest screen it is fitted on (a phone of 9 by 21 and a little more).
constexpr float kMaximumBoundsScale = 1.5f;
constexpr float kTallestViewRatio = 2.5f;
// The maximum bounds hold the fitted view with this margin, so the size handler keeps it.
constexpr float kMaximumViewMargin = 1.01f;
// The free band between the bars is counted as at least this share of the screen's height.
constexpr float kSmallestFreeShare = 0.25f;
// The home camera starts this much wider than its fit and zooms in to it.
constexpr float kZoomStartScale = 1.4f;
constexpr float kZoomSeconds = 1.0f;
constexpr int kAreaDownloadCanvasOrder = kLoadingCanvasOrder + 10;
// The area's name on the map: under the top bar (180 high), above the home view's top area.
constexpr Engine::Vector2 kAreaNamePosition{0, -212};
constexpr Engine::Vector2 kAreaNameSize{460, 52};
constexpr int kAreaNameFontSize = 34;

// What the area manager reports to the layers above it: the analytics' area number and
// completed areas, and the bottom bar shown again after an unlock.
class MetaSceneBridge : public KestrunFramework::CustomBehaviour,
                        public Analytics::IAreaNumberSource,
                        public MetaGame::IAreaCompleteAnalytics,
                        public MetaGame::IAreaBottomBar {
public:
    std::int32_t CurrentAreaNo() const override {
        const auto* areas = FindOne<AreaManager>();
        return areas ? areas->CurrentAreaNo() : 0;
    }
    void AreaComplete(const std::string& areaId) override {
        if (auto* analytics = FindOne<Analytics::TimeBasedAnalyticsHandler>()) analytics->AreaComplete(areaId);
    }
    void ShowView() override {
        if (auto* bar = FindOne<BottomBarView>()) bar->ShowView();
    }
};

// Fits the home camera and edit mode's collider to the area placed on the map, and zooms in to
// it. The area must lie in the free part of the screen, between the top bar and the map's
// bottom bar: the required bounds are the area's bounds grown by the share of the screen's
// height the bars cover (as a width, since the size handler fits the required width) and moved
// so that the area's centre comes to the middle of the free band; the maximum bounds hold the
// view, so the handler never moves or narrows it. It sits on area edit mode's object, which
// the game manager switches on whenever the map comes back from the board: the board's fit left
// the shared camera then, so the map's fit is made again.
//
// The meta camera size controller and this fit: the controller gives the camera its size for
// the area first (its default for areas 1 to 13, the camera's size at its first frame, the
// scene's starting size; its new size from area 14 on), and the fit then only widens that size
// where the area needs more, as the size handler never narrows. The starting size lies below
// the fit of a default-size area on every screen, so areas 1 to 13 show at their fit; the
// later areas' size lies above it, so they show zoomed out, and never cut. The controller
// resizes whenever an area becomes active (a visit too), and the fit follows each time.
class HomeCameraFit : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<AreaManager> areas;
    Engine::Ref<CameraSizeHandler> sizes;
    Engine::Ref<CameraLoadingAniamation> zoom;

    void Awake() override {
        if (AreaManager* manager = areas.get())
            manager->onAreaPlaced.Add(this, [this](const Engine::Rect& bounds) {
                placed_ = true;
                Fit(bounds);
                Zoom();
            });
    }
    void Start() override {
        if (auto* controller = FindOne<MetaGame::MetaCameraSizeController>())
            controller->onCameraSized.Add(this, [this](std::int32_t) {
                if (placed_ && areas) Widen(areas->CurrentAreaBounds());
            });
    }
    void OnEnable() override {
        if (placed_ && areas) Fit(areas->CurrentAreaBounds());
    }

private:
    void Fit(const Engine::Rect& bounds) {
        if (auto* controller = FindOne<MetaGame::IMetaCameraSizeController>(); controller && areas)
            controller->SetCameraSizeAccordingAreaNo(areas->CurrentAreaNo());
        Widen(bounds);
    }
    void Widen(const Engine::Rect& bounds) {
        if (!sizes || !sizes->camera || !sizes->requiredGameplayBounds || !sizes->maximumGameplayBounds) return;
        Engine::Camera* camera = sizes->camera.get();
        const float viewHeight = std::max(1.0f, sizes->GetGameViewSize().y);
        const float top = BarHeight(FindOne<TopView>());
        const float bottom = BarHeight(FindOne<BottomBarView>());
        const float free = std::max(viewHeight - top - bottom, viewHeight * kSmallestFreeShare);
        const float aspect = camera->aspect();
        // The view's height in which the area's height fills the free band, and the width of
        // that view, which the size handler fits.
        const float neededHeight = bounds.height * viewHeight / free;
        const float neededWidth = std::max(bounds.width, neededHeight * aspect);
        const float size = std::max(camera->orthographicSize(), neededWidth / aspect * 0.5f);
        // The free band's middle lies (bottom - top) / 2 pixels above the screen's.
        const float lift = (bottom - top) * size / viewHeight;
        const Engine::Vector3 centre(bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f - lift, 0.0f);
        Engine::Transform* required = sizes->requiredGameplayBounds->transform();
        required->SetPosition(centre);
        required->SetLocalScale(Engine::Vector3(neededWidth, neededHeight, 1.0f));
        Engine::Transform* maximum = sizes->maximumGameplayBounds->transform();
        maximum->SetPosition(centre);
        const float viewWidth = size * 2.0f * aspect * kMaximumViewMargin;
        maximum->SetLocalScale(
            Engine::Vector3(std::max(neededWidth * kMaximumBoundsScale, viewWidth),
                            std::max(neededHeight * kMaximumBoundsScale, size * 2.0f * kMaximumViewMargin), 1.0f));
        sizes->InitializeSize();
        // Edit mode's collider, on this object, covers the area's gameplay bounds.
        if (auto* collider = gameObject()->GetComponent<Engine::BoxCollider2D>())
            collider->SetSize(Engine::Vector2(bounds.width, bounds.height));
    }
    // The bar's height in screen pixels, from its layout size and the scale its canvas takes on
    // this screen, so that it is right before the home canvas has first been shown.
    static float BarHeight(const KestrunFramework::CustomBehaviour* bar) {
        if (!bar) return 0.0f;
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(bar->transform());
        if (!rect) return 0.0f;
        float scale = 1.0f;
        if (const auto* scaler = bar->GetComponentInParent<Engine::CanvasScaler>(true))
            scale = Engine::CanvasScaler::ScaleForScreen(Engine::Vector2(static_cast<float>(Engine::Screen::width()),
                                                                         static_cast<float>(Engine::Screen::height())),
                                                         scaler->referenceResolution(), scaler->screenMatchMode(),
                                                         scaler->matchWidthOrHeight());
        return rect->rect().height * scale;
    }
    void Zoom() {
        if (!zoom || !sizes || !sizes->camera) return;
        Engine::Camera* camera = sizes->camera.get();
        const Engine::Vector3 fitted = camera->transform()->position();
        zoom->cameraEndPosition = fitted;
        if (zoom->startPos) zoom->startPos->SetPosition(fitted);
        zoom->cameraStartOrthographicView = camera->orthographicSize() * kZoomStartScale;
        zoom->PlayLoadingAnimation();
    }

    bool placed_ = false;
};

// A marker of bounds for the camera fit: only its transform counts, so it draws nothing. Until
// an area is placed it marks a template's default size.
Engine::SpriteRenderer* BoundsMarker(const char* name, Engine::Transform* parent, Engine::Vector2 scale) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    const float size = MetaGame::AreaTemplateSO::kDefaultWorldSize;
    object->transform()->SetLocalScale(Engine::Vector3(size * scale.x, size * scale.y, 1.0f));
    auto* marker = object->AddComponent<Engine::SpriteRenderer>();
    marker->SetEnabled(false);
    return marker;
}

}  // namespace

void RegisterMetaTypes() {
    MetaGame::AreaTemplateSO::RegisterType();
    MetaGame::AreaExploreSpriteDataSO::RegisterType();
    AssetManagement::AreaDownloadPrefabs::Register();
    MetaGame::CompletionPrefabs::Register();
}

void AddMeta(MainSceneParts& parts, Engine::Camera* camera) {
    Engine::GameObject* services = parts.services;
    // The bundle layer's three faces: which addresses exist, downloads and loads.
    Service<Foundation::AddressAssetManager>(services, "AddressAssetManager");
    Service<Foundation::AddressAssetDownloader>(services, "AddressAssetDownloader");
    Service<Foundation::AddressAssetLoader>(services, "AddressAssetLoader");

    Service<MetaGame::AreaAssetStateHandler>(services, "AreaAssetStateHandler");
    Service<MetaGame::AreaSpriteHandler>(services, "AreaSpriteHandler");
    // The current area downloads during the start, while the loading screen is up: its popups
    // stand above it (and below the language picker and the gates).
    Engine::Transform* downloads = MakeCanvas("AreaDownloadCanvas", kAreaDownloadCanvasOrder)->transform();
    AssetManagement::AreaDownloadPrefabs::BuildAssetUpdateAvailablePopup(downloads);
    AssetManagement::AreaDownloadPrefabs::BuildAssetDownloadFailedPopup(downloads);

    // The map's world behind the home screen's buttons: the area on the map, a visited one,
    // and the collider edit mode is entered through.
    Engine::GameObject* world = Engine::GameObject::Create("MetaWorld");
    Engine::Transform* currentParent = Engine::GameObject::Create("CurrentArea", world->transform())->transform();
    Engine::Transform* visitedParent = Engine::GameObject::Create("VisitedArea", world->transform())->transform();
    auto* areas = Service<AreaManager>(services, "AreaManager", AreaManager::kDataId);
    areas->_currentAreaParentTransform = currentParent;
    areas->_visitedAreaParentTransform = visitedParent;

    // The toggle, the back button and the ring stay drawn while decoration hides the home view.
    Engine::Transform* overlay = parts.canvas;
    const Engine::Vector2 areaSize(MetaGame::AreaTemplateSO::kDefaultWorldSize * 2.0f,
                                   MetaGame::AreaTemplateSO::kDefaultWorldSize * 2.0f);
    MetaGame::DecorPrefabs::EditModeParts edit =
        MetaGame::DecorPrefabs::BuildAreaEditMode(world->transform(), overlay, areaSize);
    // The camera's event raycaster sees the touch areas' layer only; the map's collider is one.
    edit.editMode->gameObject()->SetLayer(BoardLayers::kBoardInput);
    BoardLayers::Register();

    Service<MetaSceneBridge>(services, "MetaSceneBridge");
    AddTasks(parts);
    auto* markers = Service<MetaGame::TaskSystem::NextDecorMarkers>(services, "NextDecorMarkers");
    markers->tasks = services->GetComponentInChildren<MetaGame::TaskSystem::TaskManager>();
    markers->areas = areas;
    AddTaskViews(parts);
    AddAreaViews(parts);

    // The home camera fits the area once it is placed.
    auto* sizes =
        Engine::GameObject::Create("CameraSizeHandler", world->transform())->AddComponent<CameraSizeHandler>();
    sizes->camera = camera;
    sizes->requiredGameplayBounds = BoundsMarker("RequiredGameplayBounds", world->transform(), {1.0f, 1.0f});
    sizes->maximumGameplayBounds =
        BoundsMarker("MaximumGameplayBounds", world->transform(),
                     {kMaximumBoundsScale, std::max(kMaximumBoundsScale, kTallestViewRatio)});
    auto* zoom = sizes->gameObject()->AddComponent<CameraLoadingAniamation>();
    zoom->_metaCamera = camera;
    zoom->_cameraAnimationTime = kZoomSeconds;
    zoom->cameraAnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    zoom->startPos = Engine::GameObject::Create("CameraStart", world->transform())->transform();
    auto* fit = edit.editMode->gameObject()->AddComponent<HomeCameraFit>();
    fit->areas = areas;
    fit->sizes = sizes;
    fit->zoom = zoom;

    AddCompletion(parts, camera);
}

void AddAreaName(MainSceneParts& parts) {
    auto* home = parts.homeView;
    auto* areas = parts.services->GetComponentInChildren<AreaManager>(true);
    if (!home || !areas) {
        Engine::Log::Error("GameScenes: no home screen or area manager; the map shows no area name");
        return;
    }
    // On a plate under the top bar, between the left column's head and the settings button; it
    // goes with the home view, so the board and the views that take the screen hide it.
    Engine::GameObject* plate = UI::PopupParts::Node("AreaName", home->transform(), {0.5f, 1}, kAreaNamePosition,
                                                     kAreaNameSize);
    UI::PopupParts::Paint(plate, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    Engine::GameObject* name = UI::PopupParts::Stretch("Name", plate->transform());
    UI::PopupParts::Label(name, "", kAreaNameFontSize, {}, {.colour = UI::Palette::kWhite});
    auto* label = Service<MetaGame::AreaNameLabel>(parts.services, "AreaNameLabel");
    label->areas = areas;
    label->nameText = name->AddComponent<Engine::LocalisedText>();
}

}  // namespace Orvyn::CoreGame::MainSceneContent
