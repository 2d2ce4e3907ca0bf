// The slider tabs as data: their start state, each tab's state its own, descriptions whose
// names all meet, the description as JSON, and the C face over them.
#include "tests/common/hostfloat.h"
#include "circuits/kirchhoff.h"
#include "circuits/lessons.h"
#include "circuits/ohm.h"
#include "circuits/power.h"
#include "common/errors.h"
#include "app/lessonapi.h"
#include "transients/transientlesson.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace vorneta;

// Each row lists the start settings in slider order, one row per slider tab as sliderLessons()
// returns them.
TEST(SliderLessons, StartStateIsTheSlidersStartPositions)
{
    // The resistances of both Kirchhoff tabs and the impedance start at 1.0; the rest at zero.
    const std::vector<std::vector<Quantity>> expected = {
        {0.0_x, 0.0_x},                       // I, R
        {0.0_x, 0.0_x, 1.0_x, 1.0_x, 1.0_x},  // J1, J2, R1, R2, R3
        {0.0_x, 0.0_x, 1.0_x, 1.0_x, 1.0_x},  // U1, U2, R1, R2, R3
        {0.0_x, 1.0_x, 0.0_x},                // E, Z, phi
    };
    // Only the settings are compared, tab by tab, against the rows above.
    for (std::size_t t = 0; t < expected.size(); ++t)
        EXPECT_EQ(startState(*sliderLessons()[t]).settings, expected[t]) << sliderLessons()[t]->title;
}

TEST(SliderLessons, EachTabKeepsItsOwnStateAndAStepChangesNoOther)
{
    // Two sessions on the same lesson must not share state: moves on the first must leave the
    // second's results unchanged.
    SliderSession first(ohmLesson()), second(ohmLesson());
    first.move(OhmSlider::Current, 30, '.');
    first.move(OhmSlider::Resistance, 20, '.');
    // The second tab still multiplies its own zeros.
    EXPECT_EQ(second.move(OhmSlider::Resistance, 50, '.').results, std::vector<std::string>{"0"});
    // The repeated move yields a result built from both settings the first session now holds,
    // including its earlier resistance move.
    EXPECT_EQ(first.move(OhmSlider::Current, 30, '.').results, std::vector<std::string>{"6"});

    // A step leaves the state it is given as it was, also when it fails.
    const SliderState start = startState(powerLesson());
    // sliderStep returns the new state in step.state. Position 50 on slider 0 gives the setting
    // 5.0.
    const SliderStep step = sliderStep(powerLesson(), start, 0, 50, ',');
    EXPECT_EQ(step.state.settings[0], 5.0_x);
    EXPECT_EQ(start.settings, startState(powerLesson()).settings);
    // A slider index past the lesson's sliders throws InternalError, and so does an empty state;
    // neither returns a step.
    EXPECT_THROW(sliderStep(powerLesson(), start, 3, 0, '.'), InternalError);
    EXPECT_THROW(sliderStep(powerLesson(), SliderState{}, 0, 0, '.'), InternalError);
}

// The names a description uses meet: each control's name is unique; a slider's caption is a
// caption and its readout a readout that starts at the slider's start setting; the readouts
// every step rewrites are readouts, as many as the computation gives; the keyboard order
// holds every slider once; each slider starts inside its range.
TEST(SliderLessons, EveryNameADescriptionUsesIsAControlOfTheRightKind)
{
    // Tab names must also be unique across all slider lessons.
    std::set<std::string> tabNames;
    for (const SliderLesson *lesson : sliderLessons()) {
        SCOPED_TRACE(lesson->title);
        EXPECT_TRUE(tabNames.insert(lesson->name).second);
        std::set<std::string> names;
        for (const Control &c : lesson->controls)
            EXPECT_TRUE(names.insert(c.name).second) << c.name << " twice";
        // A name that matches no control maps to Picture, so a dangling caption or readout fails
        // the kind check instead of dereferencing null.
        const auto kindOf = [lesson](const std::string &name) {
            const Control *c = lesson->find(name);
            return c ? c->kind : ControlKind::Picture;
        };
        std::vector<std::string> sliders;
        const SliderState start = startState(*lesson);
        // sliders.size() - 1 is the index of the current slider. Stepping it to its own start
        // position must reproduce the text its readout starts with.
        for (const Control *s : lesson->sliders()) {
            sliders.push_back(s->name);
            EXPECT_EQ(kindOf(s->caption), ControlKind::Caption) << s->name;
            // This is an ASSERT because the next check dereferences find(readout).
            ASSERT_EQ(kindOf(s->readout), ControlKind::Readout) << s->name;
            EXPECT_EQ(lesson->find(s->readout)->text,
                      sliderStep(*lesson, start, sliders.size() - 1, s->position, '.').setting)
                << s->name;
            EXPECT_LE(s->minimum, s->position);
            EXPECT_LE(s->position, s->maximum);
        }
        // Comparing with the slider list means each slider appears once, in sliders() order.
        EXPECT_EQ(lesson->tabOrder, sliders);
        for (const std::string &name : lesson->results)
            EXPECT_EQ(kindOf(name), ControlKind::Readout) << name;
        // The start computation must give one value for each listed result readout.
        EXPECT_EQ(lesson->compute(start, '.').size(), lesson->results.size());
    }
}

TEST(SliderLessons, JsonCarriesEveryFieldOfItsKind)
{
    // A hand-built lesson with one control of each kind. The fields left out take defaults that
    // the JSON must still write out.
    const SliderLesson lesson{
        "TabSheet9",
        "Próba \"A\"",
        "próba",
        {
            {.kind = ControlKind::Bevel, .name = "Bevel1", .geometry = {8, 16, 100, 50}, .bevel = BevelStyle::Raised},
            {.kind = ControlKind::Caption,
             .name = "Label1",
             .geometry = {-3, 4},
             .text = "a\\b\n",
             .font = FontRole::Large},
            {.kind = ControlKind::Readout, .name = "Label2", .text = "0", .accessibleName = "Woltomierz", .unit = "V"},
            {.kind = ControlKind::Slider,
             .name = "TrackBar1",
             .minimum = -5,
             .maximum = 180,
             .tickInterval = 10,
             .scale = SliderScale::Whole,
             .caption = "Label1",
             .readout = "Label2"},
        },
        {"TrackBar1"},
        {},
        nullptr,
    };
    EXPECT_EQ(toJson(lesson),
              R"({"kind":"sliders","name":"TabSheet9","title":"Próba \"A\"","helpTopic":"próba","controls":[)"
              R"({"kind":"bevel","name":"Bevel1","geometry":[8,16,100,50],"style":"raised"},)"
              R"({"kind":"caption","name":"Label1","geometry":[-3,4,0,0],"text":"a\\b\u000a","font":"large",)"
              R"("fontSize":13,"colour":"#0000ff"},)"
              R"({"kind":"readout","name":"Label2","geometry":[0,0,0,0],"text":"0","font":"small","fontSize":11,)"
              R"("colour":"#0000ff","background":"#ffffff","accessibleName":"Woltomierz","unit":"V"},)"
              R"({"kind":"slider","name":"TrackBar1","geometry":[0,0,0,0],"minimum":-5,"maximum":180,"position":0,)"
              R"("tickInterval":10,"pageStep":2,"perUnit":1,"caption":"Label1","readout":"Label2",)"
              R"("accessibleName":"","helpKeyword":""}],"tabOrder":["TrackBar1"],"results":[]})");
}

TEST(LessonApi, DescribesEveryTab)
{
    // There are six tabs: the four slider lessons first, then the two transient lessons.
    ASSERT_EQ(vorneta_tab_count(), 6);
    for (int tab = 0; tab < 4; ++tab) {
        const std::string json = vorneta_tab_json(tab);
        EXPECT_EQ(json, toJson(*sliderLessons()[static_cast<std::size_t>(tab)]));
        // rfind(..., 0) == 0 checks that the text starts with this, with the kind and a TabSheet
        // name counted from one.
        EXPECT_EQ(json.rfind("{\"kind\":\"sliders\",\"name\":\"TabSheet" + std::to_string(tab + 1) + "\"", 0), 0u);
    }
    for (int tab = 4; tab < 6; ++tab) {
        const std::string json = vorneta_tab_json(tab);
        EXPECT_EQ(json, toJson(*transientLessons()[static_cast<std::size_t>(tab - 4)]));
        EXPECT_EQ(json.rfind("{\"kind\":\"transient\",\"name\":\"TabSheet" + std::to_string(tab + 1) + "\"", 0), 0u);
    }
    // An index outside 0 to 5 gives an error object instead of failing.
    for (int tab : {-1, 6})
        EXPECT_STREQ(vorneta_tab_json(tab), R"({"error":"nie ma takiej zakładki"})");
    // Tab 4, the first transient tab, makes no lesson through this call.
    EXPECT_EQ(vorneta_lesson_new(4), nullptr);
}

TEST(LessonApi, StepsGiveTheReadoutsOrAnErrorAndKeepTheState)
{
    // vorneta_lesson_free is the deleter, so the lesson is freed on every exit, including a failed
    // ASSERT.
    const std::unique_ptr<vorneta_lesson, void (*)(vorneta_lesson *)> ohm(vorneta_lesson_new(0), vorneta_lesson_free);
    ASSERT_NE(ohm, nullptr);
    // The separator is chosen per call, so the setting is written with a comma here.
    EXPECT_STREQ(vorneta_lesson_step(ohm.get(), "TrackBar1", 12, ','), R"({"readouts":{"Label3":"1,2","Label5":"0"}})");

    // Each entry is one rejected call and the error text it must produce.
    struct Bad
    {
        const char *slider;
        int position;
        char separator;
        const char *error;
    };
    // The cases are unknown names, the name of a readout, a null name, positions one past either
    // end of a range, and a separator that is neither '.' nor ','.
    const Bad bad[] = {
        {"TrackBar3", 0, '.', "na zakładce „Prawo Ohma” nie ma suwaka „TrackBar3”"},
        {"Label3", 0, '.', "na zakładce „Prawo Ohma” nie ma suwaka „Label3”"},
        {nullptr, 0, '.', "nie podano suwaka"},
        {"TrackBar2", 101, '.', "pozycja 101 suwaka TrackBar2 leży poza jego zakresem od 0 do 100"},
        {"TrackBar1", -51, '.', "pozycja -51 suwaka TrackBar1 leży poza jego zakresem od -50 do 50"},
        {"TrackBar2", 5, ';', "separatorem dziesiętnym jest kropka albo przecinek"},
    };
    // Each error comes back wrapped as {"error":"..."}.
    for (const Bad &b : bad)
        EXPECT_EQ(vorneta_lesson_step(ohm.get(), b.slider, b.position, b.separator),
                  std::string("{\"error\":\"") + b.error + "\"}");
    // None of them moved anything: the current is still 1.2 A.
    EXPECT_STREQ(vorneta_lesson_step(ohm.get(), "TrackBar2", 25, '.'), R"({"readouts":{"Label4":"2.5","Label5":"3"}})");
    // A null lesson gets its own error instead of being dereferenced.
    EXPECT_STREQ(vorneta_lesson_step(nullptr, "TrackBar1", 0, '.'), R"({"error":"nie ma takiej lekcji"})");

    const std::unique_ptr<vorneta_lesson, void (*)(vorneta_lesson *)> power(vorneta_lesson_new(3), vorneta_lesson_free);
    // The result is ignored; only the state this step leaves behind matters to the next call.
    vorneta_lesson_step(power.get(), "TrackBar8", 100, '.');
    // The readouts after the second step depend on both slider settings, so the earlier move on
    // TrackBar8 must still hold.
    EXPECT_STREQ(vorneta_lesson_step(power.get(), "TrackBar15", 90, '.'),
                 R"({"readouts":{"Label84":"90","Label48":"10","Label49":"100","Label85":"100","Label86":"0"}})");
}
