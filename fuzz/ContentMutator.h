#pragma once

#include <random>
#include <string>

// Damages a content file the ways people and tools do: flipped bytes, swapped values, deleted and
// duplicated fields, huge, negative, tiny and wrongly typed values.
class ContentMutator {
  public:
    explicit ContentMutator(uint64_t seed) : random_(seed) {}

    // `text` with one to three mutations.
    std::string Mutate(const std::string& text);

  private:
    std::string MutateTree(const std::string& text);
    std::string DuplicateKey(const std::string& text);
    std::string FlipByte(std::string text);
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }

    std::mt19937_64 random_;
};
