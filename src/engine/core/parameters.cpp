/*
 * Fills parameters into a tree of data. `Fill` walks the tree and swaps a text that is just
 * `$name` for the whole value, structure included; other texts go to `FillText`, which splices in
 * `${name}` and `$(...)` as characters. Arithmetic is worked out by `Calculator`, a recursive
 * descent parser that consumes the caller's view as it reads, so `FillText` carries on right
 * behind the closing bracket.
 */
#include "engine/core/parameters.h"

#include <cctype>
#include <charconv>

#include <fmt/core.h>

#include "engine/core/math.h"

namespace vermel {
namespace {

/// Takes the name at the front of `text` off it.
std::string_view TakeName(std::string_view& text) {
    const auto end = std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    const std::string_view name(text.begin(), end);
    text.remove_prefix(name.size());
    return name;
}

/// Works out the arithmetic at the front of a text, and takes it off.
class Calculator {
public:
    // `text` is held by reference: what the calculator reads disappears from the caller's view
    // too.
    Calculator(std::string_view& text, const Parameters& parameters, const Data& where)
        : _text(text), _parameters(parameters), _where(where) {}

    double Bracket() {
        // The nesting limit also bounds the recursion, since going deeper than one operand takes
        // another bracket.
        if (!Take('(') || ++_depth > DEEPEST_NESTING) Fail();
        const double value = Sum();
        // Division by zero is not checked where it happens; the infinity or NaN it leaves is
        // caught here, as in (1 / 0).
        if (!Take(')') || !std::isfinite(value)) Fail();
        --_depth;
        return value;
    }

private:
    static constexpr int DEEPEST_NESTING = 32;

    // Each operand is a whole product, so 2 + 3 * 4 gives 14. The loop works from the left: 10 - 4
    // - 3 is 3, not 9.
    double Sum() {
        double value = Product();
        while (true) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        double value = Factor();
        while (true) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() { return Take('-') ? -Operand() : Operand(); }

    double Operand() {
        SkipSpaces();
        if (_text.starts_with('(')) return Bracket();
        if (!_text.empty() && !std::isalpha(static_cast<unsigned char>(_text.front()))) return Number();

        const std::string_view name = TakeName(_text);
        // `sin` and `cos` are recognised before parameters, so a parameter of either name cannot
        // be reached in arithmetic. They take degrees in brackets: sin(90) is 1.
        if (name == "sin") return Direction(float(Bracket())).y;
        if (name == "cos") return Direction(float(Bracket())).x;
        const Data* value = _parameters.Find(name);
        if (!value) _where.Fail(fmt::format("unknown parameter \"{}\"", name));
        // A flag counts as 1 or 0, so $(4 * big) is 4 when `big` is true and 0 when it is false.
        return value->text == "true" || value->text == "false" ? value->AsBool() : value->AsFloat();
    }

    double Number() {
        double value = 0;
        // `from_chars` stops at the first character that cannot belong to the number and ignores
        // the locale. In "2+3" it takes the 2 and leaves "+3" for `Sum`.
        const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
        if (error != std::errc()) Fail();
        _text.remove_prefix(end - _text.data());
        return value;
    }

    void SkipSpaces() {
        while (_text.starts_with(' ')) _text.remove_prefix(1);
    }

    bool Take(char wanted) {
        SkipSpaces();
        if (!_text.starts_with(wanted)) return false;
        _text.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail() const { _where.Fail(fmt::format("\"{}\" cannot be worked out", _where.text)); }

    std::string_view& _text;
    const Parameters& _parameters;
    const Data& _where;
    int _depth = 0;
};

}  // namespace

const Data* Parameters::Find(std::string_view name) const {
    const auto found = _values.find(name);
    return found != _values.end() ? &found->second : nullptr;
}

const Data& Parameters::Get(std::string_view name, const Data& where) const {
    const Data* value = Find(name);
    if (!value) where.Fail(fmt::format("unknown parameter \"{}\"", name));
    return *value;
}

Data Parameters::Fill(const Data& data) const {
    if (data.text.size() > 1 && data.text.front() == '$') {
        std::string_view rest = std::string_view(data.text).substr(1);
        // This applies only if the name reaches the end of the text; "$size px" falls through and
        // keeps its dollar sign.
        if (const std::string_view name = TakeName(rest); rest.empty()) {
            Data value = Get(name, data);
            // The value was stored under the parameter's name; it has to take the key of the place
            // it fills, so that `at: $start` remains an `at`.
            value.key = data.key;
            return value;
        }
    }
    Data filled{data.kind, FillText(data), data.key, {}, data.file, data.line};
    for (const Data& item : data.items) filled.items.push_back(Fill(item));
    return filled;
}

std::string Parameters::FillText(const Data& data) const {
    std::string filled;
    for (std::string_view rest = data.text; !rest.empty();) {
        if (rest.starts_with("$(")) {
            // Only the dollar sign is dropped, because `Bracket` expects to take the opening
            // bracket itself.
            rest.remove_prefix(1);
            filled +=
                fmt::format("{:.7g}", Calculator(rest, *this, data).Bracket() + 0.0);  // Adding 0 turns -0 into 0.
        } else if (const std::size_t end = rest.find('}'); rest.starts_with("${") && end != rest.npos) {
            // The closing brace was found beforehand; a "${" without one is copied as plain
            // characters below. `AsText` is asked for because the value lands in the middle of a
            // text.
            filled += Get(rest.substr(2, end - 2), data).AsText();
            rest.remove_prefix(end + 1);
        } else {
            filled += rest.front();
            rest.remove_prefix(1);
        }
    }
    return filled;
}

}  // namespace vermel
