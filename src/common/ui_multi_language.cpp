/*
 * Sets the label's text once, on creation, and answers which font size and offset belong to a
 * language. Both answers come from lists indexed by SlotOf, with a fallback where a list is too
 * short.
 */
#include "engine/host/device.h"
#include "engine/ui/label.h"

namespace vermel {

/// Holds a label's text in four languages. This edition shows the Chinese one on every device.
class UIMultiLanguage : public Component {
public:
    enum class SupportType { Sprite, Label };
    enum class AlignmentType { AlignmentNone, AlignmentLeft, AlignmentRight, AlignmentCenter };

    void Describe(Settings& settings) override {
        settings.Add("sType", sType);
        settings.Add("valueEng", _valueEng);
        settings.Add("valueMain", _valueMain);
        settings.Add("valueSecond", _valueSecond);
        settings.Add("valueKorea", _valueKorea);
        settings.Add("offsetPosition", _offsetPosition);
        settings.Add("shouldMakePixelPerfect", shouldMakePixelPerfect);
        settings.Add("alignMentType", alignMentType);
        settings.Add("listFontSize", _listFontSize);
        settings.Add("listOffsetPosittion", _listOffsetPosittion);
    }

    // Needs a Label beside it; _valueSecond goes with secondLanguage.
    void OnCreated() override { Get<Label>()->SetText(_valueSecond); }

    int GetFontSizeByLanguage(Language language) const {
        // A list of two sizes covers Japanese and Chinese; Korean, in slot 2, then gets the
        // label's own size cut to a whole number, or 0 without a label.
        if (SlotOf(language) < _listFontSize.size()) return _listFontSize[SlotOf(language)];
        return Get<Label>() ? int(Get<Label>()->FontSize()) : 0;
    }

    Vec2 GetOffsetByLanguage(Language language) const {
        // A missing entry means a default Vec2.
        return SlotOf(language) < _listOffsetPosittion.size() ? _listOffsetPosittion[SlotOf(language)] : Vec2();
    }

private:
    static constexpr Language mainLanguage = Language::Japanese;
    static constexpr Language secondLanguage = Language::ChineseSimplified;
    static constexpr Language koreaLanguage = Language::Korean;
    static constexpr Language another = Language::English;

    static std::size_t SlotOf(Language language) {
        // This order gives the entries of both lists their meaning, so changing it would reassign
        // sizes and offsets already set. A language not found gives 4, one past the last slot,
        // which leads to the fallback for lists of up to four entries.
        constexpr std::array SLOTS{mainLanguage, secondLanguage, koreaLanguage, another};
        return std::ranges::find(SLOTS, language) - SLOTS.begin();
    }

    SupportType sType = SupportType::Sprite;
    std::string _valueEng;
    std::string _valueMain;
    std::string _valueSecond;
    std::string _valueKorea;
    Vec2 _offsetPosition;
    bool shouldMakePixelPerfect = true;
    AlignmentType alignMentType = AlignmentType::AlignmentNone;
    // Indexed by SlotOf; may be left empty or short.
    std::vector<int> _listFontSize;
    std::vector<Vec2> _listOffsetPosittion;
};
REGISTER_COMPONENT(UIMultiLanguage);

}  // namespace vermel
