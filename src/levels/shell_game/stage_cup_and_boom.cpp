/*
 * One coroutine plays the whole game in order: show what lies in the cups, hide it, shuffle, turn
 * one cup, then turn the rest. The contents shown at first are copies that are only switched off,
 * and fresh copies are made for each cup as it spills. The index of the strand's cup ties the two
 * together: it names the cup and not its place, so it stays right however the cups move.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "play/spawners/udon_spawn.h"
#include "play/strand/udon.h"

namespace vermel {

/// A shell game with three cups: one holds the strand and two hold bombs. After the shuffle one cup is turned over, and
/// later all of them.
class StageCupAndBoom : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("listCup", _listCup);
        settings.Require("bombPrefaps", _bombPrefaps);
        settings.Require("udon", _udon);
        settings.Require("deleteUdon", _deleteUdon);
    }

    void OnStarted() override { Start(SwitchCup()); }

private:
    static constexpr float LOOK_SECONDS = 1.5f;
    static constexpr float MOVE_SECONDS = 0.4f;
    static constexpr float SECONDS_TO_SPILL = 0.3f;
    static constexpr float SECONDS_BETWEEN_REVEALS = 2.5f;
    static constexpr float SECONDS_TO_SPAWN = 0.03f;

    static bool CheckMatch(const std::vector<int>& a, const std::vector<int>& b) { return a == b; }

    /// Between the back and the front of a cup.
    static int OrderInside(int cup) { return 3 * cup + 1; }

    /// Any order of the three slots but the one that the cups began in.
    static std::vector<int> DrawArrangement() {
        const std::vector<int> start{0, 1, 2};
        std::vector<int> order;
        // Takes a random slot out of those left until none remain: 2, then 0, then 1 gives {2, 0,
        // 1}. A draw of {0, 1, 2} is thrown away and made again.
        do {
            order.clear();
            for (std::vector<int> left = start; !left.empty();) {
                const auto taken = left.begin() + Random::Index(left);
                order.push_back(*taken);
                left.erase(taken);
            }
        } while (CheckMatch(order, start));
        return order;
    }

    Routine SwitchCup() {
        _indexWillSpawnUdon = Random::Index(_listCup);
        co_await ShowContents();
        co_await Shuffle();
        co_await Seconds(0.1f);

        const int indexRotateFirst = Random::Index(_listCup);
        Tween::RotateTo(*_listCup[indexRotateFirst], 180, MOVE_SECONDS);
        // Shorter than the turn of 0.4 s, so the contents appear while the cup is still turning.
        co_await Seconds(SECONDS_TO_SPILL);
        co_await Spill(indexRotateFirst);

        co_await Seconds(SECONDS_BETWEEN_REVEALS);
        // The cup turned first is already at 180 and stays as it is; the loop below skips it too,
        // so it does not spill twice.
        for (const auto& cup : _listCup) Tween::RotateTo(*cup, 180, MOVE_SECONDS);
        co_await Seconds(SECONDS_TO_SPILL);
        for (int i = 0; i < std::ssize(_listCup); ++i)
            if (i != indexRotateFirst) co_await Spill(i);
    }

    Routine ShowContents() {
        std::vector<Ref<SceneObject>> listNeedDelete;
        for (int i = 0; i < std::ssize(_listCup); ++i) {
            if (i == _indexWillSpawnUdon) {
                listNeedDelete.push_back(PutIn(i, _udon->Object(), _udon->Object().Position().y));
                listNeedDelete.push_back(PutIn(i, *_deleteUdon, _listCup[i]->Position().y - 0.5f));
            } else {
                listNeedDelete.push_back(PutBombIn(i, _bombPrefaps->Object().Position().y));
            }
        }
        // The copied spawner has to make its strand before SortStrand can find it; with none
        // found, nothing is sorted.
        co_await EndOfFrame();
        SortStrand();
        co_await Seconds(LOOK_SECONDS);
        for (const auto& shown : listNeedDelete)
            if (shown) shown->SetActive(false);
    }

    Routine Shuffle() {
        std::vector<Vec2> listInitPos;
        // Read once, before the cups move, so that each round aims at the same places.
        for (const auto& cup : _listCup) listInitPos.push_back(cup->Position());
        for (int numberOfChange = Random::Range(9, 12); numberOfChange > 0; --numberOfChange) {
            // Here slots[i] is the starting place that cup i goes to, whatever the last round did,
            // so two rounds running can draw the same order and the second moves nothing. There
            // must be three cups: at() throws with fewer, and a fourth would stay put.
            const std::vector<int> slots = DrawArrangement();
            for (std::size_t i = 0; i < slots.size(); ++i)
                Tween::MoveTo(*_listCup.at(i), listInitPos.at(slots[i]), MOVE_SECONDS);
            // At 0.6 s a round, each move of 0.4 s ends before the next begins; 9 to 11 rounds
            // take 5.4 to 6.6 s.
            co_await Seconds(MOVE_SECONDS * 1.5f);
        }
    }

    Routine Spill(int cup) {
        const float y = _listCup[cup]->Position().y;
        if (cup != _indexWillSpawnUdon) {
            PutBombIn(cup, y)->Get<PolygonCollider>()->SetTrigger(true);
            co_return;
        }
        PutIn(cup, _udon->Object(), y - 0.75f);
        co_await Seconds(SECONDS_TO_SPAWN);
        SortStrand();
    }

    Ref<SceneObject> PutIn(int cup, SceneObject& original, float y) {
        const auto copy = InstantiateAt(original, {_listCup[cup]->Position().x, y});
        copy->SetZ(_udon->Object().Z());
        // As a child of the cup, the copy moves and turns with it.
        copy->SetParent(_listCup[cup]);
        copy->SetActive(true);
        return copy;
    }

    Ref<SceneObject> PutBombIn(int cup, float y) {
        const auto bomb = PutIn(cup, _bombPrefaps->Object(), y);
        // Cups 0, 1 and 2 give orders 1, 4 and 7, so the contents of different cups never share
        // one.
        bomb->Get<SpriteRenderer>()->SetSortingOrder(OrderInside(cup));
        return bomb;
    }

    void SortStrand() const {
        if (const auto strand = FindFirst<Udon>())
            for (const auto& picture : strand->Object().GetAllInChildren<SpriteRenderer>())
                picture->SetSortingOrder(OrderInside(_indexWillSpawnUdon));
    }

    std::vector<Ref<SceneObject>> _listCup;
    Ref<Rigidbody> _bombPrefaps;
    Ref<UdonSpawn> _udon;
    Ref<SceneObject> _deleteUdon;
    int _indexWillSpawnUdon = 0;
};
REGISTER_COMPONENT(StageCupAndBoom);

}  // namespace vermel
