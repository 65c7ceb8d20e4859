/*
 * Fits the board camera by comparing two height-to-width ratios, that of the free screen space
 * between the top and bottom points and that of the grid with its info bar. SetSize measures both,
 * stores the grid's size in cells and hands over to the width fit or the height fit. Each fit
 * remembers the screen point of the grid's lower edge, resizes the camera and lets PlaceGrid turn
 * that point back into a world position. Each way out of SetSize ends in one call of Finish, so
 * the end action runs once.
 */
#include "board/camera/core_game_camera_helper.h"

#include <cmath>
#include <sstream>

#include "board/camera/i_board_bottom_point.h"
#include "board/camera/i_order_view_start_point.h"
#include "board/grid/board_manager.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/screen.h"
#include "ui/layout/i_game_ad_manager.h"
#include "ui/layout/safe_area_utility.h"

using Orvyn::CoreGame::BoardManager;

namespace {

// An empty action is allowed and skipped.
void Finish(const CoreGameCameraHelper::Action& onFitted) {
    if (onFitted) onFitted();
}

}  // namespace

BoardManager* CoreGameCameraHelper::Board() const { return Require<BoardManager>(); }

Engine::Camera* CoreGameCameraHelper::MainCamera() const {
    Engine::Camera* main = Engine::Camera::main();
    return main ? main : myCam.get();
}

Engine::Vector2 CoreGameCameraHelper::GetGameViewSize() const {
    const Engine::Rect safe = Orvyn::UI::SafeAreaUtility::GetSafeArea();
    return {safe.width, safe.height - Orvyn::UI::BannerAdHeight()};
}

// The result is in cells: a panel 150 units high gives 150 / 150 + 0.2 = 1.2.
float CoreGameCameraHelper::GetInfoHeightRespectToCellHeight() const {
    const BoardManager* board = Board();
    // Without an info bar there is only the margin to keep above the grid.
    const float panelHeight = board && board->infoBarParentPanel ? board->infoBarParentPanel->rect().height : 0.0f;
    return panelHeight / kCellCanvasUnits + kInfoMarginCells;
}

Engine::Vector3 CoreGameCameraHelper::GetGridNewPosition(const Engine::Vector3& a, const Engine::Vector3& b) const {
    return {0.0f, a.y + (b.y - a.y) * 0.5f, 0.0f};
}

// A bar with no height, such as one not laid out yet, counts as missing. The share then applies:
// 180 / 1920 of a 2400 pixel screen is 225 pixels.
float CoreGameCameraHelper::BandHeight(const Engine::Ref<Engine::RectTransform>& bar, float share) {
    if (bar) {
        const auto corners = bar->GetWorldCorners();
        const float height = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[1]).y -
                             Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]).y;
        if (height > 0.0f) return height;
    }
    return share * static_cast<float>(Engine::Screen::height());
}

// A strip without a start marker is treated like no strip, and the point falls back to the top
// bar's lower edge.
Engine::Vector3 CoreGameCameraHelper::TopPointPosition() const {
    if (const auto* strip = FindOne<Orvyn::CoreGame::IOrderViewStartPoint>())
        if (const Engine::Transform* start = strip->OrderViewStartTransform()) return start->position();
    const Engine::Rect safe = Orvyn::UI::SafeAreaUtility::GetSafeArea();
    const float y = safe.yMax() - BandHeight(topBar, kTopBarShare);
    return myCam ? myCam->ScreenToWorldPoint({0.0f, y, 0.0f}) : Engine::Vector3{};
}

Engine::Vector3 CoreGameCameraHelper::BottomPointPosition() const {
    if (const auto* bar = FindOne<Orvyn::CoreGame::IBoardBottomPoint>())
        if (const Engine::Transform* bottom = bar->boardBottomPoint()) return bottom->position();
    const Engine::Rect safe = Orvyn::UI::SafeAreaUtility::GetSafeArea();
    // Stacked upwards from the safe area's bottom: an edge at 60, a banner of 100 and a band of
    // 180 put the point at 340 pixels.
    const float y = safe.y + Orvyn::UI::BannerAdHeight() + BandHeight(bottomBar, kBottomBarShare);
    Engine::Camera* camera = MainCamera();
    return camera ? camera->ScreenToWorldPoint({0.0f, y, 0.0f}) : Engine::Vector3{};
}

void CoreGameCameraHelper::SetSize(Action onFitted) {
    BoardManager* board = Board();
    if (!myCam || !board) {
        Engine::Log::Error("[CoreGameCameraHelper] No board camera or no board; the camera keeps its size.");
        Finish(onFitted);
        return;
    }
    const Engine::Vector2 view = GetGameViewSize();
    // Both sides are divisors or factors of the fit; a zero width would make the ratio below
    // meaningless.
    if (view.x <= 0.0f || view.y <= 0.0f) {
        Engine::Log::Error("[CoreGameCameraHelper] The game view has no area; the camera keeps its size.");
        Finish(onFitted);
        return;
    }
    // The strip and the storage bar are camera canvases built with the board: laid out against
    // the camera as it is now, their markers read the same on every opening of the board.
    Engine::Canvas::ForceUpdateCanvases();
    const float topY = myCam->WorldToScreenPoint(TopPointPosition()).y;
    const float bottomY = MainCamera()->WorldToScreenPoint(BottomPointPosition()).y;
    const float screenCoverRatio = std::fabs(topY - bottomY) / view.x;

    // Half a cell is added to the columns, so the grid does not touch the view's sides. The two
    // fits read these fields and do not compute them, so they depend on SetSize having run.
    _gridWidth = static_cast<float>(board->ColumnCount()) + 0.5f;
    _infoHeight = GetInfoHeightRespectToCellHeight();
    _gridHeight = static_cast<float>(board->RowCount()) + _infoHeight;
    const float gridRatio = _gridHeight / _gridWidth;

    std::ostringstream line;
    line << "screenCoverRatio " << screenCoverRatio << "  " << gridRatio;
    Engine::Log::Info(line.str());
    // With 7 columns, 9 rows and an info height of 1.2 the grid is 7.5 by 10.2, a ratio of 1.36.
    // On a view 1080 pixels wide, 1600 free pixels give 1.48 and the width is fitted; 1300 give
    // 1.20 and the height is fitted. Equal ratios take the height fit.
    if (gridRatio < screenCoverRatio) {
        Engine::Log::Info(" FitGridToTheWidth");
        FitGridToTheWidth(std::move(onFitted));
    } else {
        Engine::Log::Info("FitGridToTheHight ");
        FitGridToTheHeight(std::move(onFitted));
    }
}

// Uses myCam unchecked, so callers test it first.
Engine::Vector3 CoreGameCameraHelper::AnchorScreenPoint() const {
    return myCam->WorldToScreenPoint({0.0f, BottomPointPosition().y, 0.0f});
}

void CoreGameCameraHelper::FitGridToTheWidth(Action onFitted) {
    const Engine::Vector2 view = GetGameViewSize();
    if (!myCam || view.x <= 0.0f || view.y <= 0.0f) {
        Engine::Log::Error("[CoreGameCameraHelper] No board camera or no game view; the width is not fitted.");
        Finish(onFitted);
        return;
    }
    // Taken before the resize: the new size changes which screen point a world position falls on,
    // and the grid must land where the bottom point was seen.
    const Engine::Vector3 anchor = AnchorScreenPoint();
    // A grid 7.5 wide in a view of 1080 by 1920 gives 7.5 * 1920 / 1080 / 2 = 6.67.
    myCam->SetOrthographicSize(_gridWidth * view.y / view.x * 0.5f);
    PlaceGrid(anchor, onFitted);
}

void CoreGameCameraHelper::FitGridToTheHeight(Action onFitted) {
    const Engine::Vector2 view = GetGameViewSize();
    if (!myCam || view.y <= 0.0f) {
        Engine::Log::Error("[CoreGameCameraHelper] No board camera or no game view; the height is not fitted.");
        Finish(onFitted);
        return;
    }
    const Engine::Vector3 anchor = AnchorScreenPoint();
    // Measured under the old size, like the anchor, since the new size is worked out from it.
    const float span =
        myCam->WorldToScreenPoint(TopPointPosition()).y - myCam->WorldToScreenPoint(BottomPointPosition()).y;
    if (span > 0.0f) {
        // _gridHeight / span is the world height of one pixel: 10.2 cells over 1300 pixels in a
        // view 1920 high give a size of about 7.53.
        myCam->SetOrthographicSize(_gridHeight / span * view.y * 0.5f);
    } else {
        Engine::Log::Error(
            "[CoreGameCameraHelper] The order strip is not above the storage bar; the camera keeps its "
            "size.");
    }
    PlaceGrid(anchor, onFitted);
}

void CoreGameCameraHelper::PlaceGrid(const Engine::Vector3& anchor, const Action& onFitted) {
    // Read with the new size, so this is the world position that now shows at the remembered
    // screen point.
    Engine::Vector3 position = myCam->ScreenToWorldPoint(anchor);
    // The anchor is where the grid's lower edge belongs. The grid is laid out about its own
    // origin, so its origin goes as far above the anchor as the frame's lower edge lies below it.
    if (BoardManager* board = Board()) {
        // With the grid's origin at 0 and the lower edge at -4.5, an anchor at -6 puts the origin
        // at -1.5. Without a lower edge marker the origin itself goes to the anchor.
        if (board->gridBoard && board->boardBase && board->boardBase->bottom)
            position = position + (board->gridBoard->position() - board->boardBase->bottom->position());
        board->SetGridBoardPostion(position);
    }
    Finish(onFitted);
}
