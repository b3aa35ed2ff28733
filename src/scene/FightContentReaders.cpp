/*
 * Reads the fever tuning, the turret kinds and the turrets placed in rooms, giving each number a
 * permitted range. References are checked at two moments. A turret kind's bullet type and drop
 * table are checked while it is read, against tables the caller passes in. A placed turret's kind
 * is checked afterwards by CheckTurretKinds, since it needs both the world and the game content.
 */
#include "scene/FightContentReaders.h"

void ReadValue(const JsonReader& at, FeverContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("damageMul", target.damageMul, NumberLimits::Between(0.1, 100));
        in.Required("shotSpeedMul", target.shotSpeedMul, NumberLimits::Between(0.1, 100));
        in.Required("speedMul", target.speedMul, NumberLimits::Between(0.1, 10));
        in.Required("percFromMob", target.percFromMob, NumberLimits::Between(0, 100));
        in.Required("feverTime", target.feverTime, NumberLimits::Between(0, 600));
        in.Required("degreesePercPerSec", target.degreesePercPerSec, NumberLimits::Between(0, 100));
        // Unlike the rate above, this one may not be zero; 0.01 is the least accepted.
        in.Required("degreesePercPerSecAfterActive", target.degreesePercPerSecAfterActive,
                    NumberLimits::Between(0.01, 100));
    });
}

void ReadValue(const JsonReader& at, TurretKindContent& target, const DropTables& dropTables,
               const BulletKinds& bullets) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("bulletType", target.bulletType, bullets);
        in.Required("rageRadius", target.rageRadius, NumberLimits::Between(0, 1000));
        in.Required("hitAngle", target.hitAngle, NumberLimits::Between(0, 180));
        in.Required("attackDelay", target.attackDelay, NumberLimits::Between(0.01, 600));
        in.Required("attackSpeed", target.attackSpeed, NumberLimits::Between(0.01, 100));
        in.Required("damageValue", target.damageValue, NumberLimits::Between(0, 100000));
        in.Required("healthAmount", target.healthAmount, NumberLimits::Between(1, 1000000));
        // From here on members may be left out, in which case the defaults of TurretKindContent
        // stand, such as a rotSpeed of 4.
        in.Optional("rotSpeed", target.rotSpeed, NumberLimits::Between(0, 1000));
        in.Optional("rageUpdateDelay", target.rageUpdateDelay, NumberLimits::Between(0, 60));
        in.Optional("dropTable", target.dropTable);
        // An empty name is valid and means no drops. Any other must be a key of the tables, so
        // those have to be read before the turret kinds.
        if (!target.dropTable.empty() && !dropTables.contains(target.dropTable))
            at.Member("dropTable").Expected("a name of the drop tables of game.json ($.loot.dropTables)");
    });
}

void ReadValue(const JsonReader& at, TurretContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("kind", target.kind);
        in.Required("position", target.position);
        in.Optional("rotationY", target.rotationY, NumberLimits::Between(-360, 360));
    });
}

void CheckTurretKinds(const JsonReader& root, const WorldContent& world, const GameContent& game) {
    for (size_t room = 0; room < world.rooms.size(); ++room) {
        const std::vector<TurretContent>& turrets = world.rooms[room].turrets;
        for (size_t index = 0; index < turrets.size(); ++index) {
            if (turrets[index].kind.empty() || game.turrets.contains(turrets[index].kind))
                continue;
            // Rebuilds the JSON path from the indices, for example rooms[2].turrets[0].kind, so
            // the rooms and turrets must still be in the order of the file.
            root.Member("rooms").Element(room).Member("turrets").Element(index).Member("kind").Expected(
                "a turret kind of game.json ($.turrets)");
        }
    }
}
