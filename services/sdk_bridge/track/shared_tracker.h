#pragma once

#include <array>
#include <string>

namespace Orvyn::TessaraSdk::Track {

// The general record any feature can send: a parent name, 40 texts and 10 numbers. Sampled
// by the user's tracking fraction against the fraction of the tracker named in S1, then
// queued for upload. Callers fill Parent, S1 to S38 and D1 to D10; S39 and S40 are the SDK's.
class SharedTracker {
public:
    static constexpr int kTextCount = 40;
    static constexpr int kNumberCount = 10;

    // The text S1 .. S40 and the number D1 .. D10.
    std::string& S(int number) { return _s.at(static_cast<size_t>(number - 1)); }
    const std::string& S(int number) const { return _s.at(static_cast<size_t>(number - 1)); }
    double& D(int number) { return _d.at(static_cast<size_t>(number - 1)); }
    double D(int number) const { return _d.at(static_cast<size_t>(number - 1)); }

    // Queues the record unless sampling drops it; true when it was handed to the uploader.
    bool SendTracking();
    // The record's text as it would be queued now (S39, S40 and the cleaning applied).
    std::string ToTrackingString();

    std::string Parent;

private:
    void SanitizeFields();

    std::array<std::string, kTextCount> _s{};
    std::array<double, kNumberCount> _d{};
};

}  // namespace Orvyn::TessaraSdk::Track
