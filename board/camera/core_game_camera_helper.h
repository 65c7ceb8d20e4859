#pragma once

#include "contracts/neighbours/board_services.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {
class BoardManager;
}

// Sizes the board camera so that the grid, with the info bar on top of it, fits between the
// order strip and the storage bar: the grid's width fills the view on a tall screen, its
// height fills the space between the two bars on a wide one. Then it puts the grid's lower
// edge at the storage bar's screen height. The end action of SetSize always runs, even when
// the fit cannot be made, since the board is built after it.
class CoreGameCameraHelper : public Orvyn::KestrunFramework::CustomBehaviour,
                             public Orvyn::CoreGame::ICoreGameCameraHelper {
public:
    using Action = Orvyn::CoreGame::NeighbourAction;

    // One cell of the board spans this many canvas units of the info bar's panel.
    static constexpr float kCellCanvasUnits = 150.0f;
    static constexpr float kInfoMarginCells = 0.2f;
    // Without an order strip the top bar's lower edge bounds the board (its height under the
    // safe area's top); without a storage bar a band as high as the board's bottom bar is kept
    // free above the safe area's bottom and the banner. Without those bars the bands are 180 of
    // the 1920 reference pixels.
    static constexpr float kTopBarShare = 180.0f / 1920.0f;
    static constexpr float kBottomBarShare = 180.0f / 1920.0f;

    Engine::Ref<Engine::Camera> myCam;
    // The bars of the screen (overlay canvases) whose heights bound the board while the order
    // strip and the storage bar are missing. A canvas scaled to a wide screen keeps its bars
    // taller than their share of the screen's height, so the share alone would put the board
    // under them.
    Engine::Ref<Engine::RectTransform> topBar;
    Engine::Ref<Engine::RectTransform> bottomBar;

    void SetSize(Action onFitted) override;
    // Safe-area width and height less the banner's, in screen pixels.
    Engine::Vector2 GetGameViewSize() const;
    // The info bar's height in cells.
    float GetInfoHeightRespectToCellHeight() const;
    void FitGridToTheWidth(Action onFitted);
    void FitGridToTheHeight(Action onFitted);
    // The vertical midpoint of a and b.
    Engine::Vector3 GetGridNewPosition(const Engine::Vector3& a, const Engine::Vector3& b) const;

    // World positions of the order strip's start and the storage bar's board marker.
    Engine::Vector3 TopPointPosition() const;
    Engine::Vector3 BottomPointPosition() const;

    float gridWidth() const { return _gridWidth; }
    float gridHeight() const { return _gridHeight; }
    float infoHeight() const { return _infoHeight; }

private:
    Orvyn::CoreGame::BoardManager* Board() const;
    // The camera that sees the storage bar; the board camera when the scene has no main one.
    Engine::Camera* MainCamera() const;
    Engine::Vector3 AnchorScreenPoint() const;
    // The bar's height in screen pixels, else `share` of the screen's height.
    static float BandHeight(const Engine::Ref<Engine::RectTransform>& bar, float share);
    void PlaceGrid(const Engine::Vector3& anchor, const Action& onFitted);

    float _gridWidth = 0;
    float _gridHeight = 0;
    float _infoHeight = 0;
};
