#include "engine/core/ref.h"

#include <vector>

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace vermel {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{1};  // Slot 0 stands for nothing, and no identity has its generation.
    std::vector<std::uint32_t> unused;
};

// Never freed, so that references held by other statics can still be asked at exit.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

bool Identity::IsAlive() const {
    return AllSlots().generations[slot] == generation;
}

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(std::uint32_t(slots.generations.size()));
        slots.generations.push_back(1);
    }
    _id = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!IsAlive()) return;
    ++AllSlots().generations[_id.slot];
    AllSlots().unused.push_back(_id.slot);
}

void ThrowEmptyRef(const std::type_info& type) {
    throw Error("a " + ShortTypeName(type) + " is missing or was destroyed");
}

}  // namespace vermel
