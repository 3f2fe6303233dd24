/*
 * Reads a zone's type, lives and time limit from its template and, on waking, has the zone record
 * built and the level path sized to it.
 */
#include "game/events/InstanceZonesData.h"

#include "game/data/Common.h"
#include "game/data/InstanceZoneInfo.h"
#include "game/data/LevelMapPort.h"
#include "game/events/InstanceZoneRun.h"

namespace Pellora {

const platform::FieldTable<InstanceZonesData>& InstanceZonesData::Fields() {
    static const platform::FieldTable<InstanceZonesData> table{"InstanceZonesData", {
        platform::Reader<InstanceZonesData>(
            "instanceZonesType",
            [](InstanceZonesData& c, const platform::Properties& p, std::string_view key, std::string_view owner) {
                // Starts from the present value, so a read that leaves the number alone keeps the
                // type.
                int id = static_cast<int>(c.instanceZonesType);
                platform::ReadField(p, key, id, owner);
                c.instanceZonesType = static_cast<InstanceZoneId>(id);
            }),
        platform::Field<&InstanceZonesData::Life>("Life"),
        platform::Field<&InstanceZonesData::TimeLimit>("TimeLimit"),
    }};
    return table;
}

void InstanceZonesData::Awake() {
    // The record must be built first, because the path length is its number of levels. The answer
    // is not used, since false also covers a record already held; the test on CurZoneInfo decides.
    InstanceZoneRun::BuildRecord(instanceZonesType);
    if (Common::CurZoneInfo) LevelMapView().SetZonePathLength(static_cast<int>(Common::CurZoneInfo->Level.size()));
}

}  // namespace Pellora
