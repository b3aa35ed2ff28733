#include "app/ContentForRun.h"

#include "platform/application/BackgroundWork.h"

std::shared_ptr<const ContentPackage> ContentForRun::Load(const std::string& folder, std::ostream& err) {
    std::future<ContentLoadResult> reading = Start(folder);
    return Finish(reading, err);
}

std::future<ContentLoadResult> ContentForRun::Start(const std::string& folder) {
    return BackgroundWork::Start([folder] {
        return ContentLoader::Load(folder.empty() ? ContentSource::Embedded()
                                                  : ContentSource::Folder(folder));
    });
}

std::shared_ptr<const ContentPackage> ContentForRun::Finish(std::future<ContentLoadResult>& reading,
                                                            std::ostream& err) {
    ContentLoadResult loaded = reading.get();
    if (!loaded.content) {
        for (const std::string& error : loaded.errors)
            err << error << '\n';
        err << "brickhaul: " << loaded.errors.size()
            << " problem(s) in the content; the game did not start\n";
    }
    return loaded.content;
}
