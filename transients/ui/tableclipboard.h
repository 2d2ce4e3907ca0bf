#pragma once

#include "transients/tableblock.h"

class QMimeData;

namespace vorneta {

class TextTable;

// The block as the clipboard takes it: text/plain as tableBlockText gives it, and text/html as
// tableBlockHtml does. The caller owns the result until it hands it over.
QMimeData *tableBlockMimeData(const TextTable &table, const TableBlock &block);

}  // namespace vorneta
