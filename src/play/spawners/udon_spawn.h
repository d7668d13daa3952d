#pragma once

#include "engine/core/component.h"
#include "play/strand/fake_color.h"

namespace vermel {

/// Makes one strand, a random delay after the level starts playing, and keeps it as a child.
class UdonSpawn : public Component {
public:
    using FakeColor = vermel::FakeColor;

    /// Every strand of every spawner, once it is fully set up.
    static inline Event<Ref<SceneObject>> OnUdonSpawn;

    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnCreated() override;
    void OnFrame() override { CountDownSpawn(); }
    void OnDrawMarks(Marks& marks) override { DrawSpawnMarks(marks); }

    /// Makes a strand now, whatever the countdown says.
    virtual Ref<SceneObject> CreateUdon();

    float Lenght() const { return _length; }
    float Angle() const { return _angle; }
    float SpawnDelayMin() const { return _spawnDelayMin; }
    float SpawnDelayMax() const { return _spawnDelayMax; }
    bool IsFlipY() const { return _isFlipY; }
    void SetIsFake(bool isFake) { _isFake = isFake; }
    void SetFakeColorType(FakeColor color) { _fakeColor = color; }
    /// Above 0 it counts down, below 0 it spawns with the next playing frame, and 0 disarms.
    void SetSpawnDelay(float seconds) { _spawnDelay = seconds; }

protected:
    virtual void CountDownSpawn();
    virtual bool IsLevelPlaying() const;
    virtual const char* TemplatePath() const { return _isBig ? "Udon/Prefabs/BigUdon" : "Udon/Prefabs/Udon"; }
    /// A strand placed, built and turned, without telling anyone.
    Ref<SceneObject> MakeUdon();
    /// Counts this frame off the delay. True, and disarmed, when it has run out.
    bool HasDelayRunOut();
    /// For the next strand of a repeating spawner; a draw of exactly 0 ends the repetition.
    void RedrawDelay() { _spawnDelay = Random::Range(_spawnDelayMin, _spawnDelayMax); }

    virtual void DrawSpawnMarks(Marks& marks);
    virtual void OnDrawSpwanPoint(Marks& marks, Vec2 spawnPoint);
    virtual void OnDrawSpwanRange(Marks& marks, Vec2 toleranceCenter, Vec2 toleranceSize);

    float _length = 1.4f;
    float _angle = -90;
    float _spawnDelayMin = 0;
    float _spawnDelayMax = 0;
    bool _isFlipY = false;
    Vec2 _toleranceMin;
    Vec2 _toleranceMax;
    std::vector<Vec2> _spawnPointList;
    bool _isFake = false;
    FakeColor _fakeColor = FakeColor::FakeGray;
    bool _isHideen = false;
    int _layerNo = -1;         // -1 keeps the template's.
    int _sortingLayerNo = -1;  // A sorting order; -1 keeps the template's.
    bool _isBig = false;
    float _spawnDelay = 0;
};

/// The box that authoring marks show for a range of offsets around a point.
Rect ToleranceBox(Vec2 around, Vec2 min, Vec2 max);

}  // namespace vermel
