// The help and About dialogs: their templates, the commands that open them,
// who owns them, and that every text fits the rectangle it is given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_native.h"
#include "platform/window_native.h"
#include "shell/command_ids.h"
#include "shell/program_state.h"
#include "shell/resources/dialog_templates.h"
#include "shell/resources/pictures.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"
#include "support/dialog_support.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

using platform::DialogControl;
using platform::DialogControlKind;
using platform::DialogTemplate;
using platform::OpenDialog;

// One row of the expected table. The template test compares caption, place and controls with the
// real template, while the fitting test takes only the name and looks the template up itself.
struct ExpectedTemplate {
    const char* name;
    int command;
    const char* caption;
    // Held in the template's own units, not in pixels, and compared number by number with the
    // template's x, y, width and height.
    struct {
        int x, y, width, height;
    } place;
    // Order counts: the list is compared whole with the template's controls, so two swapped
    // controls fail just as a wrong text does.
    std::vector<std::string> controls;  // as Describe gives them
};

// The sixteen help dialogs: a control is "kind [id] (x, y, width, height) text".
const std::vector<ExpectedTemplate>& HelpTemplates() {
    // Built on the first call and kept for the rest of the run. Neighbouring string literals join
    // into one, so a text broken over two source lines is still one control and needs the space
    // before the closing quote. The comma ends a control: leave one out and two controls melt into
    // a single string that matches nothing.
    static const std::vector<ExpectedTemplate> templates = {
        {"DIALOG_1",
         109,
         "Frequency Analyses Help",
         {70, 14, 182, 37},
         {
             "text (6, 3, 157, 18) Analyze how many Times Numbers were drawn during Indicated Period of Time.",
             "button 1 (71, 20, 40, 18) OK",
         }},
        {"DIALOG_2",
         110,
         "Regression Analyses Help",
         {22, 14, 274, 149},
         {
             "text (6, 3, 264, 9) Analyze Frequency and Regression of Drawings during Indicated Period of Time.",
             "text (6, 16, 254, 18) Colored Text show Regression Factor, Correlation Coefficient, and Frequency "
             "(Expected Frequency in Brackets) of Drawing for Indicated Number.",
             "text (6, 35, 167, 9) Each Color is attributed to a Particular Time-Period.",
             "text (6, 45, 259, 18) Positive Regression Factor means Increasing the Number Drawing Frequency "
             "during Tested Time-Period, Negative means Decreasing.",
             "text (6, 64, 265, 27) Correlation Coefficient indicates how Closely the Line of Regression is "
             "Related to Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
             "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).",
             "text (6, 92, 244, 18) Graphic Representation of Regression for Particular Time-Period is shown on "
             "Graph as a Colored Line. Vertical Lines show Actual Drawings.",
             "text (6, 113, 250, 18) To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
             "Pop-Up 'Number to Test' Menu.",
             "button 1 (117, 129, 40, 18) OK",
         }},
        {"DIALOG_3",
         111,
         "Conjunction Analyses Help",
         {68, 14, 182, 62},
         {
             "text (6, 3, 177, 18) Analyze how many Times Numbers were drawn with Particular Number during "
             "Indicated Period of Time.",
             "text (6, 25, 164, 24) Select Number to test by Clicking the Left Mouse Button over the Number or "
             "Vertical Line on Graph for that Number.",
             "button 1 (70, 45, 40, 18) OK",
         }},
        {"DIALOG_4",
         112,
         "'OVERDUE' Chart Analyses Help",
         {67, 14, 186, 81},
         {
             "text (6, 3, 172, 26) Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near "
             "Future, if there is a Tendency for the Frequencies to become 'Equal'.",
             "text (6, 35, 180, 28) Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
             "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?).",
             "button 1 (73, 62, 40, 18) OK",
         }},
        {"DIALOG_5",
         113,
         "Frequency Chart Help",
         {67, 14, 187, 54},
         {
             "text (6, 3, 175, 18) Analyze Number of Times Numbers were drawn from Wednesday March 1, 1995 to "
             "Selected Date.",
             "text (6, 26, 185, 9) First select End-Date for the Chart, then View the Chart.",
             "button 1 (73, 36, 40, 18) OK",
         }},
        {"DIALOG_5A",
         1131,
         "Frequency Chart - Select Date Help",
         {65, 14, 191, 150},
         {
             "text (6, 3, 172, 18) Analyze Number of Times Numbers were drawn from Wednesday March 1, 1995 to "
             "Selected Date.",
             "text (6, 23, 118, 9) First select End-Date for the Chart.",
             "text (6, 35, 53, 9) To select Date:",
             "text (12, 47, 169, 27) Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or "
             "1000 Draws Back or Forward, or/and",
             "text (12, 73, 178, 36) Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
             "Back, 1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Wednesday March 1, 1995), or to Last "
             "Entered Draw.",
             "text (6, 115, 169, 18) When Date is selected click on 'View Chart' Button to View the Chart.",
             "button 1 (75, 131, 40, 18) OK",
         }},
        {"DIALOG_5B",
         1132,
         "Frequency Chart Help",
         {86, 14, 149, 48},
         {
             "text (6, 3, 137, 27) Analyze Number of Times Numbers were drawn from Wednesday March 1, 1995 to "
             "Selected Date.",
             "button 1 (54, 29, 40, 18) OK",
         }},
        {"DIALOG_6",
         114,
         "'PATTERNS' Analyses Help",
         {63, 14, 197, 87},
         {
             "text (6, 3, 187, 9) Analyze 'Patterns' composed from Past Two Year Draws.",
             "text (6, 17, 189, 27) Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are "
             "each in One Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color.",
             "text (6, 49, 184, 18) To change Indicated Number click the Left Mouse Button over the Row or Draw "
             "of Interest.",
             "button 1 (78, 67, 40, 18) OK",
         }},
        {"DIALOG_7",
         115,
         "Enter New or Change Old Data Help",
         {95, 14, 132, 74},
         {
             "text (6, 3, 116, 18) Entering Numbers of New Draw or Changing Number(s) of Old Data.",
             "text (6, 25, 123, 27) First Select Date for Input, then Enter New or Change Old Number(s), and "
             "Finally Save the Input.",
             "button 1 (46, 54, 40, 18) OK",
         }},
        {"DIALOG_7A",
         1151,
         "Enter New or Change Old Data - Select Date Help",
         {57, 14, 207, 112},
         {
             "text (6, 3, 198, 9) Enter New or Change Old Number(s) (up to 208 Draws Back).",
             "text (6, 16, 102, 9) First select Date for Changes.",
             "text (17, 29, 58, 9) To select Date:",
             "text (17, 42, 177, 27) Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
             "Back, 1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw.",
             "text (6, 74, 192, 18) When Date is selected click on 'Enter/Change Data' Button to do the Input.",
             "button 1 (83, 92, 40, 18) OK",
         }},
        {"DIALOG_7B",
         1152,
         "Enter New or Change Old Data Help",
         {18, 14, 280, 123},
         {
             "text (6, 3, 181, 9) Enter New or Change Old Numbers for Selected Date.",
             "text (6, 17, 271, 18) New Numbers: to enter Number click Left Mouse Button over Number. Selected "
             "Number will be inside Red Rectangle.",
             "text (6, 38, 262, 27) Old Numbers: to change Regular Number First deselect Unwanted Number by "
             "clicking Left Mouse Button over the Number. Red Rectangle should disappear. Select New Number by "
             "Clicking Left Mouse Button over Desired Number.",
             "text (6, 62, 260, 9) Selected Number will be Inside a Red Rectangle.",
             "text (6, 74, 265, 27) When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' "
             "appears. Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon Entering "
             "just Click 'Exit without Saving' Button.",
             "button 1 (120, 103, 40, 18) OK",
         }},
        {"DIALOG_8",
         116,
         "Archives and Trend Graph Help",
         {86, 14, 149, 63},
         {
             "text (6, 3, 143, 18) Analyze Frequency Trend Graph of Number Drawing from Selected Date.",
             "text (6, 24, 140, 18) First select Start-Date for Graph, then View the Graph.",
             "button 1 (54, 42, 40, 18) OK",
         }},
        {"DIALOG_8A",
         1161,
         "Archives and Trend Graph - Select Date Help",
         {65, 14, 190, 149},
         {
             "text (6, 3, 170, 18) Analyze Frequency Trend of Numbers Drawing from Selected Date.",
             "text (6, 27, 122, 9) First select Start-Date for the Graph.",
             "text (6, 39, 57, 9) To select Date:",
             "text (10, 49, 165, 27) Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or "
             "1000 Draws Back or Forward, or/and",
             "text (10, 74, 176, 36) Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
             "Back, 1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Wednesday March 1, 1995), or to the Last "
             "Entered Draw.",
             "text (6, 112, 167, 18) When Date is Selected click on 'View Graph' Button to View the Graph.",
             "button 1 (75, 130, 40, 18) OK",
         }},
        {"DIALOG_8B",
         1162,
         "Trend Graph Help",
         {76, 14, 169, 101},
         {
             "text (6, 3, 141, 17) Graph shows Frequency Trend of Number Drawing between two Indicated Dates.",
             "text (6, 25, 164, 27) When Red Line goes Up, it means the Frequency of Drawing a Particular Number "
             "was Increasing, when it goes Down, Frequency was Decreasing.",
             "text (6, 55, 128, 27) To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
             "Pop-Up 'Number to Test' Menu.",
             "button 1 (64, 81, 40, 18) OK",
         }},
        {"DIALOG_9",
         117,
         "Skipping Habit Table Help",
         {61, 14, 199, 116},
         {
             "text (6, 4, 185, 18) Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of "
             "Time.",
             "text (6, 27, 175, 9) Select Time-Period from 'Time-Period' Pop-Up Menu.",
             "text (6, 40, 71, 9) Possible Selections:",
             "text (81, 40, 57, 9) 1. Past 2 Years",
             "text (142, 40, 56, 9) 2. Past Year",
             "text (15, 52, 59, 9) 3. Past 6 Months",
             "text (81, 52, 58, 9) 4. Past 3 Months",
             "text (142, 52, 56, 9) 5. Past 6 Weeks",
             "text (15, 64, 123, 9) 6. Since Wednesday March 1, 1995.",
             "text (6, 77, 180, 18) To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
             "Pop-Up 'Number to Test' Menu.",
             "button 1 (79, 96, 40, 18) OK",
         }},
        {"DIALOG_0",
         118,
         "Random Number Generator Help",
         {79, 14, 163, 61},
         {
             "text (6, 3, 129, 9) Generate a Set of 6 Random Numbers.",
             "text (6, 16, 155, 18) To generate New Set of Random Numbers click on 'Generate New Random Numbers' "
             "Button.",
             "button 1 (61, 38, 40, 18) OK",
         }},
    };
    return templates;
}

// Turns a control into one line of text, so that a failed comparison shows the whole control. Text
// without an id at (6, 3, 157, 18) gives "text (6, 3, 157, 18) Analyze how many ...", and an OK
// button with id 1 gives "button 1 (71, 20, 40, 18) OK". The icon pointer is not part of the line,
// so the About test checks it separately.
std::string Describe(const DialogControl& c) {
    std::string text;
    // There is no default case. A kind that isn't listed leaves the word empty, and the
    // description then starts with a space and equals no expected entry. A new kind needs its word
    // here before the tables can name it.
    switch (c.kind) {
        case DialogControlKind::Text: text = "text"; break;
        case DialogControlKind::CentredText: text = "centred"; break;
        case DialogControlKind::Icon: text = "icon"; break;
        case DialogControlKind::PushButton: text = "button"; break;
        case DialogControlKind::BlackFrame: text = "frame"; break;
    }
    // A control without an id gets no number at all, so a plain text that gains an id fails
    // against its "text (" entry.
    if (c.id != platform::kNoControlId) text += " " + std::to_string(c.id);
    text += " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.width) + ", " +
            std::to_string(c.height) + ")";
    // Without text the line ends at the bracket, with no trailing space, as in "frame (10, 8, 120,
    // 106)" of the About dialog.
    if (!c.text.empty()) text += " " + c.text;
    return text;
}

// Keeps the template's order, so that comparing the result checks the number and sequence of the
// controls along with their contents.
std::vector<std::string> DescribeControls(const DialogTemplate& t) {
    std::vector<std::string> result;
    for (const DialogControl& c : t.controls) result.push_back(Describe(c));
    return result;
}

// Covers what the templates hold, without opening a dialog. The trace adds the template's name to
// each failure, since the same lines run for all rows.
TEST(DialogTemplatesTest, EveryHelpTemplateWithItsTextsAndPlaces) {
    for (const ExpectedTemplate& expected : HelpTemplates()) {
        SCOPED_TRACE(expected.name);
        const DialogTemplate* t = FindDialogTemplate(expected.name);
        // Must be fatal because t is dereferenced below. It leaves the whole test, not just this
        // round, so the rows after a missing template go unchecked in that run.
        ASSERT_NE(t, nullptr);
        // The lookup ignores case, so finding the template does not prove how its name is spelt;
        // this does.
        EXPECT_EQ(t->name, expected.name);
        EXPECT_EQ(t->caption, expected.caption);
        EXPECT_EQ(t->x, expected.place.x);
        EXPECT_EQ(t->y, expected.place.y);
        EXPECT_EQ(t->width, expected.place.width);
        EXPECT_EQ(t->height, expected.place.height);
        EXPECT_FALSE(t->font.has_value()) << "help dialogs use the platform's dialog font";
        EXPECT_EQ(DescribeControls(*t), expected.controls);
    }
}

// Unlike the help dialogs, About brings its own font, an icon and a frame, so it is checked apart
// from the table.
TEST(DialogTemplatesTest, AboutTemplate) {
    const DialogTemplate* about = FindDialogTemplate("ABOUT");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->caption, "About ");
    EXPECT_EQ(about->x, 89);
    EXPECT_EQ(about->y, 14);
    EXPECT_EQ(about->width, 141);
    EXPECT_EQ(about->height, 145);
    // Fatal, because reading the face and size of an empty optional is undefined.
    ASSERT_TRUE(about->font.has_value());
    EXPECT_EQ(about->font->face, "System");
    EXPECT_EQ(about->font->pointSize, 10);

    // Comes before the indexed reads of controls 1 and 2 below, which would run off the end of a
    // shorter list.
    ASSERT_EQ(about->controls.size(), 6u);
    // Taken from the template and put back into the expected list, so a new version number needs
    // no change here. The place, id and form of the text stay fixed.
    const std::string version = about->controls[1].text;
    // Anchored at both ends: "Version 3" and "Version 3.0.1" pass, "Version 3." and "Version 3.0b"
    // do not.
    EXPECT_TRUE(QRegularExpression("^Version \\d+(\\.\\d+)*$").match(QString::fromStdString(version)).hasMatch())
        << version;
    // Id 103 appears twice, on the version line and on the line about MS-Windows. The id therefore
    // can't pick out the version, and the test goes by position.
    const std::vector<std::string> expected = {
        "centred 102 (19, 15, 103, 9) Zorvanta Analyzer",
        "centred 103 (43, 26, 55, 10) " + version,
        "icon (62, 40, 16, 16) ZT",
        "centred 103 (20, 64, 100, 10) for MS-Windows 3.0 and Up",
        "button 1 (50, 121, 40, 18) OK",
        "frame (10, 8, 120, 106)",
    };
    EXPECT_EQ(DescribeControls(*about), expected);
    // Compares pointers: the control must refer to the very picture that the lookup by name
    // returns.
    EXPECT_EQ(about->controls[2].icon, FindBitmapResource("ZT"));
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(about->controls[2].icon, nullptr);
}

// Case is the only freedom the lookup allows. Each name must otherwise match from its first
// character to its last.
TEST(DialogTemplatesTest, FoundByNameWithoutRegardToCase) {
    struct Case {
        const char* name;
        const char* found;  // null: none
    };
    // The misses rule out looser ways of matching. "DIALOG_10" must not be taken for "DIALOG_1",
    // "DIALOG_" must not match as the start of a longer name, "DIALOG_5C" must not fall back to
    // "DIALOG_5", and the space at the end of "ABOUT " must not be trimmed.
    const Case cases[] = {
        {"ABOUT", "ABOUT"},         {"about", "ABOUT"},       {"dialog_5a", "DIALOG_5A"},
        {"Dialog_8B", "DIALOG_8B"}, {"DIALOG_0", "DIALOG_0"}, {"DIALOG_10", nullptr},
        {"DIALOG_", nullptr},       {"DIALOG_5C", nullptr},   {"", nullptr},
        {"ABOUT ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DialogTemplate* t = FindDialogTemplate(c.name);
        // Expected misses finish here, since the checks below need a template to look at.
        if (c.found == nullptr) {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        ASSERT_NE(t, nullptr);
        // Shows which template was found: "dialog_5a" has to give DIALOG_5A, not its shorter
        // neighbour DIALOG_5.
        EXPECT_EQ(t->name, c.found);
    }
}

// Adds nothing to ProgramTest except a suite name of its own. The main window, main_, comes from
// the base.
class HelpDialogsTest : public ProgramTest {};

// Opens all seventeen dialogs for real, because label positions and fonts can only be measured on
// a live dialog. The measuring happens in the callback given to the watch, while the dialog is up;
// the watch then closes it with OK and the modal run returns.
TEST_F(HelpDialogsTest, EveryTextFitsItsRectangle) {
    // About first, then the sixteen help dialogs. A failed lookup is stored as null and caught at
    // the start of its round below.
    std::vector<const DialogTemplate*> all = {FindDialogTemplate("ABOUT")};
    for (const ExpectedTemplate& e : HelpTemplates()) all.push_back(FindDialogTemplate(e.name));
    for (const DialogTemplate* t : all) {
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->name);
        // Set up before the dialog runs, since the modal call does not come back until something
        // closes the dialog. A new watch each round keeps the count of seen dialogs at one per
        // template.
        DialogWatch watch(CloseBy::OkButton, [t, this](OpenDialog& open) {
            // Dialog units scale with the font, and About has a different font from the help
            // dialogs, so the conversion is made anew from the font each open dialog really uses.
            const ExpectedDialogUnits units(open.dialog->font());
            int texts = 0;
            // One index serves both lists: control i of the template is taken to be widget i of
            // the open dialog.
            for (std::size_t i = 0; i < t->controls.size(); ++i) {
                const DialogControl& c = t->controls[i];
                // Only the two text kinds are measured; icons, buttons and frames are passed over.
                if (c.kind != DialogControlKind::Text && c.kind != DialogControlKind::CentredText) continue;
                ++texts;
                SCOPED_TRACE(c.text);
                auto* label = qobject_cast<QLabel*>(open.controls[i]);
                // Null if the widget is not a QLabel. A fatal failure here returns from the
                // callback only, so the rest of this dialog is skipped while the test itself goes
                // on.
                ASSERT_NE(label, nullptr);
                const QRect rect = label->geometry();
                EXPECT_EQ(rect, units.Rect(c.x, c.y, c.width, c.height));
                // The rectangle was scaled by the dialog's font, so a label drawn in another font
                // could outgrow it.
                EXPECT_EQ(label->font(), open.dialog->font());
                // Alignment decides where the measured box lies inside the rectangle, so it has to
                // follow the kind of the control.
                const int alignment = c.kind == DialogControlKind::Text ? Qt::AlignLeft : Qt::AlignHCenter;
                // Wraps at the width of the rectangle but is not cut off at its height, so a text
                // with too many lines comes back taller than the label. At the usual eight
                // vertical units to a line, a height of 18 holds two lines, and a text that wraps
                // to a third needs about 24 and fails. A single word wider than the label fails by
                // its width.
                const QRect drawn = QFontMetrics(label->font())
                                        .boundingRect(rect, Qt::TextWordWrap | alignment | Qt::AlignTop, label->text());
                EXPECT_TRUE(rect.contains(drawn))
                    << "drawn (" << drawn.x() << ", " << drawn.y() << ", " << drawn.width() << ", " << drawn.height()
                    << ") in (" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
            }
            // Guards against a round in which the loop skipped every control and so proved
            // nothing.
            EXPECT_GT(texts, 0);
            // The dialog stays inside its owner, the 640 by 480 window at the top left.
            const QRect client(main_->Native()->client->mapToGlobal(QPoint(0, 0)), main_->Native()->client->size());
            EXPECT_TRUE(client.contains(open.dialog->geometry()));
        });
        platform::RunModalDialog(*main_, *t);
        EXPECT_EQ(watch.Seen().size(), 1u);
    }
}

// An item of the main window's menu and the dialog it must open.
struct MenuHelp {
    int command;
    const char* templateName;
    const char* caption;
};

TEST_F(HelpDialogsTest, MainWindowMenuOpensAboutAndEveryHelpOwnedByTheMainWindow) {
    // The ids are written as numbers, not as the named constants, so that renumbering a constant
    // shows up as a failure here.
    const MenuHelp items[] = {
        {12, "ABOUT", "About "},
        {109, "DIALOG_1", "Frequency Analyses Help"},
        {110, "DIALOG_2", "Regression Analyses Help"},
        {111, "DIALOG_3", "Conjunction Analyses Help"},
        {112, "DIALOG_4", "'OVERDUE' Chart Analyses Help"},
        {113, "DIALOG_5", "Frequency Chart Help"},
        {114, "DIALOG_6", "'PATTERNS' Analyses Help"},
        {117, "DIALOG_9", "Skipping Habit Table Help"},
        {116, "DIALOG_8", "Archives and Trend Graph Help"},
        {115, "DIALOG_7", "Enter New or Change Old Data Help"},
        {118, "DIALOG_0", "Random Number Generator Help"},
    };
    for (const MenuHelp& item : items) {
        SCOPED_TRACE(item.command);
        // Must exist before the menu item is chosen, since choosing it runs the dialog to its end.
        // Being new each round, it holds just this item's dialog at index 0.
        DialogWatch watch;
        ChooseMenu(*main_, item.command);
        ASSERT_EQ(watch.Seen().size(), 1u);
        const SeenDialog& seen = watch.Seen()[0];
        EXPECT_EQ(seen.templateName, item.templateName);
        EXPECT_EQ(seen.caption, item.caption);
        EXPECT_EQ(seen.owner, main_);
        // Recorded while the dialog was up; the next line reads the state of the window now, after
        // it has closed. Together they show the owner being disabled and then released.
        EXPECT_FALSE(seen.ownerEnabled) << "the owner takes no input while the dialog runs";
        EXPECT_TRUE(main_->Native()->frame->isEnabled()) << "and is enabled again after";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Sends the same command to two windows and expects the same template both times. Only the owner
// may differ, and it must be the window that received the command.
TEST_F(HelpDialogsTest, FrequencyHelpFromTheMainWindowAndFromTheScreen) {
    // A single watch spans both dialogs, so its list also gives the order in which they opened.
    DialogWatch watch;
    ChooseMenu(*main_, command::kFrequencyHelp);
    // The inner OpenScreen turns a screen number into a command id, and the outer one opens the
    // window. The local variable named screen does not hide the namespace, because a name before
    // "::" is looked up only among namespaces and types.
    AnalyzerWindow& screen = OpenScreen(command::OpenScreen(screen::kFrequency));
    // Without two distinct windows, the owner checks below would not tell the main window from the
    // screen.
    ASSERT_NE(&screen, main_);
    ChooseMenu(screen, command::kFrequencyHelp);
    ASSERT_EQ(watch.Seen().size(), 2u);
    EXPECT_EQ(watch.Seen()[0].templateName, "DIALOG_1");
    EXPECT_EQ(watch.Seen()[0].owner, main_);
    EXPECT_EQ(watch.Seen()[1].templateName, "DIALOG_1");
    EXPECT_EQ(watch.Seen()[1].owner, &screen);
}

// Greying has to do more than change the look of the items: triggering them must open nothing, and
// they must work again once the screen is left.
TEST_F(HelpDialogsTest, GreyedMainItemsOpenNothingWhileAScreenIsOpen) {
    DialogWatch watch;
    AnalyzerWindow& screen = OpenScreen(command::OpenScreen(screen::kConjunction));
    for (int id : {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118}) {
        SCOPED_TRACE(id);
        QAction* action = MenuAction(*main_, id);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled());
        // Triggered although it is grey, to prove that the command goes nowhere even when the
        // action is fired directly.
        action->trigger();
        Settle();
    }
    // Has to stand before the help items chosen below, which add their own dialogs to the same
    // watch.
    EXPECT_TRUE(watch.Seen().empty());

    // The screen's own help item stays available, and the main window's
    // items come back with the exit.
    ChooseMenu(screen, command::kConjunctionHelp);
    // The screen must be left first, because the About item chosen next is grey while a screen is
    // open.
    Click(screen, command::kExit);
    ChooseMenu(*main_, command::kAbout);
    ASSERT_EQ(watch.Seen().size(), 2u);
    EXPECT_EQ(watch.Seen()[0].templateName, "DIALOG_3");
    EXPECT_EQ(watch.Seen()[1].templateName, "ABOUT");
}

// Whichever way the dialog is closed, the result must be the same: the owner is enabled again, no
// modal widget remains and the program state is as before.
TEST_F(HelpDialogsTest, ClosedByOkEnterEscapeOrClose) {
    for (CloseBy how : {CloseBy::OkButton, CloseBy::EnterKey, CloseBy::EscapeKey, CloseBy::CloseRequest}) {
        SCOPED_TRACE(static_cast<int>(how));
        // Every round opens the screen afresh and leaves it at the end, so the next round starts
        // from the main window.
        AnalyzerWindow& screen = OpenScreen(command::OpenScreen(screen::kRegression));
        // Set by hand to a known value, so that a dialog which reset the tested number would be
        // noticed afterwards.
        Program().TestedNumber = 5;
        DialogWatch watch(how);
        ChooseMenu(screen, command::kRegressionHelp);
        ASSERT_EQ(watch.Seen().size(), 1u);
        EXPECT_EQ(watch.Seen()[0].owner, &screen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(screen.Native()->frame->isEnabled());
        // 2 is the regression screen, the one that opened the help; closing its dialog must not
        // close or switch the screen.
        EXPECT_EQ(Program().ScreenId, 2);
        EXPECT_EQ(Program().TestedNumber, 5);
        EXPECT_EQ(Program().PeriodIndex, 1);

        // The screen takes its own commands again.
        ChooseMenu(screen, command::NumberToTest(17));
        // Goes from 5 to 17, which shows that the command reached the screen and was carried out,
        // not merely that the window looks enabled.
        EXPECT_EQ(Program().TestedNumber, 17);
        Click(screen, command::kExit);
        // 0 means that no screen is open.
        EXPECT_EQ(Program().ScreenId, 0);
    }
}

// A screen and the help item of its menu.
struct ScreenHelp {
    // Numbers 1 to 10 are opened straight from the main window; 11 to 13 are reached through
    // screens 5, 8 and 7.
    int screenId;
    int openedBy;  // main-window button; for a second-level screen, that of its date-selection screen
    // The id in the screen's own menu, which can differ from the main window's. For the frequency
    // chart the main window uses 113, its date selection 1131 and the chart itself 1132.
    int command;
    const char* templateName;
    const char* caption;
};

// Runs one test body for each row of ScreenHelp. ProgramTest supplies the running program, and the
// second base supplies GetParam.
class ScreenHelpTest : public ProgramTest, public ::testing::WithParamInterface<ScreenHelp> {
protected:
    // Gets to the screen as a user would. Screen 6 is there after button 1005. For screen 11,
    // button 1004 opens date-selection screen 5, and the follow-on command then opens the chart.
    AnalyzerWindow& OpenTheScreen() {
        AnalyzerWindow& first = OpenScreen(GetParam().openedBy);
        if (GetParam().screenId <= screen::kLastFirstLevel) return first;
        Click(first, command::kOpenFollowOn);
        // Asked only after the click, when the new screen is in front; the first reference still
        // means the date-selection screen.
        return Front();
    }
};

TEST_P(ScreenHelpTest, OpensTheScreensHelpOwnedByTheScreen) {
    const ScreenHelp& help = GetParam();
    AnalyzerWindow& screen = OpenTheScreen();
    // Makes sure the right screen was reached, by number here and by title next, so that a failure
    // in getting there is not mistaken for a fault in the help.
    ASSERT_EQ(Program().ScreenId, help.screenId);
    ASSERT_EQ(screen.Title(), DescribeScreen(help.screenId).title);
    // Copies, not references, so the values can be compared with the program state once the dialog
    // has closed.
    const std::int16_t number = Program().TestedNumber;
    const std::int16_t period = Program().PeriodIndex;

    // Starts as false, so the expectation below also fails if the callback never runs.
    bool othersEnabled = false;
    DialogWatch watch(CloseBy::OkButton, [&](OpenDialog&) {
        // Read while the dialog is up. On a first-level screen the parent is the main window,
        // which the first half has already covered. On screen 11 the parent is screen 5, and its
        // frame must be enabled as well.
        othersEnabled = main_->Native()->frame->isEnabled() &&
                        (screen.ParentScreen() == main_ || screen.ParentScreen()->Native()->frame->isEnabled());
    });
    ChooseMenu(screen, help.command);
    ASSERT_EQ(watch.Seen().size(), 1u);
    const SeenDialog& seen = watch.Seen()[0];
    EXPECT_EQ(seen.templateName, help.templateName);
    EXPECT_EQ(seen.caption, help.caption);
    EXPECT_EQ(seen.owner, &screen);
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(othersEnabled) << "only the owner is disabled";
    EXPECT_TRUE(screen.Native()->frame->isEnabled());
    EXPECT_EQ(Program().ScreenId, help.screenId);
    EXPECT_EQ(Program().TestedNumber, number);
    EXPECT_EQ(Program().PeriodIndex, period);
}

// Rows 11 to 13 reuse the buttons 1004, 1007 and 1006 of rows 5, 8 and 7, because they pass
// through those screens. Each row becomes a test named after its screen, such as Screen11. Test
// names must be unique, so a screen number may appear only once.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, ScreenHelpTest,
    ::testing::Values(ScreenHelp{1, 1000, 109, "DIALOG_1", "Frequency Analyses Help"},
                      ScreenHelp{2, 1001, 110, "DIALOG_2", "Regression Analyses Help"},
                      ScreenHelp{3, 1002, 111, "DIALOG_3", "Conjunction Analyses Help"},
                      ScreenHelp{4, 1003, 112, "DIALOG_4", "'OVERDUE' Chart Analyses Help"},
                      ScreenHelp{5, 1004, 1131, "DIALOG_5A", "Frequency Chart - Select Date Help"},
                      ScreenHelp{6, 1005, 114, "DIALOG_6", "'PATTERNS' Analyses Help"},
                      ScreenHelp{7, 1006, 1151, "DIALOG_7A", "Enter New or Change Old Data - Select Date Help"},
                      ScreenHelp{8, 1007, 1161, "DIALOG_8A", "Archives and Trend Graph - Select Date Help"},
                      ScreenHelp{9, 1008, 117, "DIALOG_9", "Skipping Habit Table Help"},
                      ScreenHelp{10, 1009, 118, "DIALOG_0", "Random Number Generator Help"},
                      ScreenHelp{11, 1004, 1132, "DIALOG_5B", "Frequency Chart Help"},
                      ScreenHelp{12, 1007, 1162, "DIALOG_8B", "Trend Graph Help"},
                      ScreenHelp{13, 1006, 1152, "DIALOG_7B", "Enter New or Change Old Data Help"}),
    [](const ::testing::TestParamInfo<ScreenHelp>& test) { return "Screen" + std::to_string(test.param.screenId); });

}  // namespace
}  // namespace zt::testing
