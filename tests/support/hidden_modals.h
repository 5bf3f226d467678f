#pragma once

// Test-only: a modal runner for a child process (RunInChild) that never
// shows a dialog, so that nothing is painted there. Painting a large area
// hands parts of it to a pool of threads; a child forked after the test
// program painted has the pool but not its threads, and would wait on them
// for ever.

#include "platform/modal_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QShowEvent>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

class HiddenModals {
public:
    // Every dialog is told it was shown (what it does then, it does).
    // Those named here (by object name) are then accepted; any other runs
    // until `Done` answers true.
    QStringList Accepted;
    std::function<bool()> Done;
    QStringList Shown;
    bool TimedOut = false;

    HiddenModals()
    {
        SetModalRunner([this](QDialog& dialog) {
            Shown << dialog.objectName();
            QShowEvent shown;
            QCoreApplication::sendEvent(&dialog, &shown);
            if (Accepted.contains(dialog.objectName())) {
                dialog.accept();
                return dialog.result();
            }
            if (!QTest::qWaitFor([this] { return Done && Done(); }, 20000))
                TimedOut = true;
            return dialog.result();
        });
    }
    ~HiddenModals() { SetModalRunner({}); }
    HiddenModals(const HiddenModals&) = delete;
    HiddenModals& operator=(const HiddenModals&) = delete;
};
