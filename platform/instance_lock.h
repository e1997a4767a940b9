#pragma once

#include <string>

namespace platform {

// Tells whether another copy of the program is running, by holding an
// exclusive lock on a file in the user's runtime directory (or, without one,
// in the user's data directory). The lock belongs to the process: it is held
// however long the program runs and is gone the moment the process ends, so a
// copy that was killed never blocks the next start.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& programName);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True only when another live process holds the lock. A lock file that
    // cannot be made at all does not keep the program from starting.
    bool AnotherInstanceRunning() const { return anotherRunning_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    bool anotherRunning_ = false;
};

}  // namespace platform
