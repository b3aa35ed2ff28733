#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/render/Renderable.h"

// Particles thrown from the object's position: a burst of `count` at each Play, and `emissionRate`
// per second after it for `duration` seconds (0: until Stop). Each flies off in a random direction within
// `coneAngle` degrees of world up (180: any direction) at `speed` (less up to `speedSpread` of it),
// falls with `gravity`, and over its `lifetime` shrinks from `size` to `endSize` and blends from
// `startColor` to `endColor`. Particles live in the world: moving the object later does not drag them.
// Their randomness is the effect's own, so effects never change the game's random sequence.
class ParticleBurst : public Renderable {
  public:
    int32_t count = 16;
    float emissionRate = 0.0f;
    float duration = 0.0f;
    float speed = 4.0f;
    float speedSpread = 0.5f;
    float coneAngle = 60.0f;
    float gravity = 9.81f;
    float lifetime = 0.7f;
    float size = 0.3f;
    float endSize = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::string sprite = "circle";
    bool playOnEnable = false;

    // Throws the burst and starts the emission.
    void Play();
    // Ends the emission; particles in flight live out their time.
    void Stop();
    // Throws `number` particles now.
    void Emit(int number);
    // Ends the emission and removes every particle.
    void Clear();
    bool isEmitting() const { return emitting_; }
    // True while emitting or while any particle is alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }

    void OnEnable() override;
    void Update() override;
    void CollectInto(RenderList& list) const override;
    void Inspect(FieldPanel& inspector) override;

  private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
    };

    void EmitOverTime(float seconds);
    void Move(float seconds);
    glm::vec3 RandomDirection();
    float RandomFraction();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emittedFor_ = 0.0f;
    float emissionCarry_ = 0.0f;
    std::minstd_rand random_{20240601u};
};
