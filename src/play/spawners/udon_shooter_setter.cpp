/*
 * Keeps a shared list of the enabled shooters found at creation, plus a bag of indices into it
 * that works like a shuffled deck. Creation picks the mixer and fills the bag. Each shot then
 * draws an index, fires that shooter and takes the index out, and an empty bag is refilled. The
 * indices stay valid because the shooter list is not changed after creation.
 */
#include <numeric>

#include "play/pieces/pausing_object.h"
#include "play/spawners/udon_shooter.h"
#include "play/spawners/udon_spawn_settter.h"

namespace vermel {

/// Fires the shooters under it at a steady pace, each once a round in a random order. One of them mixes in the real
/// strand.
class UdonShooterSetter : public PausingObject {
public:
    void Describe(Settings& settings) override {
        settings.Add("shotSpan", _shotSpan);
        settings.Add("shotLimit", _shotLimit);
    }

    RunOrder Order() const override { return RunOrder::Late; }

    void OnCreated() override {
        _udonShooterList = EnabledInChildren<UdonShooter>(Object());
        const auto mixer = Random::Pick(_udonShooterList);
        for (const auto& shooter : _udonShooterList) shooter->SetIsMixedTrue(shooter == mixer);
        InitShooterNoList();
    }

    void OnFrame() override {
        // The pause test comes first, so a paused frame takes nothing off the countdown. With the
        // default limit of 0, the first unpaused frame fires at once.
        if (_isPausing || (_shotLimit -= Time::Delta()) > 0) return;
        // Restarts from the full span and drops the overshoot: a span of 1 with frames of 0.3 s
        // fires every fourth frame, 1.2 s apart.
        _shotLimit = _shotSpan;

        const int next = Random::Pick(_shooterNoList);
        _udonShooterList[next]->CreateUdon();
        // Erases by value, which removes one entry because the indices are unique. With three
        // shooters, drawing 1 leaves 0 and 2 for the rest of the round.
        std::erase(_shooterNoList, next);
        if (_shooterNoList.empty()) InitShooterNoList();
    }

private:
    void InitShooterNoList() {
        _shooterNoList.resize(_udonShooterList.size());
        std::iota(_shooterNoList.begin(), _shooterNoList.end(), 0);
    }

    std::vector<Ref<UdonShooter>> _udonShooterList;
    std::vector<int> _shooterNoList;
    float _shotSpan = 1;
    float _shotLimit = 0;
};
REGISTER_COMPONENT(UdonShooterSetter);

}  // namespace vermel
