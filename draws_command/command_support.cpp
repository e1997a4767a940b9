#include "draws_command/command_support.h"

#include <cstdio>
#include <variant>

namespace zt {

std::optional<History> LoadHistory(const CommandStreams& streams) {
    History history{SavedDraws(DefaultSavedDrawsPath()), DrawStore::Shipped()};
    history.Saved.Load(history.Store);
    if (const std::optional<std::string>& refusal = history.Saved.Refusal()) {
        streams.Err << kCommandName << ": the saved draws in " << history.Saved.Path() << " cannot be used because "
                    << *refusal << ". Nothing was read or written.\n";
        return std::nullopt;
    }
    history.Store.PrepareDrawStore();
    return history;
}

std::optional<CalendarDate> CommandDate(const std::string& text, const std::string& option,
                                        const CommandStreams& streams) {
    const DateReading date = ReadDate(text);
    if (const auto* problem = std::get_if<std::string>(&date)) {
        streams.Err << kCommandName << ": " << option << ": " << *problem
                    << " (write it as 2024-01-31, January 31, 2024 or 31.1.2024)\n";
        return std::nullopt;
    }
    return std::get<CalendarDate>(date);
}

std::string NumbersColumns(const DrawRow& numbers) {
    std::string text;
    for (const std::uint8_t number : numbers) {
        char column[8];
        std::snprintf(column, sizeof column, "%3d", number);
        text += column;
    }
    return text;
}

}  // namespace zt
