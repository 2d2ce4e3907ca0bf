#include "circuits/ui/slidertab.h"

#include "circuits/ui/sliderlook.h"
#include "common/errors.h"
#include "common/ui/accessibility.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/describedcontrols.h"
#include "common/ui/helpmarks.h"

#include <QSlider>

namespace vorneta {

SliderTab::SliderTab(const SliderLesson &lesson, QWidget *parent) : QWidget(parent), session_(lesson)
{
    setObjectName(qtText(lesson.name));

    // The controls in the order of the description: the later ones stand in front.
    for (const Control &c : lesson.controls) {
        if (makeDescribedControl(this, c, Qt::AlignLeft | Qt::AlignVCenter))
            continue;
        if (c.kind != ControlKind::Slider)
            throw InternalError("a slider tab's description holds a control of another tab: " + c.name);
        QSlider *slider = makeSlider(this, c.name.c_str(), rectOf(c.geometry), c.minimum, c.maximum, c.position,
                                     c.tickInterval, c.scale);
        slider->setPageStep(c.pageStep);
        if (!c.helpKeyword.empty())
            setHelpKeyword(slider, qtText(c.helpKeyword));
        sliders_.push_back(slider);
    }
    setDescribedTabChain(this, lesson.tabOrder);

    // What a screen reader says of the tab; F1 anywhere on it opens its help page.
    setAccessibleName(qtText(lesson.title));
    setHelpTopic(this, qtText(lesson.helpTopic));

    // Each slider is named by its caption and its value text is its readout's reading; the
    // readouts say their meters' names.
    const std::vector<const Control *> sliders = lesson.sliders();
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        const Control &s = *sliders[i];
        labelWith(sliders_[i], describedChild<QLabel>(this, s.caption), qtText(s.accessibleName));
        ReadoutLabel *readout = describedChild<ReadoutLabel>(this, s.readout);
        const Control &shows = *lesson.find(s.readout);
        readout->speakAs(qtText(shows.accessibleName), qtText(shows.unit), sliders_[i]);
        settingReadouts_.push_back(readout);
    }
    for (const std::string &name : lesson.results) {
        ReadoutLabel *readout = describedChild<ReadoutLabel>(this, name);
        const Control &meter = *lesson.find(name);
        readout->speakAs(qtText(meter.accessibleName), qtText(meter.unit));
        resultReadouts_.push_back(readout);
    }

    for (std::size_t i = 0; i < sliders_.size(); ++i)
        onSliderChange(sliders_[i], this, [this, i] { step(i); });
}

void SliderTab::step(std::size_t slider)
{
    const SliderStep next = session_.move(slider, sliders_[slider]->value(), decimalSeparator());
    settingReadouts_[slider]->showReading(next.setting);
    for (std::size_t i = 0; i < resultReadouts_.size(); ++i)
        resultReadouts_[i]->showReading(next.results[i]);
}

}  // namespace vorneta
