#include "app/lessonapi.h"

#include "circuits/lessons.h"
#include "common/errors.h"
#include "common/json.h"
#include "common/lesson.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

struct vorneta_lesson
{
    vorneta::SliderSession session;
    std::string answer;
};

namespace {

using namespace vorneta;

std::string errorJson(const std::string &message)
{
    std::string out = "{\"error\":";
    appendJsonString(out, message);
    out += '}';
    return out;
}

bool isTab(int tab)
{
    return tab >= 0 && static_cast<std::size_t>(tab) < sliderLessons().size();
}

// The controls a lesson in the address sets: the page control with the described tabs, and each
// tab's sliders.
LessonControls addressControls()
{
    LessonControls controls;
    LessonControl pages{"PageControl1", LessonControl::Kind::Pages};
    for (const SliderLesson *lesson : sliderLessons())
        pages.pages.push_back(lesson->name);
    controls.push_back(pages);
    for (const SliderLesson *lesson : sliderLessons())
        for (const Control *slider : lesson->sliders())
            controls.push_back({slider->name, LessonControl::Kind::Slider, slider->minimum, slider->maximum});
    return controls;
}

std::string checkJson(std::string_view query)
{
    static const LessonControls controls = addressControls();
    std::vector<LessonPair> pairs;
    for (std::size_t start = 0; start <= query.size();) {
        std::size_t end = query.find('\n', start);
        if (end == std::string_view::npos)
            end = query.size();
        if (end > start)
            pairs.push_back(splitLessonPair(query.substr(start, end - start)));
        start = end + 1;
    }
    const auto place = [](std::size_t pair) { return "w parametrze " + std::to_string(pair + 1); };
    const LessonCheck check = checkLesson(controls, pairs, place);
    if (check.badPair)
        return errorJson("parametr " + std::to_string(*check.badPair + 1) + ": " + check.problem);
    std::string out = "{\"settings\":[";
    for (std::size_t i = 0; i < check.settings.size(); ++i) {
        const LessonSetting &s = check.settings[i];
        out += i ? ",{" : "{";
        out += "\"id\":";
        appendJsonString(out, controls[s.control].id);
        out += ",\"value\":";
        appendJsonString(out, s.value);
        out += ",\"number\":" + std::to_string(s.number) + "}";
    }
    out += "]}";
    return out;
}

std::string stepJson(vorneta_lesson &lesson, const char *name, int position, char separator)
{
    if (!name)
        return errorJson("nie podano suwaka");
    if (separator != '.' && separator != ',')
        return errorJson("separatorem dziesiętnym jest kropka albo przecinek");
    const SliderLesson &tab = lesson.session.lesson();
    const std::vector<const Control *> sliders = tab.sliders();
    std::size_t index = 0;
    while (index < sliders.size() && sliders[index]->name != name)
        ++index;
    if (index == sliders.size())
        return errorJson("na zakładce „" + tab.title + "” nie ma suwaka „" + name + "”");
    const Control &slider = *sliders[index];
    if (position < slider.minimum || position > slider.maximum)
        return errorJson("pozycja " + std::to_string(position) + " suwaka " + slider.name
                         + " leży poza jego zakresem od " + std::to_string(slider.minimum) + " do "
                         + std::to_string(slider.maximum));
    const SliderStep step = lesson.session.move(index, position, separator);
    std::string out = "{\"readouts\":{";
    appendJsonString(out, slider.readout);
    out += ':';
    appendJsonString(out, step.setting);
    for (std::size_t i = 0; i < step.results.size(); ++i) {
        out += ',';
        appendJsonString(out, tab.results[i]);
        out += ':';
        appendJsonString(out, step.results[i]);
    }
    out += "}}";
    return out;
}

}  // namespace

extern "C" {

int vorneta_tab_count(void)
{
    return static_cast<int>(sliderLessons().size());
}

const char *vorneta_tab_json(int tab)
{
    try {
        // Made once per tab: the descriptions never change.
        static const std::vector<std::string> texts = [] {
            std::vector<std::string> all;
            for (const SliderLesson *lesson : sliderLessons())
                all.push_back(toJson(*lesson));
            return all;
        }();
        static const std::string noTab = errorJson("nie ma takiej zakładki");
        return isTab(tab) ? texts[static_cast<std::size_t>(tab)].c_str() : noTab.c_str();
    } catch (...) {
        return "{\"error\":\"nie udało się opisać zakładki\"}";
    }
}

vorneta_lesson *vorneta_lesson_new(int tab)
{
    try {
        if (!isTab(tab))
            return nullptr;
        return new vorneta_lesson{SliderSession(*sliderLessons()[static_cast<std::size_t>(tab)]), {}};
    } catch (...) {
        return nullptr;
    }
}

void vorneta_lesson_free(vorneta_lesson *lesson)
{
    delete lesson;
}

const char *vorneta_lesson_step(vorneta_lesson *lesson, const char *slider, int position, char separator)
{
    if (!lesson)
        return "{\"error\":\"nie ma takiej lekcji\"}";
    try {
        lesson->answer = stepJson(*lesson, slider, position, separator);
    } catch (const std::exception &failure) {
        lesson->answer = errorJson(failure.what());
    } catch (...) {
        lesson->answer = "{\"error\":\"nieznany błąd\"}";
    }
    return lesson->answer.c_str();
}

const char *vorneta_lesson_check(const char *query)
{
    static std::string answer;
    try {
        answer = query ? checkJson(query) : errorJson("nie podano parametrów lekcji");
    } catch (const std::exception &failure) {
        answer = errorJson(failure.what());
    } catch (...) {
        answer = "{\"error\":\"nieznany błąd\"}";
    }
    return answer.c_str();
}

}  // extern "C"
