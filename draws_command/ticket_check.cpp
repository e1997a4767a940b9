#include "draws_command/ticket_check.h"

#include <algorithm>
#include <bitset>

namespace zt {

TicketMatches MatchTicket(const DrawStore& history, const DrawRow& ticket, int first, int last) {
    std::bitset<43> onTicket;
    for (const std::uint8_t number : ticket) onTicket.set(number);
    TicketMatches matches;
    const int end = std::min(last, static_cast<int>(history.DrawArchive.size()) - 1);
    for (int index = std::max(first, 0); index <= end; ++index) {
        int matched = 0;
        for (const std::uint8_t number : history.DrawArchive[static_cast<std::size_t>(index)])
            matched += number < onTicket.size() && onTicket.test(number) ? 1 : 0;
        ++matches.Draws;
        ++matches.WithHits[static_cast<std::size_t>(matched)];
        if (matched >= 4) matches.FourOrMore.push_back({index, matched});
    }
    return matches;
}

}  // namespace zt
