#include "engine/io/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/io/temp_data_path.h"

namespace Engine {
namespace {

// Another copy of the game on the folder: a child process that takes the lock, tells the
// parent through a pipe, and holds it until it is told to go or is killed.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder) {
        int ready[2], go[2];
        if (pipe(ready) != 0 || pipe(go) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(go[1]);
            DataFolderLock lock;
            std::string why;
            const char took = lock.Acquire(folder, why) == DataFolderLock::Result::Locked ? 'y' : 'n';
            if (write(ready[1], &took, 1) != 1) _exit(2);
            char byte;
            [[maybe_unused]] const ssize_t n = read(go[0], &byte, 1);
            _exit(0);
        }
        close(ready[1]);
        close(go[0]);
        goFd_ = go[1];
        char took = 'n';
        locked_ = read(ready[0], &took, 1) == 1 && took == 'y';
        close(ready[0]);
    }
    ~OtherCopy() {
        if (pid_ > 0) Kill();
    }
    bool Locked() const { return locked_; }
    pid_t Pid() const { return pid_; }
    // The copy ends as a player closes it.
    void Quit() {
        const char byte = 'q';
        [[maybe_unused]] const ssize_t n = write(goFd_, &byte, 1);
        Reap();
    }
    // The copy is killed (or crashes): nothing of its own releases the lock.
    void Kill() {
        kill(pid_, SIGKILL);
        Reap();
    }

private:
    void Reap() {
        int status = 0;
        waitpid(pid_, &status, 0);
        close(goFd_);
        pid_ = -1;
    }
    pid_t pid_ = -1;
    int goFd_ = -1;
    bool locked_ = false;
};

TEST(DataFolderLockTest, ASecondLockOnTheFolderIsRefusedUntilTheFirstIsReleased) {
    ScopedTempDataPath temp;
    DataFolderLock first;
    std::string why;
    ASSERT_EQ(first.Acquire(temp.Path(), why), DataFolderLock::Result::Locked) << why;
    EXPECT_TRUE(first.Held());

    DataFolderLock second;
    EXPECT_EQ(second.Acquire(temp.Path(), why), DataFolderLock::Result::InUse);
    EXPECT_FALSE(second.Held());
    EXPECT_NE(why.find("is in use by another copy of the game (process " + std::to_string(getpid()) + ")"),
              std::string::npos)
        << why;
    EXPECT_NE(why.find(temp.Path().string()), std::string::npos) << why;

    first.Release();
    EXPECT_EQ(second.Acquire(temp.Path(), why), DataFolderLock::Result::Locked) << why;
}

TEST(DataFolderLockTest, AnotherRunningProcessHoldsTheFolderAndItsEndOrItsKillFreesIt) {
    ScopedTempDataPath temp;
    std::string why;
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        OtherCopy other(temp.Path());
        ASSERT_TRUE(other.Locked());
        DataFolderLock lock;
        EXPECT_EQ(lock.Acquire(temp.Path(), why), DataFolderLock::Result::InUse);
        EXPECT_NE(why.find("(process " + std::to_string(other.Pid()) + ")"), std::string::npos) << why;
        if (killed)
            other.Kill();
        else
            other.Quit();
        // The lock file stays behind, with the gone process's number in it; it blocks nothing.
        EXPECT_TRUE(std::filesystem::exists(temp.Path() / DataFolderLock::kFileName));
        EXPECT_EQ(lock.Acquire(temp.Path(), why), DataFolderLock::Result::Locked) << why;
    }
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileFailsWithTheReason) {
    ScopedTempDataPath temp;
    DataFolderLock lock;
    std::string why;
    EXPECT_EQ(lock.Acquire(temp.Path() / "missing", why), DataFolderLock::Result::Failed);
    EXPECT_NE(why.find("cannot hold its lock file"), std::string::npos) << why;
}

}  // namespace
}  // namespace Engine
