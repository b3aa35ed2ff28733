#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/ContentPackage.h"
#include "scene/ContentSource.h"

// What loading a content folder gave: the content when it had no problem, otherwise every problem found.
struct ContentLoadResult {
    std::shared_ptr<const ContentPackage> content;
    std::vector<std::string> errors;  // "<file>: <json path>: expected <what>, got <what>"
};

// Reads and checks a content folder: game.json and the world files it lists under worlds/.
// Any input gives a result, never an exception: unreadable files, invalid JSON, wrong types, unknown
// keys and names, numbers out of range and references to loot kinds the catalogue lacks are reported.
class ContentLoader {
  public:
    // Told the content as soon as every file is read and checked against the others, or null when they
    // have problems; the proofs that its worlds can be won are still running then.
    using RecordsRead = std::function<void(std::shared_ptr<const ContentPackage>)>;

    static ContentLoadResult Load(const ContentSource& source);
    // The same, telling `recordsRead` the records first (once, before it returns): a caller may build
    // from them meanwhile, but only the result says whether the worlds can be won.
    static ContentLoadResult Load(const ContentSource& source, const RecordsRead& recordsRead);
    // The content embedded in the binary, loaded once. Its problems are a fault of the build (the content
    // tests load it), so they throw std::runtime_error.
    static std::shared_ptr<const ContentPackage> Embedded();
};
