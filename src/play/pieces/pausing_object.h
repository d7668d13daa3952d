#pragma once

#include "engine/core/component.h"

namespace vermel {

/// The base of level pieces that keep their own timers and must know when the level is paused.
class PausingObject : public Component {
public:
    void OnStarted() override;

    virtual void Pause() { _isPausing = true; }
    virtual void Resume() { _isPausing = false; }
    virtual void DestroySelf();

protected:
    bool _isPausing = false;
};

}  // namespace vermel
