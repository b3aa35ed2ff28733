#include "platform/audio/AudioClips.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "platform/application/BackgroundWork.h"
#include "platform/audio/AudioSynth.h"

namespace {

using Layer = AudioSynth::Layer;
using Wave = AudioSynth::Wave;

// A gun's report: a falling tone from `toneHz` (its body) under a burst of bright noise (its crack).
struct Report {
    float toneHz;
    float toneEndHz;
    float toneSeconds;
    float noiseHz;
    float noiseSeconds;
    float noiseGain;
};

AudioClip GunShot(std::string name, float peakDecibels, const Report& report) {
    const Layer layers[] = {
        {.startHz = report.toneHz,
         .endHz = report.toneEndHz,
         .durationSeconds = report.toneSeconds,
         .decayPerSecond = 2.7f / report.toneSeconds,
         .gain = 1.0f},
        {.wave = Wave::Noise,
         .startHz = report.noiseHz,
         .endHz = report.noiseHz * 0.18f,
         .durationSeconds = report.noiseSeconds,
         .decayPerSecond = 2.45f / report.noiseSeconds,
         .gain = report.noiseGain},
    };
    return AudioSynth::Render(std::move(name), peakDecibels, layers);
}

// A short punchy pop.
AudioClip Shot() {
    return GunShot("shot", -7.0f, {190, 65, 0.09f, 5000, 0.035f, 2.5f});
}

// The weapon kinds' reports: a pistol's crisp pop, a small gun's light tick, a rifle's hard crack and a
// shotgun's deep boom.
AudioClip PistolShot() {
    return GunShot("pistolShot", -8.0f, {210, 70, 0.08f, 5200, 0.03f, 2.5f});
}

AudioClip SmgShot() {
    return GunShot("smgShot", -11.0f, {300, 120, 0.05f, 6500, 0.025f, 2.0f});
}

AudioClip RifleShot() {
    return GunShot("rifleShot", -7.0f, {160, 55, 0.12f, 7000, 0.05f, 3.0f});
}

AudioClip ShotgunShot() {
    return GunShot("shotgunShot", -6.0f, {95, 35, 0.2f, 3500, 0.09f, 3.5f});
}

// A bullet striking: a short knock with a spray of mid noise.
AudioClip Impact() {
    return GunShot("impact", -10.0f, {420, 160, 0.05f, 2400, 0.04f, 2.0f});
}

// A dull thud: a deep falling tone with a little dark noise.
AudioClip Hit() {
    const Layer layers[] = {
        {.startHz = 120, .endHz = 45, .durationSeconds = 0.16f, .decayPerSecond = 18, .gain = 1.0f},
        {.wave = Wave::Noise,
         .startHz = 900,
         .endHz = 200,
         .durationSeconds = 0.06f,
         .decayPerSecond = 40,
         .gain = 3.0f},
    };
    return AudioSynth::Render("hit", -6.0f, layers);
}

// A bright blip: a quick upward glide with a soft octave above it.
AudioClip Pickup() {
    const Layer layers[] = {
        {.wave = Wave::Triangle,
         .startHz = 880,
         .endHz = 1760,
         .durationSeconds = 0.08f,
         .attackSeconds = 0.004f,
         .releaseSeconds = 0.02f,
         .decayPerSecond = 12,
         .gain = 1.0f},
        {.startHz = 1760,
         .endHz = 3520,
         .durationSeconds = 0.08f,
         .attackSeconds = 0.004f,
         .releaseSeconds = 0.02f,
         .decayPerSecond = 20,
         .gain = 0.2f},
    };
    return AudioSynth::Render("pickup", -10.0f, layers);
}

// A two-tone chime: B5 then E6, each ringing with a faint octave partial like a small bell.
AudioClip Coin() {
    const Layer layers[] = {
        {.startHz = 988,
         .endHz = 988,
         .durationSeconds = 0.12f,
         .releaseSeconds = 0.03f,
         .decayPerSecond = 16,
         .gain = 0.8f},
        {.startHz = 1976,
         .endHz = 1976,
         .durationSeconds = 0.12f,
         .releaseSeconds = 0.03f,
         .decayPerSecond = 30,
         .gain = 0.15f},
        {.startHz = 1319,
         .endHz = 1319,
         .startSeconds = 0.08f,
         .durationSeconds = 0.34f,
         .releaseSeconds = 0.08f,
         .decayPerSecond = 8,
         .gain = 1.0f},
        {.startHz = 2637,
         .endHz = 2637,
         .startSeconds = 0.08f,
         .durationSeconds = 0.34f,
         .releaseSeconds = 0.08f,
         .decayPerSecond = 14,
         .gain = 0.15f},
    };
    return AudioSynth::Render("coin", -9.0f, layers);
}

// A rising sweep with a softer fifth above it, swelling in and fading out.
AudioClip RoomOpen() {
    const Layer layers[] = {
        {.wave = Wave::Triangle,
         .startHz = 220,
         .endHz = 660,
         .durationSeconds = 0.6f,
         .attackSeconds = 0.08f,
         .releaseSeconds = 0.18f,
         .decayPerSecond = 1.5f,
         .gain = 1.0f},
        {.startHz = 330,
         .endHz = 990,
         .durationSeconds = 0.6f,
         .attackSeconds = 0.12f,
         .releaseSeconds = 0.18f,
         .decayPerSecond = 2.0f,
         .gain = 0.35f},
    };
    return AudioSynth::Render("roomOpen", -9.0f, layers);
}

// A soft footfall: dark noise over a very low bump.
AudioClip Step() {
    const Layer layers[] = {
        {.wave = Wave::Noise,
         .startHz = 700,
         .endHz = 250,
         .durationSeconds = 0.05f,
         .decayPerSecond = 50,
         .gain = 3.0f},
        {.startHz = 90, .endHz = 60, .durationSeconds = 0.05f, .decayPerSecond = 40, .gain = 0.6f},
    };
    return AudioSynth::Render("step", -16.0f, layers);
}

// A light tick for interface buttons.
AudioClip Button() {
    const Layer layers[] = {
        {.startHz = 1200, .endHz = 900, .durationSeconds = 0.035f, .decayPerSecond = 60, .gain = 1.0f},
    };
    return AudioSynth::Render("button", -13.0f, layers);
}

// A short wooden tick for each object paid into a drop area.
AudioClip PayTick() {
    const Layer layers[] = {
        {.wave = Wave::Triangle,
         .startHz = 660,
         .endHz = 520,
         .durationSeconds = 0.05f,
         .decayPerSecond = 45},
        {.wave = Wave::Noise,
         .startHz = 3000,
         .endHz = 1500,
         .durationSeconds = 0.02f,
         .decayPerSecond = 90,
         .gain = 1.5f},
    };
    return AudioSynth::Render("payTick", -12.0f, layers);
}

// One held note of a tune: a soft triangle tone fading at `decay` per second.
Layer Note(float hz, float start, float length, float release, float decay) {
    return Layer{.wave = Wave::Triangle,
                 .startHz = hz,
                 .endHz = hz,
                 .startSeconds = start,
                 .durationSeconds = length,
                 .releaseSeconds = release,
                 .decayPerSecond = decay};
}

// A drop area paid in full: three quick rising notes, C6 E6 G6.
AudioClip DropComplete() {
    auto note = [](float hz, float start) { return Note(hz, start, 0.16f, 0.05f, 9.0f); };
    const Layer layers[] = {note(1047, 0.0f), note(1319, 0.07f), note(1568, 0.14f)};
    return AudioSynth::Render("dropComplete", -9.0f, layers);
}

// A door swinging: a low creaking glide under a soft rush of air.
AudioClip Door() {
    const Layer layers[] = {
        {.wave = Wave::Triangle,
         .startHz = 140,
         .endHz = 210,
         .durationSeconds = 0.28f,
         .attackSeconds = 0.04f,
         .releaseSeconds = 0.1f,
         .decayPerSecond = 4,
         .gain = 0.7f},
        {.wave = Wave::Noise,
         .startHz = 400,
         .endHz = 1400,
         .durationSeconds = 0.28f,
         .attackSeconds = 0.06f,
         .releaseSeconds = 0.12f,
         .decayPerSecond = 3,
         .gain = 1.2f},
    };
    return AudioSynth::Render("door", -15.0f, layers);
}

// A world finished: a bright arpeggio up to a held chord, G5 C6 E6 then C6 and G6 together.
AudioClip Finish() {
    auto note = [](float hz, float start, float length) { return Note(hz, start, length, 0.12f, 3.0f); };
    const Layer layers[] = {note(784, 0.0f, 0.14f), note(1047, 0.12f, 0.14f), note(1319, 0.24f, 0.14f),
                            note(1047, 0.36f, 0.8f), note(1568, 0.36f, 0.8f)};
    return AudioSynth::Render("finish", -8.0f, layers);
}

struct Recipe {
    std::string_view name;
    AudioClip (*make)();
};

constexpr Recipe kRecipes[] = {{"shot", Shot},
                               {"pistolShot", PistolShot},
                               {"smgShot", SmgShot},
                               {"rifleShot", RifleShot},
                               {"shotgunShot", ShotgunShot},
                               {"impact", Impact},
                               {"hit", Hit},
                               {"pickup", Pickup},
                               {"coin", Coin},
                               {"roomOpen", RoomOpen},
                               {"step", Step},
                               {"button", Button},
                               {"payTick", PayTick},
                               {"dropComplete", DropComplete},
                               {"door", Door},
                               {"finish", Finish}};

// One silent stand-in per recipe, replaced in place by its synthesised clip when first asked for, so
// that pointers to the clips stay valid (the vector never grows). Where there are threads every clip is
// rendered beside the start-up (StartMaking), as the first play of a sound in the middle of a frame cost
// that frame milliseconds; one asked for before the worker is done is rendered on the spot, as it is
// without threads, so no caller ever waits (the worker's copy of it is the same and is dropped).
struct Library {
    std::vector<AudioClip> clips;
    std::vector<bool> made;
    std::future<std::vector<AudioClip>> rendering;

    Library() : made(std::size(kRecipes), false) {
        for (const Recipe& recipe : kRecipes)
            clips.emplace_back(std::string(recipe.name), 0, std::vector<float>{});
    }

    void StartMaking() {
        if (BackgroundWork::kThreadsAvailable && !rendering.valid())
            rendering = BackgroundWork::Start(RenderAll);
    }

    const AudioClip& Clip(size_t index) {
        if (!made[index] && rendering.valid() &&
            rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            TakeRendered();
        if (!made[index]) {
            clips[index] = kRecipes[index].make();
            made[index] = true;
        }
        return clips[index];
    }

    // Stand-ins are never handed out, so replacing all of them at once races with no reader.
    void TakeRendered() {
        std::vector<AudioClip> rendered = rendering.get();
        for (size_t index = 0; index < rendered.size(); ++index) {
            if (!made[index]) {
                clips[index] = std::move(rendered[index]);
                made[index] = true;
            }
        }
    }

    static std::vector<AudioClip> RenderAll() {
        std::vector<AudioClip> rendered;
        rendered.reserve(std::size(kRecipes));
        for (const Recipe& recipe : kRecipes)
            rendered.push_back(recipe.make());
        return rendered;
    }

    static Library& Instance() {
        static Library library;
        return library;
    }
};

}  // namespace

const AudioClip* AudioClips::Get(std::string_view name) {
    const auto found = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                                    [&](const Recipe& r) { return r.name == name; });
    if (found == std::end(kRecipes))
        return nullptr;
    return &Library::Instance().Clip(static_cast<size_t>(found - std::begin(kRecipes)));
}

bool AudioClips::Has(std::string_view name) {
    return std::any_of(std::begin(kRecipes), std::end(kRecipes),
                       [&](const Recipe& r) { return r.name == name; });
}

void AudioClips::StartMaking() {
    Library::Instance().StartMaking();
}

std::span<const AudioClip> AudioClips::All() {
    Library& library = Library::Instance();
    for (size_t index = 0; index < std::size(kRecipes); ++index)
        library.Clip(index);
    return library.clips;
}
