#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/sdk_bridge/native_singleton.h"

namespace Orvyn::TessaraSdk {

// One game metric: a name with up to five texts and ten numbers.
struct GameMetric {
    std::string metric;
    std::array<std::optional<std::string>, 5> s{};   // s1 .. s5
    std::array<std::optional<double>, 10> d{};       // d1 .. d10
};

class TsSdkHistoricDataAndroid {
public:
    static TsSdkHistoricDataAndroid& Instance();  // Static: native calls, no component.
    void TrackGameMetric(const std::string& line);

private:
    TsSdkHistoricDataAndroid();
    NativeSingleton native_;
};

// Reports game metrics to the SDK's history as lines of 16 '^'-joined fields (batches joined
// by ';'). A metric whose name or texts hold a character the format reserves is dropped, not
// sent, so it can never corrupt its neighbours.
class TsSdkHistoricData {
public:
    static constexpr std::array<char, 5> ReservedChars{'^', ',', '|', '\0', ';'};

    static TsSdkHistoricData& Instance();  // Static: the SDK clients are plain code.

    void TrackGameMetric(const GameMetric* metric);
    void TrackGameMetric(const GameMetric& metric) { TrackGameMetric(&metric); }
    // A null entry makes the batch invalid.
    void TrackGameMetrics(const std::vector<const GameMetric*>* metrics);
    void TrackGameMetrics(const std::vector<GameMetric>& metrics);

    static bool IsValid(const GameMetric* metric);
    static bool ContainsReserved(const std::optional<std::string>& text);
    static std::string Serialize(const GameMetric& metric);
};

}  // namespace Orvyn::TessaraSdk
