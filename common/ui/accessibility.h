#pragma once

#include <QString>

class QLabel;
class QSlider;
class QWidget;

namespace vorneta {

// What assistive technology (a screen reader, over AT-SPI) learns of the program's controls:
// names, descriptions and values, in Polish. Qt tells assistive technology of every change made
// through these (an accessible NameChanged or DescriptionChanged event), and its AT-SPI bridge
// passes the change on as a property change, so a screen reader hears the new text.
// Readouts say what they show through ReadoutLabel::speakAs (common/ui/controls.h).

// Names a control by its caption: the caption becomes the control's buddy, which gives the
// control its accessible name and its "labelled by" relation. `name`, when given, is the name in
// full where the caption is drawn in pieces ("Rezystancja R [" and "Ω]").
void labelWith(QWidget *control, QLabel *caption, const QString &name = QString());

// A control's accessible name and description at once.
void describe(QWidget *widget, const QString &name, const QString &description);

// A plot as a screen reader names it: a chart, not a bare area of the window. To be called when
// the plot is made, before its interface is first asked for.
void markAsChart(QWidget *plot);

// A reading as a screen reader says it: the reading with its unit ("0,42 A", "45°"); a unit the
// reading carries in brackets (" 0,1 [s]") is said without them ("0,1 s"); no reading, nothing.
QString spokenReading(const QString &reading, const QString &unit);

// A slider that sets a quantity, `positionsPerUnit` positions to its unit: assistive technology
// reads its value, range and step as the quantity (-5 to 5 in steps of 0.1 for a current
// slider of -50 to 50 positions), and its value text as its accessible description, which its
// readout keeps current (ReadoutLabel::speakAs). To be called before the slider's range and
// position are set: Qt makes a control's interface for assistive technology once, when it is
// first asked for, and the first change of range or position already asks for it.
void setQuantityScale(QSlider *slider, int positionsPerUnit);

}  // namespace vorneta
