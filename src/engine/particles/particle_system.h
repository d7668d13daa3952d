#pragma once

#include <vector>

#include "engine/core/project.h"
#include "engine/render/renderer.h"

namespace vermel {

/// The bounds of a random draw. In a file it is one number or `[min, max]`.
struct Interval {
    float min = 0;
    float max = 0;
};

template <>
struct SettingType<Interval> {
    static void Read(Interval& value, const Data& data, SceneObject* owner);
};

/// Throws out many small sprites and moves them. Its draws of chance do not disturb those of play. Lengths and speeds
/// follow the object's scale. Disabling it drops its particles. The settings are listed in docs/effects.md.
///
/// A particle's collision is reported through `OnParticleCollision` to the object it hit (and that object's body) with
/// the system's object, and the other way round; at most once a frame for each pair.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Box, Ellipse };
    enum class Space { Local, World };

    /// Makes the particles of every active system end at their first collision.
    static void EndAllOnCollision();

    /// Starts emitting from the beginning.
    void Play();
    /// The particles that are out live on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    /// Emitting, or with particles out.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return int(_particles.size()); }

    bool Collides() const { return _collides; }
    void SetCollides(bool collides) { _collides = collides; }
    float LifetimeLoss() const { return _lifetimeLoss; }
    /// The part of its whole life that a collision costs a particle; 1 ends it.
    void SetLifetimeLoss(float loss) { _lifetimeLoss = loss; }

    /// Of the particles' centres.
    Rect Bounds() const override;
    void Draw(Canvas& canvas) override;
    void Describe(Settings& settings) override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    struct Burst {
        void Describe(Settings& settings);

        float time = 0;
        int count = 0;
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float angle = 0;
        float spin = 0;
        float size = 1;
        float age = 0;
        float lifetime = 1;
        /// In turns.
        float flutterPhase = 0;
        float flutterRate = 0;
        int sprite = 0;
        Color color;
    };

    float Roll(Interval interval) { return _random.Range(interval.min, interval.max); }
    Particle NewParticle();
    /// From the space that the particles live in.
    Affine ToWorld() const;
    void RunEmitter(float seconds);
    /// Returns the objects that were hit.
    std::vector<Ref<SceneObject>> MoveParticles(float seconds);
    LayerMask SolidLayers() const;
    void Collide(Particle& particle, Vec2 from, LayerMask layers, std::vector<Ref<SceneObject>>& struck) const;
    bool IsWholeEffectOver() const;

    float _duration = 1;
    bool _loop = true;
    bool _playOnEnable = true;
    bool _prewarm = false;
    bool _unscaled = false;
    bool _destroyWhenDone = false;
    float _rate = 0;
    std::vector<Burst> _bursts;
    int _maxParticles = 1000;

    Space _space = Space::Local;
    Shape _shape = Shape::Box;
    Vec2 _area;
    float _direction = 90;
    float _spread = 0;
    Interval _speed;
    Interval _lifetime{1, 1};
    Interval _size{1, 1};
    Interval _angle;
    Interval _spin;
    Interval _flutter;
    bool _alignToMotion = false;
    std::vector<Sprite> _sprites;
    std::vector<Color> _colors;

    float _gravity = 0;
    float _drag = 0;
    float _sway = 0;
    std::vector<float> _sizeOverLife;
    std::vector<float> _alphaOverLife;
    /// How far, from 0 to 1, each particle's colour has been mixed toward `_fadeTo`; an empty curve is 0 throughout.
    Color _fadeTo;
    std::vector<float> _fadeOverLife;

    bool _collides = false;
    std::vector<std::string> _collidesWith;
    float _bounce = 0.3f;
    float _lifetimeLoss = 0;

    RandomGenerator _random;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _hasPlayed = false;
    float _cycleTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
};

}  // namespace vermel
