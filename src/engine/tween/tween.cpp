/*
 * Plays timelines: each advance moves the top-level ones to their new time, and a sequence moves
 * its parts to times relative to their starts. A handle and the list of playing timelines share
 * ownership, so dropping the handle stops nothing. Killing only sets a flag; the sweep at the end
 * of an advance removes what is over. Adding a tween to a sequence marks it as a part, which takes
 * it off the list at that sweep and leaves its progress to the sequence.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace vermel {

/// A motion, or a sequence of other timelines.
struct Tween::Timeline {
    static constexpr double NOT_SHOWN = -1;
    static constexpr double ROUNDING = 1e-5;

    struct Part {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    double Total() const { return loops < 0 ? HUGE_VAL : delay + duration * loops; }
    bool IsAlive() const { return !isOver && target.IsAlive(); }

    /// Shows the state at a time from its start, for as long as the outermost timeline lives.
    void Seek(double time, const Timeline& root) {
        // Accumulated rounding could stop just short of the end, so a time this near counts as the
        // end and is set to it exactly. That makes `shown` reach Total(), which AdvanceAll tests.
        const bool isAtEnd = time + ROUNDING >= Total();
        if (isAtEnd) time = Total();
        if (time == shown || !IsAlive()) return;
        shown = time;
        if (time < delay) return;

        const double cycles = duration > 0 ? (time - delay) / duration : 0;
        // At the end the division gives the loop count itself: without delay, 3 loops of 2 seconds
        // reach 6 / 2 = 3, but the last loop is index 2, shown at its full length.
        const int reached = isAtEnd ? loops - 1 : int(cycles);
        // A sequence plays each loop out, so that no call is skipped.
        for (; !parts.empty() && cycle < reached; ++cycle) {
            ShowParts(IsBackward(cycle) ? 0 : duration, root);
            if (loop != Loop::Yoyo) Rewind();
        }
        const float forward = isAtEnd ? 1 : float(cycles - reached);
        const float progress = IsBackward(reached) ? 1 - forward : forward;

        // `begin` is emptied before it is called, so start values are read once and later loops
        // reuse them.
        if (begin) apply = std::exchange(begin, {})();
        if (apply) apply(Eased(ease, progress) + float(loop == Loop::Incremental ? reached : 0));
        ShowParts(duration * Eased(ease, progress), root);
        if (isAtEnd && onEnd && root.IsAlive()) onEnd();
    }

    bool IsBackward(int loopIndex) const { return loop == Loop::Yoyo && loopIndex % 2 == 1; }

    void ShowParts(double time, const Timeline& root) {
        // Those that time has gone back before return to their start, the latest first.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            // If two parts move one object from 0 to 1 and then from 1 to 2, undoing the second
            // first ends at 0; the other order would leave it at 1.
            Timeline& timeline = *part->timeline;
            if (time + ROUNDING >= part->start || timeline.shown == NOT_SHOWN) continue;
            if (timeline.Total() > 0) timeline.Seek(0, root);
            timeline.shown = NOT_SHOWN;
        }
        // Goes by index and copies each part, because a call may add parts to the sequence and
        // move the vector's storage. A call may also kill the root, which ends the loop.
        for (std::size_t i = 0; i < parts.size() && root.IsAlive(); ++i)
            if (const Part part = parts[i]; time + ROUNDING >= part.start)
                part.timeline->Seek(std::max(time - part.start, 0.0), root);
    }

    void Rewind() {
        for (const Part& part : parts) {
            part.timeline->shown = NOT_SHOWN;
            part.timeline->cycle = 0;
            part.timeline->Rewind();
        }
    }

    Identity target;
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool isScaled = true;
    std::function<Apply()> begin;
    Apply apply;
    std::vector<Part> parts;
    std::function<void()> onEnd;

    // The time last shown. It starts below 0, so the first Seek to 0 is not taken for a repeat.
    double shown = NOT_SHOWN;
    int cycle = 0;
    bool isPart = false;
    bool isOver = false;
};

namespace {

PerRun<std::vector<std::shared_ptr<Tween::Timeline>>> playing;

}  // namespace

std::shared_ptr<Tween::Timeline> Tween::Play(const Tracked& target) {
    return playing->emplace_back(std::make_shared<Timeline>(Timeline{target.Id()}));
}

Tween Tween::Of(const Tracked& target, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween._timeline = Play(target);
    tween._timeline->duration = std::max(seconds, 0.f);
    tween._timeline->begin = std::move(begin);
    return tween.With(Ease::OutQuad);
}

Tween& Tween::With(Ease ease) {
    _timeline->ease = ease;
    return *this;
}

Tween& Tween::Loops(int count, Loop kind) {
    _timeline->loops = count == 0 ? 1 : count;
    _timeline->loop = kind;
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    _timeline->delay = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::Unscaled() {
    _timeline->isScaled = false;
    return *this;
}

Tween& Tween::Then(std::function<void()> action) {
    _timeline->onEnd = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    return _timeline && _timeline->IsAlive() && _timeline->shown < _timeline->Total();
}

void Tween::Kill() {
    if (_timeline) _timeline->isOver = true;
}

void Tween::KillAll(const Tracked& target) {
    for (const auto& timeline : *playing)
        if (timeline->target == target.Id() && !timeline->isPart) timeline->isOver = true;
}

void Tween::KillAll() {
    for (const auto& timeline : *playing)
        if (!timeline->isPart) timeline->isOver = true;
}

void Tween::AdvanceAll() {
    // The count is fixed before the loop, so tweens made by a callback first move on the next
    // advance.
    for (std::size_t i = 0, count = playing->size(); i < count; ++i) {
        Timeline& timeline = *(*playing)[i];
        const float delta = timeline.isScaled ? Time::Delta() : Time::UnscaledDelta();
        if (timeline.isPart || delta <= 0) continue;
        try {
            timeline.Seek(std::max(timeline.shown, 0.0) + delta, timeline);
            timeline.isOver |= timeline.shown >= timeline.Total();
        } catch (const std::exception& failure) {
            ReportError(std::string("A tween: ") + failure.what());
            timeline.isOver = true;
        }
    }
    std::erase_if(*playing, [](const auto& timeline) { return timeline->isPart || !timeline->IsAlive(); });
}

Sequence::Sequence(const Tracked& owner) {
    _timeline = Play(owner);
}

Sequence& Sequence::Add(const Tween& tween) {
    return Insert(float(_timeline->duration), tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(_timeline->parts.empty() ? 0 : float(_timeline->parts.back().start), tween);
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    Timeline& part = *tween._timeline;
    part.isPart = true;
    if (part.loops < 0) part.loops = 1;  // The sequence could never go on.
    _timeline->parts.push_back({atSeconds, tween._timeline});
    // Total() is read now, so loops and delay must be set on the tween before it is added.
    // Inserted at 1 second, a part with delay 0.5 and 2 loops of 1 second extends the sequence to
    // 3.5.
    _timeline->duration = std::max(_timeline->duration, atSeconds + part.Total());
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    _timeline->duration += std::max(seconds, 0.f);
    return *this;
}

Sequence& Sequence::Call(std::function<void()> action) {
    Tween call;
    // Made without Play, so it is not listed on its own. Its length is 0, so its action runs as
    // soon as the sequence reaches it.
    call._timeline = std::make_shared<Timeline>(Timeline{_timeline->target});
    return Add(call.Then(std::move(action)));
}

}  // namespace vermel
