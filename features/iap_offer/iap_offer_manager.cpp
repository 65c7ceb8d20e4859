/*
 * Runs the offers from choice to purchase: it picks the rows worth downloading, builds icons and
 * popups for the loaded offers, opens them automatically, and pays out and records what is bought
 * or claimed. ValidateAndLoadOffers has to finish before Initialize, which copies the loader's
 * list and then sets up progress, views, grants, owed rewards and timers in that order. Later game
 * events validate the offers again, feed the show queue, or do both. Progress lives in
 * _playerData, a working copy of the saved record that SavePlayerData writes back whole after a
 * change. Offers are named by id throughout, so callbacks look them up afresh.
 */
#include "features/iap_offer/iap_offer_manager.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/scene/prefab.h"
#include "engine/time/time_span.h"
#include "features/iap_offer/i_iap_offer_icon.h"
#include "features/iap_offer/i_iap_offer_view.h"
#include "features/iap_offer/iap_offer_config.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/iap_offer/iap_offer_data_so.h"
#include "features/iap_offer/iap_offer_loader.h"
#include "features/iap_offer/iap_offer_player_data.h"
#include "features/iap_offer/iap_offer_runtime_handler.h"
#include "features/iap_offer/views/iap_offer_prefabs.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "meta/tasks/task_system_interfaces.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/levels/late_popup_entry.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/iap_manager.h"
#include "purchases/iap/seller_grant.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/views/base_view.h"
#include "ui/views/lazy_view.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::IAPOffer {

namespace {

using Foundation::RewardData;
using Persistence::CurrencyEarnType;

constexpr const char* kLog = "[IAPOfferManager] ";

// What needs attention: an offer that cannot be shown, loaded or paid as configured.
void Warn(const std::string& text) { Engine::Log::Warning(kLog + text); }
// The offers' normal course (loads, timers, showings, purchases), for the log file.
void Trace(const std::string& text) { Engine::Log::Info(kLog + text); }

const char* TriggerName(OfferTriggerType type) {
    switch (type) {
        case OfferTriggerType::LevelDay: return "LevelDay";
        case OfferTriggerType::Level: return "Level";
        case OfferTriggerType::Area: return "Area";
    }
    return "Unknown";
}

// Tests that each pack's id is in the list; order and extra ids do not matter. Packs a and b
// against the ids b, c, a give true, and against a alone false. An empty pack list gives true, so
// an offer without purchase packs counts as fully purchased.
bool AllIn(const std::vector<IAPOfferPackDataSO>& packs, const std::vector<std::string>& ids) {
    return std::all_of(packs.begin(), packs.end(), [&](const IAPOfferPackDataSO& pack) {
        return std::find(ids.begin(), ids.end(), pack.packId) != ids.end();
    });
}

// Returns a pointer into the given list, so it holds only as long as that list is neither changed
// nor destroyed. Null means no pack has the id.
const IAPOfferPackDataSO* FindPack(const std::vector<IAPOfferPackDataSO>& packs, const std::string& packId) {
    auto it = std::find_if(packs.begin(), packs.end(), [&](const IAPOfferPackDataSO& p) { return p.packId == packId; });
    return it == packs.end() ? nullptr : &*it;
}

std::vector<RewardData> FreePackRewards(const IAPOfferDataSO& offer) {
    std::vector<RewardData> rewards;
    for (const IAPOfferPackDataSO& pack : offer.freePacks)
        rewards.insert(rewards.end(), pack.rewards.begin(), pack.rewards.end());
    return Persistence::RewardDataUtility::MergeSameRewardDatas(rewards);
}

// The reverse search's base() points just past the last character that is not a space. For " $ "
// first is 1 and last is 2, which leaves "$". With nothing but spaces first is the end and last
// the beginning, so the test fails and the result is empty. The lambda takes an unsigned char
// because std::isspace is undefined for negative values.
std::string Trim(std::string_view text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    auto first = std::find_if(text.begin(), text.end(), notSpace);
    auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

// Registers the three steps that others trigger; their place among all steps comes from the
// FanOutOrder constants, not from the order of these calls. ValidateAndLoadOffers is not one of
// them and is called directly with its completion action.
void IAPOfferManager::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kIAPOfferManagerInitialize,
                                 [this](const CoreGame::FanOutContext&) { Initialize(); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kIAPOfferManagerOnMetaGameplayStart,
                                 [this](const CoreGame::FanOutContext&) { OnMetaGameplayStart(); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kIAPOfferManagerOnLevelComplete,
                                 [this](const CoreGame::FanOutContext&) { OnLevelComplete(); });
}

// Constructor and destructor are defined here, where the config and player data headers are
// included: a unique_ptr needs the full type of what it holds in order to destroy it.
IAPOfferManager::IAPOfferManager() = default;
IAPOfferManager::~IAPOfferManager() = default;

void IAPOfferManager::Start() {
    if (auto* tasks = FindOne<MetaGame::TaskSystem::ITaskFlow>())
        tasks->onAreaCompleted.Add(this, [this](const MetaGame::TaskSystem::AreaCompletedEvent&) { OnAreaComplete(); });
}

void IAPOfferManager::OnDestroy() {
    // Undoes the subscriptions made in Initialize. cooldownRegistrations_ has one id per
    // registration, and the key must be the same pair of this and 1 that was used there, or the
    // timers would not recognise the listener.
    if (IAPOfferRuntimeHandler* timers = RuntimeHandler())
        for (const std::string& offerId : cooldownRegistrations_)
            timers->DeRegisterOnCooldownOver(offerId, Engine::SignalKey{this, 1});
    cooldownRegistrations_.clear();
    CustomBehaviour::OnDestroy();
}

// ---- Collaborators ----

bool IAPOfferManager::IsInMeta() const {
    const auto* mode = FindOne<UI::IPlayModeSource>();
    return mode && mode->IsInMeta();
}

std::int32_t IAPOfferManager::CurrentLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

// Without a calendar the day is 0. The day test in ValidateAndLoadOffers skips a row when its
// earliest day is at or above the current one, so at day 0 no row passes and nothing is
// downloaded.
std::int32_t IAPOfferManager::CalendarDayCount() const {
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    return calendar ? calendar->CalendarDayCount : 0;
}

// Also false until the config has been copied, so hooks that arrive before then do nothing.
bool IAPOfferManager::IsEnabled() const { return _configData && _configData->isEnable; }

// ---- Choosing and loading ----

void IAPOfferManager::ValidateAndLoadOffers(CoreGame::NeighbourAction onLoaded) {
    const auto* config = FindOne<IAPOfferConfig>();
    _configData = std::make_unique<IAPOffersConfigData>(config ? config->configData : IAPOffersConfigData{});
    if (!IsEnabled()) {
        Trace("IAP Offers are disabled, skipping validation and load");
        // Each early exit has to complete onLoaded itself, because the caller waits for it even
        // when there is nothing to load.
        CoreGame::CompleteAtOnce(onLoaded);
        return;
    }
    const std::int32_t level = CurrentLevel();
    const std::int32_t day = CalendarDayCount();
    std::vector<std::string> ids;
    for (const OfferConfigData& row : _configData->offers) {
        if (!row.isEnable) continue;
        // The level test reads unlockAtLevel for every trigger, an area's number included.
        if (level < std::max(0, row.unlockAtLevel - _configData->levelDownloadOffset)) continue;
        // Unlike the level test this one is strict: with unlockAtDay 5 and an offset of 2, days up
        // to 3 are skipped and day 4 is the first to pass.
        if (std::max(0, row.unlockAtDay - _configData->dayDownloadOffset) >= day) continue;
        ids.push_back(row.offerId);
    }
    IAPOfferLoader* loader = _offerLoader.get();
    if (ids.empty() || !loader) {
        if (ids.empty())
            Trace("No offers to download");
        else
            Warn("No offer loader, nothing downloaded");
        CoreGame::CompleteAtOnce(onLoaded);
        return;
    }
    Trace(Engine::Culture::Format("Downloading {0} offers", static_cast<std::int64_t>(ids.size())));
    // The step completes once: after the last load, or at the first failure. The loader's
    // callbacks are not bound to this manager: the loading bar waits for them whatever happens.
    loader->DownloadAndLoadOfferBundles(ids, onLoaded, onLoaded);
}

// ---- Start-up ----

void IAPOfferManager::Initialize() {
    // Rebuilt from the loader's list as it stands now; a load that finishes later is not picked up
    // by this pass.
    _loadedOffers.clear();
    if (IAPOfferLoader* loader = _offerLoader.get()) {
        for (const Engine::Ref<IAPOfferDataSO>& asset : loader->LoadedOffers) {
            // The loader lists only loads that gave their asset; an entry without one is passed
            // over all the same, since nothing could name its offer.
            if (!asset || asset->OfferId().empty()) {
                Warn("A loaded offer without data is skipped");
                continue;
            }
            // Keeps ids unique in _loadedOffers. A later load of the same id takes the place of
            // the earlier one and keeps its position, whereas the loader's own look-up returns the
            // earlier one.
            auto same =
                std::find_if(_loadedOffers.begin(), _loadedOffers.end(),
                             [&](const Engine::Ref<IAPOfferDataSO>& o) { return o->OfferId() == asset->OfferId(); });
            if (same != _loadedOffers.end())
                *same = asset;
            else
                _loadedOffers.push_back(asset);
        }
    }
    // Still null when ValidateAndLoadOffers was not run before this step; otherwise the copy made
    // there is kept, so choice and start-up work from the same settings.
    if (!_configData) {
        const auto* config = FindOne<IAPOfferConfig>();
        _configData = std::make_unique<IAPOffersConfigData>(config ? config->configData : IAPOffersConfigData{});
    }
    // The rows are applied before anything below reads the offers, since the trigger and limit
    // tests work on the offer assets and not on the rows. A row whose offer was not loaded is
    // passed over. The cast is needed because TryGetOffer hands out a const pointer.
    for (const OfferConfigData& row : _configData->offers)
        if (IAPOfferDataSO* offer = const_cast<IAPOfferDataSO*>(TryGetOffer(row.offerId))) offer->UpdateOfferData(row);
    if (!IsEnabled()) {
        Trace("IAP Offers are disabled, skipping initialization");
        return;
    }
    Trace("Initializing IAP Offers system");

    _playerData = std::make_unique<IAPOfferPlayerData>(SavedData());
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    if (calendar && calendar->IsDayChanged) {
        // Has to be worked out before the reset, which clears the very counts it looks at.
        const bool counted = std::any_of(_playerData->offerProgress.begin(), _playerData->offerProgress.end(),
                                         [](const IAPOfferPlayerProgress& p) { return p.autoOpenCount != 0; });
        _playerData->ResetAllAutoOpenCounts();
        // A record with nothing counted stays as it is: a player who never met an offer gets
        // no file of it.
        if (counted) SavePlayerData();
    }
    // The views come first because the later steps depend on them: TryShowNextOffer takes an id
    // off the queue before it looks for the view, so an offer without one would be dropped.
    // Validation and the auto-show check come last, once progress and timers are ready.
    CreateOfferViews();
    RegisterGrants();
    ShowUnclaimedRewards();
    if (IAPOfferRuntimeHandler* timers = RuntimeHandler()) {
        // Subscribed before ValidateOffersState, which may start the timers. The listener captures
        // its own copy of the id, as the loop variable is gone by the time it is called.
        for (const Engine::Ref<IAPOfferDataSO>& offer : _loadedOffers) {
            const std::string offerId = offer->OfferId();
            timers->RegisterOnCooldownOver(
                offerId, this, [this, offerId] { OnOfferCooldownOver(offerId); }, Engine::SignalKey{this, 1});
            cooldownRegistrations_.push_back(offerId);
        }
    }
    ValidateOffersState();
    CheckAutoShowOffers(static_cast<std::int32_t>(OfferTriggerType::LevelDay));
}

// Icon and popup are independent: an offer whose icon cannot be made still gets its popup. The
// popup goes into a late slot where PlaceLatePopup can provide one and is otherwise made at once.
// Each face is listed before its Initialize runs, so it can already be found by offer id from
// there.
void IAPOfferManager::CreateOfferViews() {
    _offerIconLookup.clear();
    _offerViewLookup.clear();
    for (const Engine::Ref<IAPOfferDataSO>& offer : _loadedOffers) {
        const std::string offerId = offer->OfferId();
        if (CustomBehaviour* icon = MakeView(offer->iapOfferIcon, iconParent.get(), offerId, false)) {
            _offerIconLookup.emplace_back(offerId, Engine::Ref<CustomBehaviour>(icon));
            if (auto* face = dynamic_cast<IIAPOfferIcon*>(icon)) face->Initialize();
        }
        if (PlaceLatePopup(*offer)) continue;
        if (CustomBehaviour* popup = MakeView(offer->iapOfferView, popupParent.get(), offerId, true)) {
            _offerViewLookup.push_back({offerId, Engine::Ref<CustomBehaviour>(popup), {}});
            if (auto* face = dynamic_cast<IIAPOfferView*>(popup)) face->Initialize(*offer);
        }
    }
}

// Puts a slot in the popup's place, and the popup itself is made when the slot is first asked for
// it. False tells CreateOfferViews to make the popup right away; that happens when the address has
// no late classes, there is no parent, or the address is not a registered prefab.
bool IAPOfferManager::PlaceLatePopup(const IAPOfferDataSO& offer) {
    std::vector<const std::type_info*> classes = IAPOfferPrefabs::LatePopupClasses(offer.iapOfferView);
    Engine::Transform* parent = popupParent.get();
    if (classes.empty() || !parent || !Engine::Prefabs::Contains(offer.iapOfferView)) return false;
    const std::string offerId = offer.OfferId();
    const std::string address = offer.iapOfferView;
    // The slot's callbacks may run long after this method has returned, so they hold a Ref to the
    // manager and test it instead of capturing this. They also capture the id by value and not the
    // offer reference.
    const Engine::Ref<IAPOfferManager> self(this);
    // Made as MakeView makes it at once; the slot files what the template made (the face
    // under the offer id, set before it is filed) and then the popup hears its offer.
    UI::LazyView* slot = UI::LazyView::Add(
        parent, address + "(Clone)", std::move(classes),
        [self, address, offerId](Engine::Transform* under) -> Engine::GameObject* {
            IAPOfferManager* manager = self.get();
            Engine::GameObject* root = nullptr;
            // Called with file set to false because the slot does the filing. The face and the
            // root can be different objects, so the root comes back through the last argument
            // while the face is kept in the look-up.
            CustomBehaviour* face = manager ? manager->MakeView(address, under, offerId, true, false, &root) : nullptr;
            if (!face) return nullptr;
            for (OfferPopup& popup : manager->_offerViewLookup)
                if (popup.offerId == offerId) popup.made = Engine::Ref<CustomBehaviour>(face);
            return root;
        });
    slot->WhenMade([self, offerId](Engine::GameObject&) {
        IAPOfferManager* manager = self.get();
        const IAPOfferDataSO* made = manager ? manager->TryGetOffer(offerId) : nullptr;
        if (!made) return;
        for (const OfferPopup& popup : manager->_offerViewLookup)
            if (popup.offerId == offerId)
                if (auto* face = dynamic_cast<IIAPOfferView*>(popup.made.get())) face->Initialize(*made);
    });
    // Both callbacks above search for this entry by id, so it must be in the look-up before the
    // slot is first made. Filing the slot comes after, since from then on a look-up of the popup's
    // class can make it.
    _offerViewLookup.push_back({offerId, {}, Engine::Ref<UI::LazyView>(slot)});
    // Filed as the popup was, so a look-up of its class makes it.
    Foundation::BehaviourReferenceCache::CacheBehaviours(Engine::Ref<Engine::GameObject>(slot->gameObject()), true);
    return true;
}

// Makes the object from a registered prefab or, for popups only, from the view catalogue, then
// finds the offer face inside it. Null means nothing usable was made; an object without a face is
// destroyed first, so no half-made view is left under the parent. The made argument is written on
// success only.
KestrunFramework::CustomBehaviour* IAPOfferManager::MakeView(const std::string& address, Engine::Transform* parent,
                                                             const std::string& offerId, bool popup, bool file,
                                                             Engine::GameObject** made) {
    const char* kind = popup ? "popup" : "icon";
    if (!parent) {
        Warn(std::string("No place for the ") + kind + " of offer: " + offerId);
        return nullptr;
    }
    Engine::GameObject* root = nullptr;
    if (Engine::Prefabs::Contains(address)) {
        root = Engine::Instantiate(Engine::Prefabs::Get(address), parent, false);
    } else if (const UI::ViewCatalogue::Entry* entry = popup ? UI::ViewCatalogue::Find(address) : nullptr) {
        UI::ViewCatalogue::Built built = UI::ViewCatalogue::Build(*entry, parent);
        root = built.view ? built.view->gameObject() : nullptr;
    }
    if (!root) {
        Warn(std::string("No ") + kind + " template \"" + address + "\" for offer: " + offerId);
        return nullptr;
    }
    CustomBehaviour* face = nullptr;
    if (popup) {
        // The child is searched by interface and then cast across to CustomBehaviour, which
        // carries the id. A class that implements the interface without that base gives null here
        // and is handled as a missing face.
        if (auto* view = root->GetComponentInChildren<IIAPOfferView>(true)) face = dynamic_cast<CustomBehaviour*>(view);
    } else if (auto* icon = root->GetComponentInChildren<IIAPOfferIcon>(true)) {
        face = dynamic_cast<CustomBehaviour*>(icon);
    }
    if (!face) {
        Warn(std::string("The ") + kind + " template \"" + address + "\" has no offer " + kind + ", offer: " + offerId);
        Destroy(root);
        return nullptr;
    }
    // The views find their offer, and each other, by the offer id.
    face->id = KestrunFramework::ComponentId(offerId);
    if (file) Foundation::BehaviourReferenceCache::CacheBehaviours(Engine::Ref<Engine::GameObject>(root), true);
    if (made) *made = root;
    return face;
}

// ---- Unclaimed rewards ----

void IAPOfferManager::ShowUnclaimedRewards() {
    // The rewards are paid when the popup has finished hiding, not when it is queued. Until
    // GrantUnclaimedRewards has run they stay in the saved record, so a game that ends earlier
    // offers them again at the next start.
    if (!_playerData || _playerData->unclaimedOfferRewards.empty()) return;
    const std::vector<RewardData> rewards = _playerData->GetAllUnclaimedRewards();
    Trace(Engine::Culture::Format("Found {0} unclaimed rewards", static_cast<std::int64_t>(rewards.size())));
    auto* popup = FindOne<UI::RewardCollectionPopup>();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!popup || !queue) {
        // Nothing shows them; they stay owed for a start that can.
        Warn("No reward popup to show the unclaimed rewards; they stay owed");
        return;
    }
    const Engine::Ref<UI::RewardCollectionPopup> shown(popup);
    queue->AddInAutoPopupList(
        Engine::Ref<Engine::Behaviour>(popup), Engine::BindTo(this, [this, shown, rewards] {
            UI::RewardCollectionPopup* view = shown.get();
            if (!view) return;
            view->RegisterAfterHideFXAction(Engine::BindTo(this, &IAPOfferManager::GrantUnclaimedRewards));
            view->ShowPopup(UNCLAIMED_OFFER_REWARDS, rewards);
        }));
}

void IAPOfferManager::GrantUnclaimedRewards() {
    if (!_playerData) return;
    // Read again instead of taking the list the popup showed, so a reward claimed or added in the
    // meantime is counted as it now stands. The record is cleared and saved after the grants.
    const std::vector<RewardData> rewards = _playerData->GetAllUnclaimedRewards();
    Trace(Engine::Culture::Format("Granting {0} unclaimed rewards", static_cast<std::int64_t>(rewards.size())));
    for (const RewardData& reward : rewards) GrantReward(reward, false);
    _playerData->ClearMissingRewards();
    SavePlayerData();
}

// The paid flag selects the earn type: true for bought packs, false for free packs and owed
// rewards. Analytics hears only of currencies and energy, and a missing analytics manager does not
// hold back the reward.
void IAPOfferManager::GrantReward(const RewardData& reward, bool paid) const {
    auto* store = Require<Persistence::RewardDataManager>();
    if (!store) return;
    store->AddRewardValue(reward, true, paid ? CurrencyEarnType::IapEarn : CurrencyEarnType::FreeEarn);
    if (store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
        if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
            analytics->ResourceEvent_Source(reward, kResourceItemType, kResourceItemId);
}

// ---- Validation and automatic opening ----

void IAPOfferManager::ValidateOffersState() {
    // A copy: a validation may not change the list, but a listener it wakes could.
    const std::vector<Engine::Ref<IAPOfferDataSO>> offers = _loadedOffers;
    for (const Engine::Ref<IAPOfferDataSO>& offer : offers)
        if (offer && offer->IsTriggered()) ValidateOfferRuntime(*offer);
}

// Brings one offer to a valid state. A completed offer below both limits gets its packs back
// first. Then there are three outcomes: a running period has its timer resumed and nothing reset;
// a period whose cooldown has passed is reset and its timer started with false; an offer that
// never started is reset and started with true, and is queued for showing if the player is in the
// meta game.
void IAPOfferManager::ValidateOfferRuntime(const IAPOfferDataSO& offer) {
    const std::string offerId = offer.OfferId();
    Trace("Validating offer runtime: " + offerId);
    if (IsOfferFullyPurchased(offerId) && !IsDurationPurchaseLimitReached(offerId) &&
        !IsGlobalPurchaseLimitReached(offerId)) {
        Trace("Clearing purchase state for fully purchased offer: " + offerId);
        GetOfferProgress(offerId).ClearPurchaseState();
        // This mark belongs to the purchase state and is erased wherever that state or the runtime
        // data is reset. If it were left behind, AddMissingRewards would take the next cycle's
        // free packs as already recorded.
        owedRecordedInCycle_.erase(offerId);
        SavePlayerData();
    }
    if (IsGlobalPurchaseLimitReached(offerId)) {
        Trace("Skipping validation - global purchase limit reached for offer: " + offerId);
        return;
    }
    IAPOfferRuntimeHandler* timers = RuntimeHandler();
    const bool started = GetOfferProgress(offerId).HasDurationStarted();
    // With no timer handler a started offer counts as still running, so its progress is never
    // reset on a guess.
    if (started && !(timers && timers->IsCooldownPassed(offer))) {
        if (timers) timers->StartTimer(offerId, false);
        return;
    }
    // Only queues the offer. The popup follows when CheckAutoShowOffers or a closing offer popup
    // calls TryShowNextOffer.
    if (!started && IsInMeta()) {
        Trace("Fresh start detected, enqueueing offer: " + offerId);
        Enqueue(offerId);
    }
    Trace("Resetting offer runtime data: " + offerId);
    GetOfferProgress(offerId).ResetOfferRuntimeData();
    owedRecordedInCycle_.erase(offerId);
    SavePlayerData();
    if (timers) timers->StartTimer(offerId, !started);
}

// Queues the offers of one trigger that are below their daily opens, not yet queued by this check
// in the session, out of cooldown and under their purchase limits. In the meta game it then starts
// the first showing; elsewhere the ids wait in the queue.
void IAPOfferManager::CheckAutoShowOffers(std::int32_t triggerType) {
    const auto type = static_cast<OfferTriggerType>(triggerType);
    IAPOfferRuntimeHandler* timers = RuntimeHandler();
    for (const Engine::Ref<IAPOfferDataSO>& offer : _loadedOffers) {
        if (!offer || !offer->IsTriggered(type)) continue;
        const std::string offerId = offer->OfferId();
        if (!CanAutoOpenOffer(offerId)) continue;
        if (_offersShownInSession.count(offerId) > 0) continue;
        // There are two ways to be held back: the cooldown is still running, or its time is over
        // but the level cooldown is not. Both the time and the levels have to pass.
        if (timers && (timers->IsOfferInCooldown(offerId) ||
                       (timers->IsTimeOverCooldownTime(*offer) && timers->IsOfferInLevelCooldown(offerId)))) {
            Trace("Skipping auto-show - offer in cooldown: " + offerId);
            continue;
        }
        if (IsDurationPurchaseLimitReached(offerId) || IsGlobalPurchaseLimitReached(offerId)) {
            Trace("Skipping auto-show - purchase limit reached: " + offerId);
            continue;
        }
        Trace(Engine::Culture::Format("Auto-showing offer: {0} for trigger: {1}", offerId, TriggerName(type)));
        // Marked when queued, not when shown, so a second trigger in the same session does not
        // queue the offer again. OnOfferCooldownOver takes the mark away.
        _offersShownInSession.insert(offerId);
        Enqueue(offerId);
    }
    if (IsInMeta()) TryShowNextOffer();
}

// An id waits in the queue at most once. Validation and the auto-show check can both ask for the
// same offer; the second request is dropped while the first still waits, and the order stays first
// in, first out.
void IAPOfferManager::Enqueue(const std::string& offerId) {
    if (std::find(_offerShowQueue.begin(), _offerShowQueue.end(), offerId) == _offerShowQueue.end())
        _offerShowQueue.push_back(offerId);
}

// Hands one offer to the popup queue. The next follows from the hide action registered below, so a
// chain of offers opens one after another. An offer without a view or a popup queue is dropped,
// and the rest wait for the next call.
void IAPOfferManager::TryShowNextOffer() {
    if (_offerShowQueue.empty()) return;
    const std::string offerId = _offerShowQueue.front();
    _offerShowQueue.pop_front();
    // A popup still in its slot is queued unmade: the queue makes it at its turn.
    Persistence::LatePopupEntry entry;
    for (const OfferPopup& popup : _offerViewLookup)
        if (popup.offerId == offerId && !popup.made && KestrunFramework::IsStandInWaiting(popup.slot.get())) {
            entry.standIn = Engine::Ref<Engine::Behaviour>(popup.slot.get());
            entry.name = popup.slot->ViewName();
            entry.priorityToShow = IAPOfferPrefabs::kPriorityToShow;
            const Engine::Ref<IAPOfferManager> self(this);
            entry.find = [self, offerId]() -> Engine::Behaviour* {
                IAPOfferManager* manager = self.get();
                return manager ? dynamic_cast<UI::BaseView*>(manager->TryGetOfferView(offerId)) : nullptr;
            };
        }
    // Reached when no slot is waiting, either because the popup was made at start-up or because
    // its slot has already been used.
    if (!entry.Any()) entry.view = Engine::Ref<Engine::Behaviour>(dynamic_cast<UI::BaseView*>(TryGetOfferView(offerId)));
    if (!entry.Any()) {
        Warn("Failed to show offer: " + offerId + " - view not found");
        return;
    }
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!queue) {
        Warn("Failed to show offer: " + offerId + " - no popup queue");
        return;
    }
    Trace("Showing offer: " + offerId);
    queue->AddLateInAutoPopupList(
        std::move(entry), Engine::BindTo(this, [this, offerId] {
            // Looked up at the popup's turn and not captured when queued, because a popup in a
            // slot may not have existed then.
            auto* view = dynamic_cast<UI::BaseView*>(TryGetOfferView(offerId));
            auto* face = dynamic_cast<IIAPOfferView*>(view);
            if (!face) return;
            view->RegisterAfterHideFXAction(Engine::BindTo(this, &IAPOfferManager::TryShowNextOffer));
            if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
            face->ShowOffer();
            if (!_playerData) return;
            // Counted when the popup really opens, so an offer that was queued but never had its
            // turn uses up none of its opens for the day.
            GetOfferProgress(offerId).IncrementAutoOpenCount();
            SavePlayerData();
        }));
}

// The timer's signal is not taken at its word: the offer, the handler and the progress are tested
// again, and nothing is reset unless a started period has truly passed its cooldown. Erasing the
// session mark lets the offer open by itself again in the same session.
void IAPOfferManager::OnOfferCooldownOver(const std::string& offerId) {
    const IAPOfferDataSO* offer = TryGetOffer(offerId);
    IAPOfferRuntimeHandler* timers = RuntimeHandler();
    if (!offer || !timers || !_playerData) return;
    if (!GetOfferProgress(offerId).HasDurationStarted() || !timers->IsCooldownPassed(*offer)) return;
    Trace("Resetting offer runtime data after cooldown: " + offerId);
    GetOfferProgress(offerId).ResetOfferRuntimeData();
    owedRecordedInCycle_.erase(offerId);
    SavePlayerData();
    _offersShownInSession.erase(offerId);
}

// ---- Game hooks ----

void IAPOfferManager::OnLevelComplete() {
    if (!IsEnabled() || !_playerData) return;
    ValidateOffersState();
}

void IAPOfferManager::OnAreaComplete() {
    if (!IsEnabled() || !_playerData) return;
    // Validation goes first so that the auto-show check reads progress and timers that are already
    // up to date.
    ValidateOffersState();
    CheckAutoShowOffers(static_cast<std::int32_t>(OfferTriggerType::Area));
}

void IAPOfferManager::OnMetaGameplayStart() {
    if (!IsEnabled() || !_playerData) return;
    // Each of the two calls can pass one waiting offer to the popup queue. LevelDay goes first, so
    // its offers are queued ahead of the Level ones.
    CheckAutoShowOffers(static_cast<std::int32_t>(OfferTriggerType::LevelDay));
    CheckAutoShowOffers(static_cast<std::int32_t>(OfferTriggerType::Level));
}

// ---- Look-ups and tests ----

const IAPOfferDataSO* IAPOfferManager::TryGetOffer(const std::string& offerId) const {
    auto it = std::find_if(_loadedOffers.begin(), _loadedOffers.end(),
                           [&](const Engine::Ref<IAPOfferDataSO>& o) { return o && o->OfferId() == offerId; });
    return it == _loadedOffers.end() ? nullptr : it->get();
}

// Not a plain getter, although it is const: asking for a popup that waits in its slot makes it.
// The slot's recipe writes to popup.made while this loop holds a reference to the entry, so the
// recipe must not add to or remove from _offerViewLookup. IsOfferViewMade answers without making
// anything.
IIAPOfferView* IAPOfferManager::TryGetOfferView(const std::string& offerId) const {
    for (const OfferPopup& popup : _offerViewLookup) {
        if (popup.offerId != offerId) continue;
        // Made now if it waits in its slot: the slot's recipe records it.
        if (!popup.made)
            if (UI::LazyView* slot = popup.slot.get()) slot->Made();
        return dynamic_cast<IIAPOfferView*>(popup.made.get());
    }
    return nullptr;
}

bool IAPOfferManager::IsOfferViewMade(const std::string& offerId) const {
    for (const OfferPopup& popup : _offerViewLookup)
        if (popup.offerId == offerId) return popup.made.get() != nullptr;
    return false;
}

IIAPOfferIcon* IAPOfferManager::TryGetOfferIcon(const std::string& offerId) const {
    for (const auto& [id, icon] : _offerIconLookup)
        if (id == offerId) return dynamic_cast<IIAPOfferIcon*>(icon.get());
    return nullptr;
}

// Creates a progress entry when the offer has none. The const tests below use FindProgress instead
// and treat a missing entry as nothing bought, claimed or counted, so asking leaves no trace in
// the record.
IAPOfferPlayerProgress& IAPOfferManager::GetOfferProgress(const std::string& offerId) {
    // Before Initialize (or with the feature off) the progress is read from the saved record.
    if (!_playerData) _playerData = std::make_unique<IAPOfferPlayerData>(SavedData());
    return _playerData->GetOrCreateProgress(offerId);
}

// The set is filled when the last purchase pack of an offer is bought. One pack out of two does
// not make this true.
bool IAPOfferManager::IsOfferPurchasedInCurrentSession(const std::string& offerId) const {
    return _offersPurchasedInSession.count(offerId) > 0;
}

bool IAPOfferManager::IsOfferFullyPurchased(const std::string& offerId) const {
    const IAPOfferDataSO* offer = TryGetOffer(offerId);
    // An unknown offer counts as fully purchased, and as fully claimed below. Callers that go on
    // to change progress have to check separately that the offer exists.
    if (!offer) return true;
    const IAPOfferPlayerProgress* progress = _playerData ? _playerData->FindProgress(offerId) : nullptr;
    return AllIn(offer->purchasePacks, progress ? progress->purchasedPackIds : std::vector<std::string>{});
}

bool IAPOfferManager::IsOfferFullyClaimed(const std::string& offerId) const {
    const IAPOfferDataSO* offer = TryGetOffer(offerId);
    if (!offer) return true;
    const IAPOfferPlayerProgress* progress = _playerData ? _playerData->FindProgress(offerId) : nullptr;
    return AllIn(offer->freePacks, progress ? progress->claimedFreePackIds : std::vector<std::string>{});
}

bool IAPOfferManager::CanAutoOpenOffer(const std::string& offerId) const {
    const IAPOfferDataSO* offer = TryGetOffer(offerId);
    if (!offer) return false;
    const IAPOfferPlayerProgress* progress = _playerData ? _playerData->FindProgress(offerId) : nullptr;
    // With autoOpenPerDay 2, counts 0 and 1 pass and 2 does not; with 0 the offer never opens by
    // itself. Initialize clears the counts when the day has changed.
    return (progress ? progress->autoOpenCount : 0) < offer->autoOpenPerDay;
}

bool IAPOfferManager::IsDurationPurchaseLimitReached(const std::string& offerId) const {
    const IAPOfferDataSO* offer = TryGetOffer(offerId);
    // A limit of -1 means no limit. With a limit of 1, a count of 0 leaves the offer open and the
    // first completed purchase reaches it. The count goes up once per fully bought offer, not per
    // pack.
    if (!offer || offer->purchaseLimitDuration == -1) return false;
    const IAPOfferPlayerProgress* progress = _playerData ? _playerData->FindProgress(offerId) : nullptr;
    const bool reached = (progress ? progress->purchaseLimitDuration : 0) >= offer->purchaseLimitDuration;
    if (reached) Trace("Duration purchase limit reached for offer: " + offerId);
    return reached;
}

bool IAPOfferManager::IsGlobalPurchaseLimitReached(const std::string& offerId) const {
    const IAPOfferDataSO* offer = TryGetOffer(offerId);
    if (!offer || offer->purchaseLimitGlobal == -1) return false;
    const IAPOfferPlayerProgress* progress = _playerData ? _playerData->FindProgress(offerId) : nullptr;
    const bool reached = (progress ? progress->purchaseLimitGlobal : 0) >= offer->purchaseLimitGlobal;
    if (reached) Trace("Global purchase limit reached for offer: " + offerId);
    return reached;
}

// ---- Purchases and claims ----

void IAPOfferManager::OnPurchaseSuccess(const std::string& offerId, const std::string& packId) {
    const IAPOfferDataSO* offer = TryGetOffer(offerId);
    if (!offer) return;
    const IAPOfferPackDataSO* pack = FindPack(offer->purchasePacks, packId);
    if (!pack) {
        Warn("Purchase pack not found: " + packId + " for offer: " + offerId);
        return;
    }
    if (GetOfferProgress(offerId).HasPurchasedPack(packId)) {
        Warn("Pack already purchased: " + packId + " for offer: " + offerId);
        return;
    }
    Trace("Purchase success: " + packId + " for offer: " + offerId);
    GetOfferProgress(offerId).purchasedPackIds.push_back(packId);
    for (const RewardData& reward : pack->rewards) GrantReward(reward, true);
    if (IsOfferFullyPurchased(offerId)) {
        Trace("Incrementing purchase limit " + offerId);
        _offersPurchasedInSession.insert(offerId);
        GetOfferProgress(offerId).IncrementPurchaseLimit();
        // The free packs become owed in the same save as the purchase that unlocked them, so an
        // end of the game before they are claimed cannot lose them.
        AppendOwedRewards(*offer);
        if (IsDurationPurchaseLimitReached(offerId)) {
            Trace("Duration purchase limit reached, resetting offer runtime data: " + offerId);
            // Moves the start back so that the period is over at once: with durationHours 24 it
            // lies 24 hours and one second in the past. The extra second puts the end safely
            // behind the current time, and StartTimer then runs on the new start.
            GetOfferProgress(offerId).durationStartTime =
                Foundation::CustomeTimer::GetCurrentTime() -
                Engine::TimeSpan(offer->durationHours * Engine::TimeSpan::TicksPerHour +
                                 Engine::TimeSpan::TicksPerSecond);
            SavePlayerData();
            if (IAPOfferRuntimeHandler* timers = RuntimeHandler()) timers->StartTimer(offerId, false);
            return;
        }
    }
    SavePlayerData();
}

// Grants one free pack at most once per cycle and takes its rewards off the owed list, so the next
// start does not pay them again. The rewards are merged in the same way as when they were
// recorded. _playerData is set by this point because GetOfferProgress creates it.
void IAPOfferManager::OnFreeClaimSuccess(const std::string& offerId, const std::string& packId) {
    const IAPOfferDataSO* offer = TryGetOffer(offerId);
    if (!offer) return;
    const IAPOfferPackDataSO* pack = FindPack(offer->freePacks, packId);
    if (!pack) {
        Warn("Free pack not found: " + packId + " for offer: " + offerId);
        return;
    }
    if (GetOfferProgress(offerId).HasClaimedFreePack(packId)) {
        Warn("Free pack already claimed: " + packId + " for offer: " + offerId);
        return;
    }
    Trace("Free claim success: " + packId + " for offer: " + offerId);
    GetOfferProgress(offerId).claimedFreePackIds.push_back(packId);
    for (const RewardData& reward : pack->rewards) GrantReward(reward, false);
    _playerData->RemoveMissingRewards(Persistence::RewardDataUtility::MergeSameRewardDatas(pack->rewards));
    SavePlayerData();
}

void IAPOfferManager::AppendOwedRewards(const IAPOfferDataSO& offer) {
    if (offer.freePacks.empty()) return;
    // Called for its side effect: it makes sure _playerData exists before the next line uses it.
    // Saving is left to the caller, which lets OnPurchaseSuccess store the purchase and the owed
    // rewards together.
    GetOfferProgress(offer.OfferId());
    _playerData->AddMissingRewards(FreePackRewards(offer));
    owedRecordedInCycle_.insert(offer.OfferId());
}

void IAPOfferManager::AddMissingRewards(const IAPOfferDataSO& offer) {
    // The completing purchase recorded them already; a second entry would pay them twice.
    if (owedRecordedInCycle_.count(offer.OfferId()) > 0) return;
    AppendOwedRewards(offer);
    SavePlayerData();
}

void IAPOfferManager::ClearPurchaseState(const std::string& offerId) {
    if (!IsOfferFullyPurchased(offerId) || !IsOfferFullyClaimed(offerId)) return;
    // Needed although both tests above have passed, since they return true for an unknown id;
    // without it GetOfferProgress would create an entry for an offer that does not exist.
    if (!TryGetOffer(offerId)) return;
    GetOfferProgress(offerId).ClearPurchaseState();
    owedRecordedInCycle_.erase(offerId);
    SavePlayerData();
}

IAPOfferDataManager* IAPOfferManager::Store() const {
    auto* store = FindOne<IAPOfferDataManager>();
    if (!store) Engine::Log::Error("IAPOfferManager: no IAPOfferDataManager in the scene; the offers are not saved");
    return store;
}

// Returns a copy, so changes to _playerData reach the store only through SavePlayerData. A missing
// store or an empty one gives a fresh record.
IAPOfferPlayerData IAPOfferManager::SavedData() const {
    IAPOfferDataManager* store = Store();
    return store ? store->GetData().value_or(IAPOfferPlayerData{}) : IAPOfferPlayerData{};
}

void IAPOfferManager::SavePlayerData() {
    if (!_playerData) return;
    if (IAPOfferDataManager* store = Store()) store->SetData(*_playerData);
}

void IAPOfferManager::RegisterGrants() {
    // Keeps a repeated Initialize from registering each product a second time. Packs without a
    // product id have nothing to register and are skipped.
    if (grantsRegistered_) return;
    grantsRegistered_ = true;
    for (const Engine::Ref<IAPOfferDataSO>& offer : _loadedOffers) {
        for (const IAPOfferPackDataSO& pack : offer->purchasePacks) {
            const std::string productId = pack.ProductId();
            if (productId.empty()) continue;
            const std::string offerId = offer->OfferId();
            const std::string packId = pack.packId;
            CoreGame::IAP::RegisterSellerGrant(*this, productId, Engine::BindTo(this, [this, offerId, packId] {
                GrantRedeliveredPack(offerId, packId);
            }));
        }
    }
}

// Handles a paid order that arrives through the seller grant. A pack not yet recorded takes the
// normal purchase path, limits and owed rewards included. A recorded one would be refused there,
// so its rewards are granted directly and neither the limits nor the owed list move.
void IAPOfferManager::GrantRedeliveredPack(const std::string& offerId, const std::string& packId) {
    const IAPOfferDataSO* offer = TryGetOffer(offerId);
    const IAPOfferPackDataSO* pack = offer ? FindPack(offer->purchasePacks, packId) : nullptr;
    if (!pack) return;
    Trace("A paid order of pack " + packId + " for offer " + offerId + " is granted");
    if (!GetOfferProgress(offerId).HasPurchasedPack(packId)) {
        OnPurchaseSuccess(offerId, packId);
        return;
    }
    // Paid again within the same purchase cycle: the player is owed what was paid for.
    for (const RewardData& reward : pack->rewards) GrantReward(reward, true);
}

// ---- The strike-through price ----

bool IAPOfferManager::TryGetFakePrice(const std::string& offerId, std::string& text) const {
    // Cleared first, so the caller finds an empty text whenever the result is false.
    text.clear();
    const IAPOfferDataSO* offer = TryGetOffer(offerId);
    if (!offer || offer->discountRate <= 0 || offer->purchasePacks.empty()) return false;
    const std::string productId = offer->purchasePacks.front().ProductId();
    const auto* store = FindOne<Plugins_InAppPurchase::IAPManager>();
    const std::string priceString = store ? store->GetIAPPrice(productId) : std::string();
    std::size_t symbolEnd = 0;
    // Takes everything before the first digit or point as the currency symbol. For "US$ 4.00" the
    // scan stops at 4, the symbol is trimmed to "US$", and the rest from position 3 is trimmed to
    // "4.00".
    while (symbolEnd < priceString.size() &&
           !(std::isdigit(static_cast<unsigned char>(priceString[symbolEnd])) || priceString[symbolEnd] == '.'))
        ++symbolEnd;
    const std::string symbol = Trim(std::string_view(priceString).substr(0, symbolEnd));
    const std::string number = Trim(std::string_view(priceString).substr(std::min(symbol.size(), priceString.size())));
    const std::optional<double> parsed = Engine::Culture::ParseDouble(number, Engine::NumberStyles::Any);
    // When the number cannot be read from the text, the store's numeric price is used instead, or
    // 0 without a store.
    double price = parsed ? *parsed : (store ? store->GetIAPPriceInDouble(productId) : 0.0);
    // The rate is added on top of the real price, not taken off it: "$4.00" with a discountRate of
    // 25 gives 4 * 125 / 100, shown as "$5.00".
    const double fakePrice = price * (offer->discountRate + 100) / 100.0;
    text = symbol + Engine::Culture::FormatValue(fakePrice, "F2");
    Engine::Log::Info(Engine::Culture::Format(
        "TryGetFakePrice:\nofferId: {0}\npackId: {1}\npriceString: {2}\ncurrencySymbol: {3}\nproductPrice: {4}\n"
        "discountRate: {5}\nfakePrice: {6}\nfakePriceText: {7}",
        offerId, productId, priceString, symbol, price, offer->discountRate, fakePrice, text));
    return !text.empty();
}

}  // namespace Orvyn::Feature::IAPOffer
