/*
 * Simulates particles on the processor and hands them to the painter as sprites. Each frame
 * `LateUpdate` passes the elapsed time to `Advance`, which moves and ages the particles, drops the
 * expired ones, and then lets `EmitOver` turn the rate into new ones through `Emit` and
 * `MakeParticle`. `Play` runs the same steps ahead of time for a prewarm. `Draw` only reads the
 * state.
 */
#include "platform/render/particle_system.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

constexpr float PrewarmStep = 0.1f;

struct ParticleRandom {
    // The fixed seed gives the same sequence in each run, and the systems of one engine share it.
    std::unique_ptr<IRandomSource> source = MakeSeededRandom(1);
};

IRandomSource& Dice() {
    return *Engine::Instance<ParticleRandom>().source;
}

float Roll(FloatRange range) {
    return Dice().Range(range.min, range.max);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, int sortingOrder) : _settings(std::move(settings)) {
    SetSortingOrder(sortingOrder);
}

void ParticleSystem::Play() {
    // On an inactive object only the wish is stored, for `OnEnable` to act on; `Stop` withdraws
    // it.
    _playsWhenEnabled = !IsActiveAndEnabled();
    if (_playsWhenEnabled || _isEmitting) return;
    // Without a rate the system never counts as emitting, so each further `Play` gives another
    // burst.
    _isEmitting = _settings.rate > 0;
    _emittedFor = _owed = 0;
    if (_settings.prewarm) {
        // Rounded down to whole steps: a longest lifetime of 0.25 gives 2. The steps count towards
        // `duration`. The burst follows them, so its particles start at age 0.
        for (int steps = static_cast<int>(_settings.lifetime.max / PrewarmStep); steps > 0; --steps)
            Advance(PrewarmStep);
    }
    Emit(_settings.burst);
}

void ParticleSystem::Stop() {
    _isEmitting = _playsWhenEnabled = false;
}

void ParticleSystem::Emit(int count) {
    // Emission beyond `maxParticles` is dropped, not postponed. A negative count, as after the
    // maximum was lowered, adds nothing.
    count = std::min(count, _settings.maxParticles - ParticleCount());
    for (int i = 0; i < count; ++i) _particles.push_back(MakeParticle());
}

void ParticleSystem::Draw(Painter& painter) {
    // Must match the space chosen in `MakeParticle`: positions are local to the object when
    // following it, otherwise already in the world.
    const Matrix toWorld = _settings.followsObject ? Object().LocalToWorld() : Matrix(1);
    for (const Particle& particle : _particles) {
        // `Settings` can change while particles live, so an index may lie past the end of the
        // list.
        if (particle.sprite >= std::ssize(_settings.sprites)) continue;
        const Sprite& sprite = _settings.sprites[particle.sprite];
        const float life = particle.age / particle.lifetime;
        // Dividing by the sprite's width makes `size` the drawn width: size 2, factor 0.5 and a
        // sprite 100 wide give 0.01.
        const float scale = particle.size * _settings.sizeOverLife.Evaluate(life) / sprite.size.x;
        painter.Draw(sprite, toWorld * MakeMatrix(particle.position, particle.rotation, Vector2(scale)),
                     particle.color * _settings.colorOverLife.Evaluate(life), SharedMaterial().get());
    }
}

void ParticleSystem::OnEnable() {
    if (_playsWhenEnabled || _settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    if (IsPlaying()) Advance(_settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    // Exponential, so that drag does not depend on the frame rate: two steps of half a second slow
    // as much as one of a second.
    const float slowing = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= particle.gravity * seconds;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Removing comes before emitting, so that the dead free their places under `maxParticles` and
    // new particles are first drawn at age 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_isEmitting) EmitOver(seconds);
}

void ParticleSystem::EmitOver(float seconds) {
    // At rate 10, a step of 0.25 earns 2.5: two are emitted and 0.5 is carried over, so the next
    // such step emits three.
    _owed += _settings.rate * seconds;
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(static_cast<int>(whole));

    _emittedFor += seconds;
    _isEmitting = _settings.loop || _emittedFor < _settings.duration;
}

ParticleSystem::Particle ParticleSystem::MakeParticle() const {
    const Matrix toSpace = _settings.followsObject ? Matrix(1) : Object().LocalToWorld();
    // The length of the transformed x axis, the object's scale along x. Gravity and size are plain
    // numbers that the matrix does not reach, so they take it here; for a following system it is
    // 1, and `Draw` applies the object's matrix.
    const float scale = glm::length(Vector2(toSpace[0]));
    const Vector2 reach = _settings.area / 2.0f;
    const float direction = glm::radians(Roll(_settings.direction));
    return {
        .position = TransformPoint(toSpace, {Roll({-reach.x, reach.x}), Roll({-reach.y, reach.y})}),
        .velocity = glm::mat2(toSpace) * Vector2(std::cos(direction), std::sin(direction)) * Roll(_settings.speed),
        .gravity = _settings.gravity * scale,
        .size = Roll(_settings.size) * scale,
        .rotation = Roll(_settings.rotation),
        .spin = Roll(_settings.spin),
        .color = _settings.startColors.Evaluate(Roll({0, 1})),
        .sprite = Dice().Range(0, static_cast<int>(_settings.sprites.size())),
        .lifetime = Roll(_settings.lifetime),
    };
}

}  // namespace Platform
