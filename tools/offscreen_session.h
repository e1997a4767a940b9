#pragma once

// The set-up the developer programs share: the offscreen platform, and a
// private runtime and data folder so that they neither meet a running copy of
// the program nor read the user's saved draws.

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zt::tools {

inline void UseOffscreenSession(const std::string& folderName) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::create_directories(scratch);
    std::filesystem::permissions(scratch, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", scratch.c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
}

// Lets queued work run: repaints, and the release of closed windows.
inline void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace zt::tools
