#include "engine/io/data_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(DataPathTest, DefaultFollowsXdgDataHomeAndIgnoresRelativeValues) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataPath::Default(), fs::path("/data/xdg/merge-zelkin"));
    }
    for (const char* ignored : {"relative/dir", ""}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataPath::Default(), fs::path("/home/player/.local/share/merge-zelkin")) << ignored;
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataPath::Default(), fs::path("/home/player/.local/share/merge-zelkin"));
}

TEST(DataPathTest, OverrideIsMadeAbsoluteCreatedOnUseAndRemovable) {
    ScopedTempDataPath outer;
    const fs::path wanted = outer.Path() / "nested" / "data";
    DataPath::SetPersistent(wanted);
    EXPECT_FALSE(Files::Exists(wanted));
    EXPECT_EQ(DataPath::Persistent(), wanted);
    EXPECT_TRUE(Files::DirectoryExists(wanted));

    const fs::path cwd = fs::current_path();
    DataPath::SetPersistent("relative-data");
    EXPECT_EQ(DataPath::Override(), cwd / "relative-data");

    DataPath::SetPersistent({});
    EXPECT_EQ(DataPath::Override(), std::nullopt);
}

TEST(DataPathTest, ScopedTempDataPathIsFreshAndRestoresThePreviousSetting) {
    ScopedTempDataPath outer;
    fs::path innerPath;
    {
        ScopedTempDataPath inner;
        innerPath = inner.Path();
        EXPECT_NE(innerPath, outer.Path());
        EXPECT_EQ(DataPath::Persistent(), innerPath);
        EXPECT_TRUE(Files::ListFiles(innerPath, "*").empty());
        ASSERT_TRUE(Files::WriteAllText(innerPath / "left.json", "{}"));
    }
    EXPECT_FALSE(Files::Exists(innerPath));
    EXPECT_EQ(DataPath::Persistent(), outer.Path());
}

}  // namespace
}  // namespace Engine
