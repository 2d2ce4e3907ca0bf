/*
 * Builds the window's table of lesson controls once and checks lesson texts against it.
 * lessonControls puts the page control first, with every tab's name as one of its pages, then
 * appends each tab's own controls in tab order. lessonControlsJson writes that table out.
 * lessonCheckJson splits a query into parameters, rejects one that is no UTF-8 text, checks the
 * pairs with checkLesson and writes either the settings found or the first error.
 */
#include "app/lessoncontrols.h"

#include "circuits/lessons.h"
#include "common/json.h"
#include "common/lessonmodel.h"
#include "common/utf8.h"
#include "transients/transientlesson.h"

namespace vorneta {

const LessonControls &lessonControls()
{
    static const LessonControls table = [] {
        // Entry 0 is the page control; its pages are filled below, slider tabs first and then
        // transient tabs, the same order the tab indices use elsewhere.
        LessonControls made{{"PageControl1", LessonControl::Kind::Pages, 0, 0, 0, {}}};
        for (const SliderLesson *lesson : sliderLessons())
            made.front().pages.push_back(lesson->name);
        for (const TransientLesson *lesson : transientLessons())
            made.front().pages.push_back(lesson->name);
        for (const SliderLesson *lesson : sliderLessons())
            appendLessonControls(made, lesson->controls);
        for (const TransientLesson *lesson : transientLessons())
            appendLessonControls(made, lesson->controls);
        return made;
    }();
    return table;
}

std::string lessonControlsJson()
{
    std::string out = "[";
    for (const LessonControl &control : lessonControls()) {
        // out starts as "[", so any length above 1 means an object is already written and this one
        // needs a comma first.
        if (out.size() > 1)
            out += ',';
        out += "{\"id\":";
        appendJsonString(out, control.id);
        switch (control.kind) {
        case LessonControl::Kind::Pages:
            out += ",\"kind\":\"pages\",\"pages\":";
            appendJsonStrings(out, control.pages);
            break;
        case LessonControl::Kind::Slider:
            out += ",\"kind\":\"slider\",\"minimum\":" + std::to_string(control.minimum)
                + ",\"maximum\":" + std::to_string(control.maximum);
            break;
        case LessonControl::Kind::EditBox:
            out += ",\"kind\":\"editBox\",\"maxLength\":" + std::to_string(control.maxLength);
            break;
        }
        out += '}';
    }
    out += ']';
    return out;
}

namespace {

std::string errorJson(const std::string &message)
{
    std::string out = "{\"error\":";
    appendJsonString(out, message);
    out += '}';
    return out;
}

std::string parameter(std::size_t index)
{
    // Turns a 0-based index into the 1-based label of the messages: index 1 gives "parametr 2".
    return "parametr " + std::to_string(index + 1);
}

// Where a parameter is no UTF-8 text: "bajt 0xFF w kolumnie 3 …", or "".
std::string textProblem(std::string_view text)
{
    // column counts characters, not bytes: decodeUtf8 moves i past a whole character and column
    // then rises by one, so in "ąx" the x is column 2 though it starts at byte 3.
    std::size_t column = 1;
    for (std::size_t i = 0; i < text.size(); ++column) {
        const auto byte = static_cast<unsigned char>(text[i]);
        bool ok = false;
        decodeUtf8(text, i, ok);
        if (!ok) {
            constexpr char digits[] = "0123456789ABCDEF";
            // byte was read before decoding, so it is the first byte of the bad sequence, written
            // as two uppercase hex digits: 255 gives 0xFF.
            return std::string("bajt 0x") + digits[byte >> 4] + digits[byte & 15] + " w kolumnie "
                + std::to_string(column) + " nie należy do tekstu UTF-8";
        }
    }
    return {};
}

}  // namespace

std::string lessonCheckJson(std::string_view query)
{
    std::vector<LessonPair> pairs;
    std::vector<std::size_t> numberOf;  // each pair's parameter, counted from 0
    // The first parameter that is no text ends the reading; a bad pair before it comes first.
    std::string brokenText;
    std::size_t count = 0;
    // "<=" lets an empty piece after a final '\n' be read and skipped; skipped empty pieces still
    // raise count, so in "a\n\nb" the b is parameter 3.
    for (std::size_t start = 0; start <= query.size(); ++count) {
        // With no further '\n', find gives npos and min clamps it to the end; start then becomes
        // size()+1, which ends the loop.
        const std::size_t end = std::min(query.find('\n', start), query.size());
        const std::string_view text = query.substr(start, end - start);
        start = end + 1;
        if (text.empty())
            continue;
        if (std::string problem = textProblem(text); !problem.empty()) {
            brokenText = parameter(count) + ": " + problem;
            break;
        }
        pairs.push_back(splitLessonPair(text));
        numberOf.push_back(count);
    }
    // The lambda maps a pair's index back to its parameter's number, so the messages checkLesson
    // builds name the parameter and not the pair.
    const LessonCheck check = checkLesson(lessonControls(), pairs, [&numberOf](std::size_t pair) {
        return "w parametrze " + std::to_string(numberOf[pair] + 1);
    });
    // A bad pair is named before a broken text: reading stopped at the broken parameter, so every
    // pair that was read stands earlier in the query.
    if (check.badPair)
        return errorJson(parameter(numberOf[*check.badPair]) + ": " + check.problem);
    if (!brokenText.empty())
        return errorJson(brokenText);
    std::string out = "{\"settings\":[";
    for (std::size_t i = 0; i < check.settings.size(); ++i) {
        const LessonSetting &setting = check.settings[i];
        out += i ? ",{\"id\":" : "{\"id\":";
        appendJsonString(out, lessonControls()[setting.control].id);
        out += ",\"value\":";
        appendJsonString(out, setting.value);
        out += ",\"number\":" + std::to_string(setting.number) + '}';
    }
    out += "]}";
    return out;
}

}  // namespace vorneta
