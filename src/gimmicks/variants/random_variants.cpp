#include "common/probability_calclator.h"
#include "engine/core/component.h"
#include "engine/core/per_run.h"

namespace vermel {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

void Deactivate(const Objects& objects) {
    for (const auto& object : objects) object->SetActive(false);
}

/// Draws before the rest of its level is created, so that what it leaves out never comes to life.
class VariantDrawer : public Component {
public:
    RunOrder Order() const override { return RunOrder::Early; }
};

/// Draws one entry of a list, or takes a given one while a level is being tried out.
class IndexDrawer : public VariantDrawer {
public:
    void Describe(Settings& settings) override {
        settings.Add("test", _test);
        settings.Add("testIndex", _testIndex);
    }

protected:
    template <class List>
    auto Draw(const List& list) const {
        return _test ? list.at(_testIndex) : Random::Pick(list);
    }

private:
    bool _test = false;
    int _testIndex = 0;
};

}  // namespace

/// Leaves one of its objects active.
class RandomActive : public IndexDrawer {
public:
    void Describe(Settings& settings) override {
        settings.Require("array", _array);
        IndexDrawer::Describe(settings);
    }

    void OnCreated() override {
        Deactivate(_array);
        Draw(_array)->SetActive(true);
    }

private:
    Objects _array;
};
REGISTER_COMPONENT(RandomActive);

/// Takes one group of objects out of the level.
class RandomDeactiveGroup : public IndexDrawer {
public:
    void Describe(Settings& settings) override {
        settings.Require("groups", _groups);
        IndexDrawer::Describe(settings);
    }

    void OnCreated() override { Deactivate(Draw(_groups).Array); }

private:
    struct GOArray {
        Objects Array;
        void Describe(Settings& settings) { settings.Require("array", Array); }
    };

    std::vector<GOArray> _groups;
};
REGISTER_COMPONENT(RandomDeactiveGroup);

/// Leaves one way in active, and one of the ways out that go with it.
class RandomActiveRelation : public VariantDrawer {
public:
    void Describe(Settings& settings) override {
        settings.Require("inArray", _inArray);
        settings.Require("outArray", _outArray);
        settings.Require("inOutRelation", _inOutRelation);
    }

    void OnCreated() override {
        Deactivate(_inArray);
        Deactivate(_outArray);
        const int in = Random::Index(_inArray);
        const int out = Random::Pick(_inOutRelation.at(in).Array);
        _inArray.at(in)->SetActive(true);
        _outArray.at(out)->SetActive(true);
    }

private:
    struct IntArray {
        std::vector<int> Array;
        void Describe(Settings& settings) { settings.Require("array", Array); }
    };

    Objects _inArray;
    Objects _outArray;
    std::vector<IntArray> _inOutRelation;
};
REGISTER_COMPONENT(RandomActiveRelation);

/// Tosses a coin between two objects, and overrules it when one side has come up too often lately.
class RandomConditionEnable : public VariantDrawer {
public:
    void Describe(Settings& settings) override {
        settings.Require("first", first);
        settings.Require("second", second);
    }

    void OnEnabled() override {
        bool isFirst = Random::Range(0.f, 1.f) < 0.5f;
        *count += isFirst ? -1 : 1;
        if (std::abs(*count) > LONGEST_LEAD) {
            isFirst = !isFirst;
            *count = isFirst ? -1 : 1;
        }
        first->SetActive(isFirst);
        second->SetActive(!first->IsActive());
    }

private:
    static constexpr int LONGEST_LEAD = 2;
    /// How far the second choice leads, over all levels.
    static inline PerRun<int> count;

    Ref<SceneObject> first;
    Ref<SceneObject> second;
};
REGISTER_COMPONENT(RandomConditionEnable);

/// Keeps its object by a chance in percent, and otherwise its pair.
class RandomEnable : public VariantDrawer {
public:
    void Describe(Settings& settings) override {
        settings.Add("enablePer", _enablePer);
        settings.Add("pair", _pair);
    }

    void OnCreated() override {
        const bool stays = ProbabilityCalclator::DetectFromPercent(_enablePer);
        Object().SetActive(stays);
        if (_pair) _pair->SetActive(!stays);
    }

private:
    float _enablePer = 50;
    Ref<SceneObject> _pair;
};
REGISTER_COMPONENT(RandomEnable);

}  // namespace vermel
