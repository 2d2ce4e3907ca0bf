#pragma once

// The lessons' descriptions and their computations for a face written in another language (a
// page that loads the WebAssembly core): plain C, UTF-8 JSON out, no exception ever crosses it.
// A text returned stays valid until the next call that returns a text on the same lesson (or,
// for vorneta_tab_json, for the whole run); the caller never frees it.

// In WebAssembly the functions stay in the module for the page to call, used or not.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define VORNETA_API EMSCRIPTEN_KEEPALIVE
#else
#define VORNETA_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The number of tabs that are described: all six, in the window's order from 0 (the four slider
// tabs, then the two transient tabs).
VORNETA_API int vorneta_tab_count(void);

// Tab `tab`'s description, or {"error":"…"} for a tab that is not there: a slider tab's
// ("kind":"sliders", toJson in common/lessonmodel.h) or a transient tab's ("kind":"transient",
// toJson in transients/transientlesson.h).
VORNETA_API const char *vorneta_tab_json(int tab);

// The controls a lesson sets, as JSON (lessonControlsJson in app/lessoncontrols.h). The text
// stays valid for the whole run.
VORNETA_API const char *vorneta_lesson_controls(void);

// A lesson from the page's address: the "Id=value" parameters percent-decoded and joined by '\n',
// checked as a lesson file is: {"settings":[…]} or {"error":"parametr 2: …"}
// (lessonCheckJson in app/lessoncontrols.h). The text stays valid until the next call.
VORNETA_API const char *vorneta_lesson_check(const char *query);

// A slider tab in use: its state, at the start positions of its sliders; null for a tab that is
// not a slider tab (the transient tabs are used through app/pressapi.h). Freed with vorneta_lesson_free.
typedef struct vorneta_lesson vorneta_lesson;
VORNETA_API vorneta_lesson *vorneta_lesson_new(int tab);
VORNETA_API void vorneta_lesson_free(vorneta_lesson *lesson);

// Moves the slider named `slider` (its objectName, "TrackBar1") to `position`, numbers written
// with `separator` ('.' or ','): {"readouts":{"Label3":"0,3","Label5":"0"}}, the readouts the
// step writes and their texts, the moved slider's own first. A slider that is not on the tab, a
// position outside its range, a separator that is neither '.' nor ',' or a failing computation
// give {"error":"…"} in Polish, and the lesson's state stays as it was.
VORNETA_API const char *vorneta_lesson_step(vorneta_lesson *lesson, const char *slider, int position, char separator);

#ifdef __cplusplus
}
#endif
