#pragma once

#include "common/lesson.h"

#include <string>

namespace vorneta {

// The controls a lesson sets in the whole window, from the six tabs' descriptions: first the
// page control, "PageControl1", with its pages in the window's order, then each tab's sliders
// and edit boxes in the order the tab makes them.
const LessonControls &lessonControls();

// The table as JSON: [{"id","kind":"pages","pages":[…]}, {"id","kind":"slider","minimum",
// "maximum"}, {"id","kind":"editBox","maxLength"}, …].
std::string lessonControlsJson();

// A lesson as a page's address carries it: "Id=value" parameters, already percent-decoded,
// joined by '\n' (an empty parameter is passed over), checked as a lesson file's lines are:
// {"settings":[{"id","value","number"},…]} in the parameters' order, the number being a
// slider's position or the page's index (0 for an edit box), or {"error":"…"} with the first
// bad parameter counted from 1: "parametr 2: nieznany element „TrackBar99”", and a control given
// twice named "… pierwszy raz w parametrze 1".
std::string lessonCheckJson(std::string_view query);

}  // namespace vorneta
