#pragma once

// A seeded random user of the program: the program as it starts, on the
// offscreen platform, with a data folder of its own, given one random input
// after another (clicks anywhere in the window in front, its buttons and
// menu commands, keys, the number grid, dialogs, files dropped on it, the end
// and the start of the program) and, now and then, a saved-draws file that another program
// changes, moves away or blocks, so that saves both succeed and fail. After
// every input it checks what must always hold of the windows, the state, the
// draw history and the saved-draws file. The same seed gives the same inputs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zt::monkey {

// How many of each kind of input a run gave, and what came of the saves.
struct Tally {
    int events = 0;
    int clicks = 0;
    int buttons = 0;
    int menuCommands = 0;
    int keys = 0;
    int gridClicks = 0;
    int dialogs = 0;
    int messageBoxes = 0;
    int drops = 0;
    int dropImports = 0;
    int savesKept = 0;
    int savesRefused = 0;
    int starts = 0;
    int outsideImports = 0;
    int filesMoved = 0;
    int pathsBlocked = 0;

    Tally& operator+=(const Tally& other);
};

// The input at which a rule broke, and the rule.
struct Failure {
    int event = 0;
    std::string rule;
};

class Monkey {
public:
    // Starts the program with an empty data folder at `dataHome`; with
    // `trace`, every input is printed before it is given.
    Monkey(std::uint64_t seed, const std::string& dataHome, bool trace);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Gives inputs 1 to `events` and stops at the first that breaks a rule.
    std::optional<Failure> Run(int events);
    const Tally& Counts() const;

private:
    class Driver;
    std::unique_ptr<Driver> driver_;
};

// The input being given, for a report of a crash: set at every input.
struct CurrentEvent {
    std::uint64_t seed = 0;
    int event = 0;
};
CurrentEvent& Current();

}  // namespace zt::monkey
