/*
 * Builds the controls of a lesson tab, turns its sliders and edit boxes into the table checkLesson
 * uses, moves sliders and writes a tab as JSON. Each factory function fills one Control with
 * designated initialisers, and every other field keeps its default. A SliderState holds one value
 * per slider, in the order the sliders appear among the tab's controls. startState fills it from
 * each slider's starting position, and sliderStep replaces one entry and recomputes the results
 * through the lesson's compute. tabJsonStart writes an unclosed object for any tab, which toJson
 * closes after adding the results.
 */
#include "common/lessonmodel.h"

#include "common/checked.h"
#include "common/errors.h"
#include "common/json.h"
#include "common/numbertext.h"

#include <algorithm>

namespace vorneta {

int fontPixelSize(FontRole role)
{
    // FontRole::Large gives 13 pixels and every other role gives 11.
    return role == FontRole::Large ? 13 : 11;
}

// Only the function is stored; it is called to build the picture when the control is written as
// JSON.
Control picture(std::string name, Rect at, drawing::Picture (*list)(), std::string accessibleName,
                std::string accessibleDescription)
{
    return {.kind = ControlKind::Picture,
            .name = std::move(name),
            .geometry = at,
            .picture = list,
            .accessibleName = std::move(accessibleName),
            .accessibleDescription = std::move(accessibleDescription)};
}

Control bevel(std::string name, Rect at, BevelStyle style)
{
    return {.kind = ControlKind::Bevel, .name = std::move(name), .geometry = at, .bevel = style};
}

Control caption(std::string name, int left, int top, std::string text, FontRole font)
{
    return {.kind = ControlKind::Caption,
            .name = std::move(name),
            .geometry = {left, top},
            .text = std::move(text),
            .font = font};
}

// The meter text is kept in accessibleName, which the JSON writes out for a readout.
Control readout(std::string name, int left, int top, std::string text, std::string meter, std::string unit)
{
    return {.kind = ControlKind::Readout,
            .name = std::move(name),
            .geometry = {left, top},
            .text = std::move(text),
            .accessibleName = std::move(meter),
            .unit = std::move(unit)};
}

// Unlike a caption, an explanation sets its colour explicitly to black.
Control explanation(std::string name, Rect at, std::string text)
{
    return {.kind = ControlKind::Explanation,
            .name = std::move(name),
            .geometry = at,
            .text = std::move(text),
            .colour = kBlack};
}

// pageStep, accessibleName and helpKeyword keep their defaults here; scale decides whether a
// position counts whole units or tenths.
Control slider(std::string name, Rect at, int minimum, int maximum, int position, int tickInterval, std::string caption,
               std::string readout, SliderScale scale)
{
    return {.kind = ControlKind::Slider,
            .name = std::move(name),
            .geometry = at,
            .minimum = minimum,
            .maximum = maximum,
            .position = position,
            .tickInterval = tickInterval,
            .scale = scale,
            .caption = std::move(caption),
            .readout = std::move(readout)};
}

Control editBox(std::string name, Rect at, std::string caption, std::string description, std::string accessibleName)
{
    return {.kind = ControlKind::EditBox,
            .name = std::move(name),
            .geometry = at,
            .accessibleName = std::move(accessibleName),
            .accessibleDescription = std::move(description),
            .caption = std::move(caption)};
}

Control button(std::string name, Rect at, std::string text, std::string description, FontRole font)
{
    return {.kind = ControlKind::Button,
            .name = std::move(name),
            .geometry = at,
            .text = std::move(text),
            .font = font,
            .accessibleDescription = std::move(description)};
}

Control plotArea(std::string name, Rect at, std::string accessibleName, std::string accessibleDescription)
{
    return {.kind = ControlKind::Plot,
            .name = std::move(name),
            .geometry = at,
            .accessibleName = std::move(accessibleName),
            .accessibleDescription = std::move(accessibleDescription)};
}

// Every result grid gets cells 46 wide and 24 high, whatever its size.
Control resultGrid(std::string name, Rect at, int columns, int rows, std::string accessibleName,
                   std::string accessibleDescription)
{
    return {.kind = ControlKind::ResultGrid,
            .name = std::move(name),
            .geometry = at,
            .accessibleName = std::move(accessibleName),
            .accessibleDescription = std::move(accessibleDescription),
            .columns = columns,
            .rows = rows,
            .columnWidth = 46,
            .rowHeight = 24};
}

// Usual means the background is chosen by kind: white for a readout, the tab's face for anything
// else; any other setting is returned as it stands.
TextBackground backgroundOf(const Control &control)
{
    if (control.background != TextBackground::Usual)
        return control.background;
    return control.kind == ControlKind::Readout ? TextBackground::White : TextBackground::Tab;
}

// Returns the first control with exactly that name, as a pointer into the vector, or null when
// none matches.
const Control *findControl(const std::vector<Control> &controls, std::string_view controlName)
{
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [controlName](const Control &c) { return c.name == controlName; });
    return found == controls.end() ? nullptr : &*found;
}

// Appends rather than replaces, so several tabs' controls can go into one table. Only sliders and
// edit boxes are added, so a lesson pair naming any other control is reported as an unknown
// element.
void appendLessonControls(LessonControls &table, const std::vector<Control> &controls)
{
    for (const Control &c : controls) {
        if (c.kind == ControlKind::Slider)
            table.push_back({c.name, LessonControl::Kind::Slider, c.minimum, c.maximum, 0, {}});
        else if (c.kind == ControlKind::EditBox)
            table.push_back({c.name, LessonControl::Kind::EditBox, 0, 0, static_cast<std::size_t>(c.maxLength), {}});
    }
}

const Control *SliderLesson::find(std::string_view controlName) const
{
    return findControl(controls, controlName);
}

// The order found here is the order of a SliderState's settings, so slider index i means the i-th
// slider among the controls.
std::vector<const Control *> SliderLesson::sliders() const
{
    std::vector<const Control *> found;
    for (const Control &c : controls)
        if (c.kind == ControlKind::Slider)
            found.push_back(&c);
    return found;
}

// With SliderScale::Tenths, position 35 gives 3.5; with the other scale it gives 35.
Quantity sliderValue(int position, SliderScale scale)
{
    const Real value(position);
    return scale == SliderScale::Tenths ? (value / Real(10)).value() : value.value();
}

SliderState startState(const SliderLesson &lesson)
{
    SliderState state;
    for (const Control *slider : lesson.sliders())
        state.settings.push_back(sliderValue(slider->position, slider->scale));
    return state;
}

SliderStep sliderStep(const SliderLesson &lesson, const SliderState &state, std::size_t slider, int position,
                      char separator)
{
    // The loop goes through every control so that count ends as the number of sliders, while moved
    // is the slider-th one, counted from zero.
    const Control *moved = nullptr;
    std::size_t count = 0;
    for (const Control &c : lesson.controls)
        if (c.kind == ControlKind::Slider && count++ == slider)
            moved = &c;
    // The check fails when the index is at or past the number of sliders, or when the state was
    // built for a different number of sliders.
    if (!moved || state.settings.size() != count)
        throw InternalError("a slider step names no slider of its tab, or its state does not fit the tab");
    // The step starts from a copy, so the state passed in stays as it was.
    SliderStep step{state, {}, {}};
    step.state.settings[slider] = sliderValue(position, moved->scale);
    // setting is the new value as text, written with the given separator.
    step.setting = defaultText(step.state.settings[slider], separator);
    // Results are computed from the whole new state, not only from the moved slider.
    step.results = lesson.compute(step.state, separator);
    return step;
}

SliderStep SliderSession::move(std::size_t slider, int position, char separator)
{
    // state_ is replaced only after sliderStep returns, so a step that throws leaves the session's
    // state as it was.
    SliderStep step = sliderStep(*lesson_, state_, slider, position, separator);
    state_ = step.state;
    return step;
}

namespace {

void appendControlJson(std::string &out, const Control &c)
{
    // These names are indexed by the kind's integer value, so their order must follow the order of
    // ControlKind's values.
    static constexpr const char *kinds[] = {"picture", "bevel",   "caption", "readout", "explanation",
                                            "slider",  "editBox", "button",  "plot",    "resultGrid"};
    out += '{';
    appendJsonField(out, "kind", kinds[static_cast<int>(c.kind)]);
    appendJsonField(out, "name", c.name);
    appendJsonKey(out, "geometry");
    out += '[' + std::to_string(c.geometry.left) + ',' + std::to_string(c.geometry.top) + ','
        + std::to_string(c.geometry.width) + ',' + std::to_string(c.geometry.height) + ']';
    // Writes null in place of the colour when windowTextColour is set.
    const auto colour = [&out, &c] {
        appendJsonKey(out, "colour");
        if (c.windowTextColour)
            out += "null";
        else
            appendJsonColour(out, c.colour);
    };
    switch (c.kind) {
    case ControlKind::Picture:
        appendJsonField(out, "accessibleName", c.accessibleName);
        appendJsonField(out, "accessibleDescription", c.accessibleDescription);
        appendJsonKey(out, "picture");
        // The stored function is called here to build the picture, and null is written when the
        // control has none.
        out += c.picture ? drawing::toJson(c.picture()) : std::string("null");
        break;
    case ControlKind::Bevel: appendJsonField(out, "style", c.bevel == BevelStyle::Raised ? "raised" : "lowered"); break;
    case ControlKind::Caption:
    case ControlKind::Readout:
    case ControlKind::Explanation:
        appendJsonField(out, "text", c.text);
        appendJsonField(out, "font", c.font == FontRole::Large ? "large" : "small");
        appendJsonField(out, "fontSize", fontPixelSize(c.font));
        colour();
        // A readout always gets a background member; the other text kinds get one only when it is
        // white.
        if (c.kind == ControlKind::Readout) {
            // A readout's background: white, or null for the tab's own face.
            appendJsonKey(out, "background");
            if (backgroundOf(c) == TextBackground::White)
                appendJsonColour(out, kWhite);
            else
                out += "null";
            appendJsonField(out, "accessibleName", c.accessibleName);
            appendJsonField(out, "unit", c.unit);
        } else if (backgroundOf(c) == TextBackground::White) {
            appendJsonKey(out, "background");
            appendJsonColour(out, kWhite);
        }
        // follows and overPlot are written only when set, so a reader must treat them as absent by
        // default.
        if (!c.follows.empty())
            appendJsonField(out, "follows", c.follows);
        if (c.overPlot)
            appendJsonFlag(out, "overPlot", true);
        break;
    case ControlKind::Slider:
        appendJsonField(out, "minimum", c.minimum);
        appendJsonField(out, "maximum", c.maximum);
        appendJsonField(out, "position", c.position);
        appendJsonField(out, "tickInterval", c.tickInterval);
        appendJsonField(out, "pageStep", c.pageStep);
        // perUnit is 10 for the tenths scale and 1 otherwise, so a reader divides the position by
        // it to get the value.
        appendJsonField(out, "perUnit", c.scale == SliderScale::Tenths ? 10 : 1);
        appendJsonField(out, "caption", c.caption);
        appendJsonField(out, "readout", c.readout);
        appendJsonField(out, "accessibleName", c.accessibleName);
        appendJsonField(out, "helpKeyword", c.helpKeyword);
        break;
    case ControlKind::EditBox:
        // An edit box is always written with the small font, whatever its font field holds.
        appendJsonField(out, "font", "small");
        appendJsonField(out, "fontSize", fontPixelSize(FontRole::Small));
        appendJsonField(out, "maxLength", c.maxLength);
        appendJsonField(out, "caption", c.caption);
        appendJsonField(out, "accessibleName", c.accessibleName);
        appendJsonField(out, "accessibleDescription", c.accessibleDescription);
        break;
    case ControlKind::Button:
        appendJsonField(out, "text", c.text);
        appendJsonField(out, "font", c.font == FontRole::Large ? "large" : "small");
        appendJsonField(out, "fontSize", fontPixelSize(c.font));
        colour();
        appendJsonField(out, "accessibleDescription", c.accessibleDescription);
        break;
    case ControlKind::Plot:
        appendJsonField(out, "accessibleName", c.accessibleName);
        appendJsonField(out, "accessibleDescription", c.accessibleDescription);
        break;
    case ControlKind::ResultGrid:
        appendJsonField(out, "columns", c.columns);
        appendJsonField(out, "rows", c.rows);
        appendJsonField(out, "columnWidth", c.columnWidth);
        appendJsonField(out, "rowHeight", c.rowHeight);
        appendJsonField(out, "accessibleName", c.accessibleName);
        appendJsonField(out, "accessibleDescription", c.accessibleDescription);
        break;
    }
    out += '}';
}

}  // namespace

// The object is left without its closing "}", so each caller can append its own members and must
// then close it.
std::string tabJsonStart(std::string_view kind, const std::string &name, const std::string &title,
                         const std::string &helpTopic, const std::vector<Control> &controls,
                         const std::vector<std::string> &tabOrder)
{
    std::string out = "{";
    appendJsonField(out, "kind", kind);
    appendJsonField(out, "name", name);
    appendJsonField(out, "title", title);
    appendJsonField(out, "helpTopic", helpTopic);
    appendJsonKey(out, "controls");
    out += '[';
    // A comma goes before every control but the first.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i)
            out += ',';
        appendControlJson(out, controls[i]);
    }
    out += ']';
    appendJsonKey(out, "tabOrder");
    appendJsonStrings(out, tabOrder);
    return out;
}

std::string toJson(const SliderLesson &lesson)
{
    // The kind "sliders" is written first, and the slider lesson's results follow the tab order
    // before the object is closed.
    std::string out =
        tabJsonStart("sliders", lesson.name, lesson.title, lesson.helpTopic, lesson.controls, lesson.tabOrder);
    appendJsonKey(out, "results");
    appendJsonStrings(out, lesson.results);
    out += '}';
    return out;
}

}  // namespace vorneta
