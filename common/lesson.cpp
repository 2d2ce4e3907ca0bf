/*
 * Checks lesson pairs against a table of controls. checkLesson walks the pairs in order, finds
 * each pair's control by id and rejects a control named twice. It then lets valueProblem test the
 * value by the control's kind, which also fills in a slider's position or a page's index. The
 * first failure drops every setting gathered so far and returns that pair's index with a Polish
 * message. lessonQuote and utf16Length both step through text with decodeUtf8: the first to cut a
 * quote after 40 characters, the second to count UTF-16 units.
 */
#include "common/lesson.h"

#include "common/utf8.h"

#include <algorithm>
#include <map>

namespace vorneta {

namespace {

std::string rangeOf(const LessonControl &slider)
{
    return "od " + std::to_string(slider.minimum) + " do " + std::to_string(slider.maximum);
}

// A slider's position: an optional "-" and at least one digit, nothing else. Digits past what
// any slider reaches are read as far as they can be, so that such a number is out of range.
std::optional<long long> positionOf(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Capping each step keeps the sum from overflowing: "99999999999999999999" stops at 10^12,
    // which is beyond any int slider bound, so it is reported as out of range rather than wrapping
    // round.
    constexpr long long kBeyondAnySlider = 1'000'000'000'000LL;
    long long value = 0;
    for (const char c : digits)
        value = std::min(value * 10 + (c - '0'), kBeyondAnySlider);
    return negative ? -value : value;
}

// What is wrong with a value for control, "" when it takes it; the setting's number is filled in.
std::string valueProblem(const LessonControl &control, const std::string &value, LessonSetting &setting)
{
    switch (control.kind) {
    case LessonControl::Kind::Slider: {
        const std::string whole = ": pozycja to liczba całkowita " + rangeOf(control);
        if (value.empty())
            return "brak pozycji suwaka " + control.id + whole;
        const std::optional<long long> position = positionOf(value);
        if (!position)
            return lessonQuote(value) + " nie jest pozycją suwaka " + control.id + whole;
        if (*position < control.minimum || *position > control.maximum)
            return "pozycja " + lessonQuote(value) + " suwaka " + control.id + " leży poza jego zakresem "
                + rangeOf(control);
        // The range check above keeps the position between two int bounds, so the cast keeps its
        // value.
        setting.number = static_cast<int>(*position);
        return {};
    }
    case LessonControl::Kind::EditBox: {
        // An edit box takes any characters, and only the length is tested; the setting's number
        // stays 0.
        const std::size_t length = utf16Length(value);
        if (length > control.maxLength)
            return "tekst pola " + control.id + " ma " + std::to_string(length) + " znaków, a pole mieści najwyżej "
                + std::to_string(control.maxLength);
        return {};
    }
    case LessonControl::Kind::Pages: {
        const auto page = std::find(control.pages.begin(), control.pages.end(), value);
        if (page == control.pages.end()) {
            std::string pages;
            for (const std::string &name : control.pages)
                pages += (pages.empty() ? "" : ", ") + name;
            return lessonQuote(value) + " nie jest zakładką elementu " + control.id + "; zakładki to " + pages;
        }
        // The index is the position of the first matching name: a value equal to the third page
        // name gives 2.
        setting.number = static_cast<int>(page - control.pages.begin());
        return {};
    }
    }
    return {};
}

}  // namespace

LessonPair splitLessonPair(std::string_view text)
{
    const auto equals = text.find('=');
    // With no "=" the value is none, which checkLesson reports as not in name=value form; "A="
    // gives an empty value instead, not none.
    if (equals == std::string_view::npos)
        return {std::string(text), std::nullopt};
    return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

LessonCheck checkLesson(const LessonControls &controls, const std::vector<LessonPair> &pairs,
                        const std::function<std::string(std::size_t pair)> &placeOf)
{
    LessonCheck check;
    // Clearing the settings makes a failed check carry no settings at all, only the bad pair's
    // index and its problem.
    const auto bad = [&check](std::size_t pair, std::string problem) {
        check.settings.clear();
        check.badPair = pair;
        check.problem = std::move(problem);
        return check;
    };
    // Keeps, for each control, the index of the pair that first named it, so the message for a
    // repeat can point at the earlier place through placeOf.
    std::map<std::size_t, std::size_t> firstPairOf;  // control -> pair
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const LessonPair &pair = pairs[p];
        if (!pair.value)
            return bad(p, lessonQuote(pair.id) + " nie ma postaci nazwa=wartość");
        if (pair.id.empty())
            return bad(p, "brak nazwy elementu przed znakiem „=”");
        // Matching is by exact id; when two controls share an id, the first in the table wins.
        const auto control =
            std::find_if(controls.begin(), controls.end(), [&pair](const LessonControl &c) { return c.id == pair.id; });
        if (control == controls.end())
            return bad(p, "nieznany element " + lessonQuote(pair.id));
        const auto index = static_cast<std::size_t>(control - controls.begin());
        if (const auto first = firstPairOf.find(index); first != firstPairOf.end())
            return bad(p, "element " + pair.id + " podano drugi raz, pierwszy raz " + placeOf(first->second));
        firstPairOf.emplace(index, p);
        // number starts at 0 and is set only for sliders and pages.
        LessonSetting setting{index, *pair.value, 0};
        if (std::string problem = valueProblem(*control, *pair.value, setting); !problem.empty())
            return bad(p, std::move(problem));
        check.settings.push_back(std::move(setting));
    }
    return check;
}

std::string lessonQuote(std::string_view text)
{
    constexpr int kShown = 40;
    std::size_t end = 0;
    // Each decodeUtf8 call moves end past one character, so end stops after at most 40 characters
    // or at the end of the text.
    for (int characters = 0; end < text.size() && characters < kShown; ++characters) {
        bool ok = false;
        decodeUtf8(text, end, ok);
    }
    std::string shown(text.substr(0, end));
    // The ellipsis is added only when characters were cut off.
    if (end < text.size())
        shown += "…";
    return "„" + shown + "”";
}

std::size_t utf16Length(std::string_view utf8)
{
    std::size_t length = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        bool ok = false;
        // A code point above U+FFFF needs a surrogate pair, so it counts 2; "ą" takes two UTF-8
        // bytes but counts 1.
        length += decodeUtf8(utf8, i, ok) > 0xFFFF ? 2 : 1;
    }
    return length;
}

}  // namespace vorneta
