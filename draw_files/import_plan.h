#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw_files/draw_file_reader.h"
#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"

namespace zt {

// What importing a file of draws would do to a history: the draws it adds
// after the newest one, the draws it changes, and those it already has, or
// the problems that keep it from being imported at all.
struct ImportPlan {
    struct Change {
        int ArchiveIndex = 0;
        DrawRow Was{};
        DrawRow Now{};
    };

    int Read = 0;
    std::vector<IndexedDraw> New;  // in archive order, the first one right after the newest draw
    std::vector<Change> Changed;   // in archive order
    int Unchanged = 0;
    FileProblems Problems;

    // A plan with problems is never applied.
    bool Refused() const { return Problems.Any(); }
    bool ChangesNothing() const { return New.empty() && Changed.empty(); }
    // The draws to save: the changed ones, then the new ones, in archive order.
    std::vector<IndexedDraw> Writes() const;
};

// Checks the draws read from a file against the history they would join
// (the built-in draws with the saved ones applied, as SavedDraws::Load left
// them): besides the problems of the reading, new draws must follow the
// newest draw without a gap, and the file must hold a draw.
ImportPlan PlanImport(const DrawFileReading& reading, const DrawStore& history);

// The plan in a few lines for the person: "312 read: 103 new, 209 changed,
// 0 unchanged", the dates of the new draws, and the first changed draws (20,
// or as many as `changesListed`) with their numbers before and after, then
// "and N more".
std::string DescribePlan(const ImportPlan& plan, std::size_t changesListed = kReportedProblems);

// Saves what the plan changes in one transaction of the saved draws whose
// history it was planned against. Returns nothing when the draws are saved
// (or there was nothing to save); otherwise why nothing was saved, in words
// for the person. Refuses a refused plan.
std::optional<std::string> ApplyImport(const ImportPlan& plan, SavedDraws& saved);

}  // namespace zt
