#pragma once

// Requests, results and errors of the cloud save and player account service. Shaped by
// what the game's cloud save client asks for: sign-in with the combined player
// information, user data written in small batches with a data version, per-player entity
// objects, the display name, account information, linking and a server-side deletion.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/ordered_map.h"
#include "engine/time/date_time.h"

namespace Platform {

// The only entity type the game stores objects on.
inline constexpr const char* kTitlePlayerAccountEntityType = "title_player_account";

// More keys than this in one user-data write (or removal) are refused, which is why the
// client sends its data in batches.
inline constexpr int kMaxUserDataKeysPerWrite = 10;

enum class CloudErrorKind {
    ConnectionError,     // the service could not be reached
    ServiceUnavailable,  // reached, but it answered with a server error
    InvalidParams,       // the request itself is malformed (empty id, too many keys...)
    InvalidTitleId,
    NotSignedIn,         // the call needs a signed-in player
    AccountNotFound,     // no account for the custom id, auth code or player id
    InvalidAuthCode,     // unknown, used or empty server auth code / access token
    IdentityTaken,       // the identity is linked to another player
    AlreadyLinked,       // this player already has another identity of that kind
    NotAuthorized,       // e.g. writing objects on another player's entity
    InvalidEntity,       // unknown entity, or an entity type other than title_player_account
    InvalidObjectData,   // an entity object whose data is not JSON
    InvalidDisplayName,
};

const char* CloudErrorKindName(CloudErrorKind kind);

struct CloudError {
    CloudErrorKind kind = CloudErrorKind::ServiceUnavailable;
    int httpStatus = 0;   // 0 for a connection error
    int errorCode = 0;    // the service's numeric code for the kind
    std::string message;  // never carries an account id, token or auth code

    static CloudError Make(CloudErrorKind kind, std::string message);
    // One readable line: name, code and message, as the client writes it to its log.
    std::string Report() const;
};

struct EntityKey {
    std::string id;
    std::string type = kTitlePlayerAccountEntityType;
};

// What to return with a sign-in besides the player id.
struct PlayerCombinedInfoRequest {
    bool getUserData = false;
    bool getPlayerProfile = false;
    bool getPlayerStatistics = false;
    std::vector<std::string> playerStatisticNames;
    bool getTitleData = false;
    bool getUserAccountInfo = false;
    bool getUserVirtualCurrency = false;

    // Everything the game's client asks for with every sign-in.
    static PlayerCombinedInfoRequest Everything();
};

enum class UserDataPermission { Private, Public };

struct UserDataRecord {
    std::string value;
    Engine::DateTime lastUpdated;  // UTC
    UserDataPermission permission = UserDataPermission::Private;
};

using UserDataMap = Engine::OrderedMap<std::string, UserDataRecord>;

struct TitleInfo {
    std::string displayName;  // empty until set
    Engine::DateTime created;
    std::optional<Engine::DateTime> lastLogin;
};

struct AccountInfo {
    std::string playerId;
    Engine::DateTime created;
    TitleInfo titleInfo;
    std::optional<std::string> customId;           // when a custom id is linked
    std::optional<std::string> gameServicesPlayerId;  // when game services are linked
    bool socialLinked = false;
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
    std::optional<Engine::DateTime> lastLogin;
};

struct StatisticValue {
    std::string name;
    int value = 0;
    int version = 0;
};

struct PlayerCombinedInfo {
    std::optional<UserDataMap> userData;  // present when asked for
    uint32_t userDataVersion = 0;         // 0: the player never wrote data
    std::optional<AccountInfo> accountInfo;
    std::optional<PlayerProfile> playerProfile;
    std::vector<StatisticValue> playerStatistics;
    std::map<std::string, std::string> titleData;
    std::map<std::string, int> userVirtualCurrency;
};

struct EntityToken {
    EntityKey entity;        // the player's title entity
    std::string token;       // secret: never logged
    Engine::DateTime expiration;
};

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
    std::string sessionToken;  // secret: never logged
    EntityToken entityToken;
    // The player's previous sign-in; none for an account created by this sign-in.
    std::optional<Engine::DateTime> lastLoginTime;
    // Present when the request asked for combined information.
    std::optional<PlayerCombinedInfo> infoResultPayload;
};

struct LoginWithCustomIdRequest {
    std::string titleId;
    std::string customId;
    bool createAccount = false;
    std::optional<PlayerCombinedInfoRequest> infoRequestParameters;
};

struct LoginWithGameServicesRequest {
    std::string titleId;
    std::string serverAuthCode;  // used once, never logged or stored
    bool createAccount = false;
    std::optional<PlayerCombinedInfoRequest> infoRequestParameters;
};

struct GetUserDataRequest {
    std::string playerId;           // empty: the signed-in player
    std::vector<std::string> keys;  // empty: every key
};

struct GetUserDataResult {
    UserDataMap data;
    uint32_t dataVersion = 0;
};

struct UpdateUserDataRequest {
    Engine::OrderedMap<std::string, std::string> data;
    std::vector<std::string> keysToRemove;
    UserDataPermission permission = UserDataPermission::Private;
};

struct UpdateUserDataResult {
    uint32_t dataVersion = 0;
};

struct GetObjectsRequest {
    EntityKey entity;
};

struct EntityObject {
    std::string objectName;
    std::string dataObject;  // JSON text
};

struct GetObjectsResult {
    EntityKey entity;
    int profileVersion = 0;
    // In the order the objects were first written.
    Engine::OrderedMap<std::string, EntityObject> objects;
};

struct SetObject {
    std::string objectName;
    std::optional<std::string> dataObject;  // JSON text; ignored when deleting
    bool deleteObject = false;
};

struct SetObjectsRequest {
    EntityKey entity;
    std::vector<SetObject> objects;
};

enum class SetObjectOperation { Created, Updated, Deleted, None };

struct SetObjectInfo {
    std::string objectName;
    SetObjectOperation operation = SetObjectOperation::None;
};

struct SetObjectsResult {
    int profileVersion = 0;
    std::vector<SetObjectInfo> setResults;
};

struct UpdateDisplayNameRequest {
    std::string displayName;
};

struct UpdateDisplayNameResult {
    std::string displayName;
};

struct GetAccountInfoRequest {
    std::string playerId;  // empty: the signed-in player
};

struct GetAccountInfoResult {
    AccountInfo accountInfo;
};

struct LinkGameServicesRequest {
    std::string serverAuthCode;
    bool forceLink = false;  // take the identity over from another player
};

struct LinkSocialAccountRequest {
    std::string accessToken;
    bool forceLink = false;
};

struct LinkResult {};

// The title's server-side deletion operation for one player.
struct DeletePlayerRequest {
    std::string playerId;
};

struct DeletePlayerResult {};

}  // namespace Platform
