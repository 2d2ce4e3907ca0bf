/*
 * Builds the power-measurement tab: the circuit diagram with seven readouts, three slider panels
 * for the electromotive force, the impedance and the phase shift, and two explanations on the
 * right. Each slider step goes through onSliderChange to its handler, which passes the raw
 * position to powerSliderChanged and, through show, writes the setting to the moved slider's
 * readout and the current and the apparent, reactive and active powers to their four readouts. The
 * constructor computes nothing, so the readouts' starting texts must agree with the sliders'
 * starting positions.
 */
#include "circuits/ui/powertab.h"

#include "circuits/power.h"
#include "circuits/diagrams.h"
#include "circuits/ui/sliderlook.h"
#include "common/ui/accessibility.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/helpmarks.h"

#include <QSlider>

namespace vorneta {

PowerTab::PowerTab(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet4"));
    // Shared texts for the scale captions and the readouts' starting values.
    const QString zero = QStringLiteral("0"), one = QStringLiteral("1");
    const QString ten = QStringLiteral("10");

    Image4 = makePicture(this, "Image4", {8, 8, 593, 393}, powerDiagram);
    Bevel6 = makeBevel(this, "Bevel6", {608, 8, 161, 153}, Bevel::Raised);
    Bevel13 = makeBevel(this, "Bevel13", {8, 416, 249, 81}, Bevel::Lowered);
    Bevel14 = makeBevel(this, "Bevel14", {264, 416, 249, 81}, Bevel::Lowered);
    Label40 = makeCaption(this, "Label40", 24, 416, QStringLiteral("Regulacja siły elektromotorycznej"), kLargeFont);
    Label41 = makeCaption(this, "Label41", 280, 416, QStringLiteral("Regulacja rezystancji"), kLargeFont);
    Label42 = makeCaption(this, "Label42", 24, 464, zero, kLargeFont);
    Label43 = makeCaption(this, "Label43", 232, 464, ten, kLargeFont);
    Label44 = makeCaption(this, "Label44", 280, 464, one, kLargeFont);
    Label45 = makeCaption(this, "Label45", 488, 464, ten, kLargeFont);
    // Label47 starts at 1, not 0: the impedance slider starts at its minimum 10, which in tenths
    // is 1 Ω; the other readouts start at 0 with their sliders.
    Label46 = new ReadoutLabel(this, "Label46", 145, 205, zero);
    Label47 = new ReadoutLabel(this, "Label47", 492, 201, one);
    Label48 = new ReadoutLabel(this, "Label48", 376, 133, zero);
    Label49 = new ReadoutLabel(this, "Label49", 195, 133, zero);
    // The power explanation breaks before the bracketed unit and before the formula, which
    // takes six lines: it reaches down to the second explanation, which stands a little lower
    // in the frame to make room.
    Label50 =
        makeExplanation(this, "Label50", {616, 16, 137, 78},
                        QStringLiteral("Jednostka mocy jest 1 wat") + QString(6, QLatin1Char(' '))
                            + QStringLiteral("( 1W = 1J / 1s ). Jak wynika ze wzoru:") + QString(4, QLatin1Char(' '))
                            + QStringLiteral("P = W / t = U * I moc elektryczna jast równa iloczynowi "
                                             "napiecia i pradu."));
    Label51 = makeExplanation(this, "Label51", {616, 94, 132, 65},
                              QStringLiteral("Przy przepływie prądu sinusoidalnie zmiennego przez odbiornik "
                                             "rozróżniamy: moc pozorną, moc czynną i moc bierną."));
    // The third panel holds the phase shift, with captions at 0, 90 and 180 degrees; the 90 stands
    // midway, at x 640 between 536 and 736.
    Bevel20 = makeBevel(this, "Bevel20", {520, 416, 249, 81}, Bevel::Lowered);
    Label80 = makeCaption(this, "Label80", 536, 464, zero, kLargeFont);
    Label81 = makeCaption(this, "Label81", 736, 464, QStringLiteral("180"), kLargeFont);
    Label82 = makeCaption(this, "Label82", 536, 416, QStringLiteral("Przesunięcie fazowe"), kLargeFont);
    Label83 = makeCaption(this, "Label83", 640, 464, QStringLiteral("90"), kLargeFont);
    Label84 = new ReadoutLabel(this, "Label84", 115, 133, zero);
    Label85 = new ReadoutLabel(this, "Label85", 250, 133, zero);
    Label86 = new ReadoutLabel(this, "Label86", 305, 133, zero);
    // TrackBar8 counts tenths, so 0..100 is 0 to 10 V; TrackBar9's 10..100 is 1 to 10 Ω, so the
    // impedance slider never reaches zero; TrackBar15 counts whole degrees, 0 to 180.
    TrackBar8 = makeSlider(this, "TrackBar8", {16, 432, 233, 33}, 0, 100, 0, 10);
    TrackBar9 = makeSlider(this, "TrackBar9", {272, 432, 233, 33}, 10, 100, 10, 10);
    TrackBar15 = makeSlider(this, "TrackBar15", {528, 432, 233, 33}, 0, 180, 0, 10, SliderScale::Whole);
    // Tab moves through the sliders left to right: E, then Z, then the phase.
    setTabChain({TrackBar8, TrackBar9, TrackBar15});

    // What a screen reader says of the tab.
    setAccessibleName(QStringLiteral("Pomiar mocy"));
    // F1 anywhere on the tab opens its help page.
    setHelpTopic(this, QStringLiteral("pomiar mocy"));
    describe(Image4, QStringLiteral("Schemat obwodu"),
             QStringLiteral("Źródło siły elektromotorycznej (S.E.M.) zasila odbiornik o impedancji Z. Woltomierz "
                            "mierzy napięcie źródła, amperomierz prąd odbiornika, fazomierz kąt przesunięcia "
                            "fazowego α między napięciem a prądem, a miernik mocy moc pozorną S, moc bierną Q "
                            "i moc czynną P."));
    // Each entry ties a slider to its caption and readout with the spoken name and unit; the four
    // meter readouts that no slider sets get their names and units below.
    speakSliders({
        {TrackBar8, Label40, Label46, QStringLiteral("Woltomierz S.E.M."), QStringLiteral("V")},
        {TrackBar9, Label41, Label47, QStringLiteral("Impedancja Z"), QStringLiteral("Ω")},
        {TrackBar15, Label82, Label84, QStringLiteral("Fazomierz α"), QStringLiteral("°")},
    });
    Label48->speakAs(QStringLiteral("Amperomierz I"), QStringLiteral("A"));
    Label49->speakAs(QStringLiteral("Miernik mocy, moc pozorna S"), QStringLiteral("VA"));
    Label85->speakAs(QStringLiteral("Miernik mocy, moc bierna Q"), QStringLiteral("VAr"));
    Label86->speakAs(QStringLiteral("Miernik mocy, moc czynna P"), QStringLiteral("W"));

    // All three handlers share show, so whichever slider moves, the four meter readouts are
    // rewritten together.
    onSliderChange(TrackBar8, this, [this] { TrackBar8Change(); });
    onSliderChange(TrackBar9, this, [this] { TrackBar9Change(); });
    onSliderChange(TrackBar15, this, [this] { TrackBar15Change(); });
}

// The setting goes to the readout the caller names, which lets one helper serve all three sliders.
void PowerTab::show(const PowerReadings &readings, ReadoutLabel *setting)
{
    setting->showReading(readings.setting);
    Label48->showReading(readings.current);
    Label49->showReading(readings.apparent);
    Label85->showReading(readings.reactive);
    Label86->showReading(readings.active);
}

void PowerTab::TrackBar8Change()
{
    // For example, position 35 on TrackBar8 stands for 3.5 V; powerSliderChanged gets the slider
    // kind, the raw position and the separator and returns every text show writes.
    show(powerSliderChanged(PowerSlider::Emf, TrackBar8->value(), decimalSeparator()), Label46);
}

void PowerTab::TrackBar9Change()
{
    show(powerSliderChanged(PowerSlider::Impedance, TrackBar9->value(), decimalSeparator()), Label47);
}

void PowerTab::TrackBar15Change()
{
    // Positions here are whole degrees, so position 45 means 45°, not 4.5.
    show(powerSliderChanged(PowerSlider::Phase, TrackBar15->value(), decimalSeparator()), Label84);
}

}  // namespace vorneta
