/*
 * Simulates simple particles and submits them as camera-facing sprites. Play emits a burst and may
 * start a stream; Update then moves, ages and emits, and CollectInto draws whatever is alive.
 */
#include "platform/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "platform/math/MathUtil.h"
#include "platform/render/RenderList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"

namespace {
// A stream that cannot keep up (a long stall) is capped rather than flooding the scene.
constexpr int kMaximumPerStep = 500;
}  // namespace

// Restarts the stream's clock but keeps particles that are still alive.
void ParticleBurst::Play() {
    emitting_ = emissionRate > 0.0f;
    emittedFor_ = 0.0f;
    emissionCarry_ = 0.0f;
    Emit(count);
}

// Living particles carry on to the end of their lifetime; Clear removes them at once.
void ParticleBurst::Stop() {
    emitting_ = false;
}

void ParticleBurst::Clear() {
    emitting_ = false;
    particles_.clear();
}

void ParticleBurst::OnEnable() {
    if (playOnEnable)
        Play();
}

float ParticleBurst::RandomFraction() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

glm::vec3 ParticleBurst::RandomDirection() {
    const float cone = glm::radians(std::clamp(coneAngle, 0.0f, 180.0f));
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cone's cap
    // around +y. At 90 degrees it ranges from 1 to 0.
    const float cosine = MathUtil::Lerp(1.0f, std::cos(cone), RandomFraction());
    const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
    const float turn = glm::two_pi<float>() * RandomFraction();
    return {sine * std::cos(turn), cosine, sine * std::sin(turn)};
}

void ParticleBurst::Emit(int number) {
    const glm::vec3 origin = transform().position();
    const int clamped = std::clamp(number, 0, kMaximumPerStep);
    for (int i = 0; i < clamped; ++i) {
        const float particleSpeed = speed * (1.0f - MathUtil::Clamp01(speedSpread) * RandomFraction());
        // The minimum lifetime keeps the division by lifetime in CollectInto away from zero.
        particles_.push_back({origin, RandomDirection() * particleSpeed, 0.0f, std::max(lifetime, 1e-3f)});
    }
}

void ParticleBurst::EmitOverTime(float seconds) {
    if (!emitting_)
        return;
    float active = seconds;
    if (duration > 0.0f) {
        // Counts just the time left: with duration 1 and 0.95 used, a step of 0.1 emits for 0.05.
        // A duration of 0 or less streams until stopped.
        active = std::min(seconds, duration - emittedFor_);
        emittedFor_ += seconds;
        if (emittedFor_ >= duration)
            emitting_ = false;
    }
    // The fraction carries over: 30 per second at 60 steps gives 0.5 each, so one particle every
    // second step.
    emissionCarry_ += std::max(active, 0.0f) * emissionRate;
    const int whole = static_cast<int>(std::floor(emissionCarry_));
    emissionCarry_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleBurst::Move(float seconds) {
    for (Particle& particle : particles_) {
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleBurst::Update() {
    if (!isPlaying())
        return;  // most bursts wait for their next hit or shot
    const float seconds = Time::deltaTime();
    // Moving first lets new particles be drawn once at age 0, at their origin.
    Move(seconds);
    EmitOverTime(seconds);
}

void ParticleBurst::CollectInto(RenderList& list) const {
    const glm::vec4 uv = SpriteAtlas::CellUv(SpriteAtlas::FindOrCircle(sprite));
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.lifetime;
        // Halved because the sprite takes its right and up vectors from the centre.
        const float half = MathUtil::LerpUnclamped(size, endSize, t) * 0.5f;
        const glm::vec4 color = MathUtil::LerpUnclamped(startColor, endColor, t);
        if (half <= 0.0f || color.a <= 0.0f)
            continue;
        list.AddSprite({particle.position, list.view().right * half, list.view().up * half, color, uv});
    }
}

void ParticleBurst::Inspect(FieldPanel& inspector) {
    inspector.Note("alive", std::to_string(particles_.size()));
    inspector.Int("count", count);
    inspector.Float("rate", emissionRate);
    inspector.Float("speed", speed);
    inspector.Float("lifetime", lifetime);
    inspector.Color("start colour", startColor);
    if (inspector.Button("play"))
        Play();
}
