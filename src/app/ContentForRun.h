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
    // A reading on a worker: the records come first, the result once the worlds are proved winnable too.
    struct Reading {
        std::future<std::shared_ptr<const ContentPackage>> records;
        std::future<ContentLoadResult> result;
    };

    // The same in steps, so that the caller can do other work while a worker reads the content.
    static Reading Start(const std::string& folder);
    // The records, before the proofs end; null after printing every problem when they have any.
    static std::shared_ptr<const ContentPackage> Records(Reading& reading, std::ostream& err);
    // The proved content, or null after printing every problem.
    static std::shared_ptr<const ContentPackage> Finish(Reading& reading, std::ostream& err);
};
