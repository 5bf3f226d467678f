#pragma once

// Test-only: a modal runner that plays a script on each dialog instead of
// waiting for a user, and records which dialogs were shown.

#include "platform/modal_dialog.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class ScriptedModals {
public:
    // What the user does in a dialog (found by its object name): the script
    // works its controls, and the dialog's result is what they led to. A
    // dialog without a script is cancelled.
    QHash<QString, std::function<void(QDialog&)>> Scripts;
    QStringList Shown;

    ScriptedModals()
    {
        SetModalRunner([this](QDialog& dialog) {
            Shown << dialog.objectName();
            dialog.setResult(QDialog::Rejected);
            dialog.show();
            if (const auto script = Scripts.value(dialog.objectName()))
                script(dialog);
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        });
    }
    ~ScriptedModals() { SetModalRunner({}); }
    ScriptedModals(const ScriptedModals&) = delete;
    ScriptedModals& operator=(const ScriptedModals&) = delete;
};
