// The program the crash test kills: it loads a file of saved draws as the
// program does at start-up, then saves draws in a loop through SavedDraws,
// by turns a change of the newest draw and a new draw after it, and says
// what it does on its standard output (saver_protocol.h). Its file writes
// are slowed, so that kills land inside saves.
//
//   zt_crash_saver FILE SEED

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "crash/saver_protocol.h"
#include "crash/slow_vfs.h"
#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"

namespace {

// A run is killed long before it gets this far.
constexpr int kMaxSaves = 1000;
constexpr int kMaxPauseUs = 300;

// One whole line at a time, unbuffered, so that what was said before a kill
// is what the checker reads.
void Say(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (written <= 0) _exit(3);
        done += static_cast<std::size_t>(written);
    }
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

zt::DrawRow RandomDraw(std::mt19937_64& random) {
    std::array<std::uint8_t, 42> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<std::uint8_t>(i + 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    zt::DrawRow draw{};
    std::copy_n(numbers.begin(), draw.size(), draw.begin());
    return draw;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE SEED\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const std::uint64_t seed = std::stoull(argv[2]);
    zt::crash::InstallSlowFileLayer(seed);
    std::mt19937_64 random(seed ^ 0x5eed5eed5eed5eedu);

    zt::SavedDraws file(path);
    zt::DrawStore store = zt::DrawStore::Shipped();
    if (const std::optional<std::string> problem = file.Load(store)) {
        Say("failed " + OneLine(*problem));
        return 1;
    }
    Say("ready " + std::to_string(store.RingDrawCount()) + " " + std::to_string(zt::crash::HistoryDigest(store)));

    bool changeNewest = random() % 2 == 0;
    std::uniform_int_distribution<int> pause(0, kMaxPauseUs);
    for (int save = 0; save < kMaxSaves; ++save) {
        int index = store.RingDrawCount() - (changeNewest ? 1 : 0);
        if (index > zt::kLastCalendarIndex) index = zt::kLastCalendarIndex;
        const zt::DrawRow numbers = RandomDraw(random);
        std::string line = "save " + std::to_string(index);
        for (const std::uint8_t n : numbers) line += " " + std::to_string(n);
        Say(line);
        if (const std::optional<std::string> problem = file.Save(index, numbers)) {
            Say("failed " + OneLine(*problem));
            return 1;
        }
        store.PutDraw(index, numbers);
        Say("saved");
        changeNewest = !changeNewest;
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    }
    return 0;
}
