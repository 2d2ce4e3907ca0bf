#pragma once

#include "export/filewriter.h"
#include "transients/texttable.h"

#include <string>

namespace vorneta {

// A table written to the file at path as encodeTable gives it, by writeFileReplacing: all of
// it or nothing, failures thrown as FileError.
void writeTableFile(const std::string &path, const TextTable &table, const FileCalls &calls = FileCalls::system());

}  // namespace vorneta
