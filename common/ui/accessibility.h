#pragma once

#include <QString>

#include <functional>

class QAccessibleEvent;
class QLabel;
class QSlider;
class QTabWidget;
class QWidget;

namespace vorneta {

// What assistive technology (a screen reader, over AT-SPI) learns of the program's controls:
// names, descriptions and values, in Polish, and the messages the program speaks.
//
// Qt 6.4's bridge to AT-SPI passes a changed name or description on without its text, so a
// screen reader (Orca 43) cannot say it: it says what takes the focus, a value as a bare
// number, and the notifications of a status bar. So what the program has to say as it
// happens (a slider's new setting with its unit, the readings that follow it, the result of a
// press, the plot cursor's sample, the tab just chosen) goes out through announce(); names and
// descriptions stay current for whatever asks for them (Orca's "where am I", a tree walk).
// Readouts say what they show through ReadoutLabel::speakAs (common/ui/controls.h).
//
// Qt's accessibility events pass through the program on their way to the bridge, which puts
// them in the order a screen reader needs: an edit box's caret and selection events wait until
// its focus has been told (Qt sends them first, and Orca then takes the focus as already
// known and says nothing); a tab strip taking the focus is told as its current tab; a quantity
// slider's bare value change is left out, its announcement says the value with its unit.

// Names a control by its caption: the caption becomes the control's buddy, which gives the
// control its accessible name and its "labelled by" relation. `name`, when given, is the name in
// full where the caption is drawn in pieces ("Rezystancja R [" and "Ω]") or is not the name
// ("Regilacja prądu J2"): the control and its caption both take it, as a screen reader names a
// control by its caption first.
void labelWith(QWidget *control, QLabel *caption, const QString &name = QString());

// A control's accessible name and description at once.
void describe(QWidget *widget, const QString &name, const QString &description);

// A plot as a screen reader names it: a chart, not a bare area of the window.
void markAsChart(QWidget *plot);

// A widget that only groups controls (a box frame, the stack of a tab control's pages):
// assistive technology sees it as a filler, which a screen reader passes over in silence.
void markAsGrouping(QWidget *widget);

// Says `text` to the user of a screen reader, at once and without moving the focus: the
// notification of a status bar of `context`'s window that only assistive technology sees
// (hidden, it draws nothing). Orca speaks it as it comes, without naming its kind, and keeps it
// among its notifications; the status bar's name is the last message, for Orca's "speak status
// bar". Nothing is said for an empty text, a window that is not shown, or while no assistive
// technology listens.
void announce(QWidget *context, const QString &text);

// The pages of a tab control as a screen reader meets them: each tab named with its place
// among them ("Obwód RC, 6 z 6"), so that a tab strip taking the focus says where it is; a tab
// chosen while the focus is elsewhere (Ctrl+Tab, a click, the menu) is announced before the
// control that takes the focus on its page; the stack of pages is only a grouping. Tabs added
// or renamed later are named anew whenever their strip is told of.
void speakPages(QTabWidget *tabs);

// A reading as a screen reader says it: the reading with its unit ("0,42 A", "45°"); a unit the
// reading carries in brackets (" 0,1 [s]") is said without them ("0,1 s"); no reading, nothing.
QString spokenReading(const QString &reading, const QString &unit);

// A slider that sets a quantity, `positionsPerUnit` positions to its unit: assistive technology
// reads its value, range and step as the quantity (-5 to 5 in steps of 0.1 for a current
// slider of -50 to 50 positions), and its value text as its accessible description, which its
// readout keeps current (ReadoutLabel::speakAs). Its steps are said by announcements (the
// slider tabs' onSliderChange), not by bare value changes. To be called before the slider's
// range and position are set: Qt makes a control's interface for assistive technology once,
// when it is first asked for, and the first change of range or position already asks for it.
void setQuantityScale(QSlider *slider, int positionsPerUnit);

// Where the accessibility events go once the program has put them in order: Qt's bridge to
// AT-SPI, or `sink` while one is set (tests watch what assistive technology is told).
using AccessibleEventSink = std::function<void(QAccessibleEvent *)>;
void setAccessibleEventSink(AccessibleEventSink sink);

}  // namespace vorneta
