#pragma once

#include "analyses/date_navigation.h"
#include "screen_framework/calendar_view.h"
#include "screen_framework/screen_framework.h"

namespace zt {

class FollowOnScreen;

// Draws the selected draw's date, month calendar and numbers.
void DrawCalendarView(DeviceContext& dc, const CalendarView& view);

// What the three date-selection screens share: a month calendar of the
// selected draw with its date and numbers, the buttons and menu items that
// move the selection (redrawn through CM_CALENDAR_REFRESH), and the button
// that opens the follow-on screen over it, whose menu items it greys until
// that screen is closed again.
class DateSelectionScreen : public ScreenWindow {
public:
    void Paint(DeviceContext& dc) override;

    // The follow-on screen has closed: the greyed items come back, this screen
    // is in front again and repaints.
    void ReturnFromFollowOn();

protected:
    struct Prompt {
        int X;
        const char* Text;
    };
    DateSelectionScreen(AnalyzerWindow* parent, const ScreenDescription& description, Prompt prompt,
                        CalendarNumbers numbers);

    std::span<const CommandEntry> OwnCommands() const override;

    // Constructs the follow-on screen over this one.
    virtual FollowOnScreen* ConstructFollowOn() = 0;
    // Moves the selection.
    virtual void Move(DrawMove move);

private:
    void Navigate(int id);
    void OpenFollowOn(int id);
    void RefreshCalendar(int id);
    void DrawCalendar(DeviceContext& dc) const;
    void EnableFollowOnItems(bool enabled);

    Prompt prompt_;
    CalendarNumbers numbers_;
};

// A screen opened over a date-selection screen, which shows the draw
// selected there. Its Exit returns to that screen.
class FollowOnScreen : public ScreenWindow {
public:
    // Closes this screen and returns to the date-selection screen below it.
    void ReturnToDateScreen(int id);

protected:
    FollowOnScreen(AnalyzerWindow* parent, const ScreenDescription& description) : ScreenWindow(parent, description) {}
    std::span<const CommandEntry> OwnCommands() const override;
};

}  // namespace zt
