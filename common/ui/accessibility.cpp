#include "common/ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace vorneta {

namespace {

constexpr char kPositionsPerUnitProperty[] = "vornetaPositionsPerUnit";
constexpr char kRoleProperty[] = "vornetaAccessibleRole";
constexpr char kStatusName[] = "SpokenStatus";
constexpr char kMessageName[] = "SpokenMessage";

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

// A widget of a role of the program's choosing (a chart, a filler, a status bar and its
// notification), otherwise as Qt describes any widget.
QAccessibleInterface *roleFactory(const QString &, QObject *object)
{
    const QVariant role = object->property(kRoleProperty);
    if (!object->isWidgetType() || !role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

void orderAccessibleEvents();

// Gives a widget its role. Qt makes a widget's interface once, when it is first asked for; one
// made before (as the tab control's stack is, by an active bridge, as it is made) is let go, so
// that the next question makes it anew.
void giveRole(QWidget *widget, QAccessible::Role role)
{
    orderAccessibleEvents();
    // As with the sliders' factory: installed with every such widget, kept once.
    QAccessible::installFactory(roleFactory);
    widget->setProperty(kRoleProperty, int(role));
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// ---- The path of accessibility events to the bridge --------------------------------------

AccessibleEventSink &eventSink()
{
    static AccessibleEventSink sink;
    return sink;
}

QAccessible::UpdateHandler previousHandler = nullptr;

void putInOrder(QAccessibleEvent *event);

void toAssistiveTechnology(QAccessibleEvent *event)
{
    if (eventSink()) {
        eventSink()(event);
        return;
    }
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // A table has taken a model change into its bookkeeping before any handler sees the event,
    // and Qt's AT-SPI bridge passes none on: sending it through once more would count it twice.
    if (event->type() == QAccessible::TableModelChanged)
        return;
    // Qt hands an event to the bridge when no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(putInOrder);
}

// The object assistive technology was last told has the focus, and the text events of the
// focused object that wait until its focus has been told (in the order they came).
struct FocusOrder
{
    QPointer<QObject> told;
    QPointer<QObject> waiting;
    QList<QAccessible::Event> held;
};

FocusOrder &focusOrder()
{
    static FocusOrder order;
    return order;
}

// A text event that came before its object's focus, made anew from the text as it is now.
void sendHeld(QObject *object, QAccessible::Event type)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    QAccessibleTextInterface *text = iface ? iface->textInterface() : nullptr;
    if (!text)
        return;
    const int cursor = text->cursorPosition();
    if (type == QAccessible::TextSelectionChanged) {
        int start = cursor, end = cursor;
        if (text->selectionCount() > 0)
            text->selection(0, &start, &end);
        QAccessibleTextSelectionEvent selection(object, start, end);
        toAssistiveTechnology(&selection);
    } else {
        QAccessibleTextCursorEvent caret(object, cursor);
        toAssistiveTechnology(&caret);
    }
}

QString withoutMnemonic(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}

// Each tab named with its place: "Obwód RC, 6 z 6".
void nameTabs(QTabBar *bar)
{
    const int count = bar->count();
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1, %2 z %3").arg(withoutMnemonic(bar->tabText(i))).arg(i + 1).arg(count);
        if (bar->accessibleTabName(i) != name)
            bar->setAccessibleTabName(i, name);
    }
}

void putInOrder(QAccessibleEvent *event)
{
    FocusOrder &order = focusOrder();
    QObject *object = event->object();
    auto *bar = qobject_cast<QTabBar *>(object);
    if (bar)
        nameTabs(bar);
    switch (event->type()) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        // Qt moves an edit box's caret as it takes the focus, before it tells of the focus.
        if (object && object->isWidgetType() && static_cast<QWidget *>(object)->hasFocus() && object != order.told) {
            if (order.waiting != object)
                order.held.clear();
            order.waiting = object;
            if (!order.held.contains(event->type()))
                order.held.append(event->type());
            return;
        }
        break;
    case QAccessible::Focus: {
        if (bar && event->child() < 0 && bar->currentIndex() >= 0) {
            // The strip as its current tab, which says its name and place.
            QAccessibleEvent current(bar, QAccessible::Focus);
            current.setChild(bar->currentIndex());
            toAssistiveTechnology(&current);
        } else {
            toAssistiveTechnology(event);
        }
        order.told = object;
        const QList<QAccessible::Event> held = order.waiting == object ? order.held : QList<QAccessible::Event>();
        order.held.clear();
        order.waiting = nullptr;
        for (QAccessible::Event type : held)
            sendHeld(object, type);
        return;
    }
    case QAccessible::ValueChanged:
        if (object && object->property(kPositionsPerUnitProperty).isValid())
            return;  // its announcement says the value, with its unit
        break;
    case QAccessible::Selection:
        if (bar && event->child() >= 0 && !bar->hasFocus()) {
            // A tab chosen from elsewhere, said before the control its page gives the focus.
            toAssistiveTechnology(event);
            if (bar->isVisible())
                announce(bar, bar->accessibleTabName(event->child()));
            return;
        }
        break;
    default: break;
    }
    toAssistiveTechnology(event);
}

void orderAccessibleEvents()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previousHandler = QAccessible::installUpdateHandler(putInOrder);
}

}  // namespace

void setAccessibleEventSink(AccessibleEventSink sink)
{
    orderAccessibleEvents();
    eventSink() = std::move(sink);
}

void markAsChart(QWidget *plot)
{
    giveRole(plot, QAccessible::Chart);
}

void markAsGrouping(QWidget *widget)
{
    giveRole(widget, QAccessible::Client);
}

void announce(QWidget *context, const QString &text)
{
    if (!context || text.isEmpty() || !QAccessible::isActive())
        return;  // nothing to say, or no assistive technology to say it to
    QWidget *window = context->window();
    if (!window->isVisible())
        return;  // nobody is there to hear it
    auto *status = window->findChild<QWidget *>(QLatin1String(kStatusName), Qt::FindDirectChildrenOnly);
    if (!status) {
        // Hidden for good: it draws nothing, takes no room, no input and no focus.
        status = new QWidget(window);
        status->setObjectName(QLatin1String(kStatusName));
        status->setGeometry(0, 0, 0, 0);
        status->hide();
        giveRole(status, QAccessible::StatusBar);
        auto *message = new QWidget(status);
        message->setObjectName(QLatin1String(kMessageName));
        message->setGeometry(0, 0, 0, 0);
        message->hide();
        giveRole(message, QAccessible::Notification);
    }
    auto *message = status->findChild<QWidget *>(QLatin1String(kMessageName), Qt::FindDirectChildrenOnly);
    status->setAccessibleName(text);
    // A new name (its change event makes assistive technology read it anew), then the
    // notification shown: the screen reader speaks it.
    message->setAccessibleName(text);
    QAccessibleEvent shown(message, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void speakPages(QTabWidget *tabs)
{
    orderAccessibleEvents();
    nameTabs(tabs->tabBar());
    if (auto *stack = tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        markAsGrouping(stack);
}

void labelWith(QWidget *control, QLabel *caption, const QString &name)
{
    orderAccessibleEvents();
    caption->setBuddy(control);
    if (!name.isEmpty()) {
        control->setAccessibleName(name);
        // A screen reader names a control by the caption it is labelled by before its own name.
        caption->setAccessibleName(name);
    }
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
    orderAccessibleEvents();
    // Installed with every such slider: Qt keeps a factory once however often it is installed,
    // and drops them all with the application object, so each slider makes sure it is there.
    // The most recently installed factory is asked first, before Qt's own.
    QAccessible::installFactory(quantitySliderFactory);
    slider->setProperty(kPositionsPerUnitProperty, positionsPerUnit);
}

}  // namespace vorneta
