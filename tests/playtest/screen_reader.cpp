/*
 * Tells what is on the screen from the list of shown UI items: which buttons a finger could press
 * and which texts show. The list runs from back to front, and FindButton relies on that order.
 */
#include "playtest/screen_reader.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"

namespace vermel {
namespace {

bool AnswersTo(const Button& button, const std::string& name) {
    const auto isOfType = [&](const auto& component) { return component->TypeName() == name; };
    const auto calls = [&](const Actions::Binding& binding) { return binding.operation == name; };
    return button.Object().Name() == name || std::ranges::any_of(button.Object().Components(), isOfType) ||
           std::ranges::any_of(button.onClick.bindings, calls);
}

}  // namespace

Vec2 PixelOf(const Button& button) {
    return UiRoot::ToScreen().Point(button.Bounds().Center());
}

std::vector<Ref<Button>> ReachableButtons() {
    std::vector<Ref<Button>> buttons;
    for (const UiRoot::Shown& item : UiRoot::AllShown()) {
        auto* button = dynamic_cast<Button*>(item.renderer);
        // The hit test at the button's own middle has to give this very button; one covered there
        // by something else is left out.
        if (button && button->IsInteractable() && Pointers::WidgetAt(PixelOf(*button)).Get() == button)
            buttons.emplace_back(button);
    }
    return buttons;
}

Button& FindButton(const std::string& name) {
    const auto isWanted = [&](const Ref<Button>& button) { return AnswersTo(*button, name); };
    const auto reachable = ReachableButtons();
    // Searched backwards, so of several matches the topmost wins.
    if (const auto found = std::find_if(reachable.rbegin(), reachable.rend(), isWanted); found != reachable.rend())
        return **found;
    // Asked just to word the error, by looking for a match among buttons that a finger cannot
    // reach.
    const bool isActive = std::ranges::any_of(FindAll<Button>(), isWanted);
    throw Error(fmt::format("the button \"{}\" is {}", name,
                            isActive ? "covered, disabled or off screen" : "hidden or does not exist"));
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const UiRoot::Shown& item : UiRoot::AllShown())
        if (const auto* label = dynamic_cast<Label*>(item.renderer); label && !label->Text().empty())
            texts.push_back(label->Text());
    return texts;
}

}  // namespace vermel
