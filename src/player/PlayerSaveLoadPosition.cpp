/*
 * Stores the character's position in the preference store and puts it back. Start reads the saved
 * text, moves the character and then runs two coroutines side by side: one waits for the world's
 * navigation data and snaps the character onto it, the other saves at a fixed interval. Both go
 * through Key, which is worked out from the current world on each call, so saving, loading and
 * deleting agree only while that world stays the same.
 */
#include "player/PlayerSaveLoadPosition.h"

#include <charconv>
#include <cmath>

#include "core/World.h"
#include "core/WorldsController.h"
#include "platform/navigation/NavMesh.h"
#include "platform/store/PreferenceStore.h"
#include "player/NavigationController.h"

namespace {

World* CurrentWorld() {
    return WorldsController::instance ? WorldsController::instance->currentWorld.get() : nullptr;
}

std::string FormatFloat(float value) {
    // to_chars gives the shortest text that reads back as the same float and ignores the locale;
    // 32 characters hold any float in that form. It writes no terminator, so the string is built
    // from the end pointer.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.0f;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "1.5x" is refused. from_chars also accepts "inf" and
    // "nan", which isfinite turns away.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

void PlayerSaveLoadPosition::Awake() {
    RegisterInstance();
}

void PlayerSaveLoadPosition::Start() {
    if (PreferenceStore::HasKey(Key())) {
        if (std::optional<glm::vec3> saved = ParsePosition(PreferenceStore::GetString(Key()))) {
            transform().SetPosition(*saved);
            StartCoroutine(FixPositionRoutine());
        }
    }
    StartCoroutine(SaveRoutine());
}

void PlayerSaveLoadPosition::StopSave() {
    // This also ends a snap still waiting for navigation.
    StopAllCoroutines();
}

void PlayerSaveLoadPosition::ResetSave() {
    // A running SaveRoutine writes the key again at its next save, so call StopSave first if the
    // deletion is to last.
    PreferenceStore::DeleteKey(Key());
}

void PlayerSaveLoadPosition::SavePosition() {
    PreferenceStore::SetString(Key(), FormatPosition(transform().position()));
}

std::string PlayerSaveLoadPosition::FormatPosition(const glm::vec3& position) {
    return FormatFloat(position.x) + " " + FormatFloat(position.y) + " " + FormatFloat(position.z);
}

// Exactly three numbers separated by single spaces, as SavePosition writes them.
std::optional<glm::vec3> PlayerSaveLoadPosition::ParsePosition(const std::string& text) {
    glm::vec3 position(0.0f);
    std::string_view rest = text;
    for (int axis = 0; axis < 3; ++axis) {
        // For "1.5 0 -3" the axes take "1.5", "0" and "-3". The last axis takes all that is left,
        // so a fourth number fails in ParseFloat on the space before it.
        size_t space = axis < 2 ? rest.find(' ') : rest.size();
        if (space == std::string_view::npos)
            return std::nullopt;
        std::optional<float> value = ParseFloat(rest.substr(0, space));
        if (!value)
            return std::nullopt;
        position[axis] = *value;
        rest = axis < 2 ? rest.substr(space + 1) : std::string_view();
    }
    return position;
}

Routine PlayerSaveLoadPosition::SaveRoutine() {
    while (true) {
        co_await WaitForSeconds(saveInterval);
        SavePosition();
    }
}

Routine PlayerSaveLoadPosition::FixPositionRoutine() {
    co_await NextFrame();
    co_await WaitUntil([this] { return IsNavigationReady(); });
    SnapOntoNavigation();
}

bool PlayerSaveLoadPosition::IsNavigationReady() const {
    World* world = CurrentWorld();
    NavigationController* navigation = world ? world->navigationController.get() : nullptr;
    return navigation && navigation->asyncOperation && navigation->asyncOperation->isDone();
}

// A position whose vertical line crosses an edge of the mesh stays where it was loaded.
void PlayerSaveLoadPosition::SnapOntoNavigation() {
    const glm::vec3 position = transform().position();
    const glm::vec3 up(0.0f, kSnapRayHalfHeight, 0.0f);
    if (NavMesh::Raycast(position + up, position - up))
        return;
    if (std::optional<NavMeshHit> nearest = NavMesh::SamplePosition(position, kSnapDistance)) {
        transform().SetPosition(nearest->position);
        SavePosition();
    }
}

std::string PlayerSaveLoadPosition::Key() const {
    World* world = CurrentWorld();
    // Without a current world the key is the bare suffix.
    return (world ? world->worldName : std::string()) + kKeySuffix;
}
