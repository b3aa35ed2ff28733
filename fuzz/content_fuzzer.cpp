// Runs the content loader in-process on mutated copies of the default content for a given time. Fails
// (exit 1, printing the mutated file) when a run hangs or when a world is accepted that lays less than
// its rooms ask for; a crash or a sanitizer report ends the process on its own.
//
//   brickhaul_fuzz_content SECONDS [SEED]
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "ContentMutator.h"
#include "scene/ContentLoader.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Measured from the start of the latest load, so checking its result and writing the next folder
// must fit in it too.
constexpr auto kHangLimit = std::chrono::seconds(20);

void AddKinds(const std::vector<DropLootData>& rows, std::set<LootData::LootType>& kinds) {
    for (const DropLootData& row : rows)
        kinds.insert(row.lootType);
}

// A table name that is not found adds no kinds, which leaves the balance check stricter.
void AddTable(const GameContent& game, const std::string& name, std::set<LootData::LootType>& kinds) {
    if (const auto table = game.loot.dropTables.find(name); table != game.loot.dropTables.end())
        AddKinds(table->second, kinds);
}

void AddEnemyDrops(const GameContent& game, EnemieData::EnemieType type,
                   std::set<LootData::LootType>& kinds) {
    if (const EnemyKindContent* kind = game.enemies.Kind(type))
        AddKinds(kind->enemieData.dropLootDatas, kinds);
}

// Whether every room's first opener can be paid from what the world lays, counted independently of the
// loader's own proof; kinds that chests, exchangers, line exchangers, the rooms' enemies, bosses and
// turrets give count as plentiful.
bool LaysWhatItAsks(const WorldContent& world, const GameContent& game) {
    // Laid minus asked for the whole world, whichever room either is in. The sums are 64-bit
    // because a mutated amount can be near the 32-bit limit and several are added.
    std::map<LootData::LootType, int64_t> balance;
    std::set<LootData::LootType> plentiful;
    for (const RoomContent& room : world.rooms) {
        for (const LootSpawnerContent& spawner : room.lootSpawners)
            balance[spawner.lootType] += spawner.amount;
        for (const ChestContent& chest : room.chests)
            AddTable(game, chest.dropTable, plentiful);
        if (room.enemieRoomSpawner)
            for (const EnemySpawnData& spawn : room.enemieRoomSpawner->enemySpawnDatas)
                AddEnemyDrops(game, spawn.enemieType, plentiful);
        if (room.boosRoomSpawner)
            AddEnemyDrops(game, room.boosRoomSpawner->enemieType, plentiful);
        for (const TurretContent& turret : room.turrets)
            if (const auto kind = game.turrets.find(turret.kind); kind != game.turrets.end())
                AddTable(game, kind->second.dropTable, plentiful);
        for (const ExchangerContent& exchanger : room.exchangers)
            plentiful.insert(exchanger.resultLootType);
        for (const LineExchangerContent& line : room.lineExchangers)
            plentiful.insert(line.gain.lootType);
    }
    for (const RoomContent& room : world.rooms) {
        if (room.dropAreas.empty())
            continue;
        // A kind that no spawner lays starts at 0 here and goes negative, so it fails unless it is
        // plentiful. With two spawners of 3 and a request for 5 the balance is 1; a request for 8
        // leaves -2.
        for (const LootRequirementContent& requirement : room.dropAreas.front().requirements)
            balance[requirement.lootType] -= requirement.amount;
    }
    for (const auto& [kind, amount] : balance) {
        if (amount < 0 && !plentiful.contains(kind))
            return false;
    }
    return true;
}

// Emptied first so that no file of an earlier run mixes with this one. The worlds folder must
// exist before the writes, since opening a stream creates no directories.
void WriteFolder(const fs::path& folder, const std::map<std::string, std::string>& files) {
    fs::remove_all(folder);
    fs::create_directories(folder / "worlds");
    for (const auto& [relative, text] : files)
        std::ofstream(folder / relative, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: brickhaul_fuzz_content SECONDS [SEED]\n";
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    // The seed fixes both the file picked and its mutations, so the same seed replays the same
    // sequence of runs; the time only decides how far it gets.
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : std::random_device()();
    const ContentSource embedded = ContentSource::Embedded();
    std::map<std::string, std::string> original = {{"game.json", *embedded.Read("game.json")}};
    for (const std::string& world : embedded.List("worlds", ".json"))
        original[world] = *embedded.Read(world);
    std::vector<std::string> names;
    for (const auto& [name, text] : original)
        names.push_back(name);

    // Named by the seed, so processes running side by side need different seeds or they would
    // empty each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("brickhaul-fuzz-" + std::to_string(seed));
    ContentMutator mutator(seed);
    // Shared with the watchdog thread, hence atomic and held as a plain tick count. The steady
    // clock keeps a change of system time from looking like a hang.
    std::atomic<Clock::rep> runStarted{Clock::now().time_since_epoch().count()};
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            // done is read again because the main loop may have finished during the sleep.
            if (!done && Clock::now() - Clock::time_point(Clock::duration(runStarted.load())) > kHangLimit) {
                std::cerr << "fuzz-content: a load ran past " << kHangLimit.count() << " s on " << folder
                          << "\n";
                // The main thread is stuck in the load and cannot be asked to stop. Leaving
                // without cleanup also keeps the folder that caused it.
                std::_Exit(1);
            }
        }
    });

    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    size_t runs = 0, accepted = 0;
    int status = 0;
    std::mt19937_64 pick(seed);
    // Stops at the first fault, since another run would overwrite the folder that shows it. The
    // time is checked between runs only, so the last one may end late.
    while (Clock::now() < end && status == 0) {
        // A fresh copy each time, so damage does not pile up across runs and one file alone
        // differs from the default.
        std::map<std::string, std::string> files = original;
        const std::string& target = names[pick() % names.size()];
        files[target] = mutator.Mutate(files[target]);
        WriteFolder(folder, files);
        runStarted = Clock::now().time_since_epoch().count();
        const ContentLoadResult result = ContentLoader::Load(ContentSource::Folder(folder));
        ++runs;
        // Refusing damaged content is a valid outcome, not a fault.
        if (!result.content)
            continue;
        ++accepted;
        for (const WorldContent& world : result.content->worlds) {
            if (!LaysWhatItAsks(world, result.content->game)) {
                std::cerr << "fuzz-content: accepted " << target << " whose world " << world.worldName
                          << " lays less than it asks for; the folder is kept at " << folder << "\n";
                // The loop goes on, so every failing world of this folder is printed.
                status = 1;
            }
        }
    }
    done = true;
    // Can wait up to about a second for the watchdog to wake and see done.
    watchdog.join();
    if (status == 0)
        fs::remove_all(folder);
    std::cout << "fuzz-content: " << runs << " mutated folders in " << seconds << " s (seed " << seed << "), "
              << accepted << " accepted, " << (status ? "a fault found" : "no fault") << "\n";
    return status;
}
