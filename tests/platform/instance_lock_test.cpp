#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/instance_lock.h"

namespace platform {
namespace {

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("zt-lock-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        saved_ = std::getenv("XDG_RUNTIME_DIR");
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
    std::string saved_;
};

TEST_F(InstanceLockTest, ASecondHolderSeesTheFirstUntilItEnds) {
    {
        InstanceLock first("zt-test");
        EXPECT_FALSE(first.AnotherInstanceRunning());
        EXPECT_EQ(std::filesystem::path(first.Path()).parent_path(), folder_);
        InstanceLock second("zt-test");
        EXPECT_TRUE(second.AnotherInstanceRunning());
    }
    InstanceLock after("zt-test");
    EXPECT_FALSE(after.AnotherInstanceRunning());
}

TEST_F(InstanceLockTest, AKilledHolderDoesNotBlockTheNextStart) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock held("zt-test");
        const char byte = held.AnotherInstanceRunning() ? 'n' : 'y';
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    EXPECT_TRUE(InstanceLock("zt-test").AnotherInstanceRunning());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(InstanceLock("zt-test").AnotherInstanceRunning());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(InstanceLockTest, AFolderThatCannotHoldTheLockDoesNotStopTheProgram) {
    setenv("XDG_RUNTIME_DIR", "/proc/zt-no-such-folder", 1);
    EXPECT_FALSE(InstanceLock("zt-test").AnotherInstanceRunning());
}

}  // namespace
}  // namespace platform
