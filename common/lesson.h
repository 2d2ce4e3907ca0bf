#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorneta {

// A lesson: the settings of the program's controls as "Id=value" pairs, each control named by
// its name in the program. "TrackBar1=12" is a slider's position, "CzasRC=0,06" an edit box's
// text as typed, "PageControl1=TabSheet6" the tab in front. A lesson file carries one pair to a
// line (export/lessonfile.h). The pairs are checked here against a table of the controls given
// as data, so that whatever carries pairs checks them alike and says the same of a bad one.

// One control a lesson can set.
struct LessonControl
{
    enum class Kind {
        Slider,   // a whole position from minimum to maximum, written as "-12"
        EditBox,  // a text, any characters, at most maxLength UTF-16 units as the box counts them
        Pages,    // the name of one of the pages: the page in front
    };
    std::string id;
    Kind kind = Kind::EditBox;
    int minimum = 0;
    int maximum = 0;
    std::size_t maxLength = 0;
    std::vector<std::string> pages;
};
using LessonControls = std::vector<LessonControl>;

// A pair as it came: the id and the value, none where the text had no "=".
struct LessonPair
{
    std::string id;
    std::optional<std::string> value;

    bool operator==(const LessonPair &) const = default;
};

// "Id=value" taken apart at its first "=": the value keeps every further "=".
LessonPair splitLessonPair(std::string_view text);

// One pair that the controls take: the control's index in the table, the value, and for a
// slider its position, for the page control the page's index.
struct LessonSetting
{
    std::size_t control = 0;
    std::string value;
    int number = 0;

    bool operator==(const LessonSetting &) const = default;
};

// The pairs checked against the controls, in their order: the settings of all of them, or the
// first pair that is wrong and what is wrong with it, in Polish and without its place
// ("nieznany element „TrackBar99”"). A control named twice is wrong the second time; its message
// names the first place with `placeOf` (for a file's line 2, "w wierszu 2"). Every message ends
// in a letter, a digit or a closing quotation mark, so that the error box puts a full stop after
// it.
struct LessonCheck
{
    std::vector<LessonSetting> settings;
    std::optional<std::size_t> badPair;
    std::string problem;
};
LessonCheck checkLesson(const LessonControls &controls, const std::vector<LessonPair> &pairs,
                        const std::function<std::string(std::size_t pair)> &placeOf);

// Text of a lesson as a message quotes it: in Polish quotation marks, cut after 40 characters so
// that a long line does not fill the error box; the text is valid UTF-8.
std::string lessonQuote(std::string_view text);

// The length of UTF-8 text in UTF-16 units, as an edit box counts its characters (a character
// beyond U+FFFF counts twice); the text is valid UTF-8.
std::size_t utf16Length(std::string_view utf8);

}  // namespace vorneta
