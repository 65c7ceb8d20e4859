#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/addressables_types.h"
#include "engine/assets/bundle_catalogue.h"

namespace Engine::detail {

// One bundle on its way into the cache: its files are copied a frame's worth of bytes at a
// time into "<version>.partial" (unsynced: see Files::WriteCacheFile), each checked against its
// hash once complete, and the folder is renamed into place when all are. A failure removes the partial folder; an older
// version of the bundle is removed once the new one is in place.
class BundleTransfer {
public:
    enum class State { Running, Succeeded, Failed };

    explicit BundleTransfer(std::shared_ptr<const CatalogueBundle> bundle);

    // Moves up to `budget` bytes (and takes them from it). An injected failure holds the
    // transfer at the middle of the bundle: Hang waits there, Fail ends it there on the
    // following frame.
    void Advance(int64_t& budget, FailureMode injected);

    State state() const { return state_; }
    const std::string& error() const { return error_; }
    int64_t totalBytes() const { return bundle_->totalBytes; }
    int64_t transferredBytes() const { return transferred_; }
    const CatalogueBundle& bundle() const { return *bundle_; }

private:
    void Start();
    bool LoadSourceFile();
    bool StoreFile();
    void Finish();
    void Fail(std::string reason);

    std::shared_ptr<const CatalogueBundle> bundle_;
    std::filesystem::path partial_;
    State state_ = State::Running;
    std::string error_;
    bool started_ = false;
    int64_t transferred_ = 0;
    size_t fileIndex_ = 0;
    bool fileLoaded_ = false;
    std::string fileData_;
    int64_t fileOffset_ = 0;
};

}  // namespace Engine::detail
