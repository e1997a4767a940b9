// zorvanta-draws check N1 N2 N3 N4 N5 N6 | --tickets FILE [--from DATE] [--to DATE]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>
#include <utility>

#include "draw_files/draw_file_reader.h"
#include "draw_history/draw_calendar.h"
#include "draws_command/command_support.h"
#include "draws_command/ticket_check.h"

namespace zt {
namespace {

struct CheckOptions {
    std::vector<std::string> Numbers;
    std::string From;
    std::string To;
    std::string Tickets;  // a file of tickets, one a line
};

// The six numbers of a ticket, or nothing when they are not one (the person
// has been told why).
std::optional<DrawRow> Ticket(const std::vector<std::string>& texts, const CommandStreams& streams,
                              const std::string& where = "check") {
    const auto refuse = [&streams, &where](const std::string& why) -> std::optional<DrawRow> {
        streams.Err << kCommandName << ": " << where << ": " << why
                    << "; a ticket is six different numbers from 1 to 42.\n";
        return std::nullopt;
    };
    if (texts.size() != 6)
        return refuse(std::to_string(texts.size()) + (texts.size() == 1 ? " number was" : " numbers were") + " given");
    DrawRow ticket{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        const std::optional<std::uint8_t> number = DrawNumber(text);
        if (!number) return refuse(QuotedText(text) + " is not a number from 1 to 42");
        ticket[i] = *number;
        for (std::size_t j = 0; j < i; ++j)
            if (ticket[j] == ticket[i]) return refuse(std::to_string(*number) + " is on the ticket twice");
    }
    return ticket;
}

std::string DrawsWord(int count) { return std::to_string(count) + (count == 1 ? " draw" : " draws"); }

// The tickets of a file such as `wheel --format csv` writes: one a line,
// its numbers separated by commas, semicolons, tabs or spaces, blank lines
// and a first line of headings skipped. Nothing when a line is no ticket
// (the person has been told which and why).
std::optional<std::vector<DrawRow>> TicketsOfFile(const std::string& path, const CommandStreams& streams) {
    const std::string name = path == "-" ? std::string("standard input") : path;
    std::ifstream file;
    if (path != "-") file.open(path, std::ios::binary);
    std::istream& in = path == "-" ? streams.In : file;
    if (!in) {
        streams.Err << kCommandName << ": check: cannot read " << name << ".\n";
        return std::nullopt;
    }
    std::vector<DrawRow> tickets;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::replace_if(
            line.begin(), line.end(), [](char c) { return c == ',' || c == ';' || c == '\t' || c == '\r'; }, ' ');
        std::istringstream fields(line);
        std::vector<std::string> texts;
        for (std::string field; fields >> field;) texts.push_back(field);
        if (texts.empty()) continue;
        const bool headings = number == 1 && std::any_of(texts.front().begin(), texts.front().end(),
                                                         [](char c) { return c < '0' || c > '9'; });
        if (headings) continue;
        const std::optional<DrawRow> ticket = Ticket(texts, streams, "check: " + name + ":" + std::to_string(number));
        if (!ticket) return std::nullopt;
        tickets.push_back(*ticket);
    }
    if (in.bad()) {
        streams.Err << kCommandName << ": check: cannot read " << name << ".\n";
        return std::nullopt;
    }
    return tickets;
}

// What every ticket's heading says of the draws it is checked against: their
// dates after the count, and the note on example draws among them. Both are
// empty when no draw of the history is in the range.
struct RangeTexts {
    std::string Dates;
    std::string Note;
};

RangeTexts RangeTextsOf(const History& history, int first, int last) {
    const int from = std::max(first, 0);
    const int to = std::min(last, static_cast<int>(history.Store.DrawArchive.size()) - 1);
    if (from > to) return {};
    const std::string note = ExampleDrawsNote(history, from, to);
    return {" from " + LongDrawDate(from) + " to " + LongDrawDate(to), note.empty() ? "" : WrappedText(note)};
}

// How one ticket fared: its draws by matches and the draws with 4 or more.
std::string TicketText(const DrawStore& store, const RangeTexts& range, const DrawRow& ticket, int first, int last) {
    const TicketMatches matches = MatchTicket(store, ticket, first, last);
    std::string text = "Ticket" + NumbersColumns(ticket) + ", " + DrawsWord(matches.Draws) + range.Dates + ":\n";
    text += range.Note;
    for (int hits = 6; hits >= 3; --hits)
        text += "  " + std::to_string(hits) +
                " numbers: " + DrawsWord(matches.WithHits[static_cast<std::size_t>(hits)]) + "\n";
    if (!matches.FourOrMore.empty()) text += "Draws with 4 or more of the numbers:\n";
    for (const TicketMatches::Hit& hit : matches.FourOrMore) {
        std::string date = FormatDrawDate(hit.ArchiveIndex, 1);
        date.resize(std::max<std::size_t>(date.size(), 29), ' ');
        text += "  " + date + NumbersColumns(store.DrawArchive[static_cast<std::size_t>(hit.ArchiveIndex)]) + "   " +
                std::to_string(hit.Matched) + " of 6\n";
    }
    return text;
}

ExitStatus Check(const CheckOptions& options, const CommandStreams& streams) {
    if (options.Numbers.empty() == options.Tickets.empty()) {
        streams.Err << kCommandName << ": check: give either the six numbers of a ticket or --tickets FILE.\n";
        return ExitStatus::Failed;
    }
    std::vector<DrawRow> tickets;
    if (!options.Tickets.empty()) {
        std::optional<std::vector<DrawRow>> read = TicketsOfFile(options.Tickets, streams);
        if (!read) return ExitStatus::Failed;
        tickets = std::move(*read);
    } else {
        const std::optional<DrawRow> ticket = Ticket(options.Numbers, streams);
        if (!ticket) return ExitStatus::Failed;
        tickets.push_back(*ticket);
    }
    int first = 0;
    int last = kLastCalendarIndex;
    std::optional<CalendarDate> from;
    std::optional<CalendarDate> to;
    if (!options.From.empty()) {
        if (!(from = CommandDate(options.From, "--from", streams))) return ExitStatus::Failed;
        first = FirstDrawOnOrAfter(*from).value_or(kLastCalendarIndex + 1);
    }
    if (!options.To.empty()) {
        if (!(to = CommandDate(options.To, "--to", streams))) return ExitStatus::Failed;
        last = LastDrawOnOrBefore(*to).value_or(-1);
    }
    const auto order = [](const CalendarDate& d) { return std::tuple(d.Year, d.Month, d.Day); };
    if (from && to && order(*from) > order(*to)) {
        streams.Err << kCommandName << ": check: --from " << options.From << " comes after --to " << options.To
                    << ".\n";
        return ExitStatus::Failed;
    }
    const std::optional<History> history = LoadHistory(streams);
    if (!history) return ExitStatus::Failed;

    const RangeTexts range = RangeTextsOf(*history, first, last);
    std::string text;
    for (const DrawRow& ticket : tickets) text += TicketText(history->Store, range, ticket, first, last);
    streams.Out << text;
    return ExitStatus::Done;
}

}  // namespace

void AddCheckCommand(CLI::App& app, const CommandStreams& streams, CommandRun& run) {
    auto options = std::make_shared<CheckOptions>();
    CLI::App* command = app.add_subcommand(
        "check",
        "For a ticket of six numbers, or each ticket of a file: how many draws of the history held 3, 4, 5 and 6 "
        "of them, and the dates of every draw that held 4 or more.");
    command->add_option("NUMBERS", options->Numbers, "the six numbers of the ticket, from 1 to 42");
    command
        ->add_option("--tickets", options->Tickets,
                     "instead, every ticket of this file, one a line (as wheel --format csv writes them; - for "
                     "standard input)")
        ->option_text("FILE");
    command->add_option("--from", options->From, "only draws on or after this date (2024-01-31, Jan 31, 2024, ...)");
    command->add_option("--to", options->To, "only draws on or before this date");
    command->callback([&run, &streams, options] { run = [&streams, options] { return Check(*options, streams); }; });
}

}  // namespace zt
