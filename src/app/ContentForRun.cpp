/*
 * Loads the content on a worker and hands it over in two stages through a pair of futures. Start
 * launches the work, Records waits for the early records, and Finish waits for the final result
 * and prints its errors if there is no content. Each future can be read once.
 */
#include "app/ContentForRun.h"

#include "platform/application/BackgroundWork.h"

std::shared_ptr<const ContentPackage> ContentForRun::Load(const std::string& folder, std::ostream& err) {
    Reading reading = Start(folder);
    return Finish(reading, err);
}

ContentForRun::Reading ContentForRun::Start(const std::string& folder) {
    // Shared, because the task still needs the promise after Start returns. The loader must call
    // the callback once: a second set_value would throw.
    auto records = std::make_shared<std::promise<std::shared_ptr<const ContentPackage>>>();
    Reading reading;
    reading.records = records->get_future();
    reading.result = BackgroundWork::Start([folder, records] {
        return ContentLoader::Load(
            folder.empty() ? ContentSource::Embedded() : ContentSource::Folder(folder),
            [&](std::shared_ptr<const ContentPackage> read) { records->set_value(std::move(read)); });
    });
    return reading;
}

std::shared_ptr<const ContentPackage> ContentForRun::Records(Reading& reading, std::ostream& err) {
    std::shared_ptr<const ContentPackage> records = reading.records.get();
    // Finish uses up `result`, so a caller that gets null here must not call Finish again.
    if (!records)
        Finish(reading, err);
    return records;
}

std::shared_ptr<const ContentPackage> ContentForRun::Finish(Reading& reading, std::ostream& err) {
    ContentLoadResult loaded = reading.result.get();
    if (!loaded.content) {
        for (const std::string& error : loaded.errors)
            err << error << '\n';
        err << "brickhaul: " << loaded.errors.size()
            << " problem(s) in the content; the game did not start\n";
    }
    return loaded.content;
}
