#pragma once

#include <future>
#include <memory>
#include <ostream>
#include <string>

#include "scene/ContentLoader.h"

struct ContentPackage;

// Reads the content a run plays: the folder given on the command line, or the embedded game.
class ContentForRun {
  public:
    static constexpr int kContentError = 2;

    // The content of `folder` (empty: the embedded one), or null after printing every problem (file,
    // JSON path, what was expected) on `err`.
    static std::shared_ptr<const ContentPackage> Load(const std::string& folder, std::ostream& err);
    // The same in two steps, so that the caller can do other work while a worker reads the content.
    static std::future<ContentLoadResult> Start(const std::string& folder);
    static std::shared_ptr<const ContentPackage> Finish(std::future<ContentLoadResult>& reading,
                                                        std::ostream& err);
};
