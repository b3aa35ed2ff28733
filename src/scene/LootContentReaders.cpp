/*
 * Turns the loot parts of the JSON content into the game's structs, checking names and ranges on
 * the way. Each ReadValue overload handles one type and calls on the others through Required and
 * Optional, so an object is read from the outside in. Problems are recorded through the reader,
 * not returned, and a check that builds on a value first compares the error count from before and
 * after reading it. A target may therefore be only partly filled, and the recorded errors decide
 * whether it can be used.
 */
#include "scene/LootContentReaders.h"

namespace {

// Shared by the float and the integer slider. The limits apply to each end separately; the order
// of the ends is checked afterwards.
template <class Slider>
void ReadSlider(const JsonReader& at, Slider& target, const NumberLimits& limits) {
    at.ReadObject([&](JsonReader::Fields& in) {
        const size_t errorsBefore = at.errors().count();
        in.Required("minVal", target.minVal, limits);
        in.Required("maxVal", target.maxVal, limits);
        // The ends are compared only if both were read without a new error, since otherwise a
        // leftover value could be judged, or minVal could be absent when the message quotes it.
        // Ends of 5 and 3 are reported at maxVal, while 5 and 5 pass.
        if (at.errors().count() == errorsBefore && target.maxVal < target.minVal) {
            in.object().Member("maxVal").Expected("a value of at least minVal (" +
                                                  JsonReader::Describe(at.json().at("minVal")) + ")");
        }
    });
}

}  // namespace

std::optional<LootData::LootType> ContentEnum<LootData::LootType>::FromName(std::string_view name) {
    return LootData::LootTypeFromName(name);
}

// Lists the names by counting from 0 to kLootTypeCount - 1, so the message relies on the enum
// values being consecutive from 0.
std::string ContentEnum<LootData::LootType>::Expected() {
    std::string names;
    for (int32_t value = 0; value < LootData::kLootTypeCount; ++value) {
        names += value == 0 ? "" : ", ";
        names += LootData::LootTypeName(static_cast<LootData::LootType>(value));
    }
    return "a LootType name (" + names + ")";
}

void ReadValue(const JsonReader& at, LootData::LootType& target, const CatalogueKinds& catalogue) {
    // If the name itself is bad, target holds no kind that was read here, so the catalogue check
    // is skipped and one mistake gives one error.
    const size_t errorsBefore = at.errors().count();
    ReadValue(at, target);
    if (at.errors().count() == errorsBefore && !catalogue.Allows(target))
        at.Expected("a loot kind listed in the catalogue of game.json ($.loot.catalogue)");
}

void ReadValue(const JsonReader& at, MinMaxSlider& target, const NumberLimits& limits) {
    ReadSlider(at, target, limits);
}

void ReadValue(const JsonReader& at, MinMaxSliderInt& target, const NumberLimits& limits) {
    ReadSlider(at, target, limits);
}

void ReadValue(const JsonReader& at, LootSettings& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("collectMinRadius", target.collectMinRadius, NumberLimits::AtLeast(0));
        in.Optional("randomRotationOnDropToDropArea", target.randomRotationOnDropToDropArea);
        in.Optional("isQuestLoot", target.isQuestLoot);
    });
}

// The catalogue is handed down to the lootType field, so a drop of a valid but unlisted kind is an
// error too.
void ReadValue(const JsonReader& at, DropLootData& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("lootType", target.lootType, catalogue);
        in.Required("dropChance", target.dropChance, NumberLimits::Between(0, 100));
        // The limits reach both ends of the range: 0 to 1000 is accepted, 0 to 1001 is not. A
        // count may be 0, but an amount starts at 1.
        in.Required("dropCountRange", target.dropCountRange, NumberLimits::Between(0, 1000));
        in.Required("amountRange", target.amountRange, NumberLimits::AtLeast(1));
        in.Optional("saveDroped", target.saveDroped);
    });
}

void ReadValue(const JsonReader& at, DropLootSettings& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("dropDisttanceRange", target.dropDisttanceRange, NumberLimits::Between(0, 1000));
        in.Required("dropTimeRange", target.dropTimeRange, NumberLimits::Between(0, 60));
        in.Required("maxAngle", target.maxAngle, NumberLimits::Between(0, 360));
        in.Required("angleRotation", target.angleRotation, NumberLimits::Between(-360, 360));
    });
}

namespace {

// World units: curve points and handles stay within this of the curve's origin.
const NumberLimits kCurveSpace = NumberLimits::Between(-1000, 1000);

// An array of at least `minimum` elements, each read by ReadValue.
template <class T>
void ReadAtLeast(const JsonReader& at, std::vector<T>& target, size_t minimum, std::string_view what) {
    // The explicit <T> restricts the call to the ReadValue templates. Without it, a vector of
    // anchors would pick the non-template overload below, which calls ReadAtLeast again and would
    // never end.
    ReadValue<T>(at, target);
    // Only a real array is measured here, so a value of another type does not also get the message
    // about its length.
    if (at.json().is_array() && at.json().size() < minimum)
        at.Expected("an array of at least " + std::to_string(minimum) + " " + std::string(what));
}

}  // namespace

void ReadValue(const JsonReader& at, AnimationCurve::Keyframe& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("time", target.time, NumberLimits::Between(0, 1));
        in.Required("value", target.value, NumberLimits::Between(-100, 100));
        in.Optional("inTangent", target.inTangent, NumberLimits::Between(-1000, 1000));
        in.Optional("outTangent", target.outTangent, NumberLimits::Between(-1000, 1000));
    });
}

// Reads the keys into a local list first, because the curve is built from a whole list of
// keyframes. The curve is replaced even when errors were recorded.
void ReadValue(const JsonReader& at, AnimationCurve& target) {
    std::vector<AnimationCurve::Keyframe> keys;
    ReadAtLeast(at, keys, 1, "keyframe");
    target = AnimationCurve(std::move(keys));
}

void ReadValue(const JsonReader& at, BezierPath::Anchor& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position, kCurveSpace);
        in.Required("handleIn", target.handleIn, kCurveSpace);
        in.Required("handleOut", target.handleOut, kCurveSpace);
    });
}

// Two anchors are the least that make a curve segment, so a single anchor is reported.
void ReadValue(const JsonReader& at, std::vector<BezierPath::Anchor>& target) {
    ReadAtLeast(at, target, 2, "anchors");
}

void ReadValue(const JsonReader& at, LootDropControllerContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("dropToAreaTime", target.dropToAreaTime, NumberLimits::Between(0, 60));
        // Unlike the time above, the delay may not be 0; the smallest accepted value is 0.001.
        in.Required("dropToAreaDelay", target.dropToAreaDelay, NumberLimits::Between(0.001, 60));
        in.Required("dropToAreaPlusHeight", target.dropToAreaPlusHeight, NumberLimits::Between(0, 100));
        in.Required("dropToAreaHeightCurve", target.dropToAreaHeightCurve);
    });
}

void ReadValue(const JsonReader& at, GeneralLootDropControllerContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        // May be negative, down to -10, unlike dropToAreaPlusHeight, which starts at 0.
        in.Required("plusY", target.plusY, NumberLimits::Between(-10, 10));
        in.Required("playerCollectTimeRange", target.playerCollectTimeRange, NumberLimits::Between(0, 60));
        in.Required("dropBazierCurve", target.dropBazierCurve);
        in.Required("collectBazierCurve", target.collectBazierCurve);
    });
}
