/*
 * Answers the cloud service's calls inside the process, from account files on disk. Each operation
 * hands its work to Run, which executes it at once under the mutex and passes the outcome on for
 * later delivery, so callbacks come after the call. A sign-in finds or creates an account and
 * opens a session holding copies of that account and of the index; later calls work on those
 * copies, and the two save helpers refresh them after the store has accepted a write. Methods
 * whose names end in Locked take no lock themselves and count on the caller holding mutex_.
 */
#include "platform/cloud/embedded_cloud_service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/background_writes.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/time/clock.h"
#include "platform/accounts/auth_code_exchange.h"

namespace Platform {

namespace {

Engine::DateTime Now() { return Engine::Clocks::Device().UtcNow(); }

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "Zoë" is
// four bytes, 5A 6F C3 AB; AB & C0 is 80 and is skipped, so the result is 3.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The social identity is reported only as linked or not, while the custom id and the game services
// id are passed on as they are.
AccountInfo InfoOf(const CloudAccount& account) {
    AccountInfo info;
    info.playerId = account.playerId;
    info.created = account.created;
    info.titleInfo.displayName = account.displayName;
    info.titleInfo.created = account.created;
    info.titleInfo.lastLogin = account.lastLogin;
    info.customId = account.customId;
    info.gameServicesPlayerId = account.gameServicesId;
    info.socialLinked = account.socialId.has_value();
    return info;
}

// The number is the Identity enum cast to int. IdentityMap must use the same numbering, or an
// identity would be stored in one kind of field and looked up in another kind of map.
std::optional<std::string>& IdentityField(CloudAccount& account, int identity) {
    if (identity == 0) return account.customId;
    if (identity == 1) return account.gameServicesId;
    return account.socialId;
}

// The cast only lets the choice above be reused: nothing is written through it, and the result is
// const again.
const std::optional<std::string>& IdentityField(const CloudAccount& account, int identity) {
    return IdentityField(const_cast<CloudAccount&>(account), identity);
}

// Returns a reference into the index passed in, so an entry written through it is part of the next
// save of that index.
std::map<std::string, std::string>& IdentityMap(CloudIndex& index, int identity) {
    if (identity == 0) return index.customIds;
    if (identity == 1) return index.gameServices;
    return index.social;
}

}  // namespace

EmbeddedCloudService::EmbeddedCloudService(EmbeddedCloudOptions options) : options_(std::move(options)) {}

// The work of a call reads options_ afresh, so new values count from the next call on. An answer
// already handed over keeps the latency it was given.
void EmbeddedCloudService::SetOptions(EmbeddedCloudOptions options) {
    std::lock_guard lock(mutex_);
    options_ = std::move(options);
}

EmbeddedCloudOptions EmbeddedCloudService::Options() const {
    std::lock_guard lock(mutex_);
    return options_;
}

void EmbeddedCloudService::SetLatency(Latency latency) {
    std::lock_guard lock(mutex_);
    options_.latency = latency;
}

void EmbeddedCloudService::SetUnavailable(bool unavailable) {
    std::lock_guard lock(mutex_);
    options_.unavailable = unavailable;
}

// Queues one entry per wanted failure, and each is used up by one matching call. A count of zero
// or less adds nothing.
void EmbeddedCloudService::InjectFailure(CloudOperation operation, CloudErrorKind kind, int times) {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < times; ++i) injected_.push_back({operation, kind});
}

void EmbeddedCloudService::ClearInjectedFailures() {
    std::lock_guard lock(mutex_);
    injected_.clear();
}

// Any stands for the sum over all operations. Calls that were refused by an injected failure or by
// the unavailable switch are included, since the counter goes up before either is looked at.
int EmbeddedCloudService::CallCount(CloudOperation operation) const {
    std::lock_guard lock(mutex_);
    if (operation == CloudOperation::Any) return std::accumulate(calls_.begin(), calls_.end(), 0);
    return calls_[static_cast<size_t>(operation)];
}

std::filesystem::path EmbeddedCloudService::Folder() const {
    std::lock_guard lock(mutex_);
    return StoreLocked().Folder();
}

// Built anew for each call, so a changed folder takes effect without any further step. An empty
// folder option means the default folder under the persistent data path.
CloudAccountStore EmbeddedCloudService::StoreLocked() const {
    if (!options_.folder.empty()) return CloudAccountStore(options_.folder);
    return CloudAccountStore(Engine::DataPath::Persistent() / kFolderName);
}

bool EmbeddedCloudService::HasSession() const {
    std::lock_guard lock(mutex_);
    return session_.has_value();
}

// unsavedLogins_ is kept on purpose: the time of a sign-in that was not yet written must still be
// known when the same player signs in again.
void EmbeddedCloudService::SignOut() {
    std::lock_guard lock(mutex_);
    session_.reset();
}

// The work runs before Run returns, which is why the operations' lambdas may capture the request
// by reference. Only the outcome and the two callbacks outlive the call, and they are moved into
// the delivery. The work must return either a result or an error.
template <class Result, class Work>
void EmbeddedCloudService::Run(CloudOperation operation, CloudSuccess<Result> onSuccess, CloudFailure onError,
                               Work&& work) {
    Outcome<Result> outcome;
    Latency latency;
    {
        // The lock covers the check and the work, and ends with this block, before the answer is
        // handed over. The latency is copied here because options_ may change once the lock is
        // gone.
        std::lock_guard lock(mutex_);
        latency = options_.latency;
        // A failed check skips the work entirely, so a simulated failure changes no account, index
        // or session.
        if (std::optional<CloudError> error = PrecheckLocked(operation))
            outcome.error = std::move(error);
        else
            outcome = work();
    }
    // The answer stands on the service's files: it comes once they are on the disk, and no
    // frame waits for them.
    answers_.Deliver(latency, Engine::BackgroundWrites::LastQueued(),
                     [outcome = std::move(outcome), onSuccess = std::move(onSuccess), onError = std::move(onError)]() {
                         // Without a result the error is dereferenced unchecked, which relies on
                         // every outcome carrying one of the two.
                         if (outcome.result) {
                             if (onSuccess) onSuccess(*outcome.result);
                         } else if (onError) {
                             onError(*outcome.error);
                         }
                     });
}

// Runs once per call. The unavailable switch is tested before the injected failures, so those stay
// queued while the service counts as unreachable.
std::optional<CloudError> EmbeddedCloudService::PrecheckLocked(CloudOperation operation) {
    ++calls_[static_cast<size_t>(operation)];
    if (options_.unavailable) return CloudError::Make(CloudErrorKind::ConnectionError, "the cloud service cannot be reached");
    // The oldest matching entry wins, whether it names the operation or Any. With Any queued
    // before UpdateUserData, a GetUserData call takes the Any entry, and the other one waits for
    // the next UpdateUserData call.
    auto it = std::find_if(injected_.begin(), injected_.end(), [&](const Injected& entry) {
        return entry.operation == operation || entry.operation == CloudOperation::Any;
    });
    if (it == injected_.end()) return std::nullopt;
    // Copied out first, because erasing the entry invalidates the iterator.
    CloudErrorKind kind = it->kind;
    injected_.erase(it);
    return CloudError::Make(kind, "injected failure");
}

// With no title configured, every title id is accepted.
std::optional<CloudError> EmbeddedCloudService::CheckTitleLocked(const std::string& titleId) const {
    if (options_.titleId.empty() || titleId == options_.titleId) return std::nullopt;
    return CloudError::Make(CloudErrorKind::InvalidTitleId, "the request names another title");
}

// The session copy is replaced only after the store took the account, so a refused save leaves the
// session at the previous state. Saving another player, as a forced link does, leaves the
// session's account alone.
bool EmbeddedCloudService::SaveLocked(const CloudAccountStore& store, const CloudAccount& account) {
    if (!store.Save(account)) return false;
    if (session_ && session_->playerId == account.playerId) session_->account = account;
    return true;
}

// Returns a copy. A caller's edits stay private until SaveIndexLocked puts them into both the
// store and the session.
CloudIndex EmbeddedCloudService::IndexLocked(const CloudAccountStore& store) const {
    return session_ ? session_->index : store.LoadIndex();
}

// Same order as SaveLocked: the store first, then the session's copy.
bool EmbeddedCloudService::SaveIndexLocked(const CloudAccountStore& store, const CloudIndex& index) {
    if (!store.SaveIndex(index)) return false;
    if (session_) session_->index = index;
    return true;
}

// Fills the caller's account with a copy of the session's. Operations edit that copy freely and
// can drop it on any error; the edits reach the session only through SaveLocked.
std::optional<CloudError> EmbeddedCloudService::RequireSessionLocked(CloudAccount& account) {
    if (!session_) return CloudError::Make(CloudErrorKind::NotSignedIn, "this call needs a signed-in player");
    // Every write of the account goes through this service (SaveLocked), and a deletion ends
    // the session: what it holds is what the file holds.
    account = session_->account;
    // Puts the pending sign-in time into the copy, so whichever operation saves the account next
    // writes that time along with its own change.
    if (auto it = unsavedLogins_.find(account.playerId); it != unsavedLogins_.end()) account.lastLogin = it->second;
    return std::nullopt;
}

// Parts that were not asked for stay empty, but the data version is filled in regardless. Title
// data comes from the options, as it belongs to the title and not to a player.
PlayerCombinedInfo EmbeddedCloudService::CombinedInfoLocked(const CloudAccount& account,
                                                            const PlayerCombinedInfoRequest& request) const {
    PlayerCombinedInfo info;
    info.userDataVersion = account.dataVersion;
    if (request.getUserData) info.userData = account.userData;
    if (request.getUserAccountInfo) info.accountInfo = InfoOf(account);
    if (request.getPlayerProfile) info.playerProfile = PlayerProfile{account.playerId, account.displayName, account.lastLogin};
    if (request.getTitleData) info.titleData = options_.titleData;
    // No statistics or virtual currencies are kept: the game asks for them and uses none.
    return info;
}

// Looks the subject up in the index, then in the player files, and creates an account only when
// both fail and the caller allows it. The caller has already checked the title and turned any auth
// code into the subject. The session is replaced at the very end, so a sign-in that fails leaves
// an earlier session as it was.
EmbeddedCloudService::Outcome<LoginResult> EmbeddedCloudService::SignInLocked(
    Identity identity, const std::string& subject, bool createAccount,
    const std::optional<PlayerCombinedInfoRequest>& info) {
    const int which = static_cast<int>(identity);
    CloudAccountStore store = StoreLocked();
    CloudIndex index = store.LoadIndex();
    // Refers into the local index, which is moved into the session further down; it must not be
    // used after that.
    std::map<std::string, std::string>& lookup = IdentityMap(index, which);

    std::optional<CloudAccount> account;
    // An entry whose file cannot be read is not the end of the search: account stays empty and the
    // scan below gets its turn.
    if (auto it = lookup.find(subject); it != lookup.end()) {
        account = store.Load(it->second);
        if (!account) Engine::Log::Warning("Cloud: the account listed for these credentials could not be read");
    }
    bool indexRepaired = false;
    // The scan compares an optional with the subject, so an account that has no identity of this
    // kind does not match.
    if (!account) {
        // The index may have lost the entry (rebuilt after damage, or written before a crash):
        // the player files are what the account really is.
        account = store.FindByIdentity(
            [&](const CloudAccount& candidate) { return IdentityField(candidate, which) == subject; });
        if (account) {
            Engine::Log::Warning("Cloud: the index missed an account for these credentials; it is listed again");
            index.Add(*account);
            indexRepaired = true;
        }
    }
    if (account) {
        // The file may hold an older time than the last sign-in. If a player signed in at 10:00
        // without any save and does so again at 11:00, the file still shows an earlier time; the
        // pending 10:00 is what must be reported as the previous sign-in.
        if (auto it = unsavedLogins_.find(account->playerId); it != unsavedLogins_.end()) account->lastLogin = it->second;
    }
    // Read once, so that the creation time, the sign-in time and the token's expiry all rest on
    // the same moment.
    const Engine::DateTime now = Now();
    bool created = false;
    if (!account) {
        // Leaves before anything is written, so a probe for an existing account has no lasting
        // effect.
        if (!createAccount) return {std::nullopt, CloudError::Make(CloudErrorKind::AccountNotFound, "no account for these credentials")};
        CloudAccount fresh;
        // Draws ids until one has no player file. Testing the file and not just the id matters
        // because file names come from a hash: a new account must not land on another player's
        // file.
        do {
            fresh.playerId = RandomHex(16);
        } while (Engine::Files::Exists(store.PlayerFile(fresh.playerId)));
        fresh.titleEntityId = RandomHex(16);
        fresh.created = now;
        IdentityField(fresh, which) = subject;
        account = std::move(fresh);
        created = true;
    }

    LoginResult result;
    result.playerId = account->playerId;
    result.newlyCreated = created;
    // Must be read before the next line overwrites it. A new account has no value here, which is
    // how the client sees that there was no previous sign-in.
    result.lastLoginTime = account->lastLogin;
    account->lastLogin = now;
    bool stored = true;
    // Only these two cases write. An account found by the scan is saved together with the index
    // that lists it again.
    if (created || indexRepaired) {
        // The account file goes first: a crash before the index is written leaves an unlisted
        // file, never an index entry without its account.
        stored = SaveLocked(store, *account);
        // The account just handed to the store already carries the new sign-in time, so no pending
        // one is needed.
        unsavedLogins_.erase(account->playerId);
        // The index is written only if the account was accepted; otherwise it would list a player
        // without a file.
        if (stored) {
            index.Add(*account);
            // Goes straight to the store and not through SaveIndexLocked, because session_ may
            // still belong to an earlier sign-in. The new session receives this index below.
            stored = store.SaveIndex(index);
        }
    } else {
        // A sign-in alone changes nothing the player keeps, so it writes no file: a returning
        // player's start stays free of writes. The time goes out with the next save.
        unsavedLogins_.insert_or_assign(account->playerId, now);
    }
    // Returns before session_ is touched, so no session exists for an account that could not be
    // stored.
    if (!stored) return {std::nullopt, CloudError::Make(CloudErrorKind::ServiceUnavailable, "the account could not be stored")};

    // Both tokens are drawn anew at each sign-in and go only into the result; the session does not
    // keep them.
    result.sessionToken = RandomHex(32);
    result.entityToken.entity = EntityKey{account->titleEntityId, kTitlePlayerAccountEntityType};
    result.entityToken.token = RandomHex(32);
    result.entityToken.expiration = now.AddHours(24);
    // By now lastLogin is the current time. The profile and account information therefore show
    // this sign-in, while lastLoginTime shows the one before it.
    if (info) result.infoResultPayload = CombinedInfoLocked(*account, *info);
    // Replaces any earlier session, including another player's. The account is copied, but the
    // index is moved, so this has to stay behind the last use of index and lookup.
    session_ = Session{account->playerId, account->titleEntityId, *account, std::move(index)};
    Engine::Log::Info(created ? "Cloud: a new account was created and signed in" : "Cloud: signed in");
    return {std::move(result), std::nullopt};
}

// The custom id itself serves as the subject. An empty one is refused here, before it could be
// looked up or linked to a new account.
void EmbeddedCloudService::LoginWithCustomId(const LoginWithCustomIdRequest& request,
                                             CloudSuccess<LoginResult> onSuccess, CloudFailure onError) {
    Run<LoginResult>(CloudOperation::LoginWithCustomId, std::move(onSuccess), std::move(onError),
                     [&]() -> Outcome<LoginResult> {
                         if (auto error = CheckTitleLocked(request.titleId)) return {std::nullopt, error};
                         if (request.customId.empty())
                             return {std::nullopt, CloudError::Make(CloudErrorKind::InvalidParams, "the custom id is empty")};
                         return SignInLocked(Identity::CustomId, request.customId, request.createAccount,
                                             request.infoRequestParameters);
                     });
}

void EmbeddedCloudService::LoginWithGameServices(const LoginWithGameServicesRequest& request,
                                                   CloudSuccess<LoginResult> onSuccess, CloudFailure onError) {
    Run<LoginResult>(CloudOperation::LoginWithGameServices, std::move(onSuccess), std::move(onError),
                     [&]() -> Outcome<LoginResult> {
                         // Comes before the exchange, so a request for the wrong title does not
                         // use up its one-time code.
                         if (auto error = CheckTitleLocked(request.titleId)) return {std::nullopt, error};
                         // Turns the code into the player's identity at game services. That
                         // identity, not the code, is what is looked up and stored.
                         std::optional<std::string> subject =
                             AuthCodeExchange::Redeem(AuthCodeExchange::kGameServices, request.serverAuthCode);
                         if (!subject)
                             return {std::nullopt,
                                     CloudError::Make(CloudErrorKind::InvalidAuthCode, "the server auth code is not valid")};
                         return SignInLocked(Identity::GameServices, *subject, request.createAccount,
                                             request.infoRequestParameters);
                     });
}

// Reads the signed-in player from the session and anyone else from their file. The data version
// returned is that of the whole account, even when keys are filtered out.
void EmbeddedCloudService::GetUserData(const GetUserDataRequest& request, CloudSuccess<GetUserDataResult> onSuccess,
                                       CloudFailure onError) {
    Run<GetUserDataResult>(CloudOperation::GetUserData, std::move(onSuccess), std::move(onError),
                           [&]() -> Outcome<GetUserDataResult> {
                               CloudAccountStore store = StoreLocked();
                               CloudAccount own;
                               if (auto error = RequireSessionLocked(own)) return {std::nullopt, error};
                               // Naming one's own id counts the same as leaving it empty, so
                               // private records are still returned.
                               bool other = !request.playerId.empty() && request.playerId != own.playerId;
                               std::optional<CloudAccount> target = other ? store.Load(request.playerId) : own;
                               if (!target)
                                   return {std::nullopt,
                                           CloudError::Make(CloudErrorKind::AccountNotFound, "no such player")};
                               GetUserDataResult result;
                               result.dataVersion = target->dataVersion;
                               // An empty set means no filter. Duplicate keys in the request
                               // collapse here, and a key the player does not have is simply
                               // absent from the answer.
                               std::set<std::string> wanted(request.keys.begin(), request.keys.end());
                               for (const auto& [key, record] : target->userData) {
                                   if (!wanted.empty() && wanted.count(key) == 0) continue;
                                   // Other players see public data only.
                                   if (other && record.permission != UserDataPermission::Public) continue;
                                   // Records are added in the order the account stores them, not
                                   // in the order the keys were asked for.
                                   result.data.insert_or_assign(key, record);
                               }
                               return {std::move(result), std::nullopt};
                           });
}

// Validates the whole request, then compares it with what is stored, and writes only if something
// differs. The validation needs no session, so a malformed request is reported as InvalidParams
// even when nobody is signed in.
void EmbeddedCloudService::UpdateUserData(const UpdateUserDataRequest& request,
                                          CloudSuccess<UpdateUserDataResult> onSuccess, CloudFailure onError) {
    Run<UpdateUserDataResult>(
        CloudOperation::UpdateUserData, std::move(onSuccess), std::move(onError), [&]() -> Outcome<UpdateUserDataResult> {
            auto invalid = [](std::string message) -> Outcome<UpdateUserDataResult> {
                return {std::nullopt, CloudError::Make(CloudErrorKind::InvalidParams, std::move(message))};
            };
            if (request.data.empty() && request.keysToRemove.empty()) return invalid("nothing to write or remove");
            // The limit applies to each list on its own: 10 keys written plus 10 removed pass, 11
            // in either are refused. Repeated keys to remove count each time, as the list is
            // measured before duplicates are dropped.
            if (static_cast<int>(request.data.size()) > kMaxUserDataKeysPerWrite ||
                static_cast<int>(request.keysToRemove.size()) > kMaxUserDataKeysPerWrite)
                return invalid("more than " + std::to_string(kMaxUserDataKeysPerWrite) + " keys in one write");
            std::set<std::string> removed(request.keysToRemove.begin(), request.keysToRemove.end());
            for (const auto& [key, value] : request.data) {
                if (key.empty()) return invalid("a user data key is empty");
                // Refused because the two steps below run in a fixed order, writes and then
                // removals: such a key would always end up removed, and its new value would be
                // lost without notice.
                if (removed.count(key) != 0) return invalid("the key '" + key + "' is both written and removed");
            }
            if (removed.count(std::string()) != 0) return invalid("a key to remove is empty");

            CloudAccountStore store = StoreLocked();
            CloudAccount account;
            if (auto error = RequireSessionLocked(account)) return {std::nullopt, error};
            // Records that already hold what is sent are no change: the version stays and
            // nothing is stored, so an upload of unchanged data asks for no choice later.
            auto holds = [&](const std::string& key, const std::string& value) {
                auto it = account.userData.find(key);
                return it != account.userData.end() && it->second.value == value &&
                       it->second.permission == request.permission;
            };
            // A new key, another value or another permission is a change, and so is removing a key
            // that exists. Removing an absent key is not.
            const bool changes =
                std::any_of(request.data.begin(), request.data.end(),
                            [&](const auto& entry) { return !holds(entry.first, entry.second); }) ||
                std::any_of(request.keysToRemove.begin(), request.keysToRemove.end(),
                            [&](const std::string& key) { return account.userData.find(key) != account.userData.end(); });
            // At data version 4, sending the stored values again answers 4; a single differing
            // record makes it 5.
            if (!changes) return {UpdateUserDataResult{account.dataVersion}, std::nullopt};
            const Engine::DateTime now = Now();
            // Once anything differs, every record sent gets the new time, including those whose
            // value stayed the same.
            for (const auto& [key, value] : request.data)
                account.userData.insert_or_assign(key, UserDataRecord{value, now, request.permission});
            for (const std::string& key : request.keysToRemove) account.userData.erase(key);
            // One step per request, however many keys it touches.
            ++account.dataVersion;
            // On failure the raised version and the new records exist only in the local copy,
            // which is dropped; the session keeps the old ones.
            if (!SaveLocked(store, account))
                return {std::nullopt, CloudError::Make(CloudErrorKind::ServiceUnavailable, "the data could not be stored")};
            return {UpdateUserDataResult{account.dataVersion}, std::nullopt};
        });
}

// Unlike SetObjects, this also reads entities of other players, which the index translates from
// entity id to player id.
void EmbeddedCloudService::GetObjects(const GetObjectsRequest& request, CloudSuccess<GetObjectsResult> onSuccess,
                                      CloudFailure onError) {
    Run<GetObjectsResult>(
        CloudOperation::GetObjects, std::move(onSuccess), std::move(onError), [&]() -> Outcome<GetObjectsResult> {
            CloudAccountStore store = StoreLocked();
            CloudAccount own;
            if (auto error = RequireSessionLocked(own)) return {std::nullopt, error};
            if (request.entity.type != kTitlePlayerAccountEntityType || request.entity.id.empty())
                return {std::nullopt, CloudError::Make(CloudErrorKind::InvalidEntity,
                                                       "objects live on a title_player_account entity with an id")};
            std::optional<CloudAccount> target;
            if (request.entity.id == own.titleEntityId) {
                // own is not used again after this, so its contents can be moved.
                target = std::move(own);
            } else {
                CloudIndex index = IndexLocked(store);
                if (auto it = index.entities.find(request.entity.id); it != index.entities.end())
                    target = store.Load(it->second);
            }
            // Covers both an entity missing from the index and one whose player file could not be
            // read.
            if (!target) return {std::nullopt, CloudError::Make(CloudErrorKind::InvalidEntity, "no such entity")};
            GetObjectsResult result;
            result.entity = request.entity;
            result.profileVersion = target->profileVersion;
            for (const auto& [name, text] : target->objects) result.objects.insert_or_assign(name, EntityObject{name, text});
            return {std::move(result), std::nullopt};
        });
}

// Applies a list of writes and deletions to the signed-in player's entity, all or nothing: the
// changes are made on a copy, which is saved once at the end.
void EmbeddedCloudService::SetObjects(const SetObjectsRequest& request, CloudSuccess<SetObjectsResult> onSuccess,
                                      CloudFailure onError) {
    Run<SetObjectsResult>(
        CloudOperation::SetObjects, std::move(onSuccess), std::move(onError), [&]() -> Outcome<SetObjectsResult> {
            auto fail = [](CloudErrorKind kind, std::string message) -> Outcome<SetObjectsResult> {
                return {std::nullopt, CloudError::Make(kind, std::move(message))};
            };
            CloudAccountStore store = StoreLocked();
            CloudAccount account;
            if (auto error = RequireSessionLocked(account)) return {std::nullopt, error};
            if (request.entity.type != kTitlePlayerAccountEntityType)
                return fail(CloudErrorKind::InvalidEntity, "objects live on a title_player_account entity");
            if (request.entity.id != account.titleEntityId)
                return fail(CloudErrorKind::NotAuthorized, "a player writes objects on its own entity only");
            if (request.objects.empty()) return fail(CloudErrorKind::InvalidParams, "no objects to set");
            // Checked as a whole first, so a bad object leaves the others unwritten too.
            for (const SetObject& object : request.objects) {
                if (object.objectName.empty()) return fail(CloudErrorKind::InvalidParams, "an object name is empty");
                if (object.deleteObject) continue;
                // The presence test comes first, as the text is dereferenced right after it.
                // accept only checks the syntax and throws nothing; any JSON value will do, so 42
                // or null pass as well as an object.
                if (!object.dataObject || !nlohmann::json::accept(*object.dataObject))
                    return fail(CloudErrorKind::InvalidObjectData, "the object '" + object.objectName + "' is not JSON");
            }
            SetObjectsResult result;
            bool changed = false;
            // Entries take effect in request order, each seeing the ones before it. A new name
            // listed twice is reported as Created and then Updated; a stored one deleted and then
            // set gives Deleted and then Created.
            for (const SetObject& object : request.objects) {
                SetObjectOperation operation = SetObjectOperation::None;
                bool exists = account.objects.contains(object.objectName);
                if (object.deleteObject) {
                    // Deleting an unknown name is no error; it is reported as None.
                    if (exists) {
                        account.objects.erase(object.objectName);
                        operation = SetObjectOperation::Deleted;
                    }
                } else {
                    operation = exists ? SetObjectOperation::Updated : SetObjectOperation::Created;
                    account.objects.insert_or_assign(object.objectName, *object.dataObject);
                }
                // Writing a name counts as a change even if the text is identical, unlike
                // UpdateUserData, which compares values.
                changed = changed || operation != SetObjectOperation::None;
                result.setResults.push_back({object.objectName, operation});
            }
            // A request that only deletes unknown names saves nothing and keeps the version.
            // Otherwise the version rises by one per request: three objects written at version 2
            // give 3.
            if (changed) {
                ++account.profileVersion;
                if (!SaveLocked(store, account))
                    return fail(CloudErrorKind::ServiceUnavailable, "the objects could not be stored");
            }
            result.profileVersion = account.profileVersion;
            return {std::move(result), std::nullopt};
        });
}

void EmbeddedCloudService::UpdateDisplayName(const UpdateDisplayNameRequest& request,
                                                      CloudSuccess<UpdateDisplayNameResult> onSuccess,
                                                      CloudFailure onError) {
    Run<UpdateDisplayNameResult>(CloudOperation::UpdateDisplayName, std::move(onSuccess), std::move(onError),
                                 [&]() -> Outcome<UpdateDisplayNameResult> {
                                     size_t length = CodePoints(request.displayName);
                                     // Characters are counted, not bytes: "Zoë" passes with 3
                                     // although it takes four bytes. This check comes before the
                                     // session check, so a bad name is reported first.
                                     if (length < 3 || length > 25)
                                         return {std::nullopt, CloudError::Make(CloudErrorKind::InvalidDisplayName,
                                                                                "a display name has 3 to 25 characters")};
                                     CloudAccountStore store = StoreLocked();
                                     CloudAccount account;
                                     if (auto error = RequireSessionLocked(account)) return {std::nullopt, error};
                                     account.displayName = request.displayName;
                                     if (!SaveLocked(store, account))
                                         return {std::nullopt, CloudError::Make(CloudErrorKind::ServiceUnavailable,
                                                                                "the name could not be stored")};
                                     return {UpdateDisplayNameResult{account.displayName}, std::nullopt};
                                 });
}

// The player's own information comes from the session copy and needs no file; only another
// player's id leads to a load.
void EmbeddedCloudService::GetAccountInfo(const GetAccountInfoRequest& request,
                                          CloudSuccess<GetAccountInfoResult> onSuccess, CloudFailure onError) {
    Run<GetAccountInfoResult>(CloudOperation::GetAccountInfo, std::move(onSuccess), std::move(onError),
                              [&]() -> Outcome<GetAccountInfoResult> {
                                  CloudAccountStore store = StoreLocked();
                                  CloudAccount own;
                                  if (auto error = RequireSessionLocked(own)) return {std::nullopt, error};
                                  if (request.playerId.empty() || request.playerId == own.playerId)
                                      return {GetAccountInfoResult{InfoOf(own)}, std::nullopt};
                                  std::optional<CloudAccount> other = store.Load(request.playerId);
                                  if (!other)
                                      return {std::nullopt,
                                              CloudError::Make(CloudErrorKind::AccountNotFound, "no such player")};
                                  return {GetAccountInfoResult{InfoOf(*other)}, std::nullopt};
                              });
}

// Links an identity to the signed-in player, taking it from its present owner if forceLink allows.
// Up to two accounts and the index change, and each is stored on its own.
EmbeddedCloudService::Outcome<LinkResult> EmbeddedCloudService::LinkLocked(Identity identity,
                                                                           const std::string& subject,
                                                                           bool forceLink) {
    const int which = static_cast<int>(identity);
    CloudAccountStore store = StoreLocked();
    CloudAccount account;
    if (auto error = RequireSessionLocked(account)) return {std::nullopt, error};
    // Refers into the local account, so the assignment further down is what SaveLocked writes.
    std::optional<std::string>& field = IdentityField(account, which);
    // forceLink does not help here: it takes an identity from another player but does not replace
    // one this player already has. Linking the same identity again goes through.
    if (field && *field != subject)
        return {std::nullopt, CloudError::Make(CloudErrorKind::AlreadyLinked,
                                               "this player is already linked to another identity of that kind")};
    CloudIndex index = IndexLocked(store);
    std::map<std::string, std::string>& lookup = IdentityMap(index, which);
    // An entry for another player counts only if that player's account can be loaded. If it
    // cannot, the entry is treated as stale and is overwritten without forceLink.
    if (auto it = lookup.find(subject); it != lookup.end() && it->second != account.playerId) {
        if (std::optional<CloudAccount> owner = store.Load(it->second)) {
            if (!forceLink)
                return {std::nullopt, CloudError::Make(CloudErrorKind::IdentityTaken,
                                                       "the identity is linked to another player")};
            // The previous owner is saved first. If A's identity moves to B, A's account loses it
            // before B's gains it, so the scan by identity does not meet two accounts claiming it.
            IdentityField(*owner, which).reset();
            if (!SaveLocked(store, *owner))
                return {std::nullopt, CloudError::Make(CloudErrorKind::ServiceUnavailable, "the link could not be stored")};
        }
    }
    field = subject;
    // Overwrites the previous owner's entry as well, since the map has one player per identity; no
    // separate removal is needed.
    lookup[subject] = account.playerId;
    // The account precedes the index, as in a sign-in that creates one, and a refused account save
    // keeps the index from being written. Both helpers also refresh the session's copies.
    if (!SaveLocked(store, account) || !SaveIndexLocked(store, index))
        return {std::nullopt, CloudError::Make(CloudErrorKind::ServiceUnavailable, "the link could not be stored")};
    Engine::Log::Info("Cloud: an identity was linked to the signed-in player");
    return {LinkResult{}, std::nullopt};
}

void EmbeddedCloudService::LinkGameServices(const LinkGameServicesRequest& request,
                                              CloudSuccess<LinkResult> onSuccess, CloudFailure onError) {
    Run<LinkResult>(CloudOperation::LinkGameServices, std::move(onSuccess), std::move(onError),
                    [&]() -> Outcome<LinkResult> {
                        // LinkLocked checks the session too, but only after the exchange. Testing
                        // it here keeps a call without a session from using up the code.
                        if (!session_)
                            return {std::nullopt,
                                    CloudError::Make(CloudErrorKind::NotSignedIn, "this call needs a signed-in player")};
                        std::optional<std::string> subject =
                            AuthCodeExchange::Redeem(AuthCodeExchange::kGameServices, request.serverAuthCode);
                        if (!subject)
                            return {std::nullopt,
                                    CloudError::Make(CloudErrorKind::InvalidAuthCode, "the server auth code is not valid")};
                        return LinkLocked(Identity::GameServices, *subject, request.forceLink);
                    });
}

void EmbeddedCloudService::LinkSocialAccount(const LinkSocialAccountRequest& request,
                                             CloudSuccess<LinkResult> onSuccess, CloudFailure onError) {
    Run<LinkResult>(CloudOperation::LinkSocialAccount, std::move(onSuccess), std::move(onError),
                    [&]() -> Outcome<LinkResult> {
                        // As for game services, the session is tested first so that a refused call
                        // leaves the access token unused.
                        if (!session_)
                            return {std::nullopt,
                                    CloudError::Make(CloudErrorKind::NotSignedIn, "this call needs a signed-in player")};
                        // The provider constant tells the exchange which kind of credential to
                        // expect; the subject it returns then goes through the same linking steps
                        // as a game services identity.
                        std::optional<std::string> subject =
                            AuthCodeExchange::Redeem(AuthCodeExchange::kSocial, request.accessToken);
                        if (!subject)
                            return {std::nullopt,
                                    CloudError::Make(CloudErrorKind::InvalidAuthCode, "the access token is not valid")};
                        return LinkLocked(Identity::Social, *subject, request.forceLink);
                    });
}

// Removes a player from the index and then from disk, and clears what is held in memory only once
// both have been accepted.
void EmbeddedCloudService::DeletePlayer(const DeletePlayerRequest& request, CloudSuccess<DeletePlayerResult> onSuccess,
                                        CloudFailure onError) {
    Run<DeletePlayerResult>(
        CloudOperation::DeletePlayer, std::move(onSuccess), std::move(onError), [&]() -> Outcome<DeletePlayerResult> {
            if (!session_)
                return {std::nullopt, CloudError::Make(CloudErrorKind::NotSignedIn, "this call needs a signed-in player")};
            // An empty id does not mean the signed-in player here, as it does for the reading
            // calls: a deletion has to name its target.
            if (request.playerId.empty())
                return {std::nullopt, CloudError::Make(CloudErrorKind::InvalidParams, "the player id is empty")};
            CloudAccountStore store = StoreLocked();
            // The full account is needed, not just the id, because taking it out of the index
            // requires the identities and the entity it was listed under.
            std::optional<CloudAccount> account = store.Load(request.playerId);
            if (!account) return {std::nullopt, CloudError::Make(CloudErrorKind::AccountNotFound, "no such player")};
            CloudIndex index = IndexLocked(store);
            index.Remove(*account);
            // The index goes first: a crash then leaves an unlisted file, never a listed
            // player without one.
            if (!SaveIndexLocked(store, index) || !store.Erase(account->playerId))
                return {std::nullopt,
                        CloudError::Make(CloudErrorKind::ServiceUnavailable, "the player could not be deleted")};
            // Drops the pending sign-in time, which has no account left to be saved with.
            unsavedLogins_.erase(account->playerId);
            // Has to come after SaveIndexLocked, which writes into the session. When another
            // player was deleted, the session stays open and already holds the shortened index.
            if (session_->playerId == account->playerId) session_.reset();
            Engine::Log::Info("Cloud: a player was deleted");
            return {DeletePlayerResult{}, std::nullopt};
        });
}

}  // namespace Platform
