#pragma once
// The event-zone table's row of a zone, read through the InstanceZoneColumn names.
#include "game/data/CsvTableReader.h"
#include "game/data/PlayerDataEnums.h"

namespace Pellora {

// The zone table's row of a zone; none when the table lacks it.
const CsvRow* ZoneRow(InstanceZoneId zone);

}  // namespace Pellora
