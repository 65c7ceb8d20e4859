#include <algorithm>
#include <string>

#include "analytics/data/sdk_snapshot_sources.h"
#include "analytics/events/time_based_analytics_handler.h"
#include "board/camera/camera_loading_aniamation.h"
#include "board/camera/camera_size_handler.h"
#include "board/input/board_layers.h"
#include "engine/curves/animation_curve.h"
#include "engine/scene/game_object.h"
#include "engine/world/camera.h"
#include "engine/world/collider2d.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/assets/address_asset_downloader.h"
#include "foundation/assets/address_asset_loader.h"
#include "foundation/assets/address_asset_manager.h"
#include "gameflow/home/bottom_bar_view.h"
#include "meta/areas/area_manager.h"
#include "meta/areas/area_manager_seams.h"
#include "meta/areas/area_template_so.h"
#include "meta/areas/decor_prefabs.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/downloads/area_download_prefabs.h"
#include "meta/sprites/area_explore_sprite_data_so.h"
#include "meta/sprites/area_sprite_handler.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using MetaGame::AreaManager;

// How much more of the map than the area itself the home camera may show, and the height to
// width of the tallest screen it is fitted on (a phone of 9 by 21 and a little more).
constexpr float kMaximumBoundsScale = 1.5f;
constexpr float kTallestViewRatio = 2.5f;
// The home camera starts this much wider than its fit and zooms in to it.
constexpr float kZoomStartScale = 1.4f;
constexpr float kZoomSeconds = 1.0f;
constexpr int kAreaDownloadCanvasOrder = kLoadingCanvasOrder + 10;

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
// it: the required bounds are the area's gameplay bounds, the maximum ones a margin around them. It sits on area edit
// mode's object, which the game manager switches on whenever the map comes back from the
// board: the board's fit left the shared camera then, so the map's fit is made again.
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
    void OnEnable() override {
        if (placed_ && areas) Fit(areas->CurrentAreaBounds());
    }

private:
    void Fit(const Engine::Rect& bounds) {
        if (!sizes || !sizes->camera || !sizes->requiredGameplayBounds || !sizes->maximumGameplayBounds) return;
        const Engine::Vector3 centre(bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f, 0.0f);
        Engine::Transform* required = sizes->requiredGameplayBounds->transform();
        required->SetPosition(centre);
        required->SetLocalScale(Engine::Vector3(bounds.width, bounds.height, 1.0f));
        Engine::Transform* maximum = sizes->maximumGameplayBounds->transform();
        maximum->SetPosition(centre);
        // A tall screen fitted to the area's width sees more of the map above and below it.
        const float maximumHeight = std::max(bounds.height * kMaximumBoundsScale, bounds.width * kTallestViewRatio);
        maximum->SetLocalScale(Engine::Vector3(bounds.width * kMaximumBoundsScale, maximumHeight, 1.0f));
        sizes->InitializeSize();
        // Edit mode's collider, on this object, covers the area's gameplay bounds.
        if (auto* collider = gameObject()->GetComponent<Engine::BoxCollider2D>())
            collider->SetSize(Engine::Vector2(bounds.width, bounds.height));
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
}

}  // namespace Orvyn::CoreGame::MainSceneContent
