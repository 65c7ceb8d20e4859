#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

// Counts the saves of one file of a folder as the kernel sees them. A save lands by a rename of
// a temporary over the file ("moved to"); a save whose text the file already holds is not
// written, but the storage reads the file whole to find that out (a read-only open closed
// again). So each landing counts one save, and so does each such read not followed by a
// landing (a read followed by one is the comparison of that same save). Opened before the
// actions to count, read after them; nothing else may read the file meanwhile.
class FileSaves {
public:
    FileSaves(const std::filesystem::path& folder, std::string name)
        : name_(std::move(name)), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) watch_ = inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_NOWRITE);
    }
    ~FileSaves() {
        if (fd_ >= 0) close(fd_);
    }
    FileSaves(const FileSaves&) = delete;
    FileSaves& operator=(const FileSaves&) = delete;

    bool Watching() const { return fd_ >= 0 && watch_ >= 0; }
    // The saves since the last call.
    int Take() {
        int saves = 0;
        bool comparing = false;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->len == 0 || name_ != event->name) continue;
                if (event->mask & IN_MOVED_TO) {
                    ++saves;
                    comparing = false;
                } else if (event->mask & IN_CLOSE_NOWRITE) {
                    if (comparing) ++saves;
                    comparing = true;
                }
            }
        }
        return saves + (comparing ? 1 : 0);
    }

private:
    std::string name_;
    int fd_ = -1;
    int watch_ = -1;
};
