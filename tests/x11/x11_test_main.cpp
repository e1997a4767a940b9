// Runs the X11 tests on the X server in DISPLAY (tests/x11/run-on-x-server.sh
// starts one), with the program's own style and font.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/application.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Saved draws and the instance lock go to a private folder, never to the
    // user's own data directory.
    std::string scratch = (std::filesystem::temp_directory_path() / "zt-x11-tests-XXXXXX").string();
    if (mkdtemp(scratch.data()) == nullptr) return 2;
    setenv("XDG_RUNTIME_DIR", scratch.c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application app(argc, argv);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(scratch);
    return result;
}
