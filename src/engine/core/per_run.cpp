#include "engine/core/per_run.h"

#include <utility>
#include <vector>

namespace vermel {
namespace {

auto& Releases() {
    static std::vector<std::pair<void (*)(void*), void*>> releases;
    return releases;
}

}  // namespace

void AtEndOfRun(void (*release)(void*), void* state) {
    Releases().emplace_back(release, state);
}

void EndRun() {
    // Dropping one state may touch another and so bring it back.
    while (!Releases().empty()) {
        const auto [release, state] = Releases().back();
        Releases().pop_back();
        release(state);
    }
}

}  // namespace vermel
