#pragma once

#include "common/lessonmodel.h"
#include "common/ui/controls.h"

#include <QLabel>
#include <QString>

#include <functional>
#include <string>

class QSlider;
class QWidget;

namespace vorneta {

// The look only the four slider tabs have, and the one way their sliders reach their handlers.
// Their readings over the diagrams are ReadoutLabels (common/ui/controls.h).

// A horizontal slider with ticks below every tickInterval positions counted from its
// minimum, the pointing-hand cursor, line step 1 and page step 2, a keyboard focus stop.
// Assistive technology reads its value as the quantity it sets, in tenths of its unit or in
// whole units as `scale` says; its name is its caption and its value text its readout's
// reading (labelWith, ReadoutLabel::speakAs).
QSlider *makeSlider(QWidget *parent, const char *name, const QRect &geometry, int minimum, int maximum, int position,
                    int tickInterval, SliderScale scale = SliderScale::Tenths);

// Runs `handler` on every change the slider reports: each new position (dragging, arrow
// and page keys, clicks in the channel, the wheel, a position set by the program) and once
// more when the thumb is released, with the position unchanged. The handler runs through the
// error guard, so a failure shows the error box and the program goes on. Handlers are written
// to give the same texts when called again with the same position.
//
// Once the handler is through, a screen reader, if one listens, hears the step (announce): the
// slider's new setting with its unit, then each reading of `owner` that the step changed
// ("0,3 A; Woltomierz U: 0,98 V"); the slider's name goes first when the focus is elsewhere (the
// wheel over another slider). A drag is said where the thumb is let go, with what changed since
// it was taken; a step that changed nothing, or failed, says nothing.
void onSliderChange(QSlider *slider, QWidget *owner, std::function<void()> handler);

}  // namespace vorneta
