#pragma once

// The set-up the developer programs and the window tests share: Qt's
// offscreen platform, and a private runtime and data folder so that they
// neither meet a running copy of the program nor read the person's saved
// draws.

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zt::tools {

// Made before the toolkit starts, removed with its folder when it goes.
class OffscreenSession {
public:
    explicit OffscreenSession(const std::string& name) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::string folder = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (mkdtemp(folder.data()) != nullptr) folder_ = folder;
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    }
    ~OffscreenSession() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    OffscreenSession(const OffscreenSession&) = delete;
    OffscreenSession& operator=(const OffscreenSession&) = delete;

    // False when no private folder could be made.
    bool Ready() const { return !folder_.empty(); }

private:
    std::filesystem::path folder_;
};

// Lets queued work run: repaints, and the release of closed windows.
inline void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace zt::tools
