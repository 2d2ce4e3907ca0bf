/*
 * Writes a table to path as the bytes encodeTable makes, through writeFileReplacing.
 */
#include "export/tablefile.h"

#include "export/tableencoding.h"

namespace vorneta {

void writeTableFile(const std::string &path, const TextTable &table, const FileCalls &calls)
{
    writeFileReplacing(path, encodeTable(table), calls);
}

}  // namespace vorneta
