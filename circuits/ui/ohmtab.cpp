/*
 * Builds the Ohm's-law tab: the circuit diagram with three readouts over its meters, two slider
 * panels with their scale captions, and the explanation frame, then wires both sliders. Each
 * slider step goes through onSliderChange to a handler that passes the new position to
 * ohmSliderChanged and, through show, writes the returned setting to that slider's readout and the
 * returned voltage to Label5.
 */
#include "circuits/ui/ohmtab.h"

#include "circuits/ohm.h"
#include "circuits/diagrams.h"
#include "circuits/ui/sliderlook.h"
#include "common/ui/accessibility.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/helpmarks.h"

#include <QSlider>

namespace vorneta {

OhmTab::OhmTab(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet1"));

    Image1 = makePicture(this, "Image1", {8, 8, 593, 393}, ohmDiagram);
    // The three readouts start at 0 to match the sliders' starting positions of 0; the constructor
    // computes nothing until the first step.
    Label3 = new ReadoutLabel(this, "Label3", 192, 149, QStringLiteral("0"));
    Label4 = new ReadoutLabel(this, "Label4", 360, 164, QStringLiteral("0"));
    Label5 = new ReadoutLabel(this, "Label5", 344, 96, QStringLiteral("0"));
    Bevel1 = makeBevel(this, "Bevel1", {8, 416, 377, 81}, Bevel::Lowered);
    Label1 = makeCaption(this, "Label1", 24, 416, QStringLiteral("Regulacja prądu"), kLargeFont);
    Bevel2 = makeBevel(this, "Bevel2", {392, 416, 377, 81}, Bevel::Lowered);
    Label2 = makeCaption(this, "Label2", 408, 416, QStringLiteral("Regulacja rezystancji"), kLargeFont);
    // This 0 sits mid-panel under the current slider and marks the zero of its range from -5 to 5.
    Label6 = makeCaption(this, "Label6", 192, 464, QStringLiteral("0"), kLargeFont);
    Label7 = makeExplanation(this, "Label7", {616, 16, 135, 65},
                             QStringLiteral("Związek miedzy napięciem, prądem i rezystancją został ustalony "
                                            "doświadczalnie przez G.S. Ohma w 1826 r. i nosi nazwe prawa Ohma. "));
    Bevel3 = makeBevel(this, "Bevel3", {608, 8, 161, 193}, Bevel::Raised);
    // The padding spaces are part of the text, so where the formula falls in the wrapped label
    // depends on their count and the label's width.
    Label8 = makeExplanation(this, "Label8", {616, 88, 139, 104},
                             QStringLiteral("Napięcie U mierzone na końcach przewodnika o rezystancji R podczas "
                                            "przepływu prądu I jest równe iloczynowi rezystancji i prądu. Prawo "
                                            "Ohma zapisujemy w  postaci:")
                                 + QString(52, QLatin1Char(' ')) + QStringLiteral("U = R * I")
                                 + QString(4, QLatin1Char(' ')));
    Label9 = makeCaption(this, "Label9", 24, 464, QStringLiteral("-5"), kSmallFont);
    Label10 = makeCaption(this, "Label10", 360, 464, QStringLiteral("5"), kSmallFont);
    Label11 = makeCaption(this, "Label11", 408, 464, QStringLiteral("0"), kSmallFont);
    Label12 = makeCaption(this, "Label12", 744, 464, QStringLiteral("10"), kSmallFont);
    // Positions count tenths, the default scale: -50..50 is -5 A to 5 A, matching Label9 and
    // Label10, and 0..100 on TrackBar2 is 0 to 10 Ω, matching Label11 and Label12.
    TrackBar1 = makeSlider(this, "TrackBar1", {16, 432, 361, 33}, -50, 50, 0, 10);
    TrackBar1->setProperty("helpKeyword", QStringLiteral("gdgdgdg"));
    TrackBar2 = makeSlider(this, "TrackBar2", {400, 432, 361, 33}, 0, 100, 0, 10);
    setTabOrder(TrackBar1, TrackBar2);

    // What a screen reader says of the tab.
    setAccessibleName(QStringLiteral("Prawo Ohma"));
    // F1 anywhere on the tab opens its help page.
    setHelpTopic(this, QStringLiteral("prawo Ohma"));
    describe(Image1, QStringLiteral("Schemat obwodu"),
             QStringLiteral("Źródło prądowe wymusza prąd I, który płynie przez amperomierz i rezystor R. "
                            "Woltomierz dołączony do końców rezystora mierzy napięcie U."));
    // Each entry ties a slider to its caption and readout with the spoken name and unit; Label5
    // has no slider, so it gets its name and unit alone.
    speakSliders({
        {TrackBar1, Label1, Label3, QStringLiteral("Amperomierz I"), QStringLiteral("A")},
        {TrackBar2, Label2, Label4, QStringLiteral("Rezystancja R"), QStringLiteral("Ω")},
    });
    Label5->speakAs(QStringLiteral("Woltomierz U"), QStringLiteral("V"));

    // Through onSliderChange each handler also runs once more on thumb release, and a failing one
    // shows the error box instead of stopping the program.
    onSliderChange(TrackBar1, this, [this] { TrackBar1Change(); });
    onSliderChange(TrackBar2, this, [this] { TrackBar2Change(); });
}

// The setting goes to the readout the caller names; the voltage is rewritten on every step because
// it follows from both settings.
void OhmTab::show(const OhmReadings &readings, ReadoutLabel *setting)
{
    setting->showReading(readings.setting);
    Label5->showReading(readings.voltage);
}

void OhmTab::TrackBar1Change()
{
    // For example, position 25 on TrackBar1 stands for 2.5 A; ohmSliderChanged gets the slider
    // kind, the raw position and the separator and returns both texts.
    show(ohmSliderChanged(OhmSlider::Current, TrackBar1->value(), decimalSeparator()), Label3);
}

void OhmTab::TrackBar2Change()
{
    show(ohmSliderChanged(OhmSlider::Resistance, TrackBar2->value(), decimalSeparator()), Label4);
}

}  // namespace vorneta
