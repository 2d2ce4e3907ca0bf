#include "circuits/ui/slidertab.h"

#include "circuits/ui/sliderlook.h"
#include "common/errors.h"
#include "common/ui/accessibility.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/helpmarks.h"

#include <QSlider>

namespace vorneta {

namespace {

QRect rectOf(const Rect &r)
{
    return {r.left, r.top, r.width, r.height};
}

QColor colourOf(Colour c)
{
    return QColor::fromRgb(static_cast<QRgb>(c));
}

template <typename Widget>
Widget *child(QWidget *tab, const std::string &name)
{
    auto *widget = tab->findChild<Widget *>(qtText(name), Qt::FindDirectChildrenOnly);
    if (!widget)
        throw InternalError("a slider tab's description names a control it does not have: " + name);
    return widget;
}

}  // namespace

SliderTab::SliderTab(const SliderLesson &lesson, QWidget *parent) : QWidget(parent), session_(lesson)
{
    setObjectName(qtText(lesson.name));

    // The controls in the order of the description: the later ones stand in front.
    for (const Control &c : lesson.controls) {
        const char *name = c.name.c_str();
        switch (c.kind) {
        case ControlKind::Picture: {
            QWidget *picture = makePicture(this, name, rectOf(c.geometry), PictureList(c.picture));
            describe(picture, qtText(c.accessibleName), qtText(c.accessibleDescription));
            break;
        }
        case ControlKind::Bevel:
            makeBevel(this, name, rectOf(c.geometry), c.bevel == BevelStyle::Raised ? Bevel::Raised : Bevel::Lowered);
            break;
        case ControlKind::Caption:
            makeCaption(this, name, c.geometry.left, c.geometry.top, qtText(c.text), fontPixelSize(c.font),
                        colourOf(c.colour));
            break;
        case ControlKind::Readout:
            new ReadoutLabel(this, name, c.geometry.left, c.geometry.top, qtText(c.text), fontPixelSize(c.font),
                             colourOf(c.colour));
            break;
        case ControlKind::Explanation: makeExplanation(this, name, rectOf(c.geometry), qtText(c.text)); break;
        case ControlKind::Slider: {
            QSlider *slider =
                makeSlider(this, name, rectOf(c.geometry), c.minimum, c.maximum, c.position, c.tickInterval, c.scale);
            slider->setPageStep(c.pageStep);
            if (!c.helpKeyword.empty())
                setHelpKeyword(slider, qtText(c.helpKeyword));
            sliders_.push_back(slider);
            break;
        }
        }
    }
    std::vector<QWidget *> chain;
    for (const std::string &name : lesson.tabOrder)
        chain.push_back(child<QWidget>(this, name));
    setTabChain(chain);

    // What a screen reader says of the tab; F1 anywhere on it opens its help page.
    setAccessibleName(qtText(lesson.title));
    setHelpTopic(this, qtText(lesson.helpTopic));

    // Each slider is named by its caption and its value text is its readout's reading; the
    // readouts say their meters' names.
    const std::vector<const Control *> sliders = lesson.sliders();
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        const Control &s = *sliders[i];
        labelWith(sliders_[i], child<QLabel>(this, s.caption), qtText(s.accessibleName));
        ReadoutLabel *readout = child<ReadoutLabel>(this, s.readout);
        const Control &shows = *lesson.find(s.readout);
        readout->speakAs(qtText(shows.accessibleName), qtText(shows.unit), sliders_[i]);
        settingReadouts_.push_back(readout);
    }
    for (const std::string &name : lesson.results) {
        ReadoutLabel *readout = child<ReadoutLabel>(this, name);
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
