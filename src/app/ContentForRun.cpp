#include "app/ContentForRun.h"

#include "scene/ContentLoader.h"

std::shared_ptr<const ContentPackage> ContentForRun::Load(const std::string& folder, std::ostream& err) {
    const ContentSource source = folder.empty() ? ContentSource::Embedded() : ContentSource::Folder(folder);
    ContentLoadResult loaded = ContentLoader::Load(source);
    if (!loaded.content) {
        for (const std::string& error : loaded.errors)
            err << error << '\n';
        err << "brickhaul: " << loaded.errors.size()
            << " problem(s) in the content; the game did not start\n";
    }
    return loaded.content;
}
