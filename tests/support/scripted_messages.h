#pragma once

// Test-only: a message presenter that records every box and answers from a
// script, so no test waits on a modal box.

#include "platform/message_helpers.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

struct ShownMessage {
    QString Caption;
    QString Text;
    MessageIcon Icon;
    MessageButtons Buttons;
};

class ScriptedMessages : public MessagePresenter {
public:
    ScriptedMessages() { SetMessagePresenter(this); }
    ~ScriptedMessages() override { SetMessagePresenter(nullptr); }

    // Answers to the question boxes, in order; Cancel once they run out.
    // OK boxes take no answer.
    std::deque<MessageAnswer> Answers;
    std::vector<ShownMessage> Shown;

    // The texts of the boxes shown, in order.
    QStringList Texts() const
    {
        QStringList texts;
        for (const ShownMessage& message : Shown)
            texts << message.Text;
        return texts;
    }

    MessageAnswer Show(QWidget*, const QString& caption, const QString& text, MessageIcon icon,
                       MessageButtons buttons) override
    {
        Shown.push_back({caption, text, icon, buttons});
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        if (Answers.empty())
            return MessageAnswer::Cancel;
        const MessageAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// Test-only: a presenter that hands every box to the test's own functions,
// for tests that answer by what was asked.
class MessageHooks : public MessagePresenter {
public:
    MessageHooks() { SetMessagePresenter(this); }
    ~MessageHooks() override { SetMessagePresenter(nullptr); }

    // OK boxes: their caption and text.
    std::function<void(const QString& caption, const QString& text)> Told;
    // Question boxes: true answers Yes, false No.
    std::function<bool(const QString& question)> Asked;

    MessageAnswer Show(QWidget*, const QString& caption, const QString& text, MessageIcon,
                       MessageButtons buttons) override
    {
        if (buttons == MessageButtons::Ok) {
            if (Told)
                Told(caption, text);
            return MessageAnswer::Ok;
        }
        return Asked && Asked(text) ? MessageAnswer::Yes : MessageAnswer::No;
    }
};
