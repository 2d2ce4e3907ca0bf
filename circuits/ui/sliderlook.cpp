#include "circuits/ui/sliderlook.h"

#include "common/ui/accessibility.h"
#include "common/ui/errorbox.h"

#include <QSlider>

namespace vorneta {

QSlider *makeSlider(QWidget *parent, const char *name, const QRect &geometry, int minimum, int maximum, int position,
                    int tickInterval, SliderScale scale)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    setQuantityScale(slider, scale == SliderScale::Tenths ? 10 : 1);
    slider->setRange(minimum, maximum);
    slider->setValue(position);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(tickInterval);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    slider->setCursor(Qt::PointingHandCursor);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setGeometry(geometry);
    return slider;
}

void onSliderChange(QSlider *slider, QWidget *owner, std::function<void()> handler)
{
    connectGuarded(slider, &QSlider::valueChanged, owner, handler);
    connectGuarded(slider, &QSlider::sliderReleased, owner, std::move(handler));
}

void speakSliders(std::initializer_list<SpokenSlider> sliders)
{
    for (const SpokenSlider &s : sliders) {
        labelWith(s.slider, s.caption, s.name);
        s.readout->speakAs(s.meter, s.unit, s.slider);
    }
}

}  // namespace vorneta
