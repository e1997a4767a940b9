#include "draw_files/import_plan.h"

#include "draw_files/draw_dates.h"

namespace zt {
namespace {

std::string NumbersText(const DrawRow& numbers) {
    std::string text;
    for (const std::uint8_t n : numbers) {
        if (!text.empty()) text += ' ';
        text += std::to_string(n);
    }
    return text;
}

}  // namespace

std::vector<IndexedDraw> ImportPlan::Writes() const {
    std::vector<IndexedDraw> writes;
    writes.reserve(Changed.size() + New.size());
    for (const Change& change : Changed) writes.push_back({change.ArchiveIndex, change.Now});
    writes.insert(writes.end(), New.begin(), New.end());
    return writes;
}

ImportPlan PlanImport(const DrawFileReading& reading, const DrawStore& history) {
    ImportPlan plan;
    plan.Problems = reading.Problems;
    plan.Read = static_cast<int>(reading.Draws.size());
    const auto drawCount = static_cast<int>(history.DrawArchive.size());
    for (const FileDraw& draw : reading.Draws) {
        if (draw.ArchiveIndex < drawCount) {
            const DrawRow& was = history.DrawArchive[static_cast<std::size_t>(draw.ArchiveIndex)];
            if (was == draw.Numbers)
                ++plan.Unchanged;
            else
                plan.Changed.push_back({draw.ArchiveIndex, was, draw.Numbers});
            continue;
        }
        // The draws come in archive order, so the first one that does not
        // follow the one before it is past a gap.
        const int expected = drawCount + static_cast<int>(plan.New.size());
        if (draw.ArchiveIndex != expected) {
            plan.Problems.Add({draw.Line, "the draw of " + LongDrawDate(draw.ArchiveIndex) +
                                              " leaves a gap after the newest draw: " + LongDrawDate(expected) +
                                              " is missing"});
            break;
        }
        plan.New.push_back({draw.ArchiveIndex, draw.Numbers});
    }
    if (!plan.Problems.Any() && reading.Draws.empty()) plan.Problems.Add({0, "the file holds no draws"});
    return plan;
}

std::string DescribePlan(const ImportPlan& plan, std::size_t changesListed) {
    std::string text = std::to_string(plan.Read) + " read: " + std::to_string(plan.New.size()) + " new, " +
                       std::to_string(plan.Changed.size()) + " changed, " + std::to_string(plan.Unchanged) +
                       " unchanged\n";
    if (!plan.New.empty()) {
        text += "New: " + LongDrawDate(plan.New.front().ArchiveIndex);
        if (plan.New.size() > 1) text += " to " + LongDrawDate(plan.New.back().ArchiveIndex);
        text += "\n";
    }
    if (!plan.Changed.empty()) text += "Changed:\n";
    for (std::size_t i = 0; i < plan.Changed.size() && i < changesListed; ++i) {
        const ImportPlan::Change& change = plan.Changed[i];
        text += "  " + LongDrawDate(change.ArchiveIndex) + ": " + NumbersText(change.Now) + ", was " +
                NumbersText(change.Was) + "\n";
    }
    if (plan.Changed.size() > changesListed)
        text += "  and " + std::to_string(plan.Changed.size() - changesListed) + " more\n";
    return text;
}

std::optional<std::string> ApplyImport(const ImportPlan& plan, SavedDraws& saved) {
    if (plan.Refused()) return std::string("The draws were not saved: the file has problems.");
    if (plan.ChangesNothing()) return std::nullopt;
    return saved.SaveDraws(plan.Writes());
}

}  // namespace zt
