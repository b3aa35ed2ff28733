#include "scene/WorldContentReader.h"

void ReadValue(const JsonReader& at, BoxContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        in.Required("size", target.size, NumberLimits::AtLeast(0.01));
    });
}

void ReadValue(const JsonReader& at, LootSpawnerContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("lootType", target.lootType, catalogue);
        in.Required("position", target.position);
        in.Optional("amount", target.amount, NumberLimits::AtLeast(1));
        in.Optional("randomY", target.randomY);
        in.Optional("lootSettings", target.lootSettings);
    });
}

void ReadValue(const JsonReader& at, RoomContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Optional("floors", target.floors);
        in.Optional("walls", target.walls);
        in.Optional("lootSpawners", target.lootSpawners, catalogue);
    });
}

void ReadValue(const JsonReader& at, WorldContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("worldName", target.worldName);
        in.Required("rooms", target.rooms, catalogue);
    });
}
