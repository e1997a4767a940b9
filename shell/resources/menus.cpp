#include "shell/resources/menus.h"

#include "shell/resources/resource_name.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zt {
namespace {

using platform::MenuEntry;
using platform::MenuResource;

MenuEntry Item(int id, std::string text) { return MenuEntry{id, std::move(text), {}}; }
MenuEntry Popup(std::string text, std::vector<MenuEntry> items) {
    return MenuEntry{0, std::move(text), std::move(items)};
}
MenuEntry Help(int id, std::string text) { return Popup("Help", {Item(id, std::move(text))}); }

// Six sub-popups of seven numbers; item id = 600 + the number.
MenuEntry NumberToTest() {
    static const char* const captions[6] = {"   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
                                            " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
                                            " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42"};
    std::vector<MenuEntry> groups;
    for (int g = 0; g < 6; ++g) {
        std::vector<MenuEntry> numbers;
        for (int n = 7 * g + 1; n <= 7 * g + 7; ++n)
            numbers.push_back(Item(600 + n, (n == 8 || n == 9 ? "  " : "") + std::to_string(n)));
        groups.push_back(Popup(captions[g], std::move(numbers)));
    }
    return Popup("Number to Test", std::move(groups));
}

MenuEntry DrawSteps(std::string caption, int firstId) {
    return Popup(std::move(caption), {Item(firstId, "  100 Draws"), Item(firstId + 1, "  200 Draws"),
                                      Item(firstId + 2, "  500 Draws"), Item(firstId + 3, "1000 Draws")});
}

std::vector<MenuResource> BuildMenus() {
    return {
        {"menum",
         {Popup("About", {Item(12, "About Zorvanta Analyzer")}),
          Popup("Help", {Item(109, "Frequency Analyzer Help"), Item(110, "Regression Analyzer Help"),
                         Item(111, "Conjunction Analyzer Help"), Item(112, "'OVERDUE' Chart Help"),
                         Item(113, "Frequency Chart Help"), Item(114, "'Patterns' Help"),
                         Item(117, "Skipping Habit Table Help"), Item(116, "Archives and Trend Graph Help"),
                         Item(115, "Enter New or Change Old Data Help"), Item(118, "Random Generator Help")})}},
        {"menu1", {Help(109, "Frequency Analyzer Help")}},
        {"menu2", {NumberToTest(), Help(110, "Regression Analyzer Help")}},
        {"menu3", {Help(111, "Conjunction Analyzer Help")}},
        {"menu4", {Help(112, "'OVERDUE' Chart Help")}},
        {"menu5",
         {DrawSteps("Go Back", 301), DrawSteps("Go Forward", 401), Help(1131, "Frequency Chart - Select Date Help")}},
        {"menu6", {Help(114, "Patterns Help")}},
        {"menu7", {Help(1151, "Entering New or Changing Old Data Help")}},
        {"menu8",
         {DrawSteps("Go Back", 301), DrawSteps("Go Forward", 401),
          Help(1161, "Archives and Trend Graph - Select Date Help")}},
        {"menu9",
         {NumberToTest(),
          Popup("Time Period",
                {Item(101, "Past 2 Years"), Item(102, "Past Year"), Item(103, "Past 6 Months"),
                 Item(104, "Past 3 Months"), Item(105, "Past 6 Weeks"), Item(106, "Since March 1, 1995")}),
          Help(117, "Skipping Habit Table Help")}},
        {"menu0", {Help(118, "Random Number Generator Help")}},
        {"menu_1", {Help(1132, "Frequency Chart Help")}},
        {"menu_2", {NumberToTest(), Help(1162, "Trend Graph Help")}},
        {"menu_3", {Help(1152, "Enter New or Change Old Data Help")}},
    };
}

}  // namespace

const platform::MenuResource* FindMenuResource(std::string_view name) {
    static const std::vector<MenuResource> menus = BuildMenus();
    for (const MenuResource& menu : menus)
        if (SameResourceName(menu.name, name)) return &menu;
    return nullptr;
}

}  // namespace zt
