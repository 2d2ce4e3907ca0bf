/*
 * Gives the C face the lessons' descriptions and the slider tabs' steps. vorneta_tab_json and
 * vorneta_lesson_controls build their JSON once, in function-local statics, and hand out pointers
 * into it. Each vorneta_lesson pairs a SliderSession with the text of its last answer. A step goes
 * from vorneta_lesson_step through stepJson, which checks the name, the position and the separator
 * before it moves the session. Every entry point catches exceptions and turns them into
 * {"error":…} JSON.
 */
#include "app/lessonapi.h"

#include "app/lessoncontrols.h"

#include "circuits/lessons.h"
#include "common/errors.h"
#include "common/json.h"
#include "transients/transientlesson.h"

#include <exception>
#include <string>
#include <vector>

struct vorneta_lesson
{
    // The answer for the last step on this lesson; the pointer vorneta_lesson_step returns points
    // into it, so it is replaced by the next step.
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

// Slider tabs are the first sliderLessons().size() indices: with four slider lessons, 0 to 3 pass
// and 4 does not; a negative tab fails before the cast.
bool isSliderTab(int tab)
{
    return tab >= 0 && static_cast<std::size_t>(tab) < sliderLessons().size();
}

std::string stepJson(vorneta_lesson &lesson, const char *name, int position, char separator)
{
    if (!name)
        return errorJson("nie podano suwaka");
    if (separator != '.' && separator != ',')
        return errorJson("separatorem dziesiętnym jest kropka albo przecinek");
    const SliderLesson &tab = lesson.session.lesson();
    const std::vector<const Control *> sliders = tab.sliders();
    // Linear search by name; the index found is the slider's place in sliders(), and move takes
    // that same index.
    std::size_t index = 0;
    while (index < sliders.size() && sliders[index]->name != name)
        ++index;
    if (index == sliders.size())
        return errorJson("na zakładce „" + tab.title + "” nie ma suwaka „" + name + "”");
    const Control &slider = *sliders[index];
    // Both ends are inclusive: a slider from 0 to 10 takes 10 but not 11; checking here keeps a
    // refused position from reaching the session.
    if (position < slider.minimum || position > slider.maximum)
        return errorJson("pozycja " + std::to_string(position) + " suwaka " + slider.name
                         + " leży poza jego zakresem od " + std::to_string(slider.minimum) + " do "
                         + std::to_string(slider.maximum));
    const SliderStep step = lesson.session.move(index, position, separator);
    std::string out = "{\"readouts\":{";
    appendJsonString(out, slider.readout);
    out += ':';
    appendJsonString(out, step.setting);
    // Each result text is paired with the readout name at the same place in tab.results; the moved
    // slider's own readout is written before them.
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
    return static_cast<int>(sliderLessons().size() + transientLessons().size());
}

const char *vorneta_tab_json(int tab)
{
    try {
        // Made once per tab: the descriptions never change.
        static const std::vector<std::string> texts = [] {
            std::vector<std::string> all;
            for (const SliderLesson *lesson : sliderLessons())
                all.push_back(toJson(*lesson));
            for (const TransientLesson *lesson : transientLessons())
                all.push_back(toJson(*lesson));
            return all;
        }();
        static const std::string noTab = errorJson("nie ma takiej zakładki");
        return tab >= 0 && static_cast<std::size_t>(tab) < texts.size() ? texts[static_cast<std::size_t>(tab)].c_str()
                                                                        : noTab.c_str();
    } catch (...) {
        // A string literal needs no storage of its own, so the pointer stays valid even when
        // building the texts failed.
        return "{\"error\":\"nie udało się opisać zakładki\"}";
    }
}

vorneta_lesson *vorneta_lesson_new(int tab)
{
    try {
        if (!isSliderTab(tab))
            return nullptr;
        // The session starts from the lesson at index tab; answer starts empty.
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
    // With no lesson there is no answer field to hold a text, so a literal is returned.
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

const char *vorneta_lesson_controls(void)
{
    try {
        static const std::string text = lessonControlsJson();
        return text.c_str();
    } catch (...) {
        return "{\"error\":\"nie udało się opisać elementów lekcji\"}";
    }
}

const char *vorneta_lesson_check(const char *query)
{
    // One text shared by all callers: each call overwrites what the previous call returned.
    static std::string answer;
    try {
        answer = query ? lessonCheckJson(query) : errorJson("nie podano parametrów lekcji");
    } catch (const std::exception &failure) {
        answer = errorJson(failure.what());
    } catch (...) {
        answer = "{\"error\":\"nieznany błąd\"}";
    }
    return answer.c_str();
}

}  // extern "C"
