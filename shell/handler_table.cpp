#include "shell/handler_table.h"

#include "analyses/patterns_screen.h"
#include "analyses/skipping_screen.h"
#include "entry/date_selection.h"
#include "entry/draw_entry_screen.h"
#include "random/random_screen.h"
#include "shell/help_dialogs.h"
#include "shell/main_window.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"

namespace zt {
namespace {

using platform::CommandSource;
using Handler = void (*)(AnalyzerWindow& window, int id);

struct HandlerEntry {
    CommandSource source;
    int first;
    int last;
    Handler handler;
};

constexpr CommandSource Button = CommandSource::Button;
constexpr CommandSource Menu = CommandSource::Menu;

constexpr HandlerEntry kSharedHandlers[] = {
    {Button, 1000, 1009, OpenScreenCommand},
    {Button, 1010, 1010, ExitProgramCommand},
    {Button, 1013, 1013, ExitFirstLevelScreen},
    {Button, 1015, 1015, NumberDownCommand},
    {Button, 1016, 1016, NumberUpCommand},
    {Button, 717, 721, PeriodButtonCommand},
    {Button, 1017, 1017, ExitFollowOnScreenCommand},
    {Button, 1019, 1019, GenerateRandomNumbersCommand},
    {Button, 1020, 1020, OpenFollowOnScreenCommand},
    {Button, 1021, 1026, DrawNavigationCommand},
    {Menu, 12, 12, AboutCommand},
    {Menu, 101, 106, TimePeriodCommand},
    {Menu, 109, 118, HelpCommand},
    {Menu, 1131, 1132, HelpCommand},
    {Menu, 1151, 1152, HelpCommand},
    {Menu, 1161, 1162, HelpCommand},
    {Menu, 301, 304, GoBackCommand},
    {Menu, 401, 404, GoForwardCommand},
    {Menu, 601, 642, NumberToTestCommand},
    {Menu, CM_CALENDAR_REFRESH, CM_CALENDAR_REFRESH, CalendarRefreshCommand},
    {Menu, CM_PATTERN_REFRESH, CM_PATTERN_REFRESH, PatternRefreshCommand},
    {Menu, CM_SKIPPING_REFRESH, CM_SKIPPING_REFRESH, SkippingRefreshCommand},
    {Menu, CM_ENTRY_CLICK, CM_ENTRY_CLICK, EntryClickCommand},
};

}  // namespace

bool DispatchSharedCommand(AnalyzerWindow& window, int id, CommandSource source) {
    for (const HandlerEntry& entry : kSharedHandlers)
        if (entry.source == source && id >= entry.first && id <= entry.last) {
            entry.handler(window, id);
            return true;
        }
    return false;
}

}  // namespace zt
