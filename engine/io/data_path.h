#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// The persistent data folder: where saves, preferences and every other file the game keeps
// live. Safe to call from worker threads.
struct DataPath {
    // The override when one is set (command line, tests), otherwise Default(). The folder is
    // created the first time it is handed out, and the temporaries of interrupted writes are
    // removed from it then.
    static std::filesystem::path Persistent();
    // Sets the override (made absolute, so a later change of the working folder does not
    // move it); the empty path removes it.
    static void SetPersistent(std::filesystem::path path);
    // The current override, if any.
    static std::optional<std::filesystem::path> Override();
    // "$XDG_DATA_HOME/merge-zelkin", or "$HOME/.local/share/merge-zelkin" when XDG_DATA_HOME
    // is unset, empty or relative (relative values are invalid by the XDG rules).
    static std::filesystem::path Default();

    static constexpr const char* kApplicationFolder = "merge-zelkin";
};

}  // namespace Engine
