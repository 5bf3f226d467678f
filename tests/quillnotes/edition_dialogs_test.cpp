#include "tests/quillnotes/edition_account.h"
#include "tests/support/scripted_choices.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "quillnotes/about_picture.h"
#include "quillnotes/edition_parts.h"
#include "quillnotes/news_timer.h"

#include "app/folder_edit.h"
#include "app/preferences_dialog.h"
#include "app/support_pictures.h"
#include "designer/color_swatch.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

// The shared preferences and about box in both editions' forms, opened from
// each main window's command in one process: QuillMark's stay as they are
// beside QuillNotes's.

namespace {

template <typename Widget>
Widget& Control(const QObject& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr)
        throw std::runtime_error(name);
    return *widget;
}

// An edition's window with its parts; QuillNotes offline, so no news starts.
struct EditionWindow {
    // `catalogue`: the data module has the installation's catalogue open.
    explicit EditionWindow(const EditionProfile& profile, bool catalogue = false) : account(profile)
    {
        if (catalogue) {
            QFile::copy(QStringLiteral(QUILL_BIN_DIR "/Kestrin.mdb"),
                        account.environment.BaseFolder + QStringLiteral("Kestrin.mdb"));
            EXPECT_TRUE(account.dm->DataModuleCreate());
        }
        window = account.Start();
        if (&profile == &QuillNotesProfile())
            parts = AddQuillNotesParts(*window, [] { return false; });
    }
    EditionAccount account;
    std::unique_ptr<TfmMain> window;
    QuillNotesParts parts;
};

QString DesignFolderCaption(const QDialog& dialog)
{
    const auto& edit = Control<FolderEdit>(dialog, "deDesignPath");
    for (const auto* form : dialog.findChildren<QFormLayout*>())
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<FolderEdit*>(&edit))))
            return label->text();
    return {};
}

}  // namespace

// What each edition's preferences offer, and the text-border reset around
// each edition's default colour.
TEST(EditionPreferences, EachEditionShowsItsFormAndResetsToItsBorderColour)
{
    const struct {
        const EditionProfile& Profile;
        QStringList Pages;
        bool DataFolders;
        const char* DesignCaption;
        TColor Default, Other;
    } cases[] = {
        {QuillMarkProfile(), {"편집", "미리보기/인쇄", "파일경로"}, true, "디자인 파일 (*.dgn):", 0xE8E8E8, 0xE0E0E0},
        {QuillNotesProfile(), {"편집", "미리보기/인쇄", "파일경로", "일반"}, false, "디자인 파일 (*.dgn, *.dgm):",
         0xE0E0E0, 0xE8E8E8},
    };
    ScriptedChoices choices;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Profile.ProgramName.toStdString());
        ScriptedMessages messages;
        ScriptedModals modals;
        EditionWindow edition(c.Profile);
        modals.Scripts[QStringLiteral("fmConfig")] = [&](QDialog& dialog) {
            auto& config = dynamic_cast<TfmConfig&>(dialog);
            QStringList pages;
            for (int page = 0; page < config.Pages().count(); ++page)
                pages << config.Pages().tabText(page);
            EXPECT_EQ(pages, c.Pages);
            for (const char* name : {"deAddressPath", "deDataPath"})
                EXPECT_EQ(dialog.findChild<FolderEdit*>(QLatin1String(name)) != nullptr, c.DataFolders) << name;
            EXPECT_EQ(DesignFolderCaption(dialog), QString::fromUtf8(c.DesignCaption));
            const auto notes = dialog.findChildren<QLabel*>();
            const bool folderNote = std::any_of(notes.begin(), notes.end(), [](const QLabel* label) {
                return label->text().startsWith(QStringLiteral("프로그램에서 사용하는 문서파일의 경로를"));
            });
            EXPECT_EQ(folderNote, !c.DataFolders);

            // Opened on a fresh account: the border on, length 4, the
            // edition's colour, so there is nothing to reset.
            auto& reset = Control<QPushButton>(dialog, "btReset");
            auto& colour = Control<TColorSwatch>(dialog, "BorderColorPanel");
            EXPECT_EQ(colour.Color(), c.Default);
            EXPECT_FALSE(reset.isEnabled());
            choices.Colors = {c.Other};
            colour.click();
            EXPECT_TRUE(reset.isEnabled());
            reset.click();
            EXPECT_EQ(colour.Color(), c.Default);
            EXPECT_FALSE(reset.isEnabled());
            Control<QCheckBox>(dialog, "cbTextBorder").setChecked(false);
            EXPECT_TRUE(reset.isEnabled());
            dialog.reject();
        };
        edition.window->Command("N114")->trigger();
        EXPECT_EQ(modals.Shown, QStringList{"fmConfig"});
    }
}

// OK in QuillNotes's preferences: the news interval as typed, stored and
// given to the news timer, which the next start follows; the design folder
// written, the address and data folders neither shown nor written.
TEST(EditionPreferences, QuillNotesStoresTheNewsIntervalAndOnlyTheDesignFolder)
{
    const struct {
        int Interval;
        bool NewsAtNextStart;  // online, never shown before
    } cases[] = {{-1, false}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Interval);
        ScriptedMessages messages;
        ScriptedModals modals;
        EditionWindow edition(QuillNotesProfile());
        int shownInterval = 0;
        bool fourthPageHoldsTheSpin = false;
        modals.Scripts[QStringLiteral("fmConfig")] = [&](QDialog& dialog) {
            auto& config = dynamic_cast<TfmConfig&>(dialog);
            auto& interval = Control<QSpinBox>(dialog, "seNoticeInterval");
            fourthPageHoldsTheSpin = config.Pages().widget(3)->isAncestorOf(&interval);
            shownInterval = interval.value();
            EXPECT_EQ(interval.minimum(), -1);
            EXPECT_EQ(interval.maximum(), 30);
            EXPECT_EQ(Control<QLabel>(dialog, "lbOnlineNote").palette().color(QPalette::WindowText), QColor("navy"));
            Control<FolderEdit>(dialog, "deDesignPath").SetText(QStringLiteral("직접 지정"));
            Control<QPushButton>(dialog, "btInitDefaultPath").click();
            interval.setValue(c.Interval);
            Control<QPushButton>(dialog, "btOK").click();
        };
        edition.window->Command("N114")->trigger();
        EXPECT_TRUE(fourthPageHoldsTheSpin);
        EXPECT_EQ(shownInterval, 3) << "filled from the news setting";
        EXPECT_EQ(edition.account.Stored("NoticeInterval").toInt(), c.Interval);
        EXPECT_EQ(edition.parts.News->NoticeInterval, c.Interval);
        EXPECT_EQ(edition.account.Stored("DefaultDesignPath").toString(), QStringLiteral("내 문서\\Kestrin\\Design"));
        EXPECT_FALSE(edition.account.Holds("DefaultAddressPath"));
        EXPECT_FALSE(edition.account.Holds("DefaultDataPath"));

        edition.window.reset();
        auto next = edition.account.Start();
        const QuillNotesParts parts = AddQuillNotesParts(*next, [] { return true; });
        EXPECT_EQ(parts.News->TimerNotice.isActive(), c.NewsAtNextStart);
    }
}

// Each edition's about box: its page caption, its picture and copyright
// line, and the build line built alike.
TEST(EditionAbout, EachEditionShowsItsOwnPictureAndCopyright)
{
    const struct {
        const EditionProfile& Profile;
        const char* Page;
        QImage Picture;
        QString Copyright;
    } cases[] = {
        {QuillMarkProfile(), "Quill Mark 6", AboutPicture(140, 200, QStringLiteral("Quill Mark 6")).toImage(),
         QStringLiteral("Copyright (C) Kestrin. All rights reserved.")},
        {QuillNotesProfile(), "Quill Notes", QuillNotesAboutPicture(140, 200, QStringLiteral("Quill Notes")).toImage(),
         kQuillNotesCopyright},
    };
    EXPECT_NE(cases[0].Picture, cases[1].Picture);
    EXPECT_NE(cases[0].Copyright, cases[1].Copyright);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Page);
        ScriptedMessages messages;
        ScriptedModals modals;
        EditionWindow edition(c.Profile, true);
        modals.Scripts[QStringLiteral("fmAbout")] = [&](QDialog& dialog) {
            const auto& pages = Control<QTabWidget>(dialog, "PageControl1");
            EXPECT_EQ(pages.tabText(0), QString::fromUtf8(c.Page));
            EXPECT_EQ(Control<QLabel>(dialog, "Image1").pixmap().toImage(), c.Picture);
            EXPECT_EQ(Control<QLabel>(dialog, "lbCopyright").text(), c.Copyright);
            EXPECT_EQ(Control<QLabel>(dialog, "lbVersion").text(), QStringLiteral("Build: 6.1.6.3"));
        };
        edition.window->Command("HelpAboutItem")->trigger();
        EXPECT_EQ(modals.Shown, QStringList{"fmAbout"});
    }
}
