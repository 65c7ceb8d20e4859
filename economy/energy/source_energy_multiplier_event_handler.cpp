/*
 * Decides which energy multiplier generator taps use, remembers it and shows it on a button. A
 * press steps to the next multiplier the player has enough energy for; the handler saves it and
 * announces it through onMultiplierChanged, and the button redraws from the handler's state.
 * Reading the selection can change it too, because a multiplier the energy no longer covers is
 * replaced on the spot. The remote configuration feeds the handler's settings with the switch and
 * the unlock level.
 */
#include "economy/energy/source_energy_multiplier_event_handler.h"

#include <algorithm>
#include <cctype>

#include "board/grid/board_item_data_handler.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame::Economy {

using Type = SourceEnergyMultiplierType;

// Without a level source nothing is locked. The unlock level itself counts as reached: with 3,
// level 2 is locked and level 3 is not.
bool SourceEnergyMultiplierEventHandler::IsUnlocked() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return !levels || levels->CurrentCoreGameLevel() >= UnlockLevel();
}

void SourceEnergyMultiplierEventHandler::LoadPlayerData() const {
    if (_isPlayerDataLoaded) return;
    _isPlayerDataLoaded = true;
    std::optional<SourceEnergyMultiplierPlayerData> saved = SourceEnergyMultiplierDataManager::GetData();
    // With nothing saved, the record starts from the selection the handler already holds, which
    // the data manager never checked; hence the validity test below. Afterwards _playerData and
    // _selectedMultiplierType agree.
    _playerData = saved.value_or(SourceEnergyMultiplierPlayerData{_selectedMultiplierType, false});
    if (!IsValidMultiplierType(_playerData.selectedMultiplierType)) _playerData.selectedMultiplierType = Type::OneX;
    _selectedMultiplierType = _playerData.selectedMultiplierType;
}

void SourceEnergyMultiplierEventHandler::SavePlayerData() const { SourceEnergyMultiplierDataManager::SetData(_playerData); }

bool SourceEnergyMultiplierEventHandler::IsIntroShown() const {
    LoadPlayerData();
    return _playerData.isIntroShown;
}

void SourceEnergyMultiplierEventHandler::SaveIntroShown() {
    // The whole record is saved, so it has to be loaded first or defaults would overwrite the
    // stored selection.
    LoadPlayerData();
    _playerData.isIntroShown = true;
    SavePlayerData();
}

std::int32_t SourceEnergyMultiplierEventHandler::GetMinimumEnergyRequired(Type type) const {
    return _sourceEnergyMultiplierDataSO ? _sourceEnergyMultiplierDataSO->GetMinimumEnergyRequired(type) : 0;
}

// Without settings there is no minimum and each type passes. Without a reward manager the energy
// counts as 0, so only types with a minimum of 0 or less pass.
bool SourceEnergyMultiplierEventHandler::HasMinimumEnergyRequired(Type type) const {
    if (!_sourceEnergyMultiplierDataSO) return true;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    const std::int32_t energy = rewards ? rewards->GetRewardValue(Persistence::CurrencyConstants::ENERGY) : 0;
    return _sourceEnergyMultiplierDataSO->HasMinimumEnergyRequired(type, energy);
}

bool SourceEnergyMultiplierEventHandler::CanEnableMultiplier(Type type) const {
    return IsEventActive() && IsValidMultiplierType(type) && HasMinimumEnergyRequired(type);
}

// Tries from the top down. If the settings asked 20, 40 and 80 for 2x, 4x and 8x, 50 energy would
// fail 8x and return 4x. 1x is returned untested, so callers still have to check it.
Type SourceEnergyMultiplierEventHandler::GetHighestAvailableMultiplierType() const {
    for (Type type : {Type::EightX, Type::FourX, Type::TwoX})
        if (CanEnableMultiplier(type)) return type;
    return Type::OneX;
}

void SourceEnergyMultiplierEventHandler::Announce(Type type) const {
    onMultiplierChanged.Invoke(type);
}

// A type that cannot be enabled is refused without a save or an announcement. The state is set
// before Announce because listeners read the selection back from the handler.
void SourceEnergyMultiplierEventHandler::SelectMultiplier(Type type) {
    if (!CanEnableMultiplier(type)) return;
    _selectedMultiplierType = type;
    _playerData.selectedMultiplierType = type;
    SavePlayerData();
    Announce(type);
}

// Const, yet it may change, save and announce the selection. The new type must be stored before
// Announce: a listener that reads the selection comes back here, and only the early return for a
// type that can be enabled ends that loop. When not even the fallback can be enabled, the old
// selection stays.
void SourceEnergyMultiplierEventHandler::EnsureSelectedMultiplierTypeAvailable() const {
    if (!IsEventActive() || CanEnableMultiplier(_selectedMultiplierType)) return;
    const Type fallback = GetHighestAvailableMultiplierType();
    if (!CanEnableMultiplier(fallback)) return;
    _selectedMultiplierType = fallback;
    _playerData.selectedMultiplierType = fallback;
    SavePlayerData();
    Announce(fallback);
}

Type SourceEnergyMultiplierEventHandler::SelectedMultiplierType() const {
    LoadPlayerData();
    EnsureSelectedMultiplierTypeAvailable();
    return _selectedMultiplierType;
}

// While the event is inactive the answer is 1 and the stored selection is left alone. Otherwise
// the enum value is the factor itself, so FourX gives 4.
std::int32_t SourceEnergyMultiplierEventHandler::CurrentMultiplier() const {
    if (!IsEventActive()) return 1;
    return static_cast<std::int32_t>(SelectedMultiplierType());
}

std::string SourceEnergyMultiplierEventHandler::GetSpawnItemId(const std::string& baseSpawnItemId) const {
    if (!IsEventActive() || baseSpawnItemId.empty()) return baseSpawnItemId;
    return GetTierUpItemId(baseSpawnItemId, CurrentTierOffset());
}

// Follows nextItemId one step per level and stops early at the end of a chain. With offset 3 and
// one successor left, the first step moves on, the second meets "None", and that successor is
// returned. An unknown item or an offset of 0 gives the id back unchanged.
std::string SourceEnergyMultiplierEventHandler::GetTierUpItemId(const std::string& itemId, std::int32_t offset) const {
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    if (!catalogue) return itemId;
    std::string current = itemId;
    for (std::int32_t i = 0; i < offset; ++i) {
        Engine::Ref<BaseItemDataSO> data = catalogue->GetBaseItemDataSO(current);
        if (!data) break;
        const std::string& next = data->nextItemId.stringId;
        if (next.empty() || next == "None") break;
        current = next;
    }
    return current;
}

void SourceEnergyMultiplierEventHandler::TryAutoOpenIntroView() {
    // The queued flag stops a second entry while the popup waits its turn; once it has run, the
    // saved intro flag takes over.
    if (!IsEventActive() || _isIntroAutoOpenQueued || IsIntroShown()) return;
    UI::BaseView* view = introView.get();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!view || !queue) return;
    _isIntroAutoOpenQueued = true;
    const Engine::Ref<UI::BaseView> popup(view);
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), Engine::BindTo(this, [this, popup] {
                                  _isIntroAutoOpenQueued = false;
                                  SaveIntroShown();
                                  if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>())
                                      sdk->OnPopupOpenInCoreGame(true);
                                  // The view may be gone when its turn comes, so it is looked up
                                  // again here. The intro has been saved as shown by then either
                                  // way.
                                  if (UI::BaseView* v = popup.get()) v->ShowView();
                              }));
}

void SourceEnergyMultiplierEventHandler::SetConfigData(const SourceEnergyMultiplierConfigData& configData) {
    // Only the switch and the unlock level are replaced; the minimum energies stay as set in the
    // editor.
    if (_sourceEnergyMultiplierDataSO) _sourceEnergyMultiplierDataSO->SetEventData(configData.isEnable, configData.unlockLevel);
}

// ---- State records ----

void SourceEnergyMultiplierStateObject::SetActive(bool active, Type displayType) const {
    Engine::GameObject* object = _stateObject.get();
    if (!object) return;
    object->SetActive(active);
    if (active) UpdateStateObjectTexts(displayType);
}

// Finds its texts by their present content, not by name, so whatever is written here has to be
// recognised again at the next refresh. Texts matching neither test are left as they are.
void SourceEnergyMultiplierStateObject::UpdateStateObjectTexts(Type displayType) const {
    Engine::GameObject* object = _stateObject.get();
    if (!object) return;
    for (Engine::Text* text : object->GetComponentsInChildren<Engine::Text>(true)) {
        if (SourceEnergyMultiplierUIUtility::IsMultiplierText(text->text()))
            text->SetText("x" + std::to_string(static_cast<std::int32_t>(displayType)));
        else if (SourceEnergyMultiplierUIUtility::IsDescriptionText(text->text()))
            text->SetText(SourceEnergyMultiplierUIUtility::GetDescriptionText(displayType));
    }
}

namespace SourceEnergyMultiplierUIUtility {

// The records' order comes first, without nulls and repeats, then the types they lack. A list of
// 4x, null, 1x, 4x gives 4x, 1x, 2x, 8x. The result is never empty, which the modulo in
// GetNextMultiplierType relies on.
std::vector<Type> GetMultiplierSequence(const StateList& list) {
    std::vector<Type> sequence;
    for (const auto& record : list)
        if (record && std::find(sequence.begin(), sequence.end(), record->_multiplierType) == sequence.end())
            sequence.push_back(record->_multiplierType);
    for (Type type : {Type::OneX, Type::TwoX, Type::FourX, Type::EightX})
        if (std::find(sequence.begin(), sequence.end(), type) == sequence.end()) sequence.push_back(type);
    return sequence;
}

// Walks once round the sequence and tries the current type last. In 1x, 2x, 4x, 8x with 4x current
// and 8x refused, i = 1 tests 8x at index 3, then i = 2 wraps to index 0 and returns 1x. An empty
// canEnable accepts the first candidate.
Type GetNextMultiplierType(Type current, const StateList& list, const std::function<bool(Type)>& canEnable) {
    const std::vector<Type> sequence = GetMultiplierSequence(list);
    const auto n = static_cast<std::ptrdiff_t>(sequence.size());
    const auto found = std::find(sequence.begin(), sequence.end(), current);
    const std::ptrdiff_t at = found == sequence.end() ? -1 : found - sequence.begin();
    for (std::ptrdiff_t i = 1; i <= n; ++i) {
        const Type candidate = sequence[static_cast<std::size_t>(at < 0 ? i % n : (at + i) % n)];
        if (!canEnable || canEnable(candidate)) return candidate;
    }
    return Type::OneX;
}

void RefreshStateObjects(const StateList& list, Type type) {
    bool matched = false;
    const SourceEnergyMultiplierStateObject* last = nullptr;
    for (const auto& record : list) {
        if (!record) continue;
        record->SetActive(type);
        matched = matched || record->_multiplierType == type;
        last = &*record;
    }
    // No record has this type, so the last one stands in with its texts rewritten: with records
    // for 1x and 2x only, 8x shows the 2x object labelled "x8".
    if (!matched && last) last->SetActive(true, type);
}

// Each sentence must keep the opening that IsDescriptionText looks for, or the text could not be
// updated a second time. The numbers follow the enum and TierOffsetOf: 4 Energy, +2 levels.
std::string GetDescriptionText(Type type) {
    switch (type) {
        case Type::TwoX:
            return "Generators will now cost 2 Energy and will produce +1 level items";
        case Type::FourX:
            return "Generators will now cost 4 Energy and will produce +2 level items";
        case Type::EightX:
            return "Generators will now cost 8 Energy and will produce +3 level items";
        default:
            return "Generators will now cost Energy and will produce + level items";
    }
}

// Ignores case and outer white space: " X4 " matches, "x3" does not. Text of white space only
// becomes empty and fails.
bool IsMultiplierText(const std::string& text) {
    std::string trimmed = text;
    trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
    trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
    // Taken as unsigned char because tolower is undefined for negative values, which bytes of
    // non-ASCII text can be.
    std::transform(trimmed.begin(), trimmed.end(), trimmed.begin(), [](unsigned char c) { return std::tolower(c); });
    return trimmed == "x1" || trimmed == "x2" || trimmed == "x4" || trimmed == "x8";
}

bool IsDescriptionText(const std::string& text) { return text.rfind("Generators will now cost", 0) == 0; }

// The step starts from the selection after any fallback. If no type can be enabled, next is 1x and
// SelectMultiplier refuses it, so nothing changes.
void SelectNextMultiplier(SourceEnergyMultiplierEventHandler& handler, const StateList& list) {
    const Type next = GetNextMultiplierType(handler.SelectedMultiplierType(), list,
                                            [&handler](Type type) { return handler.CanEnableMultiplier(type); });
    handler.SelectMultiplier(next);
}

}  // namespace SourceEnergyMultiplierUIUtility

// ---- Button ----

SourceEnergyMultiplierEventHandler* SourceEnergyMultiplierButton::Handler() const {
    return FindOne<SourceEnergyMultiplierEventHandler>();
}

void SourceEnergyMultiplierButton::OnEnable() {
    SourceEnergyMultiplierEventHandler* handler = Handler();
    if (!handler || !handler->IsEventActive()) {
        gameObject()->SetActive(false);
        return;
    }
    // The announced type is ignored; RefreshView asks the handler, so both paths draw the same
    // state.
    _token = handler->onMultiplierChanged.Add(this, [this](Type) { RefreshView(); });
    RefreshView();
}

void SourceEnergyMultiplierButton::OnDisable() {
    if (SourceEnergyMultiplierEventHandler* handler = Handler(); handler && _token) handler->onMultiplierChanged.Remove(_token);
    // 0 marks that there is no subscription, and is set even if the handler is already gone.
    _token = 0;
}

void SourceEnergyMultiplierButton::RefreshView() {
    if (SourceEnergyMultiplierEventHandler* handler = Handler())
        SourceEnergyMultiplierUIUtility::RefreshStateObjects(_stateObjects, handler->SelectedMultiplierType());
}

void SourceEnergyMultiplierButton::OnButtonClick() { SelectNextMultiplier(); }

void SourceEnergyMultiplierButton::SelectNextMultiplier() {
    SourceEnergyMultiplierEventHandler* handler = Handler();
    if (!handler) return;
    SourceEnergyMultiplierUIUtility::SelectNextMultiplier(*handler, _stateObjects);
    // Needed although the announcement refreshes too: a refused selection announces nothing.
    RefreshView();
}

// ---- Remote configuration ----

SourceEnergyMultiplierConfig::SourceEnergyMultiplierConfig() {
    remoteConfingID = "SourceEnergyMultiplierConfig";
    ABTestId = "SourceEnergyMultiplierConfig";
    // An array even for a single row, since Init parses a list; the keys must match the fields of
    // SourceEnergyMultiplierConfigData.
    defaultConfigString = R"([{"ABTestType":"None","isEnable":true,"unlockLevel":3}])";
}

void SourceEnergyMultiplierConfig::Init(const std::string& value) {
    auto rows = Engine::FullJson::FromJson<std::vector<SourceEnergyMultiplierConfigData>>(value);
    // Returning before any member changes keeps the rows and the choice of an earlier successful
    // call. A readable but empty list clears both instead, and the handler's settings stay as they
    // were.
    if (!rows) {
        Engine::Log::Error("SourceEnergyMultiplierConfig: the configuration cannot be read; the editor settings stay");
        return;
    }
    _configDataList = std::move(*rows);
    _configData.reset();
    if (!_configDataList.empty()) {
        std::vector<std::string> names;
        // The names keep the order of the rows, because the index chosen among them is used on
        // _configDataList.
        for (const auto& row : _configDataList) names.push_back(row.ABTestType);
        _configData = _configDataList[ChooseVariantRow(names)];
    }
    SetEventConfigData();
}

void SourceEnergyMultiplierConfig::SetEventConfigData() {
    auto* handler = FindOne<SourceEnergyMultiplierEventHandler>();
    // Does nothing while no handler is found or no row was chosen; a chosen row stays in
    // _configData.
    if (handler && _configData) handler->SetConfigData(*_configData);
}

}  // namespace Orvyn::CoreGame::Economy
