#include "transients/ui/transienttab.h"

#include "common/errors.h"
#include "common/numbertext.h"
#include "common/ui/accessibility.h"
#include "common/ui/controls.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/describedcontrols.h"
#include "common/ui/errorbox.h"
#include "common/ui/helpmarks.h"
#include "common/ui/picturepainter.h"
#include "common/ui/zoom.h"
#include "transients/plotpicture.h"
#include "transients/ui/plotcursor.h"
#include "transients/ui/resultgrid.h"
#include "transients/ui/surfaceview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace vorneta {

namespace {

QColor colourOf(Colour colour)
{
    return QColor(QRgb(colour));
}

}  // namespace

TransientTab::TransientTab(const TransientLesson &lesson, QWidget *parent)
    : QWidget(parent), lesson_(&lesson), table_(lesson.makeTable()), trace_(std::make_unique<PlotTrace>())
{
    setObjectName(qtText(lesson.name));
    makeControls();
    setUpSpeech();
    connectGuarded(pressButton_, &QPushButton::clicked, this, [this] { pressPlot(); });
    connectGuarded(saveButton_, &QPushButton::clicked, this, [this] { emit tableSaveRequested(); });
}

TransientTab::~TransientTab()
{
    // The widgets that read this tab's surface, table and trace go before them: the base
    // class's destructor, which deletes the children, may still hide (and so lay out) a tab
    // that is shown on its own.
    delete cursor_;
    delete grid_;
    plot_->setSurface(nullptr);
}

template <typename Widget>
Widget *TransientTab::control(const std::string &name) const
{
    return describedChild<Widget>(this, name);
}

// The controls in the order of the description: the later ones stand in front.
void TransientTab::makeControls()
{
    std::vector<QLabel *> overPlot;
    for (const Control &c : lesson_->controls) {
        // A caption's text stands at its top-left corner, so a text shown in it later keeps its place.
        if (QWidget *made = makeDescribedControl(this, c, Qt::AlignLeft | Qt::AlignTop)) {
            if (!c.follows.empty())
                keepAfter(static_cast<QLabel *>(made), control<QLabel>(c.follows));
            if (c.overPlot)
                overPlot.push_back(static_cast<QLabel *>(made));
            continue;
        }
        switch (c.kind) {
        case ControlKind::EditBox: {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(qtText(c.name));
            edit->setFont(tabFont(fontPixelSize(c.font)));
            // A limit set tells assistive technology of a caret move; none is set where the box's own holds.
            if (c.maxLength != edit->maxLength())
                edit->setMaxLength(c.maxLength);
            placeAt100(edit, rectOf(c.geometry));
            break;
        }
        case ControlKind::Button: {
            // Pressed by the space bar or Enter while it has the focus.
            auto *button = new QPushButton(qtText(c.text), this);
            button->setObjectName(qtText(c.name));
            button->setFont(tabFont(fontPixelSize(c.font)));
            setColour(button, QPalette::ButtonText, textColourOf(c));
            button->setAutoDefault(false);
            pressOnEnter(button);
            placeAt100(button, rectOf(c.geometry));
            break;
        }
        case ControlKind::Plot:
            plot_ = new SurfaceView(this, c.name.c_str(), rectOf(c.geometry));
            // After the buttons in the tab order, for the cursor keys and the menu.
            plot_->setFocusPolicy(Qt::StrongFocus);
            plot_->installEventFilter(this);
            markAsChart(plot_);
            cursor_ = new PlotCursor(plot_);
            plot_->setVectors(
                [this] { return shownPlot(*surface_, lesson_->frameUnder, *trace_, lesson_->frameOver); });
            break;
        case ControlKind::ResultGrid: grid_ = new ResultGrid(this, c.name.c_str(), rectOf(c.geometry), table_); break;
        default: throw InternalError("a transient tab's description holds a control of another tab: " + c.name);
        }
    }
    if (!plot_ || !grid_)
        throw InternalError("a transient tab's description lacks its plot or its grid: " + lesson_->name);
    for (const std::string &name : lesson_->inputs)
        inputs_.push_back(control<QLineEdit>(name));
    pressButton_ = control<QPushButton>(lesson_->pressButton);
    saveButton_ = control<QPushButton>(lesson_->saveButton);

    // The labels over the plot are part of its pictures, and the mouse goes through them to the
    // plot; the cursor stands over them.
    for (QLabel *label : overPlot) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        plotLabels_.append({label, label->font()});
    }
    cursor_->raise();
    setDescribedTabChain(this, lesson_->tabOrder);
}

// What a screen reader says of the tab: names and descriptions of its controls, the readings
// with their units, and Enter in an edit box pressing "Wykres".
void TransientTab::setUpSpeech()
{
    setAccessibleName(qtText(lesson_->title));
    // F1 anywhere on the tab opens its help page.
    setHelpTopic(this, qtText(lesson_->helpTopic));
    for (const Control &c : lesson_->controls) {
        switch (c.kind) {
        case ControlKind::Plot:
        case ControlKind::ResultGrid:
            describe(control<QWidget>(c.name), qtText(c.accessibleName), qtText(c.accessibleDescription));
            break;
        case ControlKind::Button:
            control<QWidget>(c.name)->setAccessibleDescription(qtText(c.accessibleDescription));
            break;
        case ControlKind::EditBox: {
            // Named by its caption, or as described where the caption is drawn in pieces.
            auto *edit = control<QLineEdit>(c.name);
            labelWith(edit, control<QLabel>(c.caption), qtText(c.accessibleName));
            edit->setAccessibleDescription(qtText(c.accessibleDescription));
            connectGuarded(edit, &QLineEdit::returnPressed, this, [this] { pressPlot(); });
            break;
        }
        default: break;
        }
    }
    for (const std::string &name : lesson_->readouts) {
        const Control &meter = *lesson_->find(name);
        readouts_.push_back(control<ReadoutLabel>(name));
        readouts_.back()->speakAs(qtText(meter.accessibleName), qtText(meter.unit));
    }
}

void TransientTab::makeSurface()
{
    if (!surface_) {
        surface_.emplace(lesson_->makeSurface());
        plot_->setSurface(&*surface_);
    }
    if (framePending_) {
        framePending_ = false;
        lesson_->drawFrame(*surface_);
        plot_->refresh();
    }
}

Surface &TransientTab::plotSurface()
{
    makeSurface();
    return *surface_;
}

const Surface *TransientTab::surface()
{
    if (framePending_)
        makeSurface();
    return surface_ ? &*surface_ : nullptr;
}

void TransientTab::drawActivationFrame()
{
    framePending_ = true;
    if (surface_)
        makeSurface();
    else
        plot_->update();
}

void TransientTab::writeHeadings()
{
    lesson_->writeHeadings(table_);
    grid_->tableModel()->headingsChanged();
}

QString TransientTab::sampleText(int column, int sample) const
{
    return qtText(sample < table_.rowCount() ? table_.cell(column, sample)
                                             : trace_->held[static_cast<std::size_t>(column)]);
}

QList<PlotCursor::Reading> TransientTab::readingsAt(int sample) const
{
    // The table's texts (the held ones beyond its last row); a curve the table does not list
    // shows its value with four significant digits.
    QList<PlotCursor::Reading> lines{{QStringLiteral("t = %1 s").arg(sampleText(0, sample)), Qt::black}};
    for (int c = 0; c < trace_->curveCount; ++c) {
        const PlotTrace::Curve &curve = trace_->curves[static_cast<std::size_t>(c)];
        const TransientLesson::CurveName &name = lesson_->curves[static_cast<std::size_t>(c)];
        const QString value = curve.column >= 0
            ? sampleText(curve.column, sample)
            : qtText(formatGeneral(curve.values[static_cast<std::size_t>(sample)], 4, 0, trace_->separator));
        lines.append(
            {QStringLiteral("%1 = %2 %3").arg(QString::fromUtf8(name.symbol), value, QString::fromUtf8(name.unit)),
             colourOf(curve.colour)});
    }
    return lines;
}

void TransientTab::pressPlot()
{
    std::vector<std::string> typed;
    for (const QLineEdit *input : inputs_)
        typed.push_back(input->text().toStdString());
    const char separator = decimalSeparator();
    const auto show = [this] {
        showReadouts();
        plot_->refresh();
        grid_->tableModel()->samplesChanged();
        cursor_->setSamples(trace_->sampleCount, trace_->firstSampleX,
                            [this](int sample) { return readingsAt(sample); });
    };
    // Until the press is through, the plot may be half drawn.
    plot_->setAccessibleDescription(QString::fromUtf8(kPlotCutShort));
    try {
        lesson_->press(typed, separator, plotSurface(), table_, readoutTexts_, trace_.get());
    } catch (...) {
        show();
        throw;
    }
    show();
    const QString drawn = qtText(lesson_->describePlot(table_, readoutTexts_, separator));
    plot_->setAccessibleDescription(drawn);
    announce(plot_, drawn);
}

void TransientTab::showReadouts()
{
    for (std::size_t i = 0; i < readouts_.size(); ++i)
        readouts_[i]->showReading(i < readoutTexts_.size() ? readoutTexts_[i] : std::string());
}

QList<std::pair<QString, QString>> TransientTab::typedInputs() const
{
    QList<std::pair<QString, QString>> typed;
    for (std::size_t k = 0; k < inputs_.size(); ++k) {
        // The caption with the pieces that follow it ("Rezystancja R [" and "Ω]").
        const std::string &captionName = lesson_->find(lesson_->inputs[k])->caption;
        QString caption = control<QLabel>(captionName)->text();
        for (const Control &c : lesson_->controls)
            if (c.follows == captionName)
                caption += control<QLabel>(c.name)->text();
        typed.append({caption, inputs_[k]->text()});
    }
    return typed;
}

QStringList TransientTab::readoutLines() const
{
    QStringList lines;
    for (const std::string &line : lesson_->printLines(readoutTexts_))
        lines << qtText(line);
    return lines;
}

QSize TransientTab::plotSize() const
{
    return surface_ ? QSize(surface_->width(), surface_->height()) : plot_->size();
}

int TransientTab::pictureScale() const
{
    return plot_->devicePixelRatioF() * plot_->surfaceToWidget().m11() > 1 ? 2 : 1;
}

QImage TransientTab::plotImage(int scale)
{
    // The plot's part of the tab as it is on screen, labels included, the cursor left out, at
    // `scale` pixels per surface pixel whatever the zoom it is shown at.
    const Surface *shown = surface();
    QImage image(plotSize() * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    cursor_->setSuppressed(true);
    const qreal zoom = plot_->surfaceToWidget().m11();
    if (shown && scale > 1) {
        // Larger than the surface: its vectors drawn at this scale, as the plot area draws them
        // at a zoom, with the labels over them.
        QPainter painter(&image);
        painter.save();
        painter.scale(scale, scale);
        paintPicture(painter, shownPlot(*shown, lesson_->frameUnder, *trace_, lesson_->frameOver), scale);
        painter.restore();
        painter.scale(scale / zoom, scale / zoom);
        for (const PlotLabel &over : plotLabels_)
            if (over.label->isVisibleTo(this))
                over.label->render(&painter, over.label->pos() - plot_->pos(), QRegion(),
                                   DrawWindowBackground | DrawChildren);
    } else {
        plot_->setPixelsOnly(true);
        if (zoom == 1.0) {
            image.setDevicePixelRatio(scale);
            render(&image, QPoint(), QRegion(plot_->geometry()), DrawWindowBackground | DrawChildren);
        } else {
            QPainter painter(&image);
            painter.scale(scale / zoom, scale / zoom);
            render(&painter, QPoint(), QRegion(plot_->geometry()), DrawWindowBackground | DrawChildren);
        }
        plot_->setPixelsOnly(false);
    }
    cursor_->setSuppressed(false);
    image.setDevicePixelRatio(scale);
    return image;
}

void TransientTab::drawPlot(QPainter &painter) const
{
    const QSize size = plotSize();
    painter.save();
    painter.setClipRect(QRect(QPoint(), size));
    paintPicture(painter, plotVectors(size.width(), size.height(), lesson_->frameUnder, *trace_, lesson_->frameOver),
                 painter.deviceTransform().m11());

    // The labels over the plot, where they stand on screen, on their own backgrounds, in the
    // painter's font family at their own size at 100 %, whatever the zoom they are shown at.
    const QTransform toSurface = plot_->surfaceToWidget().inverted();
    const QFont family = painter.font();
    for (const auto &[label, font100] : plotLabels_) {
        if (label->text().isEmpty() || !label->isVisibleTo(this))
            continue;
        const QRectF place = toSurface.mapRect(QRectF(label->geometry().translated(-plot_->pos())));
        if (label->autoFillBackground())
            painter.fillRect(place, label->palette().color(QPalette::Window));
        // Unhinted, so that a drawing scaled up for print keeps the glyphs' proportions.
        QFont font = family;
        font.setPixelSize(font100.pixelSize());
        font.setBold(font100.bold());
        font.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(font);
        painter.setPen(label->palette().color(QPalette::WindowText));
        painter.drawText(place, int(label->alignment()) | Qt::TextDontClip, label->text());
    }
    painter.restore();
}

bool TransientTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == plot_ && event->type() == QEvent::Paint && framePending_)
        makeSurface();
    if (watched == plot_ && event->type() == QEvent::ContextMenu) {
        auto *menu = static_cast<QContextMenuEvent *>(event);
        showPlotMenu(menu->reason() == QContextMenuEvent::Keyboard ? plot_->mapToGlobal(cursor_->menuPoint())
                                                                   : menu->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TransientTab::showPlotMenu(QPoint globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PlotMenu"));
    const auto entry = [&](const char *name, const QString &caption, std::function<void()> handler) {
        QAction *action = menu.addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(surface_.has_value() || framePending_);  // nothing before the activation
        connectGuarded(action, &QAction::triggered, this, std::move(handler));
    };
    entry("copyPlot", QStringLiteral("Kopiuj wykres"), [this] { copyPlot(); });
    entry("savePlot", QStringLiteral("Zapisz wykres jako…"), [this] { emit plotSaveRequested(); });
    entry("printPlot", QStringLiteral("Drukuj…"), [this] { emit printRequested(); });
    menu.exec(globalPos);  // follows the program's zoom, as every menu does
}

void TransientTab::copyPlot()
{
    QApplication::clipboard()->setImage(plotImage(pictureScale()));
}

}  // namespace vorneta
