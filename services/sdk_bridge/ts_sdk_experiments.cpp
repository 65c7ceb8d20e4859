#include "services/sdk_bridge/ts_sdk_experiments.h"

#include <vector>

#include "engine/core/log.h"
#include "services/sdk_bridge/string_parse_to_data_type.h"
#include "services/sdk_bridge/ts_sdk_experiments_android.h"
#include "services/sdk_bridge/util.h"

namespace Orvyn::TessaraSdk {

namespace {
// Every piece between separators, empty ones kept.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}
}  // namespace

TsSdkExperiments& TsSdkExperiments::Instance() {
    static TsSdkExperiments instance;
    return instance;
}

int TsSdkExperiments::GetExperimentVariant(const std::string& expName, const std::string& codeVersion) {
    const int64_t now = Util::GetCurrentTimestamp();
    if (auto cached = _experimentsData.Fresh(expName, now)) return *cached;
    const int variant = TsSdkExperimentsAndroid::Instance().GetExperimentVariant(expName, codeVersion);
    _experimentsData.Store(expName, variant, now);
    return variant;
}

int TsSdkExperiments::GetHardcodedExperimentVariant(const std::string& expName, const std::string&) const {
    return _hardcodedExperimentsData.Any(expName).value_or(0);
}

void TsSdkExperiments::UpdateHardcodedExperimentsData(std::optional<std::string_view> text) {
    if (!text || IsBlank(*text)) return;
    const int64_t now = Util::GetCurrentTimestamp();
    for (std::string_view part : SplitKeepingEmpty(*text, ';')) {
        const auto pieces = SplitKeepingEmpty(part, ':');
        if (pieces.size() < 2) {
            // The entries before this part stay.
            Engine::Log::Error(
                "TessaraSDK: Kivra: Exception while calling UpdateHardcodedExperimentsData: Index was outside the bounds of "
                "the array.");
            return;
        }
        _hardcodedExperimentsData.Store(std::string(pieces[0]), StringParseToDataType::ParseToInt(pieces[1]), now);
    }
}

std::string TsSdkExperiments::GetHardCodedExperiments() const {
    std::lock_guard lock(providerMutex_);
    if (!GetHardCodedExperimentsFromGame) return "";
    return GetHardCodedExperimentsFromGame().value_or("");
}

void TsSdkExperiments::SetHardCodedExperimentsProvider(std::function<std::optional<std::string>()> provider) {
    std::lock_guard lock(providerMutex_);
    GetHardCodedExperimentsFromGame = std::move(provider);
}

void TsSdkExperiments::ResetForTests() {
    _experimentsData.Clear();
    _hardcodedExperimentsData.Clear();
    SetHardCodedExperimentsProvider({});
}

TsSdkRuntimes& TsSdkRuntimes::Instance() {
    static TsSdkRuntimes instance;
    return instance;
}

std::string TsSdkRuntimes::GetRuntimeData(const std::string& runtimeName) {
    const int64_t now = Util::GetCurrentTimestamp();
    if (auto cached = _runtimesData.Fresh(runtimeName, now)) return *cached;
    std::string value = TsSdkRuntimesAndroid::Instance().GetRuntimeData(runtimeName);
    _runtimesData.Store(runtimeName, value, now);
    return value;
}

TsSdkUser& TsSdkUser::Instance() {
    static TsSdkUser instance;
    return instance;
}

void TsSdkUser::SetEmail(std::string email) {
    std::lock_guard lock(mutex_);
    _email = std::move(email);
}

std::string TsSdkUser::GetEmail() const {
    std::lock_guard lock(mutex_);
    return _email;
}

}  // namespace Orvyn::TessaraSdk
