/*
 * Runs a game from start to end. The constructor clears per-run state and fills it from the
 * options, `Frame` advances every system in a fixed order, and the destructor clears the state
 * again. Posted messages wait in a queue for the next frame. Start-up hooks sit in a plain static
 * instead, so they serve each engine that boots.
 */
#include "engine/host/engine.h"

#include "engine/core/lifecycle.h"
#include "engine/core/per_run.h"
#include "engine/core/project.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/host/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace vermel {
namespace {

struct Message {
    std::string objectName;
    std::string operation;
    std::string text;
};
PerRun<std::vector<Message>> messages;

// The vector is built on first use, so hooks can register while other files' statics are still
// being initialised, in any order.
std::vector<void (*)()>& StartUpHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

}  // namespace

Engine::Engine(Options options) {
    EndRun();  // Whatever was touched while no engine ran.
    Resources::SetAssetFolder(std::move(options.assetFolder));
    Device::Current() = std::move(options.device);
    Random::Seed(options.seed);
}

Engine::~Engine() {
    Lifecycle::RemoveEverything();
    EndRun();
}

void Engine::Boot() {
    // This only asks for the scene. `ApplyRequests` in the first frame acts on it, after the hooks
    // below have run.
    Scenes::Load(Project::Current().bootScene);
    for (const auto hook : StartUpHooks()) hook();
}

void Engine::Frame(float seconds, const std::function<void()>& draw) {
    Time::BeginFrame(seconds);
    Scenes::ApplyRequests();
    // The queue is emptied before the loop, so a message posted by a receiver waits for the next
    // frame and does not disturb the iteration.
    for (const Message& message : std::exchange(*messages, {}))
        SendMessage(message.objectName, message.operation, message.text);
    Input::BeginFrame();
    Lifecycle::StartNew();

    while (Time::NextStep()) {
        Physics::Interpolate(1);  // A step's callbacks see objects where their bodies are.
        Lifecycle::Run(&Component::OnPhysicsStep);
        Physics::Step();
        Scheduler::AfterPhysicsStep();
    }
    // Undoes the loop's `Interpolate(1)`: from here on, pointers, callbacks and drawing see poses
    // that match the time between two steps.
    Physics::Interpolate(Time::StepFraction());

    Pointers::Dispatch();
    Lifecycle::Run(&Component::OnFrame);
    Scheduler::AfterFrame();
    Tween::AdvanceAll();

    Lifecycle::Run(&Component::OnLateFrame);
    if (draw) draw();

    Scheduler::AtEndOfFrame();
    Lifecycle::Sweep();
}

void Engine::SetInBackground(bool inBackground) {
    // `exchange` returns the old value, so a repeated call stops here and components hear of each
    // change once.
    if (std::exchange(_isInBackground, inBackground) == inBackground) return;
    if (inBackground) Input::CancelAll();
    ForEachRunning([inBackground](Component& component) { component.OnApplicationPause(inBackground); });
}

void Engine::LeaveForBackground(const std::function<void()>& draw) {
    // A popup opens in 0.25 s.
    constexpr int OPENING_FRAMES = 20;
    SetInBackground(true);
    // Counting from 1 gives 19 undrawn frames, and the drawn one below is the 20th.
    for (int i = 1; i < OPENING_FRAMES; ++i) Frame();
    Frame(Time::FRAME, draw);
}

void Engine::Quit() {
    ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}

void Engine::PostMessage(std::string objectName, std::string operation, std::string text) {
    messages->push_back({std::move(objectName), std::move(operation), std::move(text)});
}

bool RunAtStartUp(void (*hook)()) {
    StartUpHooks().push_back(hook);
    return true;
}

}  // namespace vermel
