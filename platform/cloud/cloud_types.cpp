/*
 * Keeps the name, HTTP status and numeric code of each error kind in one table, from which errors
 * are built and written out as a log line. CloudError::Make copies the two numbers into the error,
 * while Report looks the name up again from the kind. The combined-info request that switches
 * every flag on is built here too.
 */
#include "platform/cloud/cloud_types.h"

namespace Platform {

namespace {

struct KindInfo {
    const char* name;
    int httpStatus;
    int errorCode;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// kind added without a row. A value outside the enum falls through to the Unknown row.
KindInfo Info(CloudErrorKind kind) {
    switch (kind) {
        case CloudErrorKind::ConnectionError: return {"ConnectionError", 0, 2};
        case CloudErrorKind::ServiceUnavailable: return {"ServiceUnavailable", 503, 1001};
        case CloudErrorKind::InvalidParams: return {"InvalidParams", 400, 1002};
        case CloudErrorKind::InvalidTitleId: return {"InvalidTitleId", 400, 1003};
        case CloudErrorKind::NotSignedIn: return {"NotSignedIn", 401, 1004};
        case CloudErrorKind::AccountNotFound: return {"AccountNotFound", 404, 1005};
        case CloudErrorKind::InvalidAuthCode: return {"InvalidAuthCode", 401, 1006};
        case CloudErrorKind::IdentityTaken: return {"IdentityTaken", 409, 1007};
        case CloudErrorKind::AlreadyLinked: return {"AlreadyLinked", 409, 1008};
        case CloudErrorKind::NotAuthorized: return {"NotAuthorized", 403, 1009};
        case CloudErrorKind::InvalidEntity: return {"InvalidEntity", 400, 1010};
        case CloudErrorKind::InvalidObjectData: return {"InvalidObjectData", 400, 1011};
        case CloudErrorKind::InvalidDisplayName: return {"InvalidDisplayName", 400, 1012};
    }
    return {"Unknown", 500, 1000};
}

}  // namespace

const char* CloudErrorKindName(CloudErrorKind kind) { return Info(kind).name; }

CloudError CloudError::Make(CloudErrorKind kind, std::string message) {
    KindInfo info = Info(kind);
    CloudError error;
    error.kind = kind;
    error.httpStatus = info.httpStatus;
    error.errorCode = info.errorCode;
    error.message = std::move(message);
    return error;
}

// InvalidParams with message "x" gives "InvalidParams (1002, HTTP 400): x". A connection error has
// status 0, so its HTTP part is left out: "ConnectionError (2): x".
std::string CloudError::Report() const {
    std::string report = CloudErrorKindName(kind);
    report += " (";
    report += std::to_string(errorCode);
    if (httpStatus != 0) report += ", HTTP " + std::to_string(httpStatus);
    report += "): ";
    report += message;
    return report;
}

// playerStatisticNames stays empty; only the flags are set.
PlayerCombinedInfoRequest PlayerCombinedInfoRequest::Everything() {
    PlayerCombinedInfoRequest request;
    request.getUserData = true;
    request.getPlayerProfile = true;
    request.getPlayerStatistics = true;
    request.getTitleData = true;
    request.getUserAccountInfo = true;
    request.getUserVirtualCurrency = true;
    return request;
}

}  // namespace Platform
