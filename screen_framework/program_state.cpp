#include "screen_framework/program_state.h"

#include <chrono>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"
#include "platform/clock.h"

namespace zt {

void ProgramState::Reset(std::uint32_t randomSeed) {
    static_cast<ProgramSelection&>(*this) = ProgramSelection{};
    RandomSet = GenerateRandomSet(randomSeed);
}

void ProgramState::FollowHistory(const DrawStore& store) {
    DrawCursor = 0;
    CursorLimit = store.TotalDraws;
    EntryPosition = kRingSlots;
    EntryAnchor = store.TotalDraws;
    EntrySlots = DrawEntry{};
}

ProgramState& Program() {
    static ProgramState state;
    return state;
}

std::uint32_t RandomSeedFromClock() {
    const platform::TimeOfDay t = platform::CurrentTimeOfDay();
    return static_cast<std::uint32_t>(((t.Hours * 60 + t.Minutes) * 60 + t.Seconds) * 100 + t.Hundredths);
}

std::optional<std::string> ReloadDrawHistory() {
    SavedDraws saved(DefaultSavedDrawsPath());
    DrawStore store = DrawStore::Shipped();
    std::optional<std::string> problem = saved.Load(store);
    store.PrepareDrawStore();
    Program().Draws = std::move(store);
    Program().Saved = std::move(saved);
    return problem;
}

void BeginStartProgram() {
    Program().Reset(RandomSeedFromClock());
    Program().Start.Begun = true;
}

std::optional<std::string> StartProgram() {
    BeginStartProgram();
    return FinishStartProgram();
}

void ReadHistoryInBackground() {
    PendingStart& pending = Program().Start;
    if (pending.Begun && !pending.Read.valid()) pending.Read = std::async(std::launch::async, ReloadDrawHistory);
}

bool StartProgramPending() { return Program().Start.Begun; }

bool StartProgramReady() {
    const PendingStart& pending = Program().Start;
    return pending.Begun && pending.Read.valid() &&
           pending.Read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<std::string> FinishStartProgram() {
    PendingStart& pending = Program().Start;
    if (!pending.Begun) return std::nullopt;
    std::optional<std::string> problem = pending.Read.valid() ? pending.Read.get() : ReloadDrawHistory();
    pending.Begun = false;
    Program().FollowHistory(Program().Draws);
    return problem;
}

}  // namespace zt
