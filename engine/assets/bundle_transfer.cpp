/*
 * Carries one bundle into the cache over repeated Advance calls. The first call prepares the
 * partial folder; each call then spends the caller's budget on the current file. The budget paces
 * only the count of bytes: LoadSourceFile reads a whole file into memory at once, and StoreFile
 * writes and checks it at once when its last byte is counted. After the last file, Finish swaps
 * the folder into place. Once the state leaves Running, through Finish or Fail, further Advance
 * calls do nothing.
 */
#include "engine/assets/bundle_transfer.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "engine/assets/content_hash.h"
#include "engine/io/files.h"

namespace Engine::detail {

namespace fs = std::filesystem;

BundleTransfer::BundleTransfer(std::shared_ptr<const CatalogueBundle> bundle) : bundle_(std::move(bundle)) {
    fs::path folder = CachedBundleFolder(*bundle_);
    // A sibling of the final folder, so Finish has only to rename it within the same parent.
    partial_ = folder.parent_path() / (folder.filename().string() + ".partial");
}

void BundleTransfer::Start() {
    started_ = true;
    // A partial copy left by an interrupted run is never resumed: its bytes are unchecked.
    if (!Files::DeleteDirectoryRecursive(partial_) || !Files::CreateDirectories(partial_))
        Fail("cannot prepare the cache folder " + partial_.string());
}

void BundleTransfer::Advance(int64_t& budget, FailureMode injected) {
    if (state_ != State::Running) return;
    if (!started_) {
        Start();
        if (state_ != State::Running) return;
    }
    const int64_t midpoint = totalBytes() / 2;
    const int64_t limit = injected == FailureMode::None ? std::numeric_limits<int64_t>::max() : midpoint;
    // With 1000 bytes in total and a budget of 300 a call, the calls move 300, then 200 up to the
    // midpoint of 500; the third call fails here.
    if (injected == FailureMode::Fail && transferred_ >= midpoint) {
        Fail("the connection was lost after " + std::to_string(transferred_) + " of " + std::to_string(totalBytes()) +
             " bytes (injected failure)");
        return;
    }
    if (injected == FailureMode::Hang && transferred_ >= midpoint) return;
    const auto& files = bundle_->manifest.files;
    while (state_ == State::Running) {
        if (fileIndex_ == files.size()) {
            Finish();
            return;
        }
        // A file loaded when the budget is already spent stays in memory, and fileLoaded_ keeps
        // the next call from reading it again.
        if (!fileLoaded_ && !LoadSourceFile()) return;
        const int64_t remaining = static_cast<int64_t>(fileData_.size()) - fileOffset_;
        const int64_t allowance = std::min(budget, limit - transferred_);
        // Only a file with bytes left waits for budget. An empty file passes with a step of 0, so
        // it is still written and checked.
        if (remaining > 0 && allowance <= 0) return;
        const int64_t step = std::max<int64_t>(0, std::min(remaining, allowance));
        fileOffset_ += step;
        transferred_ += step;
        budget -= step;
        if (fileOffset_ == static_cast<int64_t>(fileData_.size())) {
            if (!StoreFile()) return;
            ++fileIndex_;
            fileLoaded_ = false;
            fileData_.clear();
            fileOffset_ = 0;
        }
    }
}

bool BundleTransfer::LoadSourceFile() {
    const std::string& path = bundle_->manifest.files[fileIndex_].path;
    std::optional<std::string> bytes = Files::ReadAllText(bundle_->source / path);
    if (!bytes) {
        Fail("file '" + path + "' is missing from the bundle's source");
        return false;
    }
    fileData_ = std::move(*bytes);
    fileOffset_ = 0;
    fileLoaded_ = true;
    return true;
}

bool BundleTransfer::StoreFile() {
    const std::string& path = bundle_->manifest.files[fileIndex_].path;
    const fs::path target = partial_ / path;
    // The cache checks every file's hash at each use: a file a crash tore is fetched again, so
    // the frame does not wait for the disk to sync it.
    if (!Files::CreateDirectories(target.parent_path()) || !Files::WriteCacheFile(target, fileData_)) {
        Fail("file '" + path + "' could not be written to " + target.string());
        return false;
    }
    // Check what reached the disk, not what was meant to.
    std::optional<uint64_t> hash = ContentHash::OfFile(target);
    // The hashes run parallel to manifest.files, so one index serves both.
    const uint64_t expected = bundle_->hashes[fileIndex_];
    if (!hash || *hash != expected) {
        Fail("file '" + path + "' does not match its hash (expected " + ContentHash::ToHex(expected) + ", got " +
             (hash ? ContentHash::ToHex(*hash) : std::string("nothing")) + ")");
        return false;
    }
    return true;
}

void BundleTransfer::Finish() {
    const fs::path folder = CachedBundleFolder(*bundle_);
    // The old folder has to go first, since a rename does not replace a directory that has
    // content.
    if (!Files::DeleteDirectoryRecursive(folder)) {
        Fail("the old cache folder " + folder.string() + " could not be replaced");
        return;
    }
    std::error_code ec;
    fs::rename(partial_, folder, ec);
    if (ec) {
        Fail("the cache folder " + folder.string() + " could not be put in place: " + ec.message());
        return;
    }
    // Versions other than this one are stale; partial copies of other transfers stay.
    const std::string keep = folder.filename().string();
    // Paths are gathered first and deleted afterwards, because changing a directory during its
    // iteration leaves it unspecified what the iterator sees. An error in this sweep does not fail
    // the transfer: the new folder is already in place.
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == keep || (name.size() > 8 && name.compare(name.size() - 8, 8, ".partial") == 0)) continue;
        stale.push_back(it->path());
    }
    for (const fs::path& path : stale) Files::DeleteDirectoryRecursive(path);
    state_ = State::Succeeded;
}

void BundleTransfer::Fail(std::string reason) {
    state_ = State::Failed;
    error_ = "Download of bundle '" + bundle_->manifest.name + "' failed: " + std::move(reason);
    Files::DeleteDirectoryRecursive(partial_);
}

}  // namespace Engine::detail
