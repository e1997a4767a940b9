#pragma once

#include <array>
#include <vector>

#include "draw_history/draw_store.h"

namespace zt {

// How a ticket of six numbers fared over a stretch of the history.
struct TicketMatches {
    int Draws = 0;                  // the draws looked at
    std::array<int, 7> WithHits{};  // draws by how many of the ticket's numbers they hold, 0 to 6
    struct Hit {
        int ArchiveIndex = 0;
        int Matched = 0;
    };
    std::vector<Hit> FourOrMore;  // in archive order
};

// Compares the ticket with each draw of the archive from `first` to `last`
// (archive indexes, both included; clipped to the history).
TicketMatches MatchTicket(const DrawStore& history, const DrawRow& ticket, int first, int last);

}  // namespace zt
