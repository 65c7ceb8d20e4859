/*
 * Passes crash reporting calls on to the platform's crash service, and can raise test exceptions
 * to try it out.
 */
#include "services/remote_config/crash_reporter_adapter.h"

#include "engine/assets/pseudonymous_id.h"
#include "platform/analytics/analytics_services.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"

namespace Orvyn::RemoteServices {

using Platform::Services;

// The service gets an id derived from the device's, not the device id itself.
void CrashReporterAdapter::Init() { Services::Crashes()->SetUserId(Engine::PseudonymousId(Services::Phone()->DeviceUniqueId())); }

void CrashReporterAdapter::ThrowUncaughtException() { throw std::logic_error("Uncaught exception created from UI."); }

void CrashReporterAdapter::LogCaughtException() {
    try {
        // Really thrown, so that the exception recorded has been through a throw and a catch.
        throw std::logic_error("This exception should be caught");
    } catch (const std::exception& e) {
        // The argument selects the overload that records, so this does not call itself.
        LogCaughtException(e);
    }
}

void CrashReporterAdapter::LogCaughtException(const std::exception& exception) {
    Services::Crashes()->RecordException(exception);
}

void CrashReporterAdapter::WriteCustomLog(std::string_view text) { Services::Crashes()->Log(text); }

}  // namespace Orvyn::RemoteServices
