#pragma once

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace vermel {

/// A running engine whose preferences are kept in a data folder of its own.
class SavedGameTest : public EngineTest {
protected:
    SavedGameTest() { Prefs::Open(_folder.Path()); }

    /// As after a crash: only what reached the disk is left.
    void Relaunch(std::uint64_t seed = 1) {
        Restart({.seed = seed});
        Prefs::Open(_folder.Path());
    }

private:
    TempFolder _folder;
};

}  // namespace vermel
