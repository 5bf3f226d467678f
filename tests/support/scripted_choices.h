#pragma once

// Test-only: a colour and font dialog provider that answers from a script
// and records what each dialog started with.

#include "platform/choice_dialogs.h"

#include <deque>
#include <vector>

class ScriptedChoices : public ChoiceDialogProvider {
public:
    ScriptedChoices() { SetChoiceDialogProvider(this); }
    ~ScriptedChoices() override { SetChoiceDialogProvider(nullptr); }

    // Answers in order; cancelled once they run out.
    std::deque<TColor> Colors;
    std::deque<TFont> Fonts;
    std::vector<TColor> ColorStarts;
    std::vector<TFont> FontStarts;

    std::optional<TColor> ChooseColor(QWidget*, TColor initial) override
    {
        ColorStarts.push_back(initial);
        if (Colors.empty())
            return std::nullopt;
        const TColor answer = Colors.front();
        Colors.pop_front();
        return answer;
    }
    std::optional<TFont> ChooseFont(QWidget*, const TFont& initial) override
    {
        FontStarts.push_back(initial);
        if (Fonts.empty())
            return std::nullopt;
        const TFont answer = Fonts.front();
        Fonts.pop_front();
        return answer;
    }
};
