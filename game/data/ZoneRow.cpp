/*
 * Finds a zone's row by a linear search on the ID column; the first match wins.
 */
#include "game/data/ZoneRow.h"

#include <memory>

#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "platform/core/Format.h"

namespace Pellora {

// The result points into the table and is valid only while that table lives. An ID that does not
// parse reads as -99, so it matches no zone with another number.
const CsvRow* ZoneRow(InstanceZoneId zone) {
    std::shared_ptr<const CsvRows> rows = PreData::Instance()->InstanceZones();
    if (!rows) return nullptr;
    for (const CsvRow& row : *rows)
        if (platform::ParseIntOr(Cell(row, InstanceZoneColumn::ID), -99) == static_cast<int>(zone)) return &row;
    return nullptr;
}

}  // namespace Pellora
