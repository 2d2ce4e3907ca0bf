#include "common/lessonmodel.h"

#include "common/checked.h"
#include "common/errors.h"
#include "common/json.h"
#include "common/numbertext.h"

#include <algorithm>

namespace vorneta {

int fontPixelSize(FontRole role)
{
    return role == FontRole::Large ? 13 : 11;
}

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

Control readout(std::string name, int left, int top, std::string text, std::string meter, std::string unit)
{
    return {.kind = ControlKind::Readout,
            .name = std::move(name),
            .geometry = {left, top},
            .text = std::move(text),
            .accessibleName = std::move(meter),
            .unit = std::move(unit)};
}

Control explanation(std::string name, Rect at, std::string text)
{
    return {.kind = ControlKind::Explanation,
            .name = std::move(name),
            .geometry = at,
            .text = std::move(text),
            .colour = kBlack};
}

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

const Control *SliderLesson::find(std::string_view controlName) const
{
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [controlName](const Control &c) { return c.name == controlName; });
    return found == controls.end() ? nullptr : &*found;
}

std::vector<const Control *> SliderLesson::sliders() const
{
    std::vector<const Control *> found;
    for (const Control &c : controls)
        if (c.kind == ControlKind::Slider)
            found.push_back(&c);
    return found;
}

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
    const Control *moved = nullptr;
    std::size_t count = 0;
    for (const Control &c : lesson.controls)
        if (c.kind == ControlKind::Slider && count++ == slider)
            moved = &c;
    if (!moved || state.settings.size() != count)
        throw InternalError("a slider step names no slider of its tab, or its state does not fit the tab");
    SliderStep step{state, {}, {}};
    step.state.settings[slider] = sliderValue(position, moved->scale);
    step.setting = defaultText(step.state.settings[slider], separator);
    step.results = lesson.compute(step.state, separator);
    return step;
}

SliderStep SliderSession::move(std::size_t slider, int position, char separator)
{
    SliderStep step = sliderStep(*lesson_, state_, slider, position, separator);
    state_ = step.state;
    return step;
}

namespace {

class LessonJson
{
public:
    std::string out;

    void field(const char *name, std::string_view text)
    {
        key(name);
        appendJsonString(out, text);
    }

    void field(const char *name, int number)
    {
        key(name);
        out += std::to_string(number);
    }

    void key(const char *name)
    {
        out += ",\"";
        out += name;
        out += "\":";
    }

    void strings(const char *name, const std::vector<std::string> &texts)
    {
        key(name);
        out += '[';
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i)
                out += ',';
            appendJsonString(out, texts[i]);
        }
        out += ']';
    }

    void control(const Control &c)
    {
        static constexpr const char *kinds[] = {"picture", "bevel", "caption", "readout", "explanation", "slider"};
        out += "{\"kind\":\"";
        out += kinds[static_cast<int>(c.kind)];
        out += '"';
        field("name", c.name);
        out += ",\"geometry\":[" + std::to_string(c.geometry.left) + ',' + std::to_string(c.geometry.top) + ','
            + std::to_string(c.geometry.width) + ',' + std::to_string(c.geometry.height) + ']';
        switch (c.kind) {
        case ControlKind::Picture:
            field("accessibleName", c.accessibleName);
            field("accessibleDescription", c.accessibleDescription);
            key("picture");
            out += c.picture ? drawing::toJson(c.picture()) : std::string("null");
            break;
        case ControlKind::Bevel: field("style", c.bevel == BevelStyle::Raised ? "raised" : "lowered"); break;
        case ControlKind::Caption:
        case ControlKind::Readout:
        case ControlKind::Explanation:
            field("text", c.text);
            field("font", c.font == FontRole::Large ? "large" : "small");
            field("fontSize", fontPixelSize(c.font));
            key("colour");
            appendJsonColour(out, c.colour);
            if (c.kind == ControlKind::Readout) {
                key("background");
                appendJsonColour(out, kWhite);
                field("accessibleName", c.accessibleName);
                field("unit", c.unit);
            }
            break;
        case ControlKind::Slider:
            field("minimum", c.minimum);
            field("maximum", c.maximum);
            field("position", c.position);
            field("tickInterval", c.tickInterval);
            field("pageStep", c.pageStep);
            field("perUnit", c.scale == SliderScale::Tenths ? 10 : 1);
            field("caption", c.caption);
            field("readout", c.readout);
            field("accessibleName", c.accessibleName);
            field("helpKeyword", c.helpKeyword);
            break;
        }
        out += '}';
    }
};

}  // namespace

std::string toJson(const SliderLesson &lesson)
{
    LessonJson json;
    json.out += "{\"kind\":\"sliders\"";
    json.field("name", lesson.name);
    json.field("title", lesson.title);
    json.field("helpTopic", lesson.helpTopic);
    json.key("controls");
    json.out += '[';
    for (std::size_t i = 0; i < lesson.controls.size(); ++i) {
        if (i)
            json.out += ',';
        json.control(lesson.controls[i]);
    }
    json.out += ']';
    json.strings("tabOrder", lesson.tabOrder);
    json.strings("results", lesson.results);
    json.out += '}';
    return std::move(json.out);
}

}  // namespace vorneta
