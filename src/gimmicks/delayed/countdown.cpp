#include "engine/ui/label.h"

namespace vermel {

/// Counts whole seconds down on the label beside it, and then hides.
class Countdown : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("from", _from);
        settings.Add("to", _to);
    }

    void OnCreated() override { Show(_from); }
    void OnStarted() override { Start(Count()); }

private:
    Routine Count() {
        int time = _from;
        do {
            Show(time);
            co_await Seconds(1);
        } while (--time >= _to);
        Object().SetActive(false);
    }

    void Show(int time) { Get<Label>()->SetText(std::to_string(time)); }

    int _from = 0;
    int _to = 0;
};
REGISTER_COMPONENT(Countdown);

}  // namespace vermel
