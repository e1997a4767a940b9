#include "wheels/wheel_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace zt::wheels {
namespace {

constexpr std::uint32_t kNotOpen = std::numeric_limits<std::uint32_t>::max();

// Positions of a set's numbers, lowest first.
std::vector<int> Positions(NumberSet set) {
    std::vector<int> positions;
    for (; set != 0; set &= set - 1U) positions.push_back(std::countr_zero(set));
    return positions;
}

// A set over indexes into `positions`, as the set of the positions.
NumberSet Spread(NumberSet indexes, const std::vector<int>& positions) {
    NumberSet set = 0;
    for (; indexes != 0; indexes &= indexes - 1U)
        set |= NumberSet{1} << static_cast<unsigned>(positions[static_cast<std::size_t>(std::countr_zero(indexes))]);
    return set;
}

// How many tickets keep each case, and the cases no ticket keeps.
class Coverage {
public:
    Coverage(int chosen, Guarantee guarantee)
        : chosen_(chosen),
          guarantee_(guarantee),
          ranks_(chosen),
          cases_(AllSets(chosen, guarantee.If)),
          counts_(cases_.size(), 0),
          where_(cases_.size()) {
        open_.reserve(cases_.size());
        for (std::uint32_t c = 0; c < cases_.size(); ++c) {
            where_[c] = c;
            open_.push_back(c);
        }
        for (int i = guarantee.Hit; i <= std::min(kTicketSize, guarantee.If); ++i) {
            parts_.push_back({AllSets(kTicketSize, i), AllSets(chosen - kTicketSize, guarantee.If - i)});
            keptByOne_ += parts_.back().OnTicket.size() * parts_.back().OffTicket.size();
        }
    }

    // Calls `visit` with the rank of every case the ticket keeps.
    template <typename Visit>
    void ForEachKept(NumberSet ticket, Visit visit) {
        work_ += keptByOne_;
        const std::vector<int> on = Positions(ticket);
        const std::vector<int> off = Positions(FirstSet(chosen_) & ~ticket);
        for (const Part& part : parts_) {
            offSets_.clear();
            for (const NumberSet indexes : part.OffTicket) offSets_.push_back(Spread(indexes, off));
            for (const NumberSet onIndexes : part.OnTicket) {
                const NumberSet onSet = Spread(onIndexes, on);
                for (const NumberSet offSet : offSets_) visit(ranks_.Rank(onSet | offSet));
            }
        }
    }

    void Add(NumberSet ticket) {
        ForEachKept(ticket, [this](std::uint32_t c) {
            if (counts_[c]++ == 0) Close(c);
        });
    }
    void Remove(NumberSet ticket) {
        ForEachKept(ticket, [this](std::uint32_t c) {
            if (--counts_[c] == 0) Open(c);
        });
    }
    // The open cases the ticket would keep.
    std::uint64_t Gain(NumberSet ticket) {
        std::uint64_t gain = 0;
        ForEachKept(ticket, [this, &gain](std::uint32_t c) { gain += counts_[c] == 0 ? 1U : 0U; });
        return gain;
    }
    // The cases that would be open if the ticket went, kept by no other.
    std::uint64_t Loss(NumberSet ticket, NumberSet replacement) {
        std::uint64_t loss = 0;
        ForEachKept(ticket, [&](std::uint32_t c) {
            if (counts_[c] == 1 && SetSize(cases_[c] & replacement) < guarantee_.Hit) ++loss;
        });
        return loss;
    }

    std::uint64_t OpenCount() const { return open_.size(); }
    NumberSet OpenCase(std::size_t index) const { return cases_[open_[index]]; }
    std::uint64_t Work() const { return work_; }
    std::uint64_t KeptByOne() const { return keptByOne_; }

private:
    struct Part {
        std::vector<NumberSet> OnTicket;   // i of the ticket's six
        std::vector<NumberSet> OffTicket;  // If - i of the others
    };

    void Close(std::uint32_t c) {
        const std::uint32_t at = where_[c];
        const std::uint32_t last = open_.back();
        open_[at] = last;
        where_[last] = at;
        open_.pop_back();
        where_[c] = kNotOpen;
    }
    void Open(std::uint32_t c) {
        where_[c] = static_cast<std::uint32_t>(open_.size());
        open_.push_back(c);
    }

    int chosen_;
    Guarantee guarantee_;
    SetRanks ranks_;
    std::vector<NumberSet> cases_;
    std::vector<std::uint16_t> counts_;
    std::vector<std::uint32_t> where_;
    std::vector<std::uint32_t> open_;
    std::vector<Part> parts_;
    std::vector<NumberSet> offSets_;
    std::uint64_t keptByOne_ = 0;
    std::uint64_t work_ = 0;
};

// A reproducible source of choices: the same seed gives the same choices
// with any standard library.
class Choices {
public:
    explicit Choices(std::uint64_t seed) : engine_(seed) {}
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
    double Unit() { return static_cast<double>(engine_() >> 11U) * 0x1.0p-53; }
    // One number of the set, at random.
    NumberSet OneOf(NumberSet set) {
        std::size_t skip = Below(static_cast<std::size_t>(SetSize(set)));
        for (; skip > 0; --skip) set &= set - 1U;
        return set & (~set + 1U);
    }

private:
    std::mt19937_64 engine_;
};

// A candidate ticket that keeps the open case: `keep` numbers of it and the
// rest at random.
NumberSet TicketThrough(NumberSet openCase, int keep, int chosen, Choices& choices) {
    NumberSet ticket = 0;
    for (int i = 0; i < keep; ++i) ticket |= choices.OneOf(openCase & ~ticket);
    const NumberSet all = FirstSet(chosen);
    while (SetSize(ticket) < kTicketSize) ticket |= choices.OneOf(all & ~ticket);
    return ticket;
}

// Adds greedy tickets until every case is kept or there are `most`.
void GreedyTickets(Coverage& coverage, std::vector<NumberSet>& tickets, int chosen, Guarantee guarantee,
                   std::size_t most, Choices& choices) {
    const std::vector<NumberSet> everyTicket =
        Choose(chosen, kTicketSize) <= 5005 ? AllSets(chosen, kTicketSize) : std::vector<NumberSet>{};
    const auto pool = static_cast<std::size_t>(
        std::clamp<std::uint64_t>(20'000'000 / std::max<std::uint64_t>(coverage.KeptByOne(), 1), 16, 400));
    std::vector<NumberSet> candidates;
    while (coverage.OpenCount() > 0 && tickets.size() < most) {
        candidates = everyTicket;
        if (candidates.empty()) {
            for (std::size_t i = 0; i < pool; ++i) {
                const NumberSet openCase = coverage.OpenCase(choices.Below(coverage.OpenCount()));
                const int keep = i % 2 == 0 ? guarantee.Hit : std::min(kTicketSize, guarantee.If);
                candidates.push_back(TicketThrough(openCase, keep, chosen, choices));
            }
        }
        NumberSet best = 0;
        std::uint64_t bestGain = 0;
        for (const NumberSet candidate : candidates) {
            const std::uint64_t gain = coverage.Gain(candidate);
            if (gain > bestGain) {
                bestGain = gain;
                best = candidate;
            }
        }
        coverage.Add(best);
        tickets.push_back(best);
    }
}

// Simulated annealing at a fixed size: moves a ticket one number towards an
// open case, taking every move that opens no more cases and a worse one with
// the chance exp(-worse / temperature). Stops when every case is kept, when
// the work reaches `workEnd` or when three cycles brought no wheel closer;
// `bestOpen` keeps the fewest open cases seen and `best`, unless null, the
// tickets that had them.
void Anneal(Coverage& coverage, std::vector<NumberSet>& tickets, std::uint64_t workEnd, Choices& choices,
            std::vector<NumberSet>* best, std::uint64_t& bestOpen) {
    constexpr double kHot = 1.2;
    constexpr double kCold = 0.05;
    const std::uint64_t movesPerCycle =
        std::clamp<std::uint64_t>(40'000'000 / std::max<std::uint64_t>(coverage.KeptByOne() * 4, 1), 500, 50'000);
    // A search that has not come closer for three cycles of cooling has
    // settled; it stops there rather than spend the rest of the effort.
    const std::uint64_t patience = 3 * movesPerCycle;
    std::uint64_t move = 0;
    std::uint64_t lastCloser = 0;
    std::vector<std::size_t> nearest;
    while (coverage.OpenCount() > 0 && coverage.Work() < workEnd && !tickets.empty() && move - lastCloser < patience) {
        const double phase = static_cast<double>(move % movesPerCycle) / static_cast<double>(movesPerCycle);
        const double temperature = kHot * std::pow(kCold / kHot, phase);
        ++move;
        const NumberSet openCase = coverage.OpenCase(choices.Below(coverage.OpenCount()));
        // A ticket one number short of keeping the open case, so that the
        // move keeps it; failing that, one of those closest to it.
        int closest = -1;
        nearest.clear();
        for (std::size_t t = 0; t < tickets.size(); ++t) {
            const int meets = SetSize(tickets[t] & openCase);
            if (meets > closest) {
                closest = meets;
                nearest.clear();
            }
            if (meets == closest) nearest.push_back(t);
        }
        const std::size_t which = nearest[choices.Below(nearest.size())];
        const NumberSet ticket = tickets[which];
        const NumberSet out = choices.OneOf(ticket & ~openCase);
        const NumberSet in = choices.OneOf(openCase & ~ticket);
        const NumberSet moved = (ticket & ~out) | in;
        const double loss = static_cast<double>(coverage.Loss(ticket, moved));
        const double gain = static_cast<double>(coverage.Gain(moved));
        const double worse = loss - gain;
        if (worse > 0 && choices.Unit() >= std::exp(-worse / temperature)) continue;
        coverage.Remove(ticket);
        coverage.Add(moved);
        tickets[which] = moved;
        if (coverage.OpenCount() < bestOpen) {
            bestOpen = coverage.OpenCount();
            if (best != nullptr) *best = tickets;
            lastCloser = move;
        }
    }
}

// The ticket whose going opens the fewest cases.
std::size_t CheapestTicket(Coverage& coverage, const std::vector<NumberSet>& tickets) {
    std::size_t cheapest = 0;
    std::uint64_t fewest = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const std::uint64_t loss = coverage.Loss(tickets[i], 0);
        if (loss < fewest) {
            fewest = loss;
            cheapest = i;
        }
    }
    return cheapest;
}

// The chosen numbers split into tickets of six in order, the last one made
// up with the lowest numbers: by pigeonholes this keeps "T if M" whenever
// M > (T - 1) times the tickets, which no greedy start need find.
std::vector<NumberSet> SplitIntoTickets(int chosen) {
    std::vector<NumberSet> tickets;
    for (int first = 0; first < chosen; first += kTicketSize) {
        NumberSet ticket = FirstSet(std::min(kTicketSize, chosen - first)) << static_cast<unsigned>(first);
        for (int low = 0; SetSize(ticket) < kTicketSize; ++low) ticket |= NumberSet{1} << static_cast<unsigned>(low);
        tickets.push_back(ticket);
    }
    return tickets;
}

}  // namespace

SearchResult FindWheel(int chosen, Guarantee guarantee, std::uint64_t lowest, const SearchEffort& effort,
                       std::span<const NumberSet> start) {
    Choices choices(effort.Seed);
    Coverage coverage(chosen, guarantee);
    std::vector<NumberSet> tickets;
    GreedyTickets(coverage, tickets, chosen, guarantee, std::numeric_limits<std::size_t>::max(), choices);
    const std::uint64_t workEnd = coverage.Work() + effort.Work;
    const std::vector<NumberSet> split = SplitIntoTickets(chosen);
    for (const std::span<const NumberSet> other : {start, std::span<const NumberSet>(split)}) {
        if (other.empty() || other.size() >= tickets.size() || !VerifyWheel(chosen, guarantee, other).Kept) continue;
        for (const NumberSet ticket : tickets) coverage.Remove(ticket);
        tickets.assign(other.begin(), other.end());
        for (const NumberSet ticket : tickets) coverage.Add(ticket);
    }
    std::vector<NumberSet> found = tickets;
    while (found.size() > lowest && coverage.Work() < workEnd) {
        const std::size_t cheapest = CheapestTicket(coverage, tickets);
        coverage.Remove(tickets[cheapest]);
        tickets.erase(tickets.begin() + static_cast<std::ptrdiff_t>(cheapest));
        std::uint64_t bestOpen = coverage.OpenCount();
        Anneal(coverage, tickets, workEnd, choices, nullptr, bestOpen);
        if (coverage.OpenCount() > 0) break;
        found = tickets;
    }
    std::sort(found.begin(), found.end());
    return {found};
}

SearchResult BestCoverage(int chosen, Guarantee guarantee, int tickets, const SearchEffort& effort) {
    Choices choices(effort.Seed);
    Coverage coverage(chosen, guarantee);
    std::vector<NumberSet> current;
    GreedyTickets(coverage, current, chosen, guarantee, static_cast<std::size_t>(std::max(tickets, 0)), choices);
    std::vector<NumberSet> best = current;
    std::uint64_t bestOpen = coverage.OpenCount();
    Anneal(coverage, current, coverage.Work() + effort.Work, choices, &best, bestOpen);
    std::sort(best.begin(), best.end());
    return {best};
}

}  // namespace zt::wheels
