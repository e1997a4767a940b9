// Runs the window and drawing tests headless on Qt's offscreen platform, with
// the Fusion style and the program's own font, so that they look the same on
// every machine. Saved draws and the instance lock go to a private folder,
// never to the person's own data directory.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "tools/offscreen_session.h"

int main(int argc, char** argv) {
    const zt::tools::OffscreenSession session("zt-gui-tests");
    if (!session.Ready()) return 2;
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
