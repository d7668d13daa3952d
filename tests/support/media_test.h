#pragma once

#include "support/engine_test.h"

namespace vermel {

/// A running engine whose resources are three sounds of one second, and a video that shows red, green and blue for half
/// a second each.
class MediaTest : public EngineTest {
protected:
    MediaTest() { Restart({InSourceTree("tests/fixtures/media")}); }
};

}  // namespace vermel
