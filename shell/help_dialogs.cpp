#include "shell/help_dialogs.h"

#include <string_view>

#include "platform/dialog.h"
#include "shell/analyzer_window.h"
#include "shell/resources/dialog_templates.h"

namespace zt {
namespace {

struct HelpDialog {
    int command;
    std::string_view templateName;
};

constexpr HelpDialog kHelpDialogs[] = {
    {109, "DIALOG_1"},   {110, "DIALOG_2"},   {111, "DIALOG_3"},   {112, "DIALOG_4"},
    {113, "DIALOG_5"},   {1131, "DIALOG_5A"}, {1132, "DIALOG_5B"}, {114, "DIALOG_6"},
    {115, "DIALOG_7"},   {1151, "DIALOG_7A"}, {1152, "DIALOG_7B"}, {116, "DIALOG_8"},
    {1161, "DIALOG_8A"}, {1162, "DIALOG_8B"}, {117, "DIALOG_9"},   {118, "DIALOG_0"},
};

// Runs the named dialog owned by `window`; its result does not matter.
void RunDialog(AnalyzerWindow& window, std::string_view templateName) {
    if (const platform::DialogTemplate* dialogTemplate = FindDialogTemplate(templateName))
        platform::RunModalDialog(window, *dialogTemplate);
}

}  // namespace

void HelpCommand(AnalyzerWindow& window, int id) {
    for (const HelpDialog& help : kHelpDialogs)
        if (help.command == id) {
            RunDialog(window, help.templateName);
            return;
        }
}

void AboutCommand(AnalyzerWindow& window, int) { RunDialog(window, "ABOUT"); }

}  // namespace zt
