#include "scene/ContentLoader.h"

#include <algorithm>
#include <cctype>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>

#include "platform/application/BackgroundWork.h"
#include "scene/ContentErrors.h"
#include "scene/FightContentReaders.h"
#include "scene/GameContentReader.h"
#include "scene/JsonDocument.h"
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

// The members named of `object` that it has (none when it is not an object).
nlohmann::json Kept(const nlohmann::json& object, std::initializer_list<const char*> members) {
    nlohmann::json kept = nlohmann::json::object();
    for (const char* member : members) {
        if (const auto found = object.find(member); found != object.end())
            kept[member] = *found;
    }
    return kept;
}

// `keep(element)` for each element of `array` at the same index; empty when it is not an array.
template <class Keep>
nlohmann::json EachKept(const nlohmann::json& array, Keep keep) {
    nlohmann::json kept = nlohmann::json::array();
    if (array.is_array()) {
        for (const nlohmann::json& element : array)
            kept.push_back(keep(element));
    }
    return kept;
}

// What the checks across worlds point at in their messages, at the same paths: the world's name, its
// quests' keys and its bosses' keys. A world's whole document can then be let go on its worker.
nlohmann::json KeysAcrossWorlds(const nlohmann::json& world) {
    const auto keyOf = [](const nlohmann::json& object) { return Kept(object, {"key"}); };
    nlohmann::json kept = Kept(world, {"worldName"});
    if (const auto quests = world.find("quests"); quests != world.end())
        kept["quests"] = EachKept(*quests, keyOf);
    if (const auto rooms = world.find("rooms"); rooms != world.end()) {
        kept["rooms"] = EachKept(*rooms, [&](const nlohmann::json& room) {
            nlohmann::json keptRoom = nlohmann::json::object();
            if (const auto boss = room.find("boosRoomSpawner"); boss != room.end())
                keptRoom["boosRoomSpawner"] = keyOf(*boss);
            return keptRoom;
        });
    }
    return kept;
}

// One run of loading: reads game.json, then the world files, collecting every problem on the way. Where
// there are threads, every world file is read side by side on workers, parsed while game.json is read.
// The records are told as soon as every world is read and checked; the proofs that the worlds can be
// won go on after them, on the same workers.
class PackageLoad {
  public:
    explicit PackageLoad(const ContentSource& source) : source_(source) {}

    ContentLoadResult Run(const ContentLoader::RecordsRead& recordsRead) {
        files_ = source_.List(kWorldsFolder, kWorldExtension);
        std::promise<void> gameRead;
        gameRead_ = gameRead.get_future().share();
        if constexpr (BackgroundWork::kThreadsAvailable)
            StartWorlds();
        ReadGame();
        gameRead.set_value();
        if constexpr (!BackgroundWork::kThreadsAvailable)
            StartWorlds();
        std::vector<WorldSlot> slots = PlanWorlds();
        for (WorldSlot& slot : slots)
            TakeRecords(slot);
        const bool recordsClean =
            errors_.empty() &&
            std::all_of(slots.begin(), slots.end(), [](const auto& slot) { return slot.errors.empty(); });
        if (recordsRead)
            recordsRead(recordsClean ? package_ : nullptr);
        for (WorldSlot& slot : slots)
            TakeProof(slot);
        if (!errors_.empty())
            return {nullptr, errors_.messages()};
        return {package_, {}};
    }

  private:
    // A world file's records read on a worker, with the problems found in it alone, kept apart by when
    // they are told: those of the reading, then those of the kinds and tables of game.json it names.
    struct WorldRead {
        std::string file;
        std::optional<nlohmann::json> json;  // only what the checks across worlds name
        WorldContent world;
        ContentErrors readErrors;
        ContentErrors kindErrors;
    };

    // A world on its worker: its records first, then the problems of its playability proof (made only
    // when its records and kinds read without a problem).
    struct WorldWork {
        std::future<WorldRead> records;
        std::future<ContentErrors> proof;
    };

    // One place in the order of the messages: a problem of the world list, or a world being read. Its
    // problems are told together, in list order, exactly as if the files were read one by one.
    struct WorldSlot {
        ContentErrors errors;
        std::optional<WorldWork> work;
        bool proofStands = false;  // the world had no other problem
    };

    // The file's document; a file that is not JSON, or repeats a key in an object, is reported.
    std::optional<nlohmann::json> Parse(const std::string& relative, ContentErrors& errors) const {
        std::optional<std::string> text = source_.Read(relative);
        if (!text) {
            errors.Add(source_.DisplayName(relative), "$", "a readable JSON file", "no such file");
            return std::nullopt;
        }
        JsonDocument document = JsonDocument::Parse(*text);
        if (document.error) {
            errors.Add(source_.DisplayName(relative), "$", "valid JSON", *document.error);
            return std::nullopt;
        }
        for (const std::string& path : document.duplicateKeys)
            errors.Add(source_.DisplayName(relative), path, "a key given once in its object",
                       "the key given again");
        return std::move(document.value);
    }

    void ReadGame() {
        game_ = Parse(kGameFile, errors_);
        if (!game_)
            return;
        ReadValue(GameRoot(errors_), package_->game);
        worldListRead_ = HasArrayAt(*game_, "/worlds");
        if (HasArrayAt(*game_, "/loot/catalogue"))
            catalogue_ = KindsOf(package_->game.loot.catalogue);
    }

    JsonReader GameRoot(ContentErrors& errors) const {
        return JsonReader(*game_, source_.DisplayName(kGameFile), errors);
    }

    // Listed worlds are taken in their order. A world file that is not listed is reported, unless the
    // list could not be read: then every world file is taken, for its own problems.
    std::vector<WorldSlot> PlanWorlds() {
        std::vector<WorldSlot> slots;
        std::set<std::string> listedFiles;
        if (worldListRead_)
            PlanListedWorlds(files_, listedFiles, slots);
        for (const std::string& file : files_) {
            if (!worldListRead_)
                slots.emplace_back().work = TakeWorld(file);
            else if (!listedFiles.contains(file))
                slots.emplace_back().errors.Add(source_.DisplayName(file), "$",
                                                "a world listed in game.json $.worlds",
                                                "a world file that is not listed");
        }
        return slots;
    }

    void PlanListedWorlds(const std::vector<std::string>& files, std::set<std::string>& listedFiles,
                          std::vector<WorldSlot>& slots) {
        const std::vector<std::string>& names = package_->game.worlds;
        for (size_t index = 0; index < names.size(); ++index) {
            if (names[index].empty())
                continue;  // not a name; already reported
            WorldSlot& slot = slots.emplace_back();
            const JsonReader entry = GameRoot(slot.errors).Member("worlds").Element(index);
            const std::string file = WorldFile(names[index]);
            if (!IsWorldFileName(names[index]))
                entry.Expected("a world file name of letters, digits, '-' and '_'");
            else if (!listedFiles.insert(file).second)
                entry.Expected("a world not listed before");
            else if (!std::binary_search(files.begin(), files.end(), file))
                entry.Expected("a world with the file " + source_.DisplayName(file), "no such file");
            else
                slot.work = TakeWorld(file);
        }
    }

    // Every world file of the folder; a file that turns out not to be listed is read for nothing.
    void StartWorlds() {
        for (const std::string& file : files_) {
            std::promise<WorldRead> records;
            WorldWork& work = worldWork_[file];
            work.records = records.get_future();
            work.proof = BackgroundWork::Start(
                [this, file, records = std::move(records)]() mutable { return ReadWorld(file, records); });
        }
    }

    WorldWork TakeWorld(const std::string& file) {
        WorldWork work = std::move(worldWork_.at(file));
        worldWork_.erase(file);
        return work;
    }

    // Everything about one world that needs no other world. The file is parsed at once; its records
    // wait for game.json, whose catalogue and tables they are checked against, and only read it. They
    // are handed over before the proof, which works on a copy of them.
    ContentErrors ReadWorld(const std::string& file, std::promise<WorldRead>& handOver) const {
        WorldRead read;
        read.file = file;
        std::optional<nlohmann::json> document = Parse(file, read.readErrors);
        gameRead_.get();
        if (!document) {
            handOver.set_value(std::move(read));
            return {};
        }
        const std::string name = source_.DisplayName(file);
        ReadValue(JsonReader(*document, name, read.readErrors), read.world, catalogue_);
        const JsonReader kindsRoot(*document, name, read.kindErrors);
        CheckTurretKinds(kindsRoot, read.world, package_->game);
        CheckEnemyKinds(kindsRoot, read.world);
        CheckChestDropTables(kindsRoot, read.world);
        read.json = KeysAcrossWorlds(*document);
        // Only a world that reads well, with the tables of game.json it names, can be played through.
        const bool provable = read.readErrors.empty() && read.kindErrors.empty() && game_;
        const WorldContent proved = provable ? read.world : WorldContent{};
        handOver.set_value(std::move(read));
        ContentErrors playErrors;
        if (provable)
            WorldPlayabilityCheck::Run(JsonReader(*document, name, playErrors), proved, package_->game);
        return playErrors;
    }

    // Adds a world's records, with the checks across worlds, in the order of the list.
    void TakeRecords(WorldSlot& slot) {
        if (!slot.work)
            return;
        WorldRead read = slot.work->records.get();
        const size_t errorsBefore = slot.errors.count();
        slot.errors.Append(read.readErrors);
        if (!read.json)
            return;
        const JsonReader root(*read.json, source_.DisplayName(read.file), slot.errors);
        CheckUniqueName(root, read.world);
        slot.errors.Append(read.kindErrors);
        CheckUniqueQuestKeys(root, read.world);
        CheckUniqueBossKeys(root, read.world);
        slot.proofStands = slot.errors.count() == errorsBefore;
        package_->worlds.push_back(std::move(read.world));
    }

    // The proof stands only for a world without any other problem.
    void TakeProof(WorldSlot& slot) {
        if (!slot.work)
            return errors_.Append(slot.errors);
        const ContentErrors playErrors = slot.work->proof.get();
        errors_.Append(slot.errors);
        if (slot.proofStands)
            errors_.Append(playErrors);
    }

    // A chest drops a table of game.json by name.
    void CheckChestDropTables(const JsonReader& root, const WorldContent& world) const {
        if (!game_)
            return;
        const auto& tables = package_->game.loot.dropTables;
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
        const EnemiesContent& enemies = package_->game.enemies;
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
    std::vector<std::string> files_;  // the world files of the folder
    std::shared_future<void> gameRead_;
    ContentErrors errors_;
    // Shared with the caller once its records are read; the proofs still read its tables then.
    std::shared_ptr<ContentPackage> package_ = std::make_shared<ContentPackage>();
    std::optional<nlohmann::json> game_;
    bool worldListRead_ = false;
    CatalogueKinds catalogue_;                       // unknown unless game.json has a catalogue
    std::map<std::string, std::string> worldNames_;  // worldName -> the file that has it
    std::map<std::string, std::string> questKeys_;   // quest key -> the file that has it
    std::map<std::string, std::string> bossKeys_;    // boss key -> the file that has it
    // Started and not yet taken. Last, so that its reads, which read the members above, end first.
    std::map<std::string, WorldWork> worldWork_;
};

}  // namespace

ContentLoadResult ContentLoader::Load(const ContentSource& source) {
    return Load(source, {});
}

ContentLoadResult ContentLoader::Load(const ContentSource& source, const RecordsRead& recordsRead) {
    return PackageLoad(source).Run(recordsRead);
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
