#include "wheels/shipped_wheels.h"

#include <iterator>
#include <sstream>

namespace zt::wheels {
namespace {

// Written by zt-wheel-table (tools/wheel_table.cpp), one wheel a line.
constexpr const char* kTable[] = {
#include "wheels/shipped_wheels.inc"
};

}  // namespace

std::string TableLine(const ShippedWheel& wheel) {
    std::string line = std::to_string(wheel.Chosen) + " " + std::to_string(wheel.Promise.Hit) + " " +
                       std::to_string(wheel.Promise.If) + ":";
    for (std::size_t t = 0; t < wheel.Tickets.size(); ++t) {
        line += t == 0 ? " " : ", ";
        for (NumberSet set = wheel.Tickets[t]; set != 0; set &= set - 1U) {
            if (set != wheel.Tickets[t]) line += ' ';
            line += std::to_string(std::countr_zero(set) + 1);
        }
    }
    return line;
}

std::optional<ShippedWheel> ReadTableLine(const std::string& line) {
    std::istringstream in(line);
    ShippedWheel wheel;
    char colon = 0;
    if (!(in >> wheel.Chosen >> wheel.Promise.Hit >> wheel.Promise.If >> colon) || colon != ':') return std::nullopt;
    if (wheel.Chosen < 1 || wheel.Chosen > kMostChosen) return std::nullopt;
    std::string ticketText;
    while (std::getline(in, ticketText, ',')) {
        std::istringstream numbers(ticketText);
        NumberSet ticket = 0;
        int position = 0;
        while (numbers >> position) {
            if (position < 1 || position > wheel.Chosen) return std::nullopt;
            ticket |= NumberSet{1} << static_cast<unsigned>(position - 1);
        }
        if (!numbers.eof()) return std::nullopt;
        wheel.Tickets.push_back(ticket);
    }
    return wheel;
}

std::span<const char* const> ShippedTableLines() { return kTable; }

std::vector<ShippedWheel> ShippedTable() {
    std::vector<ShippedWheel> table;
    table.reserve(std::size(kTable));
    for (const char* const line : kTable)
        if (std::optional<ShippedWheel> wheel = ReadTableLine(line)) table.push_back(std::move(*wheel));
    return table;
}

std::optional<std::vector<NumberSet>> ShippedWheelFor(int chosen, Guarantee guarantee) {
    static const std::vector<ShippedWheel> table = ShippedTable();
    for (const ShippedWheel& wheel : table) {
        if (wheel.Chosen != chosen || wheel.Promise.Hit != guarantee.Hit || wheel.Promise.If != guarantee.If) continue;
        if (!VerifyWheel(chosen, guarantee, wheel.Tickets).Kept) return std::nullopt;
        return wheel.Tickets;
    }
    return std::nullopt;
}

}  // namespace zt::wheels
