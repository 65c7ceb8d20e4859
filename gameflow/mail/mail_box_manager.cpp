/*
 * Keeps the list of mails the player can still collect, and pays them out. Remote mails arrive
 * through Init and personal ones through the cloud's answer; RebuildList merges both into _mails,
 * leaving out what the claim record in data marks as claimed. Methods that use that record call
 * LoadData first, which reads the stored copy once. Init, the cloud's answer and a completed claim
 * each refresh the mail dot on the home view.
 */
#include "gameflow/mail/mail_box_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"
#include "gameflow/home/home_view.h"
#include "gameflow/mail/mail_links.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::CoreGame {

namespace {

using ClaimedRecord = Engine::OrderedMap<std::string, bool>;

// Built on first use and shared from then on; the record is stored as JSON and defaults to an
// empty map.
const Foundation::PersistantVariable<ClaimedRecord>& MailDataVariable() {
    static const Foundation::PersistantVariable<ClaimedRecord> variable(
        std::string(MailBoxManager::MAIL_DATA), ClaimedRecord{}, Foundation::JsonSerializationService::Service());
    return variable;
}

}  // namespace

// The prefix keeps the two kinds apart: a remote mail with id 7 is recorded under 7, a personal
// one under the prefix followed by 7. For personal mails the same text names the object on the
// account.
std::string MailBoxManager::RecordKey(const MailConfig& mail) {
    return mail.isPersonalMail ? std::string(PersonalMailPrefix) + mail.Id : mail.Id;
}

void MailBoxManager::Init(MailRemoteConfig mailRemoteConfig) {
    _remoteMails = std::move(mailRemoteConfig);
    Engine::Log::Info("MailCount " + std::to_string(_remoteMails.MailConfigs.size()));
    // Filtering here, not only after a cloud sign-in: offline or with sync off the list
    // would otherwise hold expired and claimed mails, collectable at every start.
    SetData();
    RefreshMailDot();
}

// The personal mails are only requested here. SetData does not wait for them; their answer
// rebuilds the list and refreshes the dot itself.
void MailBoxManager::OnCloudServiceInit() {
    SetPersonalMailDataInMailList();
    SetData();
    RefreshMailDot();
}

void MailBoxManager::SetData() {
    LoadData();
    Engine::Log::Info("MailBox: " + Engine::FullJson::ToJson(_remoteMails) + " count " +
                      std::to_string(_remoteMails.MailConfigs.size()));
    RebuildList();
    // RebuildList may have added records for mails seen for the first time. With no remote mails
    // it adds none, so there is nothing to store.
    if (!_remoteMails.MailConfigs.empty()) SaveData();
}

// Builds the list afresh from both sources, so it can be called at any time. A remote mail without
// a record gets one set to false, but only while it is active. One recorded as true is skipped;
// one recorded as false but outside its window keeps its record and is not listed. Personal mails
// follow the remote ones and are not checked against a window.
void MailBoxManager::RebuildList() {
    LoadData();
    _mails.MailConfigs.clear();
    for (const MailConfig& mail : _remoteMails.MailConfigs) {
        const std::string key = RecordKey(mail);
        const bool active = mail.IsMailActive();
        auto entry = data.find(key);
        if (entry == data.end()) {
            if (active) data[key] = false;
        } else if (entry->second) {
            continue;
        }
        if (active) _mails.MailConfigs.push_back(mail);
    }
    for (const MailConfig& mail : _personalMails)
        if (!IsClaimed(mail)) _mails.MailConfigs.push_back(mail);
}

void MailBoxManager::SetPersonalMailDataInMailList() {
    auto* cloud = FindOne<ICloudSaveService>();
    if (!cloud) {
        Engine::Log::Warning("MailBox: no cloud save service; no personal mails");
        return;
    }
    cloud->GetTitlePlayerAccountObjectsData(Engine::BindTo(this, &MailBoxManager::OnGetTitlePlayerAccountObjectsData));
}

void MailBoxManager::OnGetTitlePlayerAccountObjectsData(const ICloudSaveService::ObjectsData& objects) {
    LoadData();
    // Each answer replaces the earlier personal mails completely, so an empty answer leaves none.
    _personalMails.clear();
    for (const auto& [name, text] : objects) {
        std::optional<MailRemoteConfig> list = ParseMailRemoteConfig(text);
        if (!list) {
            Engine::Log::Error("MailBox: the account object " + name + " is not a mail list; skipped");
            continue;
        }
        for (MailConfig& mail : list->MailConfigs) {
            // Whatever its flag says, a mail from the account goes away only when its object
            // is deleted.
            mail.isPersonalMail = true;
            if (IsClaimed(mail)) {
                Engine::Log::Info("MailBox: personal mail " + mail.Id +
                                  " was claimed on this device; its object is deleted again");
                // The claim was recorded but the object is still there, so an earlier deletion did
                // not take effect; asking again at each fetch clears it in the end.
                DeletePersonalMailObject(mail.Id);
                continue;
            }
            _personalMails.push_back(std::move(mail));
        }
    }
    RebuildList();
    RefreshMailDot();
}

// The pointer leads into _mails and holds only until that list next changes.
const MailConfig* MailBoxManager::FindMail(const std::string& id) const {
    for (const MailConfig& mail : _mails.MailConfigs)
        if (mail.Id == id) return &mail;
    return nullptr;
}

// Works from the listed mail with the same id, not from the one passed in, so a mail already taken
// off the list cannot be claimed again. The order is: check, record, pay, then remove.
void MailBoxManager::ClaimMail(const MailConfig& mail, Engine::Transform* flightOrigin) {
    LoadData();
    const MailConfig* listed = FindMail(mail.Id);
    if (!listed) {
        Engine::Log::Warning("MailBox: mail " + mail.Id + " is not listed; nothing to claim");
        return;
    }
    // A copy, because the removal below erases the listed entry while its id is still in use, and
    // the argument may refer to that same entry.
    const MailConfig claimed = *listed;
    if (!claimed.isPersonalMail && !claimed.IsMailActive()) {
        Engine::Log::Warning("MailBox: mail " + claimed.Id + " is outside its window; removed without paying");
        // The record is left untouched, so the mail does not count as claimed.
        RemoveListedMails(claimed.Id, false);
        RefreshMailDot();
        return;
    }
    // Recorded before paying, so that no failure after this point can pay it twice.
    data[RecordKey(claimed)] = true;
    SaveData();

    if (claimed.IsRewardedMail() || claimed.IsUpdateMail()) {
        const std::vector<Foundation::RewardData> rewards = claimed.ClaimRewards();
        if (claimed.IsUpdateMail()) {
            const MailSlotConfig* update = claimed.GetMailSlotConfig(MailSlotType::UpdateMail);
            const bool updatePays = update->updateMailComponentData && update->updateMailComponentData->HasReward();
            const std::string url = claimed.UpdateUrl();
            // When the update itself pays, the link waits for LinkDelayWithRewards seconds;
            // otherwise it opens at once.
            if (updatePays)
                StartCoroutine(OpenLinkLater(url, LinkDelayWithRewards));
            else
                MailLinks::Open(url);
        }
        if (!rewards.empty()) {
            // The rewards of the whole mail go into one component, so they are given in a single
            // call.
            RewardItemMailComponentData all;
            all.rewardPlayerDatas = rewards;
            all.GiveReward(RewardServices(flightOrigin));
        }
    }

    if (claimed.isPersonalMail) {
        ClaimPersonalMail(claimed.Id);
    } else {
        RemoveListedMails(claimed.Id, false);
        RefreshMailDot();
    }
}

// ClaimMail has already set this record; setting it again changes nothing there and keeps the
// method complete when called by itself. The record is saved before the object is deleted, so if
// the deletion fails, the next fetch recognises the mail as claimed.
void MailBoxManager::ClaimPersonalMail(const std::string& id) {
    Engine::Log::Info("ClaimPersonalMail :: PersonalMail_" + id);
    LoadData();
    data[std::string(PersonalMailPrefix) + id] = true;
    SaveData();
    RemovePersonalMailById(id);
    DeletePersonalMailObject(id);
    RefreshMailDot();
}

void MailBoxManager::RemovePersonalMailById(const std::string& id) { RemoveListedMails(id, true); }

void MailBoxManager::RemoveListedMails(const std::string& id, bool personal) {
    auto same = [&](const MailConfig& mail) { return mail.Id == id && mail.isPersonalMail == personal; };
    std::erase_if(_mails.MailConfigs, same);
    // RebuildList copies from this list, so the mail has to leave it as well.
    if (personal) std::erase_if(_personalMails, same);
}

void MailBoxManager::DeletePersonalMailObject(const std::string& id) {
    auto* cloud = FindOne<ICloudSaveService>();
    if (!cloud) {
        Engine::Log::Warning("MailBox: no cloud save service; PersonalMail_" + id +
                             " stays on the account and is deleted at a later sign-in");
        return;
    }
    // An empty text with the last argument set to true means removal. The callback captures
    // nothing of this manager, so it may arrive after the manager is gone.
    cloud->SetTitlePlayerAccountObjectsData(
        std::string(PersonalMailPrefix) + id, std::string(),
        [](bool ok) {
            if (ok)
                Engine::Log::Info("Update Mail Data");
            else
                Engine::Log::Error("Update Mail Data");
        },
        true);
}

const Engine::OrderedMap<std::string, bool>& MailBoxManager::Data() {
    LoadData();
    return data;
}

bool MailBoxManager::IsClaimed(const MailConfig& mail) {
    LoadData();
    auto entry = data.find(RecordKey(mail));
    return entry != data.end() && entry->second;
}

// Reads the store at most once per manager; after that the map in memory is the one that counts.
// Without a stored record the map stays as it is.
void MailBoxManager::LoadData() {
    if (_dataLoaded) return;
    _dataLoaded = true;
    if (Engine::PlayerPrefs::HasKey(MAIL_DATA)) data = MailDataVariable().Value();
}

void MailBoxManager::SaveData() {
    // Loading first keeps a save from overwriting the stored claims with a map that was never
    // filled.
    LoadData();
    MailDataVariable().SetValue(data);
    // A claim has to survive a crash right after it, or it would be paid again.
    Engine::PlayerPrefs::Save();
}

void MailBoxManager::RefreshMailDot() {
    if (auto* home = FindOne<HomeView>()) home->SetMailNotificationIcon();
}

// Looked up anew for each claim, so no pointer to another component is kept between claims.
MailRewardServices MailBoxManager::RewardServices(Engine::Transform* flightOrigin) const {
    MailRewardServices services;
    services.rewards = FindOne<Persistence::RewardDataManager>();
    services.analytics = FindOne<Foundation::AnalyticsManager>();
    services.popup = FindOne<UI::RewardCollectionPopup>();
    services.flights = FindOne<Persistence::IFxItemFactory>();
    services.flightOrigin = flightOrigin;
    return services;
}

// The address is taken by value because the coroutine outlives the caller's local string.
Engine::Routine MailBoxManager::OpenLinkLater(std::string url, double seconds) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    MailLinks::Open(url);
}

}  // namespace Orvyn::CoreGame
