/*
 * Reads commands line by line and carries them out on a Player, so that the game can be played
 * through text. RunScript splits off the command's name, and Interpreter::Do takes what it needs
 * from the remaining Arguments. Commands that answer print a line of JSON and remember it for a
 * later expect or reject. A failing command ends the script with its line number in the error.
 */
#include "playtest/script.h"

#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include <fmt/format.h>

#include "app/cache_data.h"
#include "engine/core/error.h"
#include "engine/core/scenes.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "playtest/json.h"
#include "playtest/level_play.h"
#include "playtest/screen_reader.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {
namespace {

/// What follows a command's name on its line.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    // Skips the spaces before the next word as it looks, so Rest starts at a visible character.
    bool HasMore() { return !(_words >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        if (!(_words >> word)) throw Error("an argument is missing");
        return word;
    }

    float Number() {
        const std::string word = Word();
        char* end = nullptr;
        const float number = std::strtof(word.c_str(), &end);
        // Refuses a number with anything behind it, such as "1.5s", and also "inf" and "nan",
        // which strtof accepts.
        if (*end != '\0' || !std::isfinite(number)) throw Error(fmt::format("\"{}\" is not a number", word));
        return number;
    }

    float NumberOr(float fallback) { return HasMore() ? Number() : fallback; }

    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

    std::string Rest() {
        std::string rest;
        if (HasMore()) std::getline(_words, rest);
        return rest;
    }

private:
    std::istringstream _words;
};

std::string PrefJson(const std::string& key) {
    // get_if gives null for a null pointer, so a key without a value falls through to the JSON
    // null.
    const Prefs::Value* value = Prefs::Find(key);
    std::string json = "null";
    if (const auto* text = std::get_if<std::string>(value)) json = JsonText(*text);
    if (const auto* whole = std::get_if<int>(value)) json = std::to_string(*whole);
    if (const auto* real = std::get_if<float>(value)) json = fmt::format("{}", *real);
    return fmt::format(R"({{"key":{},"value":{}}})", JsonText(key), json);
}

// The buttons are those that a tap can reach, from back to front, by object name.
std::string StateJson() {
    std::vector<std::string> buttons;
    for (const auto& button : ReachableButtons()) buttons.push_back(button->Object().Name());
    return fmt::format(R"({{"scenes":{},"mode":{},"stage":{},"coins":{},"timeScale":{},"buttons":{},"labels":{}}})",
                       JsonTexts(Scenes::LoadedNames()), int(CommonDefine::GetCurrentGameMode()), CacheData::StageNo(),
                       UserData::Coin(), Time::Scale(), JsonTexts(buttons), JsonTexts(ShownTexts()));
}

void Shoot(Arguments& arguments) {
    const std::string file = arguments.Word();
    // Any further word sets the flag; the next line then lets "marks" alone through.
    const bool marks = arguments.HasMore();
    if (marks && arguments.Word() != "marks") throw Error("only \"marks\" may follow the file");
    if (!WriteFileAtomically(file, Graphics::Capture({.marks = marks}).EncodePng(false)))
        throw Error("cannot write " + file);
}

class Interpreter {
public:
    Interpreter(Player& player, std::ostream& out) : _player(player), _out(out) {}

    // A command takes its own arguments and leaves the rest, which the check at the end reports.
    // By then the command has already taken effect.
    void Do(const std::string& command, Arguments& arguments) {
        if (command == "wait") {
            _player.Pass(arguments.Number());
        } else if (command == "until") {
            const std::string scene = arguments.Word();
            _player.Until(scene, arguments.NumberOr(30));
        } else if (command == "hours") {
            _player.SkipHours(arguments.Number());
        } else if (command == "tap") {
            _player.Tap(arguments.Word());
        } else if (command == "play") {
            // Losing the level is fine for a script; only a timeout is an error.
            if (PlayToEnd(_player).outcome == LevelPlay::Outcome::Timeout) throw Error("the level did not end");
        } else if (command == "video") {
            const std::string how = arguments.Word();
            if (how != "watch" && how != "close") throw Error("expected watch or close");
            _player.GetPlugin().FinishVideo(how == "watch");
            _player.Frame();
            _player.Frame();
        } else if (command == "calls") {
            // The calls are JSON already, so they are joined unquoted. Taking them empties the
            // list: the next "calls" shows the newer ones alone.
            Print(fmt::format(R"({{"calls":[{}]}})", fmt::join(_player.GetPlugin().TakeCalls(), ",")));
        } else if (command == "down") {
            _player.Down(arguments.Point());
            _player.Frame();
        } else if (command == "move") {
            const Vec2 target = arguments.Point();
            // Without a time the finger gets there in one frame, the least that Slide takes.
            _player.Slide(target, arguments.NumberOr(0));
        } else if (command == "up") {
            _player.Up();
            _player.Frame();
        } else if (command == "background") {
            _player.GetEngine().LeaveForBackground();
        } else if (command == "foreground") {
            _player.GetEngine().SetInBackground(false);
        } else if (command == "message") {
            const std::string object = arguments.Word();
            const std::string operation = arguments.Word();
            // The rest of the line goes along as one argument and may hold spaces or be empty.
            Engine::PostMessage(object, operation, arguments.Rest());
            _player.Frame();
        } else if (command == "stage") {
            CacheData::SetStageNo(int(arguments.Number()));
        } else if (command == "scene") {
            const std::string scene = arguments.Word();
            Scenes::Load(scene);
            _player.Frame();
        } else if (command == "shot") {
            Shoot(arguments);
        } else if (command == "state") {
            Print(StateJson());
        } else if (command == "pref") {
            Print(PrefJson(arguments.Word()));
        } else if (command == "expect" || command == "reject") {
            Expect(arguments.Rest(), command == "expect");
        } else {
            throw Error(fmt::format("unknown command \"{}\"", command));
        }
        if (arguments.HasMore()) throw Error(fmt::format("\"{}\" is too much", arguments.Rest()));
    }

private:
    void Print(const std::string& answer) {
        _lastAnswer = answer;
        _out << answer << std::endl;
    }

    // Looks for plain text in the last printed answer, so "stage":1 is also found in "stage":12; a
    // comma behind it tells them apart. Before the first answer an expect of some text fails and a
    // reject passes.
    void Expect(const std::string& text, bool isWanted) const {
        if ((_lastAnswer.find(text) != std::string::npos) != isWanted)
            throw Error(fmt::format("{} is {} {}", text, isWanted ? "not in" : "in", _lastAnswer));
    }

    Player& _player;
    std::ostream& _out;
    std::string _lastAnswer;
};

}  // namespace

bool RunScript(Player& player, std::istream& script, std::ostream& out) {
    Interpreter interpreter(player, out);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so the number is the line's place in the script.
        ++number;
        Arguments arguments(line);
        if (!arguments.HasMore()) continue;
        const std::string command = arguments.Word();
        // Tests the first word, so a # further along is part of the arguments.
        if (command.starts_with('#')) continue;
        // Leaves the remaining lines unread and tells the caller by false; reaching the end gives
        // true.
        if (command == "crash") return false;
        try {
            interpreter.Do(command, arguments);
        } catch (const std::exception& failure) {
            throw Error(fmt::format("line {}: {}", number, failure.what()));
        }
    }
    return true;
}

}  // namespace vermel
