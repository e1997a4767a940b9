#pragma once

#include <string>
#include <vector>

namespace platform {

// One entry of a menu: a command item (id and text) or a popup with items of
// its own (id 0), which may again hold popups.
struct MenuEntry {
    int id = 0;
    std::string text;
    std::vector<MenuEntry> items;
    bool IsPopup() const { return !items.empty(); }
};

// A menu bar as a named resource. A top-level popup titled "Help" stands at
// the right end of the bar; the others stand at the left in their order.
struct MenuResource {
    std::string name;
    std::vector<MenuEntry> popups;
};

}  // namespace platform
