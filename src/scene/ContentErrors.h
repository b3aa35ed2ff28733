#pragma once

#include <string>
#include <string_view>
#include <vector>

// The problems found in content files, each as "<file>: <json path>: expected <what>, got <what>".
// Loading goes on past a problem, so that one run reports every problem at once.
class ContentErrors {
  public:
    void Add(std::string_view file, std::string_view path, std::string_view expected, std::string_view got);
    // Adds the problems `other` found, after these.
    void Append(const ContentErrors& other);
    const std::vector<std::string>& messages() const { return messages_; }
    bool empty() const { return messages_.empty(); }
    size_t count() const { return messages_.size(); }

  private:
    std::vector<std::string> messages_;
};
