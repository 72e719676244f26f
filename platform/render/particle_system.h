// Emits, moves and draws particles. They are only for show, so they never draw from the game's random source. Switching
// the system off stops and clears it. In a canvas, give it the pass `Embedded`.
#pragma once

#include <vector>

#include "platform/render/particle_settings.h"
#include "platform/render/renderer.h"

namespace Platform {

class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, int sortingOrder = 0);

    ParticleSettings& Settings() { return _settings; }

    /// Starts emitting, unless it is doing so. On an inactive object it starts when the object is activated.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    void Clear() { _particles.clear(); }
    void Emit(int count);

    /// Emitting, or with particles alive.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float gravity;
        float size;
        float rotation;
        float spin;
        Color color;
        int sprite;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Advance(float seconds);
    void EmitOver(float seconds);
    Particle MakeParticle() const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _playsWhenEnabled = false;
    float _emittedFor = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
};

}  // namespace Platform
