/*
 * Keeps the current world's saved loot both as a list in memory and as one stored string. Init
 * reads the string into the list and lays an object for each record that can be spawned. SaveLoot
 * and RemoveLootWithID change the list and then write the whole string anew from it. Such a write
 * replaces whatever the key held, so both read the stored records first if that has not happened
 * yet.
 */
#include "loot/LootLoader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "core/World.h"
#include "core/WorldsController.h"
#include "loot/Loot.h"
#include "loot/LootDropController.h"
#include "platform/store/PreferenceStore.h"

namespace {

constexpr char kRecordSeparator = '|';
constexpr char kFieldSeparator = ' ';

// The whole text has to be the number: "12" gives 12, while "12a", " 12" and an empty text give
// nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Keeps empty pieces: "a||b" gives "a", "" and "b", and an empty text gives one empty piece. The
// pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

// One "id kind x y z" record; a record that does not read as one is left out.
std::optional<SavedLootData> ParseRecord(std::string_view text) {
    const auto fields = Split(text, kFieldSeparator);
    // A doubled space makes an extra empty field, so such a record is dropped here too.
    if (fields.size() != 5)
        return std::nullopt;
    const auto id = ParseNumber<int32_t>(fields[0]);
    const auto kind = ParseNumber<int32_t>(fields[1]);
    const auto x = ParseNumber<float>(fields[2]);
    const auto y = ParseNumber<float>(fields[3]);
    const auto z = ParseNumber<float>(fields[4]);
    const auto lootType = kind ? LootData::LootTypeFromValue(*kind) : std::nullopt;
    if (!id || !lootType || !x || !y || !z)
        return std::nullopt;
    return SavedLootData{*id, *lootType, {*x, *y, *z}};
}

// The shortest text that reads back as the same float ("1.5", "-4.25", "10").
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// Writes the fields in the order ParseRecord reads them: id 3 of kind value 2 at (1.5, 0, -4.25)
// becomes "3 2 1.5 0 -4.25". A change to one needs the same change to the other.
std::string RecordText(const SavedLootData& record) {
    return std::to_string(record.id) + kFieldSeparator +
           std::to_string(static_cast<int32_t>(record.lootType)) + kFieldSeparator +
           FloatText(record.position.x) + kFieldSeparator + FloatText(record.position.y) + kFieldSeparator +
           FloatText(record.position.z);
}

}  // namespace

void LootLoader::Awake() {
    RegisterInstance();
}

// Records saved before Init are already in the store, so this read brings them back and their
// objects are laid with the rest.
void LootLoader::Init() {
    LoadLoot();
    SpawnLoadedLoot();
    laidSavedLoot_ = true;
}

void LootLoader::LoadLoot() {
    // Set even when nothing is stored, so that LoadIfNotYet does not read again and clear the
    // list.
    loaded_ = true;
    savedLootDatas.clear();
    const std::string saved = PreferenceStore::GetString(SavedKey(), "");
    if (saved.empty())
        return;
    for (std::string_view piece : Split(saved, kRecordSeparator)) {
        if (auto record = ParseRecord(piece))
            savedLootDatas.push_back(*record);
    }
}

void LootLoader::SpawnLoadedLoot() {
    for (const SavedLootData& record : savedLootDatas) {
        // A record whose object cannot be spawned stays in the list, and so in the string at the
        // next write.
        Loot* loot = SpawnLoot(record.lootType, record.position);
        if (!loot)
            continue;
        loot->isFromSaved = true;
        // Ties the object to its record, which RemoveLootWithID finds by this id.
        loot->savedID = record.id;
        loot->amount = 1;
    }
}

Loot* LootLoader::SpawnLoot(LootData::LootType lootType, const glm::vec3& position) {
    Loot* loot = LootDropController::instance ? LootDropController::instance->SpawnLoot(lootType) : nullptr;
    if (loot)
        loot->SingleSpawn(position, nullptr, true);
    return loot;
}

void LootLoader::SaveLoot(LootData::LootType lootType, const glm::vec3& position, int32_t& savedID) {
    LoadIfNotYet();
    savedID = NextSavedID();
    // The counter holds the last id given, not the next one: with nothing stored it reads as -1,
    // and the first id is 0.
    PreferenceStore::SetInt(kSavedLootIDCounterKey, savedID);
    savedLootDatas.push_back({savedID, lootType, position});
    ResaveLootString();
}

int32_t LootLoader::NextSavedID() const {
    const int32_t last = PreferenceStore::GetInt(kSavedLootIDCounterKey, -1);
    // The upper bound is tested before HoldsID, so that last + 1 cannot overflow.
    if (last >= -1 && last < std::numeric_limits<int32_t>::max() && !HoldsID(last + 1))
        return last + 1;
    std::vector<int32_t> used;
    for (const SavedLootData& record : savedLootDatas)
        used.push_back(record.id);
    std::sort(used.begin(), used.end());
    // Walks the sorted ids to the first gap: 0, 1, 3 moves `free` to 2 and stops at 3. Negative
    // and repeated ids are below `free` and change nothing.
    int32_t free = 0;
    for (int32_t id : used) {
        if (id == free)
            ++free;
        else if (id > free)
            break;
    }
    return free;
}

bool LootLoader::HoldsID(int32_t id) const {
    return std::any_of(savedLootDatas.begin(), savedLootDatas.end(),
                       [id](const SavedLootData& record) { return record.id == id; });
}

void LootLoader::RemoveLootWithID(int32_t id) {
    LoadIfNotYet();
    const auto found = std::find_if(savedLootDatas.begin(), savedLootDatas.end(),
                                    [id](const SavedLootData& record) { return record.id == id; });
    if (found == savedLootDatas.end())
        return;
    savedLootDatas.erase(found);
    ResaveLootString();
}

// An empty list writes an empty string, which LoadLoot reads as no records.
void LootLoader::ResaveLootString() {
    std::string text;
    for (const SavedLootData& record : savedLootDatas) {
        if (!text.empty())
            text += kRecordSeparator;
        text += RecordText(record);
    }
    PreferenceStore::SetString(SavedKey(), text);
}

// The world is looked up at each call; without a current world the key is the bare prefix.
std::string LootLoader::SavedKey() const {
    const WorldsController* worlds = WorldsController::instance;
    const World* world = worlds ? worlds->currentWorld.get() : nullptr;
    return kSavedLootDataKey + (world ? world->worldName : std::string());
}

void LootLoader::LoadIfNotYet() {
    if (!loaded_)
        LoadLoot();
}
