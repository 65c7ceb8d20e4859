/*
 * Opens, fills and scrolls the list of areas. The cards are generated once, on the first opening
 * or, while the asset scan is unfinished, after the area sprites have been loaded; later openings
 * reuse them and refresh them when sprites are ready. Hiding the list stores its scroll position,
 * and an opening without an area id returns to it, while one with an id centres that area's card.
 * Both scrolls run in a coroutine after a short delay.
 */
#include "meta/area_views/areas_view.h"

#include <algorithm>
#include <utility>

#include "contracts/seams/home_seams.h"
#include "engine/core/bind_to.h"
#include "engine/culture/culture.h"
#include "meta/areas/area_manager.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/downloads/area_utility.h"
#include "meta/sprites/area_sprite_handler.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/buffering_screen.h"
#include "ui/helpers/rect_of.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::MetaGame {

void AreasView::ShowView(const std::string& areaId) { Open(areaId); }

// The empty id stands for no particular area and leads InitialScroll to the stored position.
void AreasView::ShowView() { Open(std::string()); }

void AreasView::Open(const std::string& areaId) {
    BaseView::ShowView();
    if (auto* home = FindOne<CoreGame::IHomeView>()) home->HideView();
    if (auto* top = FindOne<UI::ITopView>()) top->HideTopBar(nullptr);

    RefreshOnSpriteDownload();
    if (_isViewGenerated) return InitialScroll(areaId);
    const auto* states = FindOne<AreaAssetStateHandler>();
    // Cards wait only if a handler exists and reports an unfinished scan. Without a handler they
    // are generated at once.
    if (states && !states->IsFullScanComplete) return PrepareAfterScan(areaId);
    GenerateView();
    InitialScroll(areaId);
}

void AreasView::RefreshOnSpriteDownload() {
    auto* sprites = FindOne<AreaSpriteHandler>();
    if (!sprites) return;
    if (sprites->IsSpritesDownloaded()) return RefreshGeneratedAreaViews();
    if (_isAreaDownloadRefreshRegistered) return;
    // Keeps repeated openings during one download from queueing several refreshes. The callback
    // clears it first, so a later download can be registered for again.
    _isAreaDownloadRefreshRegistered = true;
    sprites->RegisterDownloadDoneAction(Engine::BindTo(this, [this] {
        _isAreaDownloadRefreshRegistered = false;
        RefreshGeneratedAreaViews();
    }));
}

void AreasView::PrepareAfterScan(const std::string& areaId) {
    if (_isPreparingView) return;
    _isPreparingView = true;
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->ShowView();
    auto prepared = Engine::BindTo(this, [this, areaId] {
        _isPreparingView = false;
        if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
        // Checked again because the list may have been reopened during the wait. If the scan had
        // finished by then, Open generated the cards itself, and a second run would add
        // duplicates.
        if (!_isViewGenerated) GenerateView();
        InitialScroll(areaId);
    });
    if (auto* sprites = FindOne<AreaSpriteHandler>())
        sprites->EnsureAllAreaSpritesLoaded(std::move(prepared));
    else
        prepared();
}

void AreasView::InitialScroll(const std::string& areaId) {
    if (!areaId.empty()) return ScrollToArea(areaId);
    // A negative value means that nothing has been stored yet; stored values lie between 0 and 1.
    if (_lastScrollPosition >= 0) RestoreScrollPosition();
}

void AreasView::HideView() {
    // Read before the base class hides the view, while the list still stands where the player left
    // it.
    StoreScrollPosition();
    BaseView::HideView();
}

// HideView alone doesn't bring back the home view and the top bar that Open hid, so closing has to
// go through here.
void AreasView::OnBack() {
    if (auto* home = FindOne<CoreGame::IHomeView>()) home->ShowView();
    if (auto* top = FindOne<UI::ITopView>()) top->ShowTopBar(nullptr);
    HideView();
}

void AreasView::OnCloseClick() {
    UI::PlayClickSound(*this);
    OnBack();
}

void AreasView::StoreScrollPosition() {
    const UI::ScrollRectEnsureVisible* scroller = _scrollRectEnsureVisible.get();
    if (!scroller) return;
    const Engine::ScrollRect* scroll = scroller->_sr.get();
    // A list pulled past its end can report a value outside the range. Without the clamp, -0.02
    // would be stored and later read as no position at all; with it, 0 is stored.
    _lastScrollPosition = std::clamp(scroll ? scroll->verticalNormalizedPosition() : 0.0f, 0.0f, 1.0f);
}

void AreasView::RestoreScrollPosition() { StartCoroutine(ScrollLater(nullptr, _lastScrollPosition, false)); }

void AreasView::ScrollToArea(const std::string& areaId) {
    AreaView* card = CardOf(areaId);
    // An id without a card leaves the list where it is, without falling back to the stored
    // position.
    if (!card) return;
    StartCoroutine(ScrollLater(Engine::Ref<Engine::RectTransform>(UI::RectOf(card->gameObject())), 0, true));
}

Engine::Routine AreasView::ScrollLater(Engine::Ref<Engine::RectTransform> card, float position, bool toCard) {
    Engine::Ref<AreasView> alive(this);
    co_await Engine::WaitForSeconds(kScrollDelaySeconds);
    // The view may be destroyed during the wait, so no member may be touched before this check.
    // The card is held as a Ref for the same reason and tested before use.
    if (!alive) co_return;
    UI::ScrollRectEnsureVisible* scroller = _scrollRectEnsureVisible.get();
    if (!scroller) co_return;
    if (toCard) {
        if (Engine::RectTransform* target = card.get()) scroller->CenterOnItem(target, kCenterSeconds);
        co_return;
    }
    const Engine::ScrollRect* scroll = scroller->_sr.get();
    // Only the vertical position is stored, so the horizontal one is passed back unchanged.
    const float horizontal = scroll ? scroll->horizontalNormalizedPosition() : 0.0f;
    scroller->MoveToNormalizedPosition(Engine::Vector2(horizontal, position), kRestoreScrollSeconds);
}

int AreasView::CardCount() const {
    const auto* states = FindOne<AreaAssetStateHandler>();
    const auto* areas = FindOne<AreaManager>();
    const int scanned = states ? states->TotalAreaNo : 0;
    const int current = areas ? AreaUtility::AreaIdToAreaNo(areas->CurrentPlayerAreaId()) : 1;
    // The player's current area gets a card even if the scan counted fewer: 4 scanned and current
    // area 6 give 6 cards. With neither handler nor manager the result is max(0, 1) = 1.
    return std::max(scanned, current);
}

void AreasView::GenerateView() {
    Engine::Transform* holder = _parentRectTransform.get();
    if (_comingSoonAreaViewPrefab)
        if (Engine::GameObject* soon = Engine::Instantiate(_comingSoonAreaViewPrefab, holder, false))
            soon->SetActive(true);
    const int count = CardCount();
    _areaViews.assign(static_cast<std::size_t>(std::max(count, 0)), nullptr);
    // Counts down so that the newest area follows the coming-soon strip. For three areas the
    // children are the strip, 3, 2, 1, while _areaViews stays in ascending order with area 1 at
    // index 0. A card that can't be created leaves its slot null, which the loops below skip.
    for (int index = count - 1; index >= 0; --index) {
        auto* card = _areaViewPrefab ? Engine::Instantiate<AreaView>(_areaViewPrefab, holder, false) : nullptr;
        if (!card) continue;
        card->areaId = AreaUtility::AreaNoToAreaId(index + 1);
        card->SetAreaNumberHeading(index);
        card->gameObject()->SetActive(true);
        _areaViews[static_cast<std::size_t>(index)] = card;
    }
    _isViewGenerated = true;
}

void AreasView::RefreshGeneratedAreaViews() {
    for (const Engine::Ref<AreaView>& card : _areaViews)
        if (AreaView* view = card.get()) view->SetView();
}

AreaView* AreasView::CardOf(const std::string& areaId) const {
    for (const Engine::Ref<AreaView>& card : _areaViews)
        if (AreaView* view = card.get(); view && view->areaId == areaId) return view;
    return nullptr;
}

}  // namespace Orvyn::MetaGame
