#pragma once

#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "meta/area_views/area_view.h"
#include "meta/areas/area_manager_seams.h"
#include "ui/layout/scroll_rect_ensure_visible.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame {

// The area list of the map screen, opened by the bottom bar's area button with the current
// area's id: the coming-soon card on top, then one card per area from the highest down to A1.
// The cards are made once, the first time the list opens after the asset scan has counted the
// areas (behind the buffering screen while the scan and the area pictures load), and later
// openings only refresh them and scroll: to the given area, else back to where the player
// left the list. That position is kept while the scene lives, never saved.
class AreasView : public UI::BaseView, public CoreGame::IAreasView, public IAreaListView {
public:
    // ---- Set by the builder ----
    Engine::Ref<UI::ScrollRectEnsureVisible> _scrollRectEnsureVisible;
    Engine::Ref<Engine::Transform> _parentRectTransform;
    Engine::Prefab _comingSoonAreaViewPrefab;
    Engine::Prefab _areaViewPrefab;

    // Index i holds area i + 1.
    std::vector<Engine::Ref<AreaView>> _areaViews;
    // Vertical normalised position (0 to 1) when the list was left; -1 until first stored.
    float _lastScrollPosition = -1;
    bool _isPreparingView = false;
    bool _isViewGenerated = false;
    bool _isAreaDownloadRefreshRegistered = false;

    static constexpr double kScrollDelaySeconds = 0.2;
    static constexpr float kRestoreScrollSeconds = 0.1f;
    static constexpr float kCenterSeconds = 0.5f;

    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    // Opens the list scrolled to the area (none: empty).
    void ShowView(const std::string& areaId) override;
    void ShowView() override;
    // Remembers the scroll position, then hides.
    void HideView() override;
    void OnBack() override;
    void OnCloseClick();

    void StoreScrollPosition();
    void RestoreScrollPosition();
    void ScrollToArea(const std::string& areaId);
    void GenerateView();
    void RefreshGeneratedAreaViews();

    AreaView* CardOf(const std::string& areaId) const;

private:
    void Open(const std::string& areaId);
    void RefreshOnSpriteDownload();
    void PrepareAfterScan(const std::string& areaId);
    void InitialScroll(const std::string& areaId);
    Engine::Routine ScrollLater(Engine::Ref<Engine::RectTransform> card, float position, bool toCard);
    int CardCount() const;
};

}  // namespace Orvyn::MetaGame
