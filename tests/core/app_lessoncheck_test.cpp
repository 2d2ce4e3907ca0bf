// A lesson in the page's address, checked by the core as a lesson file is: the settings in the
// parameters' order, or the first bad parameter's message with its number.
#include "app/lessonapi.h"

#include <gtest/gtest.h>

#include <string>

TEST(LessonCheck, TheAddressesParametersAreCheckedAsALessonFilesLines)
{
    const struct
    {
        const char *query;
        const char *answer;
    } cases[] = {
        {"", R"({"settings":[]})"},
        {"PageControl1=TabSheet2\nTrackBar1=7",
         R"({"settings":[{"id":"PageControl1","value":"TabSheet2","number":1},{"id":"TrackBar1","value":"7","number":7}]})"},
        {"TrackBar1=5\n\nTrackBar99=1", R"({"error":"parametr 2: nieznany element „TrackBar99”"})"},
        {"TrackBar1=5\nTrackBar1=6", R"({"error":"parametr 2: element TrackBar1 podano drugi raz, pierwszy raz w parametrze 1"})"},
        {"TrackBar1", R"({"error":"parametr 1: „TrackBar1” nie ma postaci nazwa=wartość"})"},
        {"=3", R"({"error":"parametr 1: brak nazwy elementu przed znakiem „=”"})"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(vorneta_lesson_check(c.query), c.answer) << c.query;
    // Out of a slider's range, or a page that is not there: named, and no setting given.
    for (const char *query : {"PageControl1=TabSheet9", "TrackBar1=100000", "TrackBar1=x"}) {
        const std::string answer = vorneta_lesson_check(query);
        EXPECT_EQ(answer.rfind(R"({"error":"parametr 1: )", 0), 0u) << answer;
    }
    EXPECT_STREQ(vorneta_lesson_check(nullptr), R"({"error":"nie podano parametrów lekcji"})");
}
