/*
 * Wraps mkdtemp so that each object owns a uniquely named folder, hands out paths inside it and
 * deletes the tree on destruction.
 */
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A fresh folder under /tmp, removed with everything in it when the test ends.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brickhaul-test-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a mutable string.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder under /tmp");
        path_ = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};
