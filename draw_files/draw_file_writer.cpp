#include "draw_files/draw_file_writer.h"

#include <charconv>
#include <cstddef>

#include "draw_files/draw_dates.h"

namespace zt {

std::string DrawFileText(const DrawStore& history) {
    std::string text = "date,n1,n2,n3,n4,n5,n6\n";
    // "YYYY-MM-DD" and six numbers of at most two digits with their commas.
    text.reserve(text.size() + history.DrawArchive.size() * 29);
    for (std::size_t index = 0; index < history.DrawArchive.size(); ++index) {
        text += IsoDate(static_cast<int>(index));
        for (const std::uint8_t number : history.DrawArchive[index]) {
            char digits[4];
            const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
            text += ',';
            text.append(digits, end);
        }
        text += '\n';
    }
    return text;
}

}  // namespace zt
