#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where content files come from: the default content embedded in the binary, or a folder on disk.
// Paths are relative to the content folder: "game.json", "worlds/1.json".
class ContentSource {
  public:
    static ContentSource Embedded();
    static ContentSource Folder(std::filesystem::path folder);

    // The file's bytes, or nothing when there is no readable file.
    std::optional<std::string> Read(const std::string& relative) const;
    // The files directly inside `folder` whose names end with `extension`, sorted, as relative paths.
    std::vector<std::string> List(const std::string& folder, std::string_view extension) const;
    // How messages name a file: "content/game.json" for the embedded default, "<folder>/game.json".
    std::string DisplayName(const std::string& relative) const;

  private:
    explicit ContentSource(std::optional<std::filesystem::path> folder) : folder_(std::move(folder)) {}

    std::optional<std::filesystem::path> folder_;  // empty: the embedded files
};
