/*
 * Keeps the player's discovery record in step with the boards, the save file and the book screen.
 * An item id becomes a category through the catalogue and then a bit index through that category's
 * page; SetData sets the bit and saves before the screen hears of it. A loaded or default record
 * replaces the old one as a whole, is filled up with empty records for the books' pages, and makes
 * an existing screen read everything afresh. Page lookups work only on books whose Init has run.
 */
#include "board/guidance/discovery_handler.h"

#include <optional>

#include "board/grid/board_item_data_handler.h"
#include "board/guidance/discovery_view.h"
#include "board/guidance/new_discoverd_source_popup.h"
#include "contracts/fan_out/fan_out.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::CoreGame {

void DiscoveryHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kDiscoveryHandlerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
}

void DiscoveryHandler::Init() {
    // The books come before the screen, since a page lookup finds nothing in a book that has not
    // been filed.
    for (const auto& book : discoveryDataSOs)
        if (DiscoveryDataSO* b = book.get()) b->Init();
    if (DiscoveryView* view = discoveryView.get()) view->InitData();
}

std::string DiscoveryHandler::CategoryOf(const std::string& itemId) const {
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    std::string categoryId;
    if (catalogue) catalogue->TryGetCategoryIdByItemId(itemId, categoryId);
    return categoryId;
}

// Acts on the first appearance of an item only; later copies stop at the first test and cause no
// save.
void DiscoveryHandler::OnItemInstantiate(const std::string& itemId) {
    if (IsItemAlreadyDiscoverd(itemId)) return;
    const std::string categoryId = CategoryOf(itemId);
    const std::int32_t index = GetItemIndex(categoryId, itemId);
    // An item the books do not list (a chain without a page) has no bit to set.
    if (index < 0 || index >= DiscoveryCategoryDataSO::kMaxItems) return;
    // Recorded before the screen is told, so a tile that asks for its state already reads the new
    // bit.
    SetData(index, categoryId, ItemState::Discovered);
    if (DiscoveryView* view = discoveryView.get()) view->SetDiscoveryItemView(categoryId, itemId);
    if (auto* analytics = FindOne<IDiscoveryAnalyticsHandler>()) {
        const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
        analytics->Item_Discovered(itemId, level ? level->CurrentCoreGameLevel() : 0);
    }
}

// Has to be asked before OnItemInstantiate for the same item, because that call records the item
// and the first test here then ends the method. It records nothing itself.
void DiscoveryHandler::ShowNewSourceDiscoverPopUp(const std::string& itemId) {
    if (IsItemAlreadyDiscoverd(itemId)) return;
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    Engine::Ref<BaseItemDataSO> asset = catalogue ? catalogue->GetBaseItemDataSO(itemId) : Engine::Ref<BaseItemDataSO>();
    if (!asset) return;
    if (auto* popup = FindOne<NewDiscoverdSourcePopup>()) popup->ShowDiscoveryPopup(*asset);
}

bool DiscoveryHandler::IsItemAlreadyDiscoverd(const std::string& itemId) const {
    const std::string categoryId = CategoryOf(itemId);
    // An item without a page has index -1 and so is reported as not discovered, however often it
    // has appeared.
    return _discoveryGamePlayerData.IsItemDiscover(GetItemIndex(categoryId, itemId), categoryId);
}

std::int32_t DiscoveryHandler::GetItemIndex(const std::string& categoryId, const std::string& itemId) const {
    const DiscoveryCategoryDataSO* page = GetDiscoveryCategoryDataSO(categoryId);
    return page ? page->GetIndexOfItem(itemId) : -1;
}

const DiscoveryCategoryDataSO* DiscoveryHandler::GetDiscoveryCategoryDataSO(const std::string& categoryId) const {
    // Books are asked in list order, so when two books have a page for one category the earlier
    // book's page is used.
    for (const auto& book : discoveryDataSOs)
        if (const DiscoveryDataSO* b = book.get())
            if (const DiscoveryCategoryDataSO* page = b->GetDiscoveryCategoryDataSO(categoryId)) return page;
    return nullptr;
}

DiscoveryCategoryPlayerData& DiscoveryHandler::GetDiscoveryCategoryPlayerData(const std::string& categoryId) {
    return _discoveryGamePlayerData.GetDiscoveryCategoryDataSO(categoryId);
}

const DiscoveryCategoryPlayerData* DiscoveryHandler::FindCategoryPlayerData(const std::string& categoryId) const {
    const auto& records = _discoveryGamePlayerData.discoveryCategoryPlayerDatas;
    auto it = records.find(categoryId);
    return it == records.end() ? nullptr : &it->second;
}

bool DiscoveryHandler::IsCategoryDiscovered(const std::string& categoryId) const {
    return _discoveryGamePlayerData.IsCategoryDiscovered(categoryId);
}

// True while a discovered item has its gift still to be opened. Once all discovered items are
// collected the answer is false again.
bool DiscoveryHandler::IsAnyItemDiscoverd() const {
    if (const DiscoveryView* view = discoveryView.get()) {
        for (const std::string& categoryId : view->GetCategoryIds())
            if (_discoveryGamePlayerData.IsAnyRewardUnclaimedByCategory(categoryId)) return true;
        return false;
    }
    // Not built yet: the screen would show a page for each category of the main book, which
    // the scene files first (an added book with a page row of its own builds the screen).
    if (discoveryDataSOs.empty()) return false;
    const DiscoveryDataSO* mainBook = discoveryDataSOs.front().get();
    if (!mainBook) return false;
    for (const DiscoveryCategoryDataSO& page : mainBook->discoveryCategoryDataSOs)
        if (_discoveryGamePlayerData.IsAnyRewardUnclaimedByCategory(page.categoryId.stringId)) return true;
    return false;
}

// Null is accepted and leaves the handler without a screen.
void DiscoveryHandler::AdoptView(DiscoveryView* view) {
    discoveryView = view;
    if (view) view->InitData();
}

void DiscoveryHandler::OnDiscoveryRewardClaim(const std::string& itemId, const std::string& categoryId) {
    // Unlocked sets the discover bit as well as the collected one, so the claim does not depend on
    // an earlier Discovered.
    SetData(GetItemIndex(categoryId, itemId), categoryId, ItemState::Unlocked);
    if (DiscoveryView* view = discoveryView.get()) view->StartAutoScroll();
}

void DiscoveryHandler::SetData(std::int32_t index, const std::string& categoryId, ItemState state) {
    _discoveryGamePlayerData.SetData(index, categoryId, state);
    SaveData();
}

// The empty records and the filing come before the page row, so the screen can look up both.
// Joining discoveryDataSOs also means that a record loaded later is filled up for this book's
// pages. Without a template the discoveries are still recorded, but no row is added.
void DiscoveryHandler::AddDiscovery(Engine::Ref<DiscoveryDataSO> book, const Engine::Prefab& holderTemplate) {
    DiscoveryDataSO* b = book.get();
    if (!b) return;
    SetDiscoveryDataBySO(*b);
    discoveryDataSOs.push_back(book);
    b->Init();
    if (!holderTemplate) return;
    // The page row goes into the screen, built now where the scene builds it late.
    if (!discoveryView && buildView) buildView();
    if (DiscoveryView* view = discoveryView.get()) view->AddDiscoveryCategoryHolder(holderTemplate);
}

void DiscoveryHandler::SetDiscoveryDataBySO(const DiscoveryDataSO& book) {
    // Locked sets no bit; the call is made only because it creates the record. Categories that
    // have one are skipped, which matters in ApplyCloudSyncData: there the arrays are not unpacked
    // yet, and repacking them would zero the masks just read.
    for (const DiscoveryCategoryDataSO& page : book.discoveryCategoryDataSOs)
        if (!_discoveryGamePlayerData.discoveryCategoryPlayerDatas.contains(page.categoryId.stringId))
            _discoveryGamePlayerData.SetData(0, page.categoryId.stringId, ItemState::Locked);
}

// ---- Save contract ----

std::string DiscoveryHandler::BuildCloudSyncData() {
    // Only the masks go into the JSON, so they are brought up to date from the arrays first.
    _discoveryGamePlayerData.SaveData();
    return Engine::FullJson::ToJson(_discoveryGamePlayerData);
}

bool DiscoveryHandler::SaveData() { return Persistence::GameDataStorage::SaveData(this); }

bool DiscoveryHandler::SetSaveData(const std::string& data) {
    // Empty data means there is nothing to restore and counts as success. Unreadable data ends in
    // the same default record but returns false.
    if (data.empty()) {
        ApplyDefaultData();
        return true;
    }
    if (ApplyCloudSyncData(data)) return true;
    Engine::Log::Error("DiscoveryHandler: the discovery record cannot be read; the book starts empty");
    ApplyDefaultData();
    return false;
}

bool DiscoveryHandler::SetCloudSyncData(const std::string& cloudSyncData) {
    if (ApplyCloudSyncData(cloudSyncData)) return true;
    Engine::Log::Error("DiscoveryHandler: the cloud discovery record cannot be read; the local one stays");
    return false;
}

bool DiscoveryHandler::ApplyCloudSyncData(const std::string& cloudSyncData) {
    std::optional<DiscoveryPlayerData> parsed = Engine::FullJson::FromJson<DiscoveryPlayerData>(cloudSyncData);
    // Leaving before the assignment is what keeps the current record whole when the text cannot be
    // read.
    if (!parsed) return false;
    _discoveryGamePlayerData = std::move(*parsed);
    for (const auto& book : discoveryDataSOs)
        if (const DiscoveryDataSO* b = book.get()) SetDiscoveryDataBySO(*b);
    // Until this line the parsed records have their masks but all-false arrays, so it must run
    // before the screen queries them.
    _discoveryGamePlayerData.LoadData();
    // The book's tiles point at the records just replaced.
    if (DiscoveryView* view = discoveryView.get()) view->InitData();
    return true;
}

void DiscoveryHandler::ApplyDefaultData() {
    // No unpacking is needed here: in a fresh record masks and arrays are both zero.
    _discoveryGamePlayerData = DiscoveryPlayerData{};
    for (const auto& book : discoveryDataSOs)
        if (const DiscoveryDataSO* b = book.get()) SetDiscoveryDataBySO(*b);
    if (DiscoveryView* view = discoveryView.get()) view->InitData();
}

}  // namespace Orvyn::CoreGame
