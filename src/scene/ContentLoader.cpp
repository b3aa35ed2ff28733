#include "scene/ContentLoader.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>

#include "scene/ContentErrors.h"
#include "scene/DuplicateKeyFinder.h"
#include "scene/FightContentReaders.h"
#include "scene/GameContentReader.h"
#include "scene/JsonReader.h"
#include "scene/WorldContentReader.h"
#include "scene/WorldPlayabilityCheck.h"

namespace {

constexpr const char* kGameFile = "game.json";
constexpr const char* kWorldsFolder = "worlds";
constexpr const char* kWorldExtension = ".json";

std::string WorldFile(const std::string& name) {
    return std::string(kWorldsFolder) + "/" + name + kWorldExtension;
}

bool IsWorldFileName(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// Whether `json` has an array at `pointer` ("/loot/catalogue").
bool HasArrayAt(const nlohmann::json& json, const char* pointer) {
    const nlohmann::json::json_pointer at(pointer);
    return json.contains(at) && json.at(at).is_array();
}

// The parser's explanation without its exception tag: "parse error at line 3, column 5: ...".
std::string ParserMessage(const nlohmann::json::exception& error) {
    const std::string message = error.what();
    const size_t tagEnd = message.find("] ");
    return tagEnd == std::string::npos ? message : message.substr(tagEnd + 2);
}

// One run of loading: reads game.json, then the world files, collecting every problem on the way.
class PackageLoad {
  public:
    explicit PackageLoad(const ContentSource& source) : source_(source) {}

    ContentLoadResult Run() {
        ReadGame();
        ReadWorlds();
        if (!errors_.empty())
            return {nullptr, errors_.messages()};
        return {std::make_shared<const ContentPackage>(std::move(package_)), {}};
    }

  private:
    std::optional<nlohmann::json> Parse(const std::string& relative) {
        std::optional<std::string> text = source_.Read(relative);
        if (!text) {
            errors_.Add(source_.DisplayName(relative), "$", "a readable JSON file", "no such file");
            return std::nullopt;
        }
        try {
            nlohmann::json json = nlohmann::json::parse(*text);
            ReportDuplicateKeys(relative, *text);
            return json;
        } catch (const nlohmann::json::exception& error) {
            errors_.Add(source_.DisplayName(relative), "$", "valid JSON", ParserMessage(error));
            return std::nullopt;
        }
    }

    // The parsed document keeps only the last of two equal keys, so they are looked for in the text.
    void ReportDuplicateKeys(const std::string& relative, const std::string& text) {
        for (const std::string& path : DuplicateKeyFinder::Find(text))
            errors_.Add(source_.DisplayName(relative), path, "a key given once in its object",
                        "the key given again");
    }

    void ReadGame() {
        game_ = Parse(kGameFile);
        if (!game_)
            return;
        ReadValue(GameRoot(), package_.game);
        worldListRead_ = HasArrayAt(*game_, "/worlds");
        if (HasArrayAt(*game_, "/loot/catalogue"))
            catalogue_ = KindsOf(package_.game.loot.catalogue);
    }

    JsonReader GameRoot() { return JsonReader(*game_, source_.DisplayName(kGameFile), errors_); }

    // Listed worlds are read in their order. A world file that is not listed is reported, unless the
    // list could not be read: then every world file is read, for its own problems.
    void ReadWorlds() {
        const std::vector<std::string> files = source_.List(kWorldsFolder, kWorldExtension);
        std::set<std::string> listedFiles;
        if (worldListRead_)
            ReadListedWorlds(files, listedFiles);
        for (const std::string& file : files) {
            if (!worldListRead_)
                ReadWorld(file);
            else if (!listedFiles.contains(file))
                errors_.Add(source_.DisplayName(file), "$", "a world listed in game.json $.worlds",
                            "a world file that is not listed");
        }
    }

    void ReadListedWorlds(const std::vector<std::string>& files, std::set<std::string>& listedFiles) {
        const std::vector<std::string>& names = package_.game.worlds;
        for (size_t index = 0; index < names.size(); ++index) {
            if (names[index].empty())
                continue;  // not a name; already reported
            const JsonReader entry = GameRoot().Member("worlds").Element(index);
            const std::string file = WorldFile(names[index]);
            if (!IsWorldFileName(names[index]))
                entry.Expected("a world file name of letters, digits, '-' and '_'");
            else if (!listedFiles.insert(file).second)
                entry.Expected("a world not listed before");
            else if (!std::binary_search(files.begin(), files.end(), file))
                entry.Expected("a world with the file " + source_.DisplayName(file), "no such file");
            else
                ReadWorld(file);
        }
    }

    void ReadWorld(const std::string& file) {
        std::optional<nlohmann::json> json = Parse(file);
        if (!json)
            return;
        const JsonReader root(*json, source_.DisplayName(file), errors_);
        WorldContent& world = package_.worlds.emplace_back();
        const size_t errorsBefore = errors_.count();
        ReadValue(root, world, catalogue_);
        CheckUniqueName(root, world);
        CheckTurretKinds(root, world, package_.game);
        CheckEnemyKinds(root, world);
        CheckChestDropTables(root, world);
        CheckUniqueQuestKeys(root, world);
        CheckUniqueBossKeys(root, world);
        // Only a world that reads well, with the tables of game.json it names, can be played through.
        if (errors_.count() == errorsBefore && game_)
            WorldPlayabilityCheck::Run(root, world, package_.game);
    }

    // A chest drops a table of game.json by name.
    void CheckChestDropTables(const JsonReader& root, const WorldContent& world) {
        if (!game_)
            return;
        const auto& tables = package_.game.loot.dropTables;
        for (size_t room = 0; room < world.rooms.size(); ++room) {
            const auto& chests = world.rooms[room].chests;
            for (size_t chest = 0; chest < chests.size(); ++chest) {
                if (chests[chest].dropTable.empty() || tables.contains(chests[chest].dropTable))
                    continue;
                root.Member("rooms")
                    .Element(room)
                    .Member("chests")
                    .Element(chest)
                    .Member("dropTable")
                    .Expected("the name of a drop table of game.json ($.loot.dropTables)");
            }
        }
    }

    // Quest keys are saved keys, so a quest of one world must not share its key with another world's.
    void CheckUniqueQuestKeys(const JsonReader& root, const WorldContent& world) {
        for (size_t index = 0; index < world.quests.size(); ++index) {
            const std::string& key = world.quests[index].key;
            if (key.empty())
                continue;
            const auto [owner, isNew] = questKeys_.emplace(key, root.file());
            if (!isNew && owner->second != root.file())
                root.Member("quests").Element(index).Member("key").Expected(
                    "a key no quest of another world has",
                    "\"" + key + "\" (also a quest of " + owner->second + ")");
        }
    }

    // A boss's kill is saved under its key until the last world is finished, so a boss of one world must
    // not share its key with another world's: it would stay away as killed.
    void CheckUniqueBossKeys(const JsonReader& root, const WorldContent& world) {
        for (size_t index = 0; index < world.rooms.size(); ++index) {
            const auto& boss = world.rooms[index].boosRoomSpawner;
            if (!boss || boss->key.empty())
                continue;
            const auto [owner, isNew] = bossKeys_.emplace(boss->key, root.file());
            if (!isNew && owner->second != root.file())
                root.Member("rooms")
                    .Element(index)
                    .Member("boosRoomSpawner")
                    .Member("key")
                    .Expected("a key no boss of another world has",
                              "\"" + boss->key + "\" (also a boss of " + owner->second + ")");
        }
    }

    // Spawners bring enemies of kinds that game.json describes (checked once game.json could be read).
    void CheckEnemyKinds(const JsonReader& root, const WorldContent& world) const {
        if (!catalogue_.kinds)
            return;
        const EnemiesContent& enemies = package_.game.enemies;
        // `owner` is the object holding the kind; a missing kind was reported when the object was read.
        const auto check = [&](const JsonReader& owner, EnemieData::EnemieType enemieType) {
            if (!enemies.Kind(enemieType) && owner.json().contains("enemieType"))
                owner.Member("enemieType").Expected("an enemy kind listed in $.enemies.kinds of game.json");
        };
        for (size_t index = 0; index < world.rooms.size(); ++index) {
            const RoomContent& room = world.rooms[index];
            const JsonReader at = root.Member("rooms").Element(index);
            if (room.enemieRoomSpawner) {
                const auto& datas = room.enemieRoomSpawner->enemySpawnDatas;
                for (size_t data = 0; data < datas.size(); ++data)
                    check(at.Member("enemieRoomSpawner").Member("enemySpawnDatas").Element(data),
                          datas[data].enemieType);
            }
            if (room.boosRoomSpawner)
                check(at.Member("boosRoomSpawner"), room.boosRoomSpawner->enemieType);
        }
    }

    // World names are parts of saved keys, so two worlds with one name would share their saves.
    void CheckUniqueName(const JsonReader& root, const WorldContent& world) {
        if (world.worldName.empty())
            return;
        const auto [named, isNew] = worldNames_.emplace(world.worldName, root.file());
        if (!isNew) {
            const JsonReader name = root.Member("worldName");
            name.Expected(
                "a worldName no other world has",
                JsonReader::Describe(name.json()) + " (also the worldName of " + named->second + ")");
        }
    }

    const ContentSource& source_;
    ContentErrors errors_;
    ContentPackage package_;
    std::optional<nlohmann::json> game_;
    bool worldListRead_ = false;
    CatalogueKinds catalogue_;                       // unknown unless game.json has a catalogue
    std::map<std::string, std::string> worldNames_;  // worldName -> the file that has it
    std::map<std::string, std::string> questKeys_;   // quest key -> the file that has it
    std::map<std::string, std::string> bossKeys_;    // boss key -> the file that has it
};

}  // namespace

ContentLoadResult ContentLoader::Load(const ContentSource& source) {
    return PackageLoad(source).Run();
}

std::shared_ptr<const ContentPackage> ContentLoader::Embedded() {
    static const ContentLoadResult loaded = Load(ContentSource::Embedded());
    if (!loaded.content) {
        std::string messages = "the embedded content has errors:";
        for (const std::string& error : loaded.errors)
            messages += "\n" + error;
        throw std::runtime_error(messages);
    }
    return loaded.content;
}
