#pragma once

#include "common/lesson.h"
#include "export/filewriter.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorneta {

// The lesson file: UTF-8 text of at most 64 KiB. Its first line is "# Vorneta 1"; then come
// "Id=value" lines (common/lesson.h), one for each control the lesson sets, in any order. A
// value runs from the first "=" to the end of its line: its spaces and any further "=" belong to
// it. Lines end in LF or CR LF; a byte-order mark before the first line is skipped, and so are
// blank lines (nothing but spaces and tabs) and further lines that begin with "#", which a
// teacher may write as notes. A control named twice, a NUL byte, and a CR that does not end a
// line are faults.
//
// Every fault is a LessonError whose message names the file as `shownName` gives it and, where
// the fault lies on one, the line: "Plik lekcji „/home/ala/ohm.vorneta”, wiersz 3: nieznany
// element „TrackBar99”".

inline constexpr std::size_t kLessonFileLimit = 64 * 1024;
inline constexpr std::string_view kLessonHeader = "# Vorneta 1";

// The settings of a lesson file's bytes, every line checked against controls: all of them or a
// LessonError for the first fault in the file.
std::vector<LessonSetting> decodeLessonFile(std::string_view bytes, const LessonControls &controls,
                                            const std::string &shownName);

// The bytes of a lesson file setting each control of pairs, in their order, with LF line ends.
// A value that no line can hold (one with a line break or a NUL) and a file over the limit fail
// with a LessonError, so that no file is written that could not be opened again.
std::string encodeLessonFile(const std::vector<LessonPair> &pairs, const std::string &shownName);

// The bytes of the file at path (a local 8-bit path): a regular file of at most the limit, read
// without waiting on anything that is not one. A LessonError says why it cannot be read.
std::string readLessonFile(const std::string &path, const std::string &shownName);

// The lesson written to the file at path as encodeLessonFile gives it, all of it or nothing
// (writeFileReplacing, whose FileError messages it keeps).
void writeLessonFile(const std::string &path, const std::vector<LessonPair> &pairs, const std::string &shownName,
                     const FileCalls &calls = FileCalls::system());

}  // namespace vorneta
