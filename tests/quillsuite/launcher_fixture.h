/*
 * A fixture that shows TfmMain over a temporary root holding "launcher" and "system" folders.
 * XDG_CONFIG_DIRS is pointed at "system", so machine-wide QSettings files resolve inside the
 * temporary root. Sounds, program starts and opened URLs go to recorders instead of the real
 * player, process launcher and browser. Every hook is installed before the window is built. The
 * destructor first destroys the window, then clears the hooks and restores the environment. Helper
 * methods place a program beside the launcher, make program folders and write or remove the
 * installer's per-edition settings.
 */
#pragma once

// Test-only: the launcher window over a folder of its own, with its sounds,
// started programs, opened addresses and machine-wide settings recorded.

#include "tests/support/scripted_messages.h"

#include "platform/sound_player.h"
#include "quillsuite/edition_start.h"
#include "quillsuite/image_button.h"
#include "quillsuite/launcher_window.h"
#include "shell/inter_link.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The recorder registers itself as the sound player for its lifetime and keeps each played name in
// order. As a member it exists before the window is created.
class SoundRecorder : public platform::SoundPlayer {
public:
    SoundRecorder() { platform::SetSoundPlayer(this); }
    ~SoundRecorder() override { platform::SetSoundPlayer(nullptr); }
    void Play(const QString& name) override { Played << name; }
    QStringList Played;
};

class LauncherTest : public testing::Test {
protected:
    LauncherTest()
    {
        QDir(root_.path()).mkpath(QStringLiteral("launcher"));
        QDir(root_.path()).mkpath(QStringLiteral("system"));
        // The old value is kept so the destructor can restore it for later tests.
        previousConfigDirs_ = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS", root_.filePath(QStringLiteral("system")).toLocal8Bit());
        SetProgramStarter(StartRecorder());
        TInterLink::SetUrlOpener([this](const QUrl& url) { opened << url.toString(); return true; });
        window = std::make_unique<TfmMain>(launcherFolder());
        window->show();
    }
    ~LauncherTest() override
    {
        // The window is reset first. root_, declared after it, would otherwise be removed while
        // the window still exists.
        window.reset();
        SetProgramStarter({});
        TInterLink::SetUrlOpener({});
        qputenv("XDG_CONFIG_DIRS", previousConfigDirs_);
    }

    // The recorder records each path and reports success, as if the program had started.
    std::function<bool(const QString&)> StartRecorder()
    {
        return [this](const QString& path) {
            started << path;
            return true;
        };
    }

    QString launcherFolder() const { return root_.filePath(QStringLiteral("launcher")); }

    // A folder holding an executable `program`; its path without a separator.
    QString makeProgramFolder(const QString& name, const QString& program = QStringLiteral("QuillMark"))
    {
        const QString folder = root_.filePath(name);
        QDir().mkpath(folder);
        // The path is returned without a trailing separator; callers that need one append it
        // themselves.
        writeProgram(folder + u'/' + program, true);
        return folder;
    }

    // Any earlier program is removed first. With present false, no program is left beside the
    // launcher at all.
    void placeProgram(bool present, bool runnable)
    {
        const QString path = launcherFolder() + QStringLiteral("/QuillMark");
        QFile::remove(path);
        if (present)
            writeProgram(path, runnable);
    }

    // The installer's record for `edition`; a null path removes it.
    void setHomePath(const QString& edition, const QString& homePath)
    {
        // The ini is named after the edition, under the system folder that XDG_CONFIG_DIRS now
        // points to.
        const QString file = root_.filePath(QStringLiteral("system/Kestrin/%1.ini").arg(edition));
        QFile::remove(file);
        // Only a null string skips writing. An empty but non-null path is still written as a
        // HomePath value.
        if (homePath.isNull())
            return;
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("HomePath"), homePath);
    }

    // Every file under "system" is listed as a relative path, so a test can prove the launcher
    // created none.
    QStringList systemFiles() const
    {
        const QDir system(root_.filePath(QStringLiteral("system")));
        QStringList files;
        QDirIterator it(system.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << system.relativeFilePath(it.next());
        return files;
    }

    void hover(TmcImageButton* button, bool enter)
    {
        if (enter) {
            QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(button, &event);
        } else {
            QEvent event(QEvent::Leave);
            QApplication::sendEvent(button, &event);
        }
    }

    // The label is looked up by object name and is null when no such child exists.
    QLabel* picture(const char* name) const { return window->findChild<QLabel*>(QString::fromLatin1(name)); }

    SoundRecorder sounds;
    ScriptedMessages messages;
    QStringList started;
    QStringList opened;
    std::unique_ptr<TfmMain> window;

private:
    static void writeProgram(const QString& path, bool runnable)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // A shell script that exits 0, so it really can run if something starts it.
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        // A runnable file keeps its permissions plus owner execute. Otherwise it gets only owner
        // read and write, with no execute bit.
        file.setPermissions(runnable ? file.permissions() | QFileDevice::ExeOwner
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QTemporaryDir root_;
    QByteArray previousConfigDirs_;
};
