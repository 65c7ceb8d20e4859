/*
 * Draws a book of item pages in which each tile shows its item, a gift waiting to be opened, or
 * its untouched locked look. The tiles keep no state of their own about progress: they ask
 * DiscoveryHandler's record by category id and item index, and the pages count their tiles to fill
 * in the progress text and arrow. Tapping a gift runs a coroutine that reports the claim to the
 * record, refreshes the page, grants the reward and turns the tile into its item. When the book
 * opens, it scrolls to the first page that holds an unopened gift. Tiles must be initialised with
 * their page first, because the category id comes from it.
 */
#include "board/guidance/discovery_view.h"

#include <algorithm>

#include "board/grid/sprite_handler.h"
#include "board/guidance/discovery_handler.h"
#include "contracts/seams/home_seams.h"
#include "engine/localisation/localisation_params.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

namespace {

constexpr const char* kAnalyticsItemType = "Core";
constexpr const char* kAnalyticsItemId = "Discovery";
constexpr int kMaxFlightIcons = 4;

// A missing rect counts as zero height, so the scroll sums below need no null checks of their own.
float HeightOf(const Engine::Ref<Engine::RectTransform>& rect) {
    const Engine::RectTransform* r = rect.get();
    return r ? r->rect().height : 0.0f;
}

}  // namespace

// ---- Gift box ----

void GiftboxAnimation::PlayBlastAnimation() {
    if (Engine::Animator* animator = _giftboxAnimator.get()) animator->Play(blastAnimationID);
}

// ---- Tile ----

DiscoveryHandler* DiscoveryItemView::Handler() const { return FindOne<DiscoveryHandler>(); }

std::string DiscoveryItemView::CategoryId() const {
    const DiscoveryCategoryView* page = _discoveryCategory.get();
    return page ? page->categoryId.stringId : std::string();
}

void DiscoveryItemView::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) const {
    if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Looked up afresh on each call, so a tile reflects the record as it is now. It is null when there
// is no handler, and both state checks below then answer false.
const DiscoveryCategoryPlayerData* DiscoveryItemView::Record() const {
    const DiscoveryHandler* handler = Handler();
    return handler ? handler->FindCategoryPlayerData(CategoryId()) : nullptr;
}

// The page has to be stored first: CategoryId reads it, and the index lookup needs that id.
// Without a handler the index is -1. The page calls this again for a single tile when that item's
// state changes.
void DiscoveryItemView::Init(DiscoveryCategoryView* page) {
    _discoveryCategory = page;
    const DiscoveryHandler* handler = Handler();
    itemIndex = handler ? handler->GetItemIndex(CategoryId(), ItemID()) : -1;
    ChangeStateImageOfDiscoveredItem();
}

bool DiscoveryItemView::IsItemUnlocked() const {
    const DiscoveryCategoryPlayerData* record = Record();
    return record && record->IsItemCollected(itemIndex);
}

bool DiscoveryItemView::IsItemDiscovered() const {
    const DiscoveryCategoryPlayerData* record = Record();
    return record && record->IsItemRewardUnclaimed(itemIndex);
}

// Collected is tested before unclaimed, so an item that is already collected never shows a gift. A
// tile in neither state is left as it was, which keeps the lock on a fresh tile.
void DiscoveryItemView::ChangeStateImageOfDiscoveredItem() {
    if (IsItemUnlocked())
        SetItemData();
    else if (IsItemDiscovered())
        SetStateGiftActive();
}

// Reached both when a collected tile is initialised and at the end of a claim, so the box may or
// may not exist here.
void DiscoveryItemView::SetItemData() {
    if (GiftboxAnimation* box = _giftbox.get()) box->gameObject()->SetActive(false);
    SetShown(_lockItemImage, false);
    if (Engine::Text* name = _itemNameText.get()) name->gameObject()->SetActive(true);
    if (Engine::Image* image = _itemImage.get()) {
        if (auto* sprites = FindOne<SpriteHandler>()) image->SetSprite(sprites->GetItemSprite(ItemID()));
        image->gameObject()->SetActive(true);
    }
}

void DiscoveryItemView::SetStateGiftActive() {
    // The box is created on the first need and kept. Once _giftbox is set, later calls only show
    // it again, so the click listener is not added twice and one tap does not count as two.
    if (!_giftbox) {
        const DiscoveryView* book = FindOne<DiscoveryView>();
        const Engine::Prefab box = book ? book->GetRandomGiftBox() : Engine::Prefab();
        Engine::GameObject* copy = box ? Engine::Instantiate(box, _giftboxParent.get(), false) : nullptr;
        if (copy) {
            _giftbox = copy->GetComponent<GiftboxAnimation>();
            _giftboxButton = copy->GetComponentInChildren<Engine::Button>(true);
            if (Engine::Button* button = _giftboxButton.get())
                button->onClick.AddListener(this, [this] { OnGiftButtonClick(); });
        } else {
            Engine::Log::Warning("DiscoveryItemView: no gift box template; the gift of " + ItemID() + " cannot be opened");
        }
    }
    if (GiftboxAnimation* box = _giftbox.get()) box->gameObject()->SetActive(true);
    SetShown(_lockItemImage, false);
}

// The sound plays on every tap, even the ones that are then ignored. The counter is read before it
// is raised: the first tap sees 0 and starts the claim, the second sees 1 and returns.
void DiscoveryItemView::OnGiftButtonClick() {
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::DiscoveryCollect);
    // A fast second tap lands while the box still blasts: it must not pay again.
    if (_buttonClickCount++ > 0) return;
    StartCoroutine(ClaimReward());
}

// Runs as a coroutine on the tile, not on the box, so the box can be hidden at the end without
// touching the routine that is hiding it.
Engine::Routine DiscoveryItemView::ClaimReward() {
    if (GiftboxAnimation* box = _giftbox.get()) box->PlayBlastAnimation();
    if (_effect) {
        if (Engine::GameObject* effect = Engine::Instantiate(_effect, _giftboxParent.get(), false))
            if (auto* particles = effect->GetComponent<Engine::ParticleSystem>()) particles->Play();
    }
    co_await Engine::NextFrame();

    const std::string categoryId = CategoryId();
    // The record is told before the page is refreshed, because the page's count and arrow are
    // worked out from the record through its tiles.
    if (DiscoveryHandler* handler = Handler()) handler->OnDiscoveryRewardClaim(ItemID(), categoryId);
    if (DiscoveryCategoryView* page = _discoveryCategory.get()) {
        page->SetDiscoverdItemText();
        page->SetRightArrowImage();
    }
    const Foundation::RewardData& reward = _discoveryItemDataSO.rewardData;
    // A reward of zero or less pays nothing, logs nothing and flies no icons, but the tile still
    // turns into its item below.
    if (reward.quantity > 0) {
        if (auto* rewards = FindOne<Persistence::RewardDataManager>())
            rewards->AddRewardValue(reward, false, Persistence::CurrencyEarnType::FreeEarn);
        else
            Engine::Log::Error("DiscoveryItemView: no reward store; the gift of " + ItemID() + " pays nothing");
        if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
            analytics->ResourceEvent_Source(reward, kAnalyticsItemType, kAnalyticsItemId);
        if (auto* flights = FindOne<UI::FxItemFactory>()) {
            // The lock image is hidden by now and serves only as the starting point of the flight;
            // the tile's own position stands in when there is no lock.
            const Engine::GameObject* lock = _lockItemImage.get();
            const Engine::Vector3 from = lock ? lock->transform()->position() : transform()->position();
            // The icon count follows the quantity up to kMaxFlightIcons: 3 coins fly as 3 icons,
            // 50 as 4. It affects only the animation, not the amount paid.
            flights->PlayCurrencyCollectAnimation(reward.rewardId, from, std::clamp(reward.quantity, 1, kMaxFlightIcons),
                                                  0.0f, nullptr, nullptr);
        }
    }
    SetItemData();
}

// ---- Page ----

DiscoveryHandler* DiscoveryCategoryView::Handler() const { return FindOne<DiscoveryHandler>(); }

// Without a handler nothing is set up, and the tiles get no page. The tiles are initialised before
// the count and arrow, which depend on each tile's page and index.
void DiscoveryCategoryView::Init() {
    DiscoveryHandler* handler = Handler();
    if (!handler) return;
    const bool anyDiscovered = handler->GetDiscoveryCategoryPlayerData(categoryId.stringId).IsAnyItemDiscoverd();
    for (const auto& tile : discoveryItemViewList)
        if (DiscoveryItemView* t = tile.get()) t->Init(this);
    if (anyDiscovered) SetCategoryNameText();
    SetDiscoverdItemText();
    SetRightArrowImage();
}

// Refreshes one tile after its item changed, then the page's summary. Unlike Init, it sets the
// category name without a check. An item id that is not on this page changes no tile, but the
// summary is still refreshed.
void DiscoveryCategoryView::SetDiscoveryItemView(const std::string& itemId) {
    if (DiscoveryItemView* tile = GetDiscoveryItemView(itemId)) tile->Init(this);
    SetCategoryNameText();
    SetDiscoverdItemText();
    SetRightArrowImage();
}

// Counts collected items only; a gift not yet opened is left out, so the number rises when the
// gift is claimed.
std::int32_t DiscoveryCategoryView::GetUnlockededItemCount() const {
    return static_cast<std::int32_t>(std::count_if(discoveryItemViewList.begin(), discoveryItemViewList.end(),
                                                   [](const auto& tile) { return tile && tile->IsItemUnlocked(); }));
}

void DiscoveryCategoryView::SetDiscoverdItemText() {
    Engine::Text* text = _discoverdItemCountText.get();
    if (!text) return;
    const std::string collected = std::to_string(GetUnlockededItemCount());
    const std::string total = std::to_string(discoveryItemViewList.size());
    // With localisation parameters the two numbers are passed in separately, so the translated
    // sentence decides their order. Otherwise 5 collected out of 12 tiles reads "5/12".
    if (auto* params = text->gameObject()->GetComponent<Engine::LocalisationParams>()) {
        params->SetParameterValue("Count1", collected, false);
        params->SetParameterValue("Count2", total, false);
    } else {
        text->SetText(collected + "/" + total);
    }
}

// Shows the arrow once every tile is collected and never hides it again. The empty check matters
// because a page without tiles would otherwise match, 0 against 0.
void DiscoveryCategoryView::SetRightArrowImage() {
    Engine::GameObject* arrow = _rightArrowImage.get();
    if (arrow && !discoveryItemViewList.empty() &&
        GetUnlockededItemCount() == static_cast<std::int32_t>(discoveryItemViewList.size()))
        arrow->SetActive(true);
}

// True while a gift on this page waits to be opened; this is what the auto scroll looks for.
bool DiscoveryCategoryView::HasDiscoverdItem() const {
    return std::any_of(discoveryItemViewList.begin(), discoveryItemViewList.end(),
                       [](const auto& tile) { return tile && tile->IsItemDiscovered(); });
}

DiscoveryItemView* DiscoveryCategoryView::GetDiscoveryItemView(const std::string& itemId) const {
    for (const auto& tile : discoveryItemViewList)
        if (tile && tile->ItemID() == itemId) return tile.get();
    return nullptr;
}

void DiscoveryCategoryView::SetNameText(const std::string& name) {
    if (Engine::Text* text = nameText.get()) text->SetText(name);
}

float DiscoveryCategoryView::RectHeight() const { return HeightOf(_rectTransform); }

// ---- Page column ----

void DiscoveryCategoryHolder::InitCategory() {
    for (const auto& page : discoveryCategoryViewList)
        if (DiscoveryCategoryView* p = page.get()) p->Init();
}

bool DiscoveryCategoryHolder::IsAnyItemDiscoverd() const {
    return std::any_of(discoveryCategoryViewList.begin(), discoveryCategoryViewList.end(),
                       [](const auto& page) { return page && page->HasDiscoverdItem(); });
}

float DiscoveryCategoryHolder::RectHeight() const { return HeightOf(_rectTransform); }

// Distance from the top of this column to the middle of its first page with a gift. With pages 300
// high, a spacing of 20 and the gift on the second page, that is 320 + 160 = 480. With no gift it
// is the height of all pages.
float DiscoveryCategoryHolder::GetScrollHeight() const {
    float height = 0;
    for (const auto& page : discoveryCategoryViewList) {
        if (!page) continue;
        if (page->HasDiscoverdItem()) return height + (page->RectHeight() + _spacing) / 2;
        height += page->RectHeight() + _spacing;
    }
    return height;
}

// ---- Book ----

void DiscoveryView::InitData() {
    for (const auto& holder : _discoveryCategoryHolders)
        if (DiscoveryCategoryHolder* h = holder.get()) h->InitCategory();
}

// The row joins the end of the list, and StartAutoScroll adds up heights in list order, so rows
// must be added in the order they appear from top to bottom.
void DiscoveryView::AddDiscoveryCategoryHolder(const Engine::Prefab& holderTemplate) {
    Engine::GameObject* copy = Engine::Instantiate(holderTemplate, _contentTransform.get(), false);
    auto* holder = copy ? copy->GetComponent<DiscoveryCategoryHolder>() : nullptr;
    if (!holder) {
        Engine::Log::Error("DiscoveryView: the page row template has no page column; it is not added");
        return;
    }
    _discoveryCategoryHolders.emplace_back(holder);
    holder->InitCategory();
}

void DiscoveryView::ShowView() {
    UI::BaseView::ShowView();
    // 1 is the top of the list. The book is put there first so that the auto scroll starts from
    // the top, and stays there if no gift is waiting.
    if (Engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
    StartAutoScroll();
    if (auto* home = FindOne<IHomeView>()) home->HideView();
    // topBar_ keeps what is needed to undo this change; both ways of hiding the book call Restore
    // on it.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false}});
}

void DiscoveryView::HideView() {
    UI::BaseView::HideView();
    topBar_.Restore();
    // The home screen's show refreshes its dots, the discovery dot among them.
    if (auto* home = FindOne<IHomeView>()) home->ShowView();
}

// Unlike HideView, this does not bring the home screen back; a caller that needs it must show it.
void DiscoveryView::HideWithoutFx() {
    topBar_.Restore();
    UI::BaseView::HideWithoutFx();
}

void DiscoveryView::OnCloseClick() {
    HideView();
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
}

DiscoveryCategoryView* DiscoveryView::GetDiscoverCetagoryId(const std::string& categoryId) const {
    for (const auto& holder : _discoveryCategoryHolders) {
        if (!holder) continue;
        for (const auto& page : holder->discoveryCategoryViewList)
            if (page && page->categoryId.stringId == categoryId) return page.get();
    }
    return nullptr;
}

// An unknown category id is ignored, since the lookup returns null.
void DiscoveryView::SetDiscoveryItemView(const std::string& categoryId, const std::string& itemId) {
    if (DiscoveryCategoryView* page = GetDiscoverCetagoryId(categoryId)) page->SetDiscoveryItemView(itemId);
}

std::vector<std::string> DiscoveryView::GetCategoryIds() const {
    std::vector<std::string> ids;
    for (const auto& holder : _discoveryCategoryHolders) {
        if (!holder) continue;
        for (const auto& page : holder->discoveryCategoryViewList)
            if (page) ids.push_back(page->categoryId.stringId);
    }
    return ids;
}

Engine::Prefab DiscoveryView::GetRandomGiftBox() const {
    // The empty prefab tells the tile that there is no template; it then logs a warning and
    // creates no box.
    if (_giftBoxes.empty()) return {};
    // One box is no choice: the shared random stream stays as it is, so the draws that follow
    // (a pack's cards, a name) do not depend on when the player first opens the book.
    if (_giftBoxes.size() == 1) return _giftBoxes.front();
    // The upper bound must be exclusive for the index to stay inside the list.
    return _giftBoxes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_giftBoxes.size())))];
}

float DiscoveryView::GetTotalScrollHight() const {
    float total = 0;
    for (const auto& holder : _discoveryCategoryHolders)
        if (holder) total += holder->RectHeight();
    return total;
}

// Finds the first row with a gift and turns its place into a scroll position, where 1 is the top
// and 0 the bottom. The heights of the rows before it are summed on the way.
void DiscoveryView::StartAutoScroll() {
    Engine::ScrollRect* scroll = _scrollRect.get();
    if (!scroll) return;
    const Engine::RectTransform* viewport = scroll->viewRect();
    const float viewportHeight = viewport ? viewport->rect().height : 0.0f;
    float above = 0;
    const DiscoveryCategoryHolder* target = nullptr;
    for (const auto& holder : _discoveryCategoryHolders) {
        if (!holder) continue;
        if (holder->IsAnyItemDiscoverd()) {
            target = holder.get();
            break;
        }
        above += holder->RectHeight();
    }
    if (!target) return;
    // A scroll still running from an earlier opening is stopped first, or two routines would move
    // the same list.
    if (_scrollRoutine) StopCoroutine(_scrollRoutine);
    _scrollRoutine = {};
    const float range = GetTotalScrollHight() - viewportHeight;
    // A book that fits its viewport has nowhere to scroll.
    if (range <= 0) return;
    // Puts the middle of the gift's page in the middle of the viewport. With two rows of 1000, a
    // viewport of 600 and the gift 480 down the second row, range is 1400 and the value is 1 -
    // (1000 + 480 - 300) / 1400, about 0.16. Near either end the result can leave 0 to 1, for
    // example 1.14 for a gift 100 from the top; ScrollTo clamps it.
    const float value = 1 - (above + target->GetScrollHeight() - viewportHeight / 2) / range;
    if (value != scroll->verticalNormalizedPosition()) _scrollRoutine = StartCoroutine(ScrollTo(value));
}

Engine::Routine DiscoveryView::ScrollTo(float target) {
    co_await Engine::NextFrame();
    target = std::clamp(target, 0.0f, 1.0f);
    Engine::ScrollRect* scroll = _scrollRect.get();
    const float start = scroll ? scroll->verticalNormalizedPosition() : 0.0f;
    float t = 0;
    while (t < 1) {
        // t is the share of the scroll time that has passed: with a time of 0.5 s, a frame of 0.1
        // s adds 0.2. The small floor prevents a division by zero, and a time of 0 ends the scroll
        // in practically one step.
        t = std::min(1.0f, t + Engine::Time::deltaTime() / std::max(_scrollTime, 0.0001f));
        _currentScrollValue = start + (target - start) * _scrollAnimationCurv.Evaluate(t);
        // The scroll rect is fetched again on each step, because it may have gone while the
        // routine was waiting.
        if (Engine::ScrollRect* s = _scrollRect.get()) s->SetVerticalNormalizedPosition(_currentScrollValue);
        if (t < 1) co_await Engine::NextFrame();
    }
    // Clearing the handle keeps the next StartAutoScroll from stopping a routine that has already
    // ended.
    _scrollRoutine = {};
}

}  // namespace Orvyn::CoreGame
