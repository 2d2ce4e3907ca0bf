#pragma once

#include "common/lessonmodel.h"

#include <QWidget>

#include <vector>

class QSlider;

namespace vorneta {

class ReadoutLabel;

// A slider tab built from its description (circuits/lessons.h): its controls with their names,
// places, texts, fonts, what a screen reader and the help hear of them, and its keyboard order.
// It owns the tab's state: each slider step runs the tab's computation on it and shows the
// moved slider's setting and the readings that follow.
class SliderTab : public QWidget
{
    Q_OBJECT

public:
    explicit SliderTab(const SliderLesson &lesson, QWidget *parent = nullptr);

    const SliderLesson &lesson() const { return session_.lesson(); }
    const SliderState &state() const { return session_.state(); }

private:
    void step(std::size_t slider);

    SliderSession session_;
    std::vector<QSlider *> sliders_;
    std::vector<ReadoutLabel *> settingReadouts_;  // each slider's own readout
    std::vector<ReadoutLabel *> resultReadouts_;   // what every step rewrites
};

}  // namespace vorneta
