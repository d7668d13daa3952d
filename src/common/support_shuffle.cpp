#include "common/support_shuffle.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace vermel {
namespace {

struct Shared {
    RandomGenerator rng = Random::Fork();
};

PerRun<Shared> shared;

}  // namespace

void SupportShuffle::DrawSwaps(size_t count, const Swap& swap) {
    for (int left = static_cast<int>(count); left > 1; --left) swap(shared->rng.Range(0, left), left - 1);
}

void SupportShuffle::DrawSwapsMovingFirst(size_t count, const Swap& swap) {
    // Whatever is swapped off the front goes to the settled end of the list and cannot come back.
    bool hasFirstMoved = false;
    DrawSwaps(count, [&](size_t drawn, size_t last) {
        hasFirstMoved |= drawn == 0;
        swap(drawn, last);
    });
    if (!hasFirstMoved) swap(0, Random::Range(1, static_cast<int>(count)));
}

}  // namespace vermel
