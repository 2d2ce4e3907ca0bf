// The transient tabs as data: descriptions whose names all meet, a press through the description
// that is the core's own press, the plot in words and the printout's lines from what it left, the
// description as JSON, and the lesson's table of controls with the page's check of a lesson
// against it.
#include "app/lessonapi.h"
#include "app/lessoncontrols.h"
#include "transients/capacitorpress.h"
#include "transients/rcpress.h"
#include "transients/transientlesson.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vorneta;

// For each lesson, every name in its description must find a control of the kind the use needs.
TEST(TransientLessons, EveryNameADescriptionUsesIsAControlOfTheRightKind)
{
    for (const TransientLesson *lesson : transientLessons()) {
        SCOPED_TRACE(lesson->title);
        std::set<std::string> names;
        for (const Control &c : lesson->controls)
            EXPECT_TRUE(names.insert(c.name).second) << c.name << " twice";
        // A name that finds no control maps to Picture, which no check below expects, so it fails
        // a comparison instead of being dereferenced.
        const auto kindOf = [lesson](const std::string &name) {
            const Control *c = lesson->find(name);
            return c ? c->kind : ControlKind::Picture;
        };
        std::vector<std::string> edits;
        for (const Control &c : lesson->controls) {
            if (c.kind == ControlKind::EditBox) {
                edits.push_back(c.name);
                EXPECT_EQ(kindOf(c.caption), ControlKind::Caption) << c.name;
            }
            if (!c.follows.empty())
                EXPECT_EQ(kindOf(c.follows), ControlKind::Caption) << c.name;
        }
        // inputs must list the edit boxes in the order the controls declare them.
        EXPECT_EQ(lesson->inputs, edits);
        for (const std::string &name : lesson->readouts)
            EXPECT_EQ(kindOf(name), ControlKind::Readout) << name;
        EXPECT_EQ(kindOf(lesson->plot), ControlKind::Plot);
        EXPECT_EQ(kindOf(lesson->pressButton), ControlKind::Button);
        EXPECT_EQ(kindOf(lesson->saveButton), ControlKind::Button);
        // ASSERT, because the grid's control is dereferenced further on.
        ASSERT_EQ(kindOf(lesson->grid), ControlKind::ResultGrid);

        // The keyboard goes through the inputs, the two buttons, the plot and the grid.
        std::vector<std::string> chain = lesson->inputs;
        // The chain is the inputs followed by the press button, the save button, the plot and the
        // grid.
        chain.insert(chain.end(), {lesson->pressButton, lesson->saveButton, lesson->plot, lesson->grid});
        EXPECT_EQ(lesson->tabOrder, chain);

        // The plot area is the surface's size, the grid the table's.
        const Surface surface = lesson->makeSurface();
        const Rect plot = lesson->find(lesson->plot)->geometry;
        EXPECT_EQ(plot.width, surface.width());
        EXPECT_EQ(plot.height, surface.height());
        const TextTable table = lesson->makeTable();
        EXPECT_EQ(lesson->find(lesson->grid)->columns, table.columnCount());
        EXPECT_EQ(lesson->find(lesson->grid)->rows, table.rowCount());
    }
}

TEST(TransientLessons, APressThroughTheDescriptionIsTheCoresOwnPress)
{
    // The RC tab: a full press, then one that fails on its first input, which keeps the
    // readouts of the first where it wrote none.
    const TransientLesson &rc = rcLesson();
    // Each surface and table is made once through the description and once through the core's own
    // functions, for comparison.
    Surface surface = rc.makeSurface(), expectedSurface = makeRcSurface();
    TextTable table = rc.makeTable(), expectedTable = makeRcTable();
    std::vector<std::string> readouts;
    RcReadouts expected;
    const std::vector<std::string> inputs = {"1", "1000", "0,0001", "0", "10", "0", "50", "0"};
    // No plot trace is passed here (nullptr).
    rc.press(inputs, ',', surface, table, readouts, nullptr);
    rcPress({"1", "1000", "0,0001", "0", "10", "0", "50", "0"}, ',', expectedSurface, expectedTable, expected);
    // The description lists the RC readouts in the order label122, label123, label124.
    EXPECT_EQ(readouts, (std::vector<std::string>{expected.label122, expected.label123, expected.label124}));
    // Makes sure the comparison above is not between empty strings.
    EXPECT_FALSE(expected.label122.empty());
    EXPECT_EQ(table.cell(2, 200), expectedTable.cell(2, 200));
    // Every pixel is compared: width * height values from bits().
    EXPECT_TRUE(
        std::equal(surface.bits(), surface.bits() + surface.width() * surface.height(), expectedSurface.bits()));

    std::vector<std::string> bad = inputs;
    // A first input that is no number makes the press throw before it writes any readout.
    bad[0] = "x";
    const std::vector<std::string> before = readouts;
    EXPECT_ANY_THROW(rc.press(bad, ',', surface, table, readouts, nullptr));
    EXPECT_EQ(readouts, before);

    // The capacitor tab: every readout in the order the description lists them.
    const TransientLesson &capacitor = capacitorLesson();
    Surface capacitorSurface = capacitor.makeSurface(), expectedCapacitorSurface = makeCapacitorSurface();
    TextTable capacitorTable = capacitor.makeTable(), expectedCapacitorTable = makeCapacitorTable();
    CapacitorReadouts c;
    capacitorPress({"0,01", "10", "100", "0,0001"}, ',', expectedCapacitorSurface, expectedCapacitorTable, c);
    readouts.clear();
    capacitor.press({"0,01", "10", "100", "0,0001"}, ',', capacitorSurface, capacitorTable, readouts, nullptr);
    EXPECT_EQ(readouts,
              (std::vector<std::string>{c.label111, c.label95, c.label96, c.label97, c.label98, c.label99, c.label100,
                                        c.label101, c.label104, c.label105, c.label106, c.label108, c.label109}));
    // Only the cell at (1, 419) of the two tables is compared.
    EXPECT_EQ(capacitorTable.cell(1, 419), expectedCapacitorTable.cell(1, 419));
}

TEST(TransientLessons, ThePlotInWordsAndThePrintoutsLinesAreWhatThePressLeft)
{
    struct Case
    {
        const TransientLesson &lesson;
        std::vector<std::string> inputs;
        bool fails;
        std::vector<std::string> lines;
        // The press's readouts are left in readouts, then turned into print lines and, on success,
        // the plot in words.
        std::string described;  // empty where the press fails
    };
    const Case cases[] = {
        {capacitorLesson(),
         {"1", "10", "1000", "0,0001"},
         false,
         {"Stała czasowa = 0,1 [s]", "Skala napięcia U [V]: 10; 6,667; 3,333",
          "Skala prądu I [A]: 0,01; 0,0067; 0,0033", "Skala ładunku Q [C]: 0,001; 0,0005",
          "Oś czasu t [s]: 0; 0,25; 0,5; 0,75; 1"},
         "Ładowanie kondensatora w ciągu 1 s: napięcie na kondensatorze (krzywa niebieska) od 0 do 10,000 V, prąd "
         "(krzywa czerwona) od 0,01 do 0,000000 A, ładunek (krzywa zielona) rośnie tak jak napięcie, dążąc do 0,001 "
         "C."},
        // Only the time constant is written before the division by the voltage fails.
        {capacitorLesson(), {"2", "0", "1000", "0,001"}, true, {"Stała czasowa = 1 [s]"}, ""},
        {rcLesson(),
         {" 1 ", "1000", "0,0001", "0", "10", "0", "50", "0"},
         false,
         {"Skala napięcia U [V]: -10; 10", "Oś czasu t [s]: 0; 1"},
         "Napięcia w obwodzie RC w ciągu 1 s: napięcie źródła Uz (krzywa niebieska) w zakresie od 10,000000 do "
         "10,000000 V, napięcie na kondensatorze Uc (krzywa czerwona) od 0,235000 do 10,000000 V, napięcie na "
         "rezystorze Ur (krzywa zielona) od 0,000465 do 9,760000 V. Skala od -10 do 10 V."},
        {rcLesson(), {"1", "1", "1", "0", "x", "0", "1", "0"}, true, {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lesson.title + " " + c.inputs[0] + " " + c.inputs[1]);
        std::vector<std::string> readouts;
        // With no readouts yet, there is nothing to print.
        EXPECT_EQ(c.lesson.printLines(readouts), std::vector<std::string>{}) << "before a press";
        Surface surface = c.lesson.makeSurface();
        TextTable table = c.lesson.makeTable();
        c.lesson.writeHeadings(table);
        if (c.fails) {
            // A failing press is not described in words; its print lines are still checked against
            // what it wrote before it failed.
            EXPECT_ANY_THROW(c.lesson.press(c.inputs, ',', surface, table, readouts, nullptr));
        } else {
            c.lesson.press(c.inputs, ',', surface, table, readouts, nullptr);
            EXPECT_EQ(c.lesson.describePlot(table, readouts, ','), c.described);
        }
        EXPECT_EQ(c.lesson.printLines(readouts), c.lines);
    }
}

TEST(TransientLessons, JsonCarriesEveryFieldOfItsKind)
{
    // One control from each helper, so toJson must write each kind's own fields: geometry, fonts,
    // colours, caption, follows, overPlot and so on.
    TransientLesson lesson{
        .name = "TabSheet9",
        .title = "Próba",
        .helpTopic = "próba",
        .controls = {
            plotArea("Image9", {8, 8, 553, 377}, "Wykres", "Krzywe."),
            resultGrid("StringGrid9", {568, 224, 209, 249}, 4, 420, "Tabela", "Wyniki."),
            inputCaption("Label1", 16, 400, "Rezystancja R ["),
            [] {
                Control tail = inputCaption("Label2", 342, 400, "Ω]");
                // Set on the returned control; the JSON then carries "follows":"Label1" for this
                // caption only.
                tail.follows = "Label1";
                return tail;
            }(),
            editBox("Pole", {136, 400, 73, 21}, "Label1", "Jednostka: om (Ω).", "Rezystancja R [Ω]"),
            [] {
                Control b = button("Button9", {568, 480, 75, 25}, "Wykres", "Rysuje.", FontRole::Large);
                // With windowTextColour set, the button's colour is written as null.
                b.windowTextColour = true;
                return b;
            }(),
            plotLabel("Label3", 10, 10, "U [V]", kRed),
            plotReadout("Label4", 10, 32, std::nullopt, "Napięcie", "V"),
        },
        .tabOrder = {"Pole", "Button9"},
        .inputs = {"Pole"},
        .readouts = {"Label4"},
        .plot = "Image9",
        .grid = "StringGrid9",
        .pressButton = "Button9",
        .saveButton = "Button9",
        .makeSurface = makeRcSurface,
        .drawFrame = drawRcFrame,
        .makeTable = makeRcTable,
        .writeHeadings = writeRcHeadings,
        .curves = {{{"Uz", "V"}, {"Uc", "V"}, {"Ur", "V"}}},
    };
    // headings are not a field of the description: they come from its table functions, here the RC
    // ones. A readout made with std::nullopt has a colour of null.
    EXPECT_EQ(toJson(lesson),
              R"({"kind":"transient","name":"TabSheet9","title":"Próba","helpTopic":"próba","controls":[)"
              R"({"kind":"plot","name":"Image9","geometry":[8,8,553,377],"accessibleName":"Wykres",)"
              R"("accessibleDescription":"Krzywe."},)"
              R"({"kind":"resultGrid","name":"StringGrid9","geometry":[568,224,209,249],"columns":4,"rows":420,)"
              R"("columnWidth":46,"rowHeight":24,"accessibleName":"Tabela","accessibleDescription":"Wyniki."},)"
              R"({"kind":"caption","name":"Label1","geometry":[16,400,0,0],"text":"Rezystancja R [","font":"large",)"
              R"("fontSize":13,"colour":"#0000ff"},)"
              R"({"kind":"caption","name":"Label2","geometry":[342,400,0,0],"text":"Ω]","font":"large",)"
              R"("fontSize":13,"colour":"#0000ff","follows":"Label1"},)"
              R"({"kind":"editBox","name":"Pole","geometry":[136,400,73,21],"font":"small","fontSize":11,)"
              R"("maxLength":32767,"caption":"Label1","accessibleName":"Rezystancja R [Ω]",)"
              R"("accessibleDescription":"Jednostka: om (Ω)."},)"
              R"({"kind":"button","name":"Button9","geometry":[568,480,75,25],"text":"Wykres","font":"large",)"
              R"("fontSize":13,"colour":null,"accessibleDescription":"Rysuje."},)"
              R"({"kind":"caption","name":"Label3","geometry":[10,10,0,0],"text":"U [V]","font":"small",)"
              R"("fontSize":11,"colour":"#ff0000","background":"#ffffff","overPlot":true},)"
              R"({"kind":"readout","name":"Label4","geometry":[10,32,0,0],"text":"","font":"small","fontSize":11,)"
              R"("colour":null,"background":"#ffffff","accessibleName":"Napięcie","unit":"V","overPlot":true}],)"
              R"("tabOrder":["Pole","Button9"],"inputs":["Pole"],"readouts":["Label4"],"plot":"Image9",)"
              R"("grid":"StringGrid9","pressButton":"Button9","saveButton":"Button9",)"
              R"("headings":["t [s]","Uz [V]","Uc [V]","Ur [V]"],)"
              R"("curves":[{"symbol":"Uz","unit":"V"},{"symbol":"Uc","unit":"V"},{"symbol":"Ur","unit":"V"}]})");
}

TEST(LessonTable, EveryTabsSlidersAndEditBoxesAfterThePages)
{
    // The table opens with the page control, which lists the six pages.
    const LessonControls &table = lessonControls();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.front().id, "PageControl1");
    EXPECT_EQ(table.front().pages,
              (std::vector<std::string>{"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5", "TabSheet6"}));
    // The JSON names each control once, in the table's order, with what the page checks.
    const std::string json = vorneta_lesson_controls();
    // rfind from position 0 matches only at the start: the JSON must begin with the page control.
    EXPECT_EQ(json.rfind(R"([{"id":"PageControl1","kind":"pages","pages":["TabSheet1",)", 0), 0u) << json;
    std::size_t at = 0;
    for (const LessonControl &control : table) {
        // Each search starts one past the last match, so the ids must appear in the table's order.
        const std::size_t found = json.find("{\"id\":\"" + control.id + "\"", at);
        ASSERT_NE(found, std::string::npos) << control.id;
        at = found + 1;
    }
    EXPECT_NE(json.find(R"({"id":"TrackBar15","kind":"slider","minimum":0,"maximum":180})"), std::string::npos);
    // "}]" right after it makes KatRC the last entry.
    EXPECT_NE(json.find(R"({"id":"KatRC","kind":"editBox","maxLength":32767}])"), std::string::npos);
}

// A query is newline-separated name=value parameters; the answer is the settings read, or the
// first error, as JSON.
TEST(LessonTable, ThePagesLessonCheckedAsALessonFileIs)
{
    struct Case
    {
        const char *query;
        const char *answer;
    };
    // The value is all text after the first '=', so "0,06=x" is kept whole with number 0; a page's
    // number is its index in the page list, so TabSheet6 is 5.
    const Case cases[] = {
        {"", R"({"settings":[]})"},
        {"TrackBar1=-12\nPageControl1=TabSheet6\nCzasRC=0,06=x",
         R"({"settings":[{"id":"TrackBar1","value":"-12","number":-12},)"
         R"({"id":"PageControl1","value":"TabSheet6","number":5},{"id":"CzasRC","value":"0,06=x","number":0}]})"},
        // An empty parameter is passed over but counted.
        {"TrackBar1=1\n\nTrackBar99=3", R"({"error":"parametr 3: nieznany element „TrackBar99”"})"},
        {"Czas=1\nTrackBar2=5\nCzas=2",
         R"({"error":"parametr 3: element Czas podano drugi raz, pierwszy raz w parametrze 1"})"},
        {"TrackBar2=101",
         R"({"error":"parametr 1: pozycja „101” suwaka TrackBar2 leży poza jego zakresem od 0 do 100"})"},
        {"PageControl1", R"({"error":"parametr 1: „PageControl1” nie ma postaci nazwa=wartość"})"},
        {"Czas=\xFF", R"({"error":"parametr 1: bajt 0xFF w kolumnie 6 nie należy do tekstu UTF-8"})"},
        // A bad pair before text that is no UTF-8 is told first.
        {"Czas=1\nX=2\nCzas=\xC3", R"({"error":"parametr 2: nieznany element „X”"})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_STREQ(vorneta_lesson_check(c.query), c.answer);
    }
    // A null query is an error of its own, unlike "", which yields no settings.
    EXPECT_STREQ(vorneta_lesson_check(nullptr), R"({"error":"nie podano parametrów lekcji"})");
}
