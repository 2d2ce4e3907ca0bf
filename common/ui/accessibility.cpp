#include "common/ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QSlider>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace vorneta {

namespace {

constexpr char kPositionsPerUnitProperty[] = "vornetaPositionsPerUnit";
constexpr char kChartProperty[] = "vornetaChart";

// A quantity slider as assistive technology sees it: Qt's own slider interface gives the raw
// positions (-50 to 50 for -5 to 5 A); this one gives the quantity, and its value text is the
// quantity with its unit, as the slider's readout shows it.
class QuantitySliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit QuantitySliderAccessible(QSlider *slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            const QString withUnit = slider()->accessibleDescription();
            return withUnit.isEmpty() ? QString::number(currentValue().toDouble()) : withUnit;
        }
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return quantity(slider()->value()); }
    QVariant maximumValue() const override { return quantity(slider()->maximum()); }
    QVariant minimumValue() const override { return quantity(slider()->minimum()); }
    QVariant minimumStepSize() const override { return quantity(slider()->singleStep()); }

    void setCurrentValue(const QVariant &value) override
    {
        const double positions = value.toDouble() * positionsPerUnit();
        if (std::isfinite(positions))
            slider()->setValue(
                static_cast<int>(std::lround(std::clamp<double>(positions, slider()->minimum(), slider()->maximum()))));
    }

private:
    QSlider *slider() const { return static_cast<QSlider *>(widget()); }
    int positionsPerUnit() const { return std::max(1, slider()->property(kPositionsPerUnitProperty).toInt()); }
    // Divided, not multiplied by a tenth, so that 3 positions are 0.3 exactly as a double says it.
    double quantity(int positions) const { return double(positions) / positionsPerUnit(); }
};

QAccessibleInterface *quantitySliderFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QSlider") || !object->property(kPositionsPerUnitProperty).isValid())
        return nullptr;
    return new QuantitySliderAccessible(static_cast<QSlider *>(object));
}

QAccessibleInterface *chartFactory(const QString &, QObject *object)
{
    if (!object->isWidgetType() || !object->property(kChartProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
}

}  // namespace

void markAsChart(QWidget *plot)
{
    // As with the sliders' factory: installed with every chart, kept once.
    QAccessible::installFactory(chartFactory);
    plot->setProperty(kChartProperty, true);
}

void labelWith(QWidget *control, QLabel *caption, const QString &name)
{
    caption->setBuddy(control);
    if (!name.isEmpty())
        control->setAccessibleName(name);
}

void describe(QWidget *widget, const QString &name, const QString &description)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

QString spokenReading(const QString &reading, const QString &unit)
{
    QString number = reading.trimmed();
    const QString bracketed = QLatin1Char('[') + unit + QLatin1Char(']');
    if (!unit.isEmpty() && number.endsWith(bracketed))
        number = number.chopped(bracketed.size()).trimmed();
    if (number.isEmpty() || unit.isEmpty())
        return number;
    if (unit.startsWith(QChar(0x00B0)))  // degrees follow the number without a space
        return number + unit;
    return number + QLatin1Char(' ') + unit;
}

void setQuantityScale(QSlider *slider, int positionsPerUnit)
{
    // Installed with every such slider: Qt keeps a factory once however often it is installed,
    // and drops them all with the application object, so each slider makes sure it is there.
    // The most recently installed factory is asked first, before Qt's own.
    QAccessible::installFactory(quantitySliderFactory);
    slider->setProperty(kPositionsPerUnitProperty, positionsPerUnit);
}

}  // namespace vorneta
