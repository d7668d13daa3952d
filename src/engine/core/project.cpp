#include "engine/core/project.h"

#include "engine/core/per_run.h"
#include "engine/core/resources.h"

namespace vermel {

// Apart from the rest, which the constants generator links without an engine.
const Project& Project::Current() {
    static PerRun<std::optional<Project>> current;
    if (!*current) *current = Read(Data::Load(Resources::AssetFolder() + "/project.yaml", "project.yaml"));
    return **current;
}

}  // namespace vermel
