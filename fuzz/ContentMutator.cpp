/*
 * Turns a text into a damaged copy through a few random rounds, each working on the output of the
 * one before. Byte and key damage can leave text that is no longer JSON, so the tree round falls
 * back to a byte change when parsing fails. Every choice draws from one seeded generator, so
 * adding or reordering draws changes what a given seed produces.
 */
#include "ContentMutator.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace {

const std::vector<nlohmann::json> kOddValues = {1e300,
                                                -1e300,
                                                3.4e38,
                                                -3.4e38,
                                                2147483647,
                                                -2147483648,
                                                4294967296,
                                                -1,
                                                0,
                                                1e-300,
                                                0.5,
                                                -0.5,
                                                "",
                                                "x",
                                                nullptr,
                                                true,
                                                nlohmann::json::array(),
                                                nlohmann::json::object(),
                                                {1, 2},
                                                {0, 0, 0}};

}  // namespace

std::string ContentMutator::Mutate(const std::string& text) {
    std::string mutated = text;
    for (size_t count = 1 + Below(3); count > 0; --count) {
        switch (Below(4)) {
            case 0:
                mutated = FlipByte(mutated);
                break;
            case 1:
                mutated = DuplicateKey(mutated);
                break;
            default:
                mutated = MutateTree(mutated);
        }
    }
    return mutated;
}

// On a parsed file: a leaf takes an odd value, two leaves swap, or a member (with all it holds) goes.
std::string ContentMutator::MutateTree(const std::string& text) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_structured())
        return FlipByte(text);
    // One object keyed by path, so {"a": {"b": 1}} becomes {"/a/b": 1} and a single draw reaches
    // any depth. Empty arrays and objects come out as null.
    nlohmann::json flat = parsed.flatten();
    if (flat.empty())
        return text;
    std::vector<std::string> leaves;
    for (const auto& item : flat.items())
        leaves.push_back(item.key());
    const std::string& leaf = leaves[Below(leaves.size())];
    switch (Below(3)) {
        case 0:
            flat[leaf] = kOddValues[Below(kOddValues.size())];
            break;
        case 1:
            std::swap(flat[leaf], flat[leaves[Below(leaves.size())]]);
            break;
        default: {
            // A prefix ending at a "/" names a member or element holding this leaf.
            std::string prefix = leaf.substr(0, leaf.rfind('/', Below(leaf.size()) + 1));
            // For the leaf "/a/b" a search from 2 or later gives "/a"; from 1 it gives an empty
            // prefix, and everything goes. The added "/" keeps "/a" from also matching "/ab".
            for (const std::string& other : leaves) {
                if (other == prefix || other.starts_with(prefix + "/"))
                    flat.erase(other);
            }
        }
    }
    // Unflatten takes only primitive values, so an array or object drawn as the odd value ends in
    // the catch, which writes the flat form with its path keys.
    try {
        return flat.unflatten().dump(Below(2) ? -1 : 2);
    } catch (const nlohmann::json::exception&) {
        return flat.dump();  // a tree unflatten cannot rebuild is still a file to read
    }
}

// A member written a second time in its object, with another value.
std::string ContentMutator::DuplicateKey(const std::string& text) {
    std::vector<size_t> keys;
    for (size_t at = text.find("\":"); at != std::string::npos; at = text.find("\":", at + 1))
        keys.push_back(at);
    if (keys.empty())
        return FlipByte(text);
    const size_t end = keys[Below(keys.size())];
    const size_t start = text.rfind('"', end - 1);
    if (start == std::string::npos)
        return text;
    // In {"a": 1} the key's quotes stand at 1 and 3, so 4 characters are copied and a drawn 0
    // gives {"a": 0, "a": 1}: the original member stays second.
    const std::string member =
        text.substr(start, end - start + 2) + " " + kOddValues[Below(kOddValues.size())].dump() + ", ";
    return text.substr(0, start) + member + text.substr(start);
}

// Empty text returns early because Below(0) would wrap its upper bound.
std::string ContentMutator::FlipByte(std::string text) {
    if (text.empty())
        return text;
    text[Below(text.size())] = static_cast<char>(Below(256));
    return text;
}
