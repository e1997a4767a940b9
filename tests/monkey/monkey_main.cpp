// The monkey test: seeded random inputs to the program's real windows on the
// offscreen platform, with its rules checked after every input (monkey.h).
//
//   zt_monkey [--seeds N] [--events M] [--first-seed S] [--jobs J]
//   zt_monkey --seed S [--events M] [--trace]            (one seed, as a replay)
//
// The first form runs seeds S to S + N - 1 (S drawn at random unless given),
// each in a process of its own, J at a time; the second runs one seed in
// this process. A failure prints the seed, the input and the command that
// gives the same inputs again, with each one printed, up to the failure.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "monkey/monkey.h"
#include "platform/application.h"
#include "tools/offscreen_session.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ZT_MONKEY_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZT_MONKEY_SANITIZED 1
#endif
#ifdef ZT_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

namespace fs = std::filesystem;
using zt::monkey::Tally;

struct Options {
    std::string program;
    int seeds = 10;
    int events = 2000;
    std::uint64_t firstSeed = 0;
    std::optional<std::uint64_t> seed;
    int jobs = 0;
    bool trace = false;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    options.program = argv[0];
    options.firstSeed = std::random_device()();
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--trace") {
            options.trace = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        try {
            if (name == "--seeds")
                options.seeds = std::stoi(value);
            else if (name == "--events")
                options.events = std::stoi(value);
            else if (name == "--first-seed")
                options.firstSeed = std::stoull(value);
            else if (name == "--seed")
                options.seed = std::stoull(value);
            else if (name == "--jobs")
                options.jobs = std::stoi(value);
            else
                return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (options.seeds < 1 || options.events < 1) return std::nullopt;
    if (options.jobs < 1) options.jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    return options;
}

// The program's path, for the replay command of a process that dies of a
// crash, a sanitizer's report or an abort.
char programPath[4096];

void WriteText(const char* text) {
    const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void WriteNumber(unsigned long long value) {
    char digits[24];
    char* p = digits + sizeof digits;
    *--p = '\0';
    do *--p = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    WriteText(p);
}

// Says which input the process died at and how to give the same inputs
// again; only calls that are safe in a signal handler.
void WriteDeathNote() {
    static volatile std::sig_atomic_t written = 0;
    if (written != 0) return;
    written = 1;
    const zt::monkey::CurrentEvent& current = zt::monkey::Current();
    WriteText("monkey: died at seed ");
    WriteNumber(current.seed);
    WriteText(", event ");
    WriteNumber(static_cast<unsigned long long>(current.event));
    WriteText("\n  replay: ");
    WriteText(programPath);
    WriteText(" --seed ");
    WriteNumber(current.seed);
    WriteText(" --events ");
    WriteNumber(static_cast<unsigned long long>(current.event));
    WriteText(" --trace\n");
}

void OnFatalSignal(int signal) {
    WriteDeathNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void PrintTally(const char* lead, const Tally& t) {
    std::printf(
        "%s events=%d clicks=%d buttons=%d menu-commands=%d keys=%d grid-clicks=%d dialogs=%d message-boxes=%d "
        "drops=%d drop-imports=%d saves-kept=%d saves-refused=%d starts=%d outside-imports=%d files-moved=%d "
        "paths-blocked=%d\n",
        lead, t.events, t.clicks, t.buttons, t.menuCommands, t.keys, t.gridClicks, t.dialogs, t.messageBoxes, t.drops,
        t.dropImports, t.savesKept, t.savesRefused, t.starts, t.outsideImports, t.filesMoved, t.pathsBlocked);
}

// Reads back a line PrintTally wrote.
Tally ParseTally(const std::string& line) {
    std::map<std::string, int> values;
    std::istringstream words(line);
    std::string word;
    while (words >> word)
        if (const auto equals = word.find('='); equals != std::string::npos)
            values[word.substr(0, equals)] = std::atoi(word.c_str() + equals + 1);
    Tally t;
    t.events = values["events"];
    t.clicks = values["clicks"];
    t.buttons = values["buttons"];
    t.menuCommands = values["menu-commands"];
    t.keys = values["keys"];
    t.gridClicks = values["grid-clicks"];
    t.dialogs = values["dialogs"];
    t.messageBoxes = values["message-boxes"];
    t.drops = values["drops"];
    t.dropImports = values["drop-imports"];
    t.savesKept = values["saves-kept"];
    t.savesRefused = values["saves-refused"];
    t.starts = values["starts"];
    t.outsideImports = values["outside-imports"];
    t.filesMoved = values["files-moved"];
    t.pathsBlocked = values["paths-blocked"];
    return t;
}

// One seed in this process. 0 when no rule broke, 1 when one did.
int RunSeed(int argc, char** argv, const Options& options) {
    const zt::tools::OffscreenSession session("zt-monkey");
    if (!session.Ready()) return 2;
    zt::monkey::Current() = {*options.seed, 0};
    std::snprintf(programPath, sizeof programPath, "%s", options.program.c_str());
#ifdef ZT_MONKEY_SANITIZED
    __sanitizer_set_death_callback(WriteDeathNote);
#endif
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, OnFatalSignal);
    platform::Application application(argc, argv);
    std::optional<zt::monkey::Failure> failure;
    Tally tally;
    {
        zt::monkey::Monkey monkey(*options.seed, std::getenv("XDG_DATA_HOME") + std::string("/seed"), options.trace);
        failure = monkey.Run(options.events);
        tally = monkey.Counts();
    }
    if (failure) {
        std::fprintf(stderr,
                     "monkey: FAILED at seed %llu, event %d: %s\n  replay: %s --seed %llu --events %d --trace\n",
                     static_cast<unsigned long long>(*options.seed), failure->event, failure->rule.c_str(),
                     options.program.c_str(), static_cast<unsigned long long>(*options.seed), failure->event);
        PrintTally("tally", tally);
        return 1;
    }
    PrintTally("tally", tally);
    return 0;
}

struct Child {
    pid_t pid = 0;
    std::uint64_t seed = 0;
    fs::path output;
};

Child Spawn(const Options& options, std::uint64_t seed, const fs::path& folder) {
    Child child{0, seed, folder / ("seed-" + std::to_string(seed) + ".log")};
    const std::string seedText = std::to_string(seed);
    const std::string eventsText = std::to_string(options.events);
    child.pid = fork();
    if (child.pid == 0) {
        const int out = open(child.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out < 0) _exit(2);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execl(options.program.c_str(), options.program.c_str(), "--seed", seedText.c_str(), "--events",
              eventsText.c_str(), static_cast<char*>(nullptr));
        _exit(2);
    }
    return child;
}

// The seeds, each in a process of its own.
int RunSeeds(const Options& options) {
    std::printf("monkey: %d seed%s from %llu, %d events each\n", options.seeds, options.seeds == 1 ? "" : "s",
                static_cast<unsigned long long>(options.firstSeed), options.events);
    std::fflush(stdout);
    std::string pattern = (fs::temp_directory_path() / "zt-monkey-runs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 2;
    const fs::path folder = pattern;
    std::vector<Child> running;
    Tally total;
    int failures = 0;
    int next = 0;
    while (next < options.seeds || !running.empty()) {
        while (next < options.seeds && static_cast<int>(running.size()) < options.jobs)
            running.push_back(Spawn(options, options.firstSeed + static_cast<std::uint64_t>(next++), folder));
        int status = 0;
        const pid_t ended = wait(&status);
        if (ended < 0) break;
        for (auto it = running.begin(); it != running.end(); ++it) {
            if (it->pid != ended) continue;
            std::ifstream in(it->output);
            std::string line;
            std::string log;
            while (std::getline(in, line)) {
                if (line.starts_with("tally "))
                    total += ParseTally(line);
                else
                    log += line + "\n";
            }
            const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!passed) {
                ++failures;
                std::printf("seed %llu FAILED:\n%s", static_cast<unsigned long long>(it->seed), log.c_str());
                if (log.find("replay:") == std::string::npos)
                    std::printf("  replay: %s --seed %llu --events %d --trace\n", options.program.c_str(),
                                static_cast<unsigned long long>(it->seed), options.events);
                std::fflush(stdout);
            }
            running.erase(it);
            break;
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::printf("monkey: %d seeds x %d events: %d inputs given\n", options.seeds, options.events, total.events);
    PrintTally("inputs:", total);
    std::printf("failures: %d\n", failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s [--seeds N] [--events M] [--first-seed S] [--jobs J]\n"
                     "       %s --seed S [--events M] [--trace]\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (options->seed) return RunSeed(argc, argv, *options);
    return RunSeeds(*options);
}
