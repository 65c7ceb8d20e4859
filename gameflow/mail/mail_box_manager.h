#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/json/ordered_map.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/mail/i_cloud_save_service.h"
#include "gameflow/mail/mail_records.h"
#include "gameflow/mail/mail_reward_services.h"
#include "persistence/cloud/cloud_sync_neighbours.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The mail box's list and claimed state.
//
// Mails come from the remote configuration (Init) and from the player's cloud account
// (personal mails, fetched after each cloud sign-in). The list shows the configuration's mails
// whose window is open on the game clock and that were not claimed on this device, followed
// by the personal mails not claimed on this device, in the order the account returns them.
//
// The claimed state lives in the preferences under "MailData": mail id to true (claimed) or
// false (listed). Personal mails are recorded under "PersonalMail_" + id, the name of their
// cloud object, so a personal mail whose cloud delete failed is not paid again when the
// account still returns it; its delete is then asked for again. The record is read on first
// use and written after every change; ids are never removed.
//
// A claim records the mail before paying it, pays once and removes it from the list; offline,
// signed out or with the cloud failing it is paid and recorded all the same.
class MailBoxManager : public KestrunFramework::CustomBehaviour,
                       public IMailBoxManager,
                       public Persistence::IMailBoxManager {
public:
    static constexpr std::string_view MAIL_DATA = "MailData";
    static constexpr std::string_view PersonalMailPrefix = "PersonalMail_";
    // The pause between a claim's reward popup and its link.
    static constexpr double LinkDelayWithRewards = 1.5;

    // The configuration's list: kept whole, filtered into the shown list here and again at
    // every cloud sign-in.
    void Init(MailRemoteConfig mailRemoteConfig);
    // The cloud account is signed in: asks it for the personal mails (they join the list
    // when it answers), then filters the configuration's mails again.
    void OnCloudServiceInit() override;
    // Filters the configuration's mails by window and claimed state and saves the record.
    void SetData();
    // The account's objects, each a mail list; replaces the personal mails of an earlier answer.
    void OnGetTitlePlayerAccountObjectsData(const ICloudSaveService::ObjectsData& objects);

    // Pays a listed mail once and removes it. The flights of its rewards (when there is no
    // reward popup) start at the transform.
    void ClaimMail(const MailConfig& mail, Engine::Transform* flightOrigin = nullptr);
    // Removes the personal mail from the list and asks the cloud to delete its object.
    void ClaimPersonalMail(const std::string& id);

    bool IsNotificationDotEnable() const override { return !_mails.MailConfigs.empty(); }
    const MailRemoteConfig& Mails() const { return _mails; }
    // The first listed mail with the id, or none.
    const MailConfig* FindMail(const std::string& id) const;

    // The claimed-state record; read from the preferences on first use.
    const Engine::OrderedMap<std::string, bool>& Data();
    bool IsClaimed(const MailConfig& mail);
    void SaveData();

    // The key of a mail in the record.
    static std::string RecordKey(const MailConfig& mail);

private:
    void LoadData();
    void RebuildList();
    void SetPersonalMailDataInMailList();
    void DeletePersonalMailObject(const std::string& id);
    void RemovePersonalMailById(const std::string& id);
    void RemoveListedMails(const std::string& id, bool personal);
    void RefreshMailDot();
    MailRewardServices RewardServices(Engine::Transform* flightOrigin) const;
    // Opens the link after the delay, on the unscaled clock.
    Engine::Routine OpenLinkLater(std::string url, double seconds);

    MailRemoteConfig _remoteMails;
    std::vector<MailConfig> _personalMails;
    MailRemoteConfig _mails;
    Engine::OrderedMap<std::string, bool> data;
    bool _dataLoaded = false;
};

}  // namespace Orvyn::CoreGame
