/*
 * Ties a piece to the level's pause events from its start until `DestroySelf`, which unsubscribes
 * before destroying the object so that no event calls a destroyed piece.
 */
#include "play/pieces/pausing_object.h"

#include "play/game_manager.h"

namespace vermel {

void PausingObject::OnStarted() {
    if (const auto game = GameManager::Instance()) {
        game->OnPause.Add(this, &PausingObject::Pause);
        game->OnResume.Add(this, &PausingObject::Resume);
    }
}

void PausingObject::DestroySelf() {
    if (const auto game = GameManager::Instance()) {
        game->OnPause.Remove(this);
        game->OnResume.Remove(this);
    }
    Destroy(Object());
}

}  // namespace vermel
