#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {
class RandomSource;
}

namespace Platform {

// The install id: made once per install, kept in the data folder, and the custom id the cloud
// signs the player in with, so a credential. A new one is 128 bits from the operating system's
// cryptographic source, written as 32 lowercase hex digits (the form installs already keep).
class InstallId {
public:
    static constexpr std::size_t kLength = 32;

    static bool IsWellFormed(std::string_view text);
    // An editor or a copy by hand leaves a line end, a byte-order mark or capitals behind; the
    // id is still the same one, and reading it as damaged would cost the player the cloud
    // account made with it.
    static std::string Normalised(std::string_view text);
    // Empty when the system gave no random bytes (logged): no id is better than one that can
    // be guessed.
    static std::string New();

    // For tests that replay a session and compare its saved files byte for byte: while one is
    // alive, New draws its digits from `source` (one Range(0, 16) each) instead of the system.
    // The game never makes one.
    class ScopedTestSource {
    public:
        explicit ScopedTestSource(Engine::RandomSource& source);
        ~ScopedTestSource();
        ScopedTestSource(const ScopedTestSource&) = delete;
        ScopedTestSource& operator=(const ScopedTestSource&) = delete;

    private:
        Engine::RandomSource* previous_;
    };
};

}  // namespace Platform
