#pragma once

#include <cstdint>

namespace zt::crash {

// Makes every database file this process opens through SQLite slow to write:
// each write and each sync first waits a while, its length drawn from the
// seed, so that a kill from outside often lands in the middle of a save.
// The files are written as they would be without it. Installed as the
// default file layer for the rest of the process; call it once, before the
// first database is opened.
void InstallSlowFileLayer(std::uint64_t seed);

}  // namespace zt::crash
