/*
 * Emits, moves, collides and draws sprites kept in one list, in the emitter's own space or the
 * world's. On a late frame in which time has passed, RunEmitter adds the particles that bursts and
 * the rate have earned, then MoveParticles ages and moves them all, sends each through Collide if
 * collisions are on, and erases the expired. The objects struck are told only after that. ToWorld
 * is the identity for world particles, so moving, colliding, bounds and drawing need no separate
 * path for the two spaces.
 */
#include "engine/particles/particle_system.h"

#include <fmt/core.h>

#include "engine/core/lifecycle.h"
#include "engine/physics/physics.h"

namespace vermel {
namespace {

/// How far outside a collider a particle is put back, in units, so that its next move starts in the open.
constexpr float SKIN = 0.01f;
constexpr float SWAYS_PER_SECOND = 0.6f;

/// Reads a curve given as evenly spaced values; an empty one is 1 throughout.
float Along(const std::vector<float>& curve, float t) {
    if (curve.empty()) return 1;
    // With values 0, 1 and 0.5, t = 0.75 gives place 1.5, halfway between the last two: 0.75. At t
    // = 1 the first index is already the last, so the second is held there.
    const float place = Clamp01(t) * float(curve.size() - 1);
    const auto before = std::size_t(place);
    return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - float(before));
}

float MeanScale(const Affine& mapping) {
    // The root of the area's growth: scales of 2 and 8 give 4. A mirrored mapping counts like a
    // plain one.
    return std::sqrt(std::abs(Cross(mapping.x, mapping.y)));
}

void Report(const Ref<SceneObject>& receiver, const Ref<SceneObject>& other) {
    if (!receiver) return;
    for (const auto& component : receiver->GetAll<Component>())
        if (component && other) Guarded(*component, [&] { component->OnParticleCollision(*other); });
}

}  // namespace

void SettingType<Interval>::Read(Interval& value, const Data& data, SceneObject*) {
    if (data.IsList() && data.items.size() != 2) data.Fail("expected a number or [min, max]");
    value = data.IsList() ? Interval{data.items[0].AsFloat(), data.items[1].AsFloat()}
                          : Interval{data.AsFloat(), data.AsFloat()};
}

void ParticleSystem::Burst::Describe(Settings& settings) {
    settings.Add("time", time);
    settings.Require("count", count);
}

void ParticleSystem::Describe(Settings& settings) {
    Renderer::Describe(settings);
    settings.Add("duration", _duration);
    settings.Add("loop", _loop);
    settings.Add("playOnEnable", _playOnEnable);
    settings.Add("prewarm", _prewarm);
    settings.Add("unscaled", _unscaled);
    settings.Add("destroyWhenDone", _destroyWhenDone);
    settings.Add("rate", _rate);
    settings.Add("bursts", _bursts);
    settings.Add("maxParticles", _maxParticles);

    settings.Add("space", _space);
    settings.Add("shape", _shape);
    settings.Add("area", _area);
    settings.Add("direction", _direction);
    settings.Add("spread", _spread);
    settings.Add("speed", _speed);
    settings.Add("lifetime", _lifetime);
    settings.Add("size", _size);
    settings.Add("angle", _angle);
    settings.Add("spin", _spin);
    settings.Add("flutter", _flutter);
    settings.Add("alignToMotion", _alignToMotion);
    settings.Add("sprites", _sprites);
    settings.Add("colors", _colors);

    settings.Add("gravity", _gravity);
    settings.Add("drag", _drag);
    settings.Add("sway", _sway);
    settings.Add("sizeOverLife", _sizeOverLife);
    settings.Add("alphaOverLife", _alphaOverLife);
    settings.Add("fadeTo", _fadeTo);
    settings.Add("fadeOverLife", _fadeOverLife);

    settings.Add("collides", _collides);
    settings.Add("collidesWith", _collidesWith);
    settings.Add("bounce", _bounce);
    settings.Add("lifetimeLoss", _lifetimeLoss);
}

void ParticleSystem::EndAllOnCollision() {
    for (const auto& system : FindAll<ParticleSystem>()) {
        system->SetCollides(true);
        system->SetLifetimeLoss(1);
    }
}

void ParticleSystem::Play() {
    _isEmitting = _hasPlayed = true;
    _cycleTime = _owed = 0;
}

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not put off until there is room.
    for (; count > 0 && ParticleCount() < _maxParticles; --count) _particles.push_back(NewParticle());
}

void ParticleSystem::OnEnabled() {
    _random = Random::Fork();
    if (!_playOnEnable) return;
    Play();
    // Runs the longest lifetime in whole frames before the first one shows, so that the system
    // starts as full as if it had long been running. Hits on the way are reported to nobody.
    for (float time = 0; _prewarm && time < _lifetime.max; time += Time::FRAME) {
        RunEmitter(Time::FRAME);
        MoveParticles(Time::FRAME);
    }
}

void ParticleSystem::OnDisabled() {
    Stop();
    Clear();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = _unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (seconds <= 0) return;
    RunEmitter(seconds);
    const auto struck = MoveParticles(seconds);
    if (_destroyWhenDone && IsWholeEffectOver()) Destroy(Object());

    const Ref<SceneObject> own = &Object();
    // Handlers run once the particles have been moved, so one that calls Emit or Clear here cannot
    // upset the loop over them.
    for (const auto& other : struck) {
        Report(other, own);
        Report(own, other);
    }
}

void ParticleSystem::RunEmitter(float seconds) {
    if (!_isEmitting) return;
    const float from = _cycleTime;
    _cycleTime += seconds;
    const bool isCycleOver = _cycleTime >= _duration;
    // The start of a step counts and its end does not, so a burst on the border of two steps fires
    // once. A cycle's last step throws all bursts still ahead, even one set later than the
    // duration.
    for (const Burst& burst : _bursts)
        if (burst.time >= from && (burst.time < _cycleTime || isCycleOver)) Emit(burst.count);

    // A rate of 50 over 0.05 s earns 2.5: two go out now, and the half left makes three next time.
    // Whole ones are spent even if the limit refuses them, so a full system does not catch up in a
    // rush.
    _owed += _rate * seconds;
    Emit(int(_owed));
    _owed -= std::floor(_owed);

    if (!isCycleOver) return;
    // Starts at exactly 0, without the overshoot; otherwise the next step would begin past a burst
    // set at time 0 and miss it.
    _cycleTime = 0;
    _isEmitting = _loop;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const auto pick = [this](const auto& list) { return _random.Range(0, int(list.size())); };
    Particle particle;
    if (_shape == Shape::Box) {
        particle.position = _area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    } else {
        // A roll of 0.25 lands at half the full radius, since the inner half holds a quarter of
        // the area.
        const float radius = std::sqrt(Roll({0, 1})) / 2;  // Even over the area.
        particle.position = _area * radius * Direction(Roll({0, 360}));
    }
    // The spread is the whole angle: 40 around a direction of 90 gives 70 to 110.
    particle.velocity = Direction(_direction + _spread * Roll({-0.5f, 0.5f}));
    particle.velocity *= Roll(_speed);
    particle.angle = Roll(_angle);
    particle.spin = Roll(_spin);
    particle.size = Roll(_size);
    particle.lifetime = Roll(_lifetime);
    particle.flutterRate = Roll(_flutter);
    particle.flutterPhase = Roll({0, 1});
    particle.sprite = pick(_sprites);
    if (!_colors.empty()) particle.color = _colors[pick(_colors)];

    // World particles take the emitter's pose once, at birth, and stay behind when it moves. Their
    // size is scaled here because drawing will not do it for them.
    if (_space == Space::World) {
        const Affine& pose = Object().LocalToWorld();
        particle.position = pose.Point(particle.position);
        particle.velocity = pose.Vector(particle.velocity);
        particle.size *= MeanScale(pose);
    }
    return particle;
}

Affine ParticleSystem::ToWorld() const {
    return _space == Space::Local ? Object().LocalToWorld() : Affine();
}

std::vector<Ref<SceneObject>> ParticleSystem::MoveParticles(float seconds) {
    // Down and sideways are the world's, however the emitter is turned.
    const Affine fromWorld = ToWorld().Inverse();
    // With gravity 10 and a scale of 2 the fall is 20 in the world. For local particles the
    // inverse divides the scale out again, and drawing puts it back.
    const float scale = MeanScale(Object().LocalToWorld());
    const Vec2 fall = fromWorld.Vector({0, -_gravity * scale * seconds});
    const Vec2 sway = fromWorld.Vector({_sway * scale, 0});
    // Two half steps multiply to the same decay as one whole step, so drag does not depend on the
    // frame rate.
    const float keptSpeed = std::exp(-_drag * seconds);
    const LayerMask solid = _collides ? SolidLayers() : 0;

    std::vector<Ref<SceneObject>> struck;
    for (Particle& particle : _particles) {
        const Vec2 from = particle.position;
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        const float swing = std::sin(2 * PI * (particle.flutterPhase + SWAYS_PER_SECOND * particle.age));
        // Sway shifts the position but not the velocity, so it neither builds up nor turns a
        // sprite aligned to its motion.
        particle.position += (particle.velocity + sway * swing) * seconds;
        if (solid) Collide(particle, from, solid, struck);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    return struck;
}

LayerMask ParticleSystem::SolidLayers() const {
    const Project& project = Project::Current();
    // With no names given, the project's collision table decides by the object's own layer.
    if (_collidesWith.empty()) return project.collisions.at(Object().Layer());
    LayerMask layers = 0;
    for (const std::string& name : _collidesWith) {
        const auto layer = project.Layer(name);
        if (!layer) throw Error(fmt::format("there is no layer \"{}\"", name));
        // Layers 0 and 3 make 1 | 8 = 9.
        layers |= LayerMask(1) << *layer;
    }
    return layers;
}

void ParticleSystem::Collide(Particle& particle, Vec2 from, LayerMask layers,
                             std::vector<Ref<SceneObject>>& struck) const {
    const Affine toWorld = ToWorld();
    // Tests the whole path of the step, so a fast particle does not jump over a thin collider.
    const auto hit = Physics::Linecast(toWorld.Point(from), toWorld.Point(particle.position), {.layers = layers});
    if (!hit) return;

    const Affine fromWorld = toWorld.Inverse();
    const Vec2 velocity = toWorld.Vector(particle.velocity);
    // Negative when moving into the surface, and 0 when already leaving, so that such a particle
    // is not turned back. Velocity (3, -4) on a floor with bounce 0.3 has approach -4 and leaves
    // at (3, 1.2).
    const float approach = std::min(Dot(velocity, hit->normal), 0.f);
    particle.position = fromWorld.Point(hit->point + hit->normal * SKIN);
    particle.velocity = fromWorld.Vector(velocity - hit->normal * approach * (1 + _bounce));
    // A loss of 1 adds a whole lifetime, and MoveParticles then erases the particle in the same
    // step.
    particle.age += _lifetimeLoss * particle.lifetime;

    const auto note = [&](Ref<SceneObject> object) {
        if (std::ranges::find(struck, object) == struck.end()) struck.push_back(object);
    };
    note(&hit->collider->Object());
    if (const auto body = hit->collider->Body()) note(&body->Object());
}

bool ParticleSystem::IsWholeEffectOver() const {
    // Without the first test, a system that waits for its first Play would be destroyed at once.
    return _hasPlayed && !IsPlaying() &&
           std::ranges::none_of(Object().GetAllInChildren<ParticleSystem>(),
                                [](const auto& system) { return system->IsPlaying(); });
}

Rect ParticleSystem::Bounds() const {
    if (_particles.empty()) return Rect::Around(Object().Position(), {});
    // Begins at a particle and not at the origin, which would otherwise be counted in.
    Rect bounds = Rect::Around(_particles.front().position, {});
    for (const Particle& particle : _particles) bounds = bounds.Including(particle.position);
    return ToWorld().Bounds(bounds);
}

void ParticleSystem::Draw(Canvas& canvas) {
    if (_sprites.empty()) return;
    const Affine toWorld = ToWorld();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        Vec2 scale(particle.size * Along(_sizeOverLife, life) / Sprite::PIXELS_PER_UNIT);
        // Tumbling paper shows its face, then its edge.
        if (particle.flutterRate != 0)
            scale.y *= std::cos(2 * PI * (particle.flutterPhase + particle.flutterRate * particle.age));
        const float angle = particle.angle + (_alignToMotion ? AngleOf(particle.velocity) : 0);
        // A colour mixed toward another stays clean, where one thinned over a dark backdrop turns muddy.
        const float mix = _fadeOverLife.empty() ? 0 : Along(_fadeOverLife, life);
        // The target takes the particle's own alpha, so this mix changes only the colour; thinning
        // is left to the alpha curve.
        const Color color = Lerp(particle.color, _fadeTo.WithAlpha(particle.color.a), mix);
        const Color fade = Color().WithAlpha(Along(_alphaOverLife, life));
        canvas.DrawSprite(_sprites[particle.sprite], toWorld * Affine::Of(particle.position, angle, scale),
                          {.color = color * ShownColor() * fade});
    }
}

REGISTER_COMPONENT(ParticleSystem);

}  // namespace vermel
