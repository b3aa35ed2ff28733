/*
 * Reads the behaviours of a prop from JSON and reports values that do not fit. The kind is read
 * first and decides which other keys are asked for and within which limits. ReadPropBehaviours
 * then checks the whole list against the prop's solidity, which a single behaviour cannot know.
 */
#include "scene/PropBehaviourReader.h"

#include <array>
#include <utility>

#include "scene/LootContentReaders.h"

namespace {

using Kind = PropBehaviourContent::Kind;

// A new kind needs an entry and a higher count here, its name in Expected(), a case in
// ReadKindKeys and a decision in MovesOrHides.
constexpr std::array<std::pair<std::string_view, Kind>, 7> kNames = {{
    {"spin", Kind::Spin},
    {"bob", Kind::Bob},
    {"pulse", Kind::Pulse},
    {"fadeNear", Kind::FadeNear},
    {"move", Kind::Move},
    {"show", Kind::Show},
    {"hide", Kind::Hide},
}};

const NumberLimits kDelay = NumberLimits::Between(0, 600);

bool MovesOrHides(Kind kind) {
    return kind == Kind::Move || kind == Kind::Show || kind == Kind::Hide;
}

void ReadKindKeys(JsonReader::Fields& in, PropBehaviourContent& target) {
    switch (target.kind) {
        case Kind::Spin:
            in.Required("degreesPerSecond", target.vector, NumberLimits::Between(-3600, 3600));
            break;
        case Kind::Bob:
            in.Required("amplitude", target.vector, NumberLimits::Between(-10, 10));
            in.Optional("speed", target.speed, NumberLimits::Between(0.01, 100));
            break;
        case Kind::Pulse:
            in.Required("scale", target.vector, NumberLimits::Between(0.01, 10));
            in.Optional("speed", target.speed, NumberLimits::Between(0.01, 100));
            break;
        case Kind::FadeNear:
            in.Required("distanceRange", target.distanceRange, NumberLimits::Between(0, 100));
            // Equal ends are refused too: 2 to 5 passes, 5 to 5 does not. The test for the key
            // avoids a second message about a range that was never given.
            if (target.distanceRange.maxVal <= target.distanceRange.minVal && in.Has("distanceRange"))
                in.object().Member("distanceRange").Expected("a range whose maxVal lies beyond its minVal");
            break;
        case Kind::Move:
            in.Required("offset", target.vector, NumberLimits::Between(-100, 100));
            in.Optional("time", target.time, NumberLimits::Between(0.01, 60));
            in.Optional("delay", target.delay, kDelay);
            break;
        case Kind::Show:
        case Kind::Hide:
            // Show and hide consist of nothing but their delay, so it is required here, while a
            // move may leave it out.
            in.Required("delay", target.delay, kDelay);
            break;
    }
}

}  // namespace

// The match is exact, including case: "fadeNear" is found, "fadenear" gives nullopt.
std::optional<Kind> ContentEnum<Kind>::FromName(std::string_view name) {
    for (const auto& [kindName, kind] : kNames) {
        if (kindName == name)
            return kind;
    }
    return std::nullopt;
}

std::string ContentEnum<Kind>::Expected() {
    return "a behaviour name (spin, bob, pulse, fadeNear, move, show, hide)";
}

void ReadValue(const JsonReader& at, PropBehaviourContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        // If reading the kind added an error, target.kind cannot be relied on, and checking the
        // other keys against it would only add misleading messages.
        const size_t errorsBefore = at.errors().count();
        in.Required("kind", target.kind);
        if (at.errors().count() == errorsBefore)
            ReadKindKeys(in, target);
    });
}

void ReadPropBehaviours(JsonReader::Fields& in, PropContent& target) {
    in.Optional("behaviours", target.behaviours);
    // `solid` must have been read into the target before this call, or the check works on its
    // default.
    if (!target.solid)
        return;
    // Each offending entry is reported at its own index, so several mistakes show up in one pass.
    for (size_t index = 0; index < target.behaviours.size(); ++index) {
        if (MovesOrHides(target.behaviours[index].kind))
            in.object()
                .Member("behaviours")
                .Element(index)
                .Member("kind")
                .Expected(
                    "a behaviour that leaves the shape in place (spin, bob, pulse, fadeNear) on a solid "
                    "prop; "
                    "move, show and hide need \"solid\": false");
    }
}
