#include "circuits/ui/sliderlook.h"

#include "common/ui/accessibility.h"
#include "common/ui/errorbox.h"

#include <QAccessible>
#include <QList>
#include <QSlider>
#include <QStringList>

#include <memory>
#include <utility>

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
    placeAt100(slider, geometry);
    return slider;
}

namespace {

// What one step of a slider (or one drag) changed, as a screen reader hears it once the
// handler is through.
class SpokenStep
{
public:
    SpokenStep(QSlider *slider, QWidget *owner) : slider_(slider), owner_(owner) {}

    void run(const std::function<void()> &handler)
    {
        // Nothing to say while no assistive technology listens (and nothing to spend on it).
        const bool heard = QAccessible::isActive();
        if (heard && !open_)
            takeBaseline();
        // A drag keeps its baseline until the thumb is let go; a failing handler leaves none.
        open_ = heard && slider_->isSliderDown();
        handler();
        if (heard && !open_)
            say();
    }

private:
    // The setting and the other readouts' spoken texts before the step. The readouts are found
    // once: a tab's readouts are made with it.
    void takeBaseline()
    {
        if (!found_) {
            found_ = true;
            for (ReadoutLabel *readout : owner_->findChildren<ReadoutLabel *>())
                if (readout->setting() != slider_)
                    readings_.append({readout, QString()});
        }
        setting_ = slider_->accessibleDescription();
        for (auto &[readout, before] : readings_)
            before = readout->accessibleName();
    }

    void say() const
    {
        const QString setting = slider_->accessibleDescription();
        bool changed = setting != setting_;
        // The name a screen reader knows it by: its caption's, or its own where it has one.
        const auto name = [this] { return QAccessible::queryAccessibleInterface(slider_)->text(QAccessible::Name); };
        QStringList parts{slider_->hasFocus() ? setting : name() + QStringLiteral(": ") + setting};
        for (const auto &[readout, before] : readings_) {
            const QString now = readout->accessibleName();
            if (now != before) {
                parts << now;
                changed = true;
            }
        }
        if (changed)
            announce(slider_, parts.join(QStringLiteral("; ")));
    }

    QSlider *slider_;
    QWidget *owner_;
    bool found_ = false;
    bool open_ = false;
    QString setting_;
    QList<std::pair<ReadoutLabel *, QString>> readings_;
};

}  // namespace

void onSliderChange(QSlider *slider, QWidget *owner, std::function<void()> handler)
{
    const auto spoken = std::make_shared<SpokenStep>(slider, owner);
    const auto step = [spoken, handler = std::move(handler)] { spoken->run(handler); };
    connectGuarded(slider, &QSlider::valueChanged, owner, step);
    connectGuarded(slider, &QSlider::sliderReleased, owner, step);
}

}  // namespace vorneta
