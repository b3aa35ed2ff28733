/*
 * Follows the parser's events with a stack of open objects and arrays, each holding the keys seen
 * so far. In {"a":[{"b":1,"b":2}]} the second "b" arrives with the steps "", ".a" and "[0]" open,
 * which gives "$.a[0].b".
 */
#include "scene/DuplicateKeyFinder.h"

#include "scene/JsonReader.h"

std::vector<std::string> DuplicateKeyFinder::Find(const std::string& text) {
    DuplicateKeyFinder finder;
    nlohmann::json::sax_parse(text, &finder);
    return finder.duplicates_;
}

bool DuplicateKeyFinder::key(string_t& key) {
    Level& object = levels_.back();
    object.currentKey = key;
    if (!object.keys.insert(key).second)
        duplicates_.push_back(PathTo(JsonReader::MemberStep(key)));
    return true;
}

bool DuplicateKeyFinder::Value() {
    NextStep();
    return true;
}

// The step is taken before the push because it belongs to the enclosing level. NextStep advances
// an array's index, so it must run exactly once per value.
bool DuplicateKeyFinder::Enter(bool isArray) {
    std::string step = NextStep();
    levels_.push_back({std::move(step), isArray, 0, {}, {}});
    return true;
}

bool DuplicateKeyFinder::Leave() {
    levels_.pop_back();
    return true;
}

std::string DuplicateKeyFinder::NextStep() {
    if (levels_.empty())
        return {};
    Level& level = levels_.back();
    if (level.isArray)
        return "[" + std::to_string(level.nextIndex++) + "]";
    return JsonReader::MemberStep(level.currentKey);
}

std::string DuplicateKeyFinder::PathTo(const std::string& lastStep) const {
    std::string path = "$";
    for (const Level& level : levels_)
        path += level.step;
    return path + lastStep;
}
