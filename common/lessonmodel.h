#pragma once

#include "common/colour.h"
#include "common/drawing.h"
#include "common/lesson.h"
#include "common/quantity.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorneta {

// A lesson tab as data: every control it shows, where and how, what a screen reader and the help
// hear of it, and for a slider tab the computation its sliders drive. A face builds its widgets
// from this description (circuits/ui/slidertab.h on the desktop; the JSON below for a face
// elsewhere) and runs the computation through sliderStep; the description itself never changes.

enum class ControlKind {
    Picture,      // a diagram, drawn from its display list
    Bevel,        // a box frame around a group of controls
    Caption,      // a plain text sized to itself: a title or a tick label
    Readout,      // a reading the program rewrites, sized to its text
    Explanation,  // word-wrapped black text of a fixed size
    Slider,       // a horizontal slider that sets a quantity
    EditBox,      // a one-line box for a number as typed
    Button,       // a push button
    Plot,         // a plot area over its drawing surface
    ResultGrid,   // a table of results in a scrolled grid
};

enum class FontRole { Small, Large };  // 8 pt and 10 pt: 11 and 13 pixels high at 100 %
int fontPixelSize(FontRole role);

enum class BevelStyle { Lowered, Raised };

// What shows behind a caption's or readout's text: the tab's own face, or opaque white (the
// labels over a plot); as usual, white behind a readout (the meters print their readings so)
// and the tab's face behind the rest.
enum class TextBackground { Usual, Tab, White };
struct Control;
TextBackground
backgroundOf(const Control &control);  // Tab or White  // lowered around a slider group, raised around texts

// How a slider's whole positions count its quantity: in tenths of its unit, or in whole units.
enum class SliderScale { Tenths, Whole };

// A rectangle at 100 %; captions and readouts use only its corner (their size follows the text).
struct Rect
{
    int left = 0, top = 0, width = 0, height = 0;
};

struct Control
{
    ControlKind kind = ControlKind::Caption;
    std::string name{};  // the control's name in the program: its objectName, its id in a lesson file
    Rect geometry{};
    std::string text{};  // a caption's, readout's or explanation's text as shown at start
    FontRole font = FontRole::Small;
    Colour colour = kBlue;          // of the text; an explanation's is black
    bool windowTextColour = false;  // the text in the window's own text colour instead
    TextBackground background = TextBackground::Usual;
    BevelStyle bevel = BevelStyle::Lowered;
    drawing::Picture (*picture)() = nullptr;  // a picture's display list

    // What a screen reader hears: a picture's name and description; a readout's meter name and
    // its reading's unit; a slider's name where its caption's text is not its name.
    std::string accessibleName{};
    std::string accessibleDescription{};
    std::string unit{};
    std::string helpKeyword{};  // what F1 on the control asks for, where it asks for its own

    // A slider: its range, start position, ticks and page step, how its positions count its
    // quantity, and the names of its caption and of the readout that shows its setting.
    int minimum = 0, maximum = 0, position = 0, tickInterval = 0, pageStep = 2;
    SliderScale scale = SliderScale::Tenths;
    std::string caption{}, readout{};

    // A transient tab's controls: a caption that stands right after another one (`follows`, the
    // "Ω]" after "Rezystancja R [") and a label standing over the plot; an edit box's greatest
    // length in UTF-16 units (its caption is `caption`, its spoken name `accessibleName` where
    // the caption's text is not its name); a result grid's columns, rows, column width and row
    // height at 100 %.
    std::string follows{};
    bool overPlot = false;
    int maxLength = 32767;
    int columns = 0, rows = 0, columnWidth = 0, rowHeight = 0;
};

// Controls as a description writes them, one to a line.
Control picture(std::string name, Rect at, drawing::Picture (*list)(), std::string accessibleName,
                std::string accessibleDescription);
Control bevel(std::string name, Rect at, BevelStyle style = BevelStyle::Lowered);
Control caption(std::string name, int left, int top, std::string text, FontRole font = FontRole::Small);
Control readout(std::string name, int left, int top, std::string text, std::string meter, std::string unit);
Control explanation(std::string name, Rect at, std::string text);
Control slider(std::string name, Rect at, int minimum, int maximum, int position, int tickInterval, std::string caption,
               std::string readout, SliderScale scale = SliderScale::Tenths);

Control editBox(std::string name, Rect at, std::string caption, std::string description,
                std::string accessibleName = {});
Control button(std::string name, Rect at, std::string text, std::string description, FontRole font = FontRole::Small);
Control plotArea(std::string name, Rect at, std::string accessibleName, std::string accessibleDescription);
Control resultGrid(std::string name, Rect at, int columns, int rows, std::string accessibleName,
                   std::string accessibleDescription);

// The first control of `controls` named `controlName`, or null.
const Control *findControl(const std::vector<Control> &controls, std::string_view controlName);

// The controls a lesson sets in the order they stand (common/lesson.h): the sliders and the
// edit boxes.
void appendLessonControls(LessonControls &table, const std::vector<Control> &controls);

// A control as JSON, as toJson writes it among a tab's controls.
void appendControlJson(std::string &out, const Control &control);

// The settings of a slider tab's sliders, in the order the sliders stand in its controls.
struct SliderState
{
    std::vector<Quantity> settings;
};

// A slider tab: its controls in the order they are made (the later ones in front), the keyboard
// order of its sliders, and what its sliders compute: every step rewrites the moved slider's
// readout with its setting and the `results` readouts with what `compute` makes of the settings.
struct SliderLesson
{
    std::string name;       // the tab page's objectName: "TabSheet1"
    std::string title;      // the tab's text, which a screen reader says of the page
    std::string helpTopic;  // the keyword of its help page
    std::vector<Control> controls;
    std::vector<std::string> tabOrder;
    std::vector<std::string> results;
    std::vector<std::string> (*compute)(const SliderState &state, char separator) = nullptr;

    const Control *find(std::string_view controlName) const;
    // The sliders in the order of the controls: slider k sets state.settings[k].
    std::vector<const Control *> sliders() const;
};

// The quantity a slider position stands for.
Quantity sliderValue(int position, SliderScale scale = SliderScale::Tenths);

// The settings of a tab's sliders at their start positions.
SliderState startState(const SliderLesson &lesson);

// A step of slider `slider` (its index among the tab's sliders) to `position`: the new state,
// the moved slider's setting as its readout shows it, and the texts of the `results` readouts.
// Pure: the state given is left as it was, also when the step fails.
struct SliderStep
{
    SliderState state;
    std::string setting;
    std::vector<std::string> results;
};
SliderStep sliderStep(const SliderLesson &lesson, const SliderState &state, std::size_t slider, int position,
                      char separator);

// A slider tab in use: its state, which each move steps on from where the last one left it.
class SliderSession
{
public:
    explicit SliderSession(const SliderLesson &lesson) : lesson_(&lesson), state_(startState(lesson)) {}

    // A step of slider `slider` (its index, or the tab's enum of its sliders); on a failure the
    // state stays as it was.
    SliderStep move(std::size_t slider, int position, char separator);
    template <typename Slider>
    requires std::is_enum_v<Slider> SliderStep move(Slider slider, int position, char separator)
    {
        return move(static_cast<std::size_t>(slider), position, separator);
    }

    const SliderLesson &lesson() const { return *lesson_; }
    const SliderState &state() const { return state_; }

private:
    const SliderLesson *lesson_;
    SliderState state_;
};

// The description as JSON (UTF-8): {"name","title","helpTopic","controls":[...],"tabOrder",
// "results"}; each control with the fields its kind uses, colours as "#rrggbb", a picture with its
// display list (drawing::toJson). The text is the same on every target.
std::string toJson(const SliderLesson &lesson);

}  // namespace vorneta
