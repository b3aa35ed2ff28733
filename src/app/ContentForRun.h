#pragma once

#include <memory>
#include <ostream>
#include <string>

struct ContentPackage;

// Reads the content a run plays: the folder given on the command line, or the embedded game.
class ContentForRun {
  public:
    static constexpr int kContentError = 2;

    // The content of `folder` (empty: the embedded one), or null after printing every problem (file,
    // JSON path, what was expected) on `err`.
    static std::shared_ptr<const ContentPackage> Load(const std::string& folder, std::ostream& err);
};
