#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/scenes.h"
#include "engine/host/engine.h"
#include "engine/storage/prefs.h"
#include "support/source_tree.h"

namespace vermel {

/// A running engine with the game's assets, no scene and none of the game's start-up. A test fails if it leaves an
/// error reported that it did not take.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { Restart(); }
    ~EngineTest() override {
        engine.reset();
        Prefs::Close();
        EXPECT_EQ(ReportedErrorCount(), _errorsTaken) << LastReportedError();
    }

    /// Starts a new run. The preferences stay.
    void Restart(Engine::Options options = {}) {
        engine.reset();
        if (options.assetFolder.empty()) options.assetFolder = InSourceTree("assets");
        engine.emplace(std::move(options));
    }

    /// Loads a scene from its text, at once. Throws for a broken one.
    void Load(const std::string& yaml, bool additive = false) {
        Scenes::Open("Test", Data::Parse(yaml, "test.yaml"), additive);
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine->Frame();
    }
    /// Real time.
    void Pass(float seconds) { Frames(int(std::lround(seconds / Time::FRAME))); }

    /// By name, active or not.
    static SceneObject& Find(std::string_view name) {
        for (const auto& root : RootObjects())
            for (const auto& object : root->Subtree(Search::All))
                if (object->Name() == name) return *object;
        throw Error("no object is named " + std::string(name));
    }
    template <class T>
    static T& Find(std::string_view name) {
        return *Find(name).Get<T>();
    }

    /// The last error reported since the previous call, or an empty text.
    std::string TakeError() {
        return std::exchange(_errorsTaken, ReportedErrorCount()) != ReportedErrorCount() ? LastReportedError() : "";
    }

    std::optional<Engine> engine;

private:
    int _errorsTaken = ReportedErrorCount();
};

}  // namespace vermel
