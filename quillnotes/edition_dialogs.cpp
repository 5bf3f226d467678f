#include "edition_dialogs.h"

#include "about_picture.h"
#include "general_page.h"
#include "news_timer.h"

#include "app/main_window.h"
#include "app/settings_dialogs.h"

#include <QSpinBox>
#include <QTabWidget>

void ConnectQuillNotesDialogs(TfmMain& main, NewsTimer& news)
{
    main.Windows.Preferences = [&main, &news] {
        PreferencesExtras extras;
        extras.Form = PreferencesFormOf(main.Profile());
        extras.Form.DesignFolderCaption = QStringLiteral("디자인 파일 (*.dgn, *.dgm):");
        extras.Form.FolderNote = QStringLiteral("프로그램에서 사용하는 문서파일의 경로를 지정 합니다.  새로 지정한 "
                                                "문서경로는 프로그램을 다시 시작하여야 적용 됩니다.");
        // The page lives as long as the dialog, within this call.
        QSpinBox* interval = nullptr;
        // Settings and Apply read interval, so both depend on AddPages having run first and set it
        // to the page's spin box.
        extras.AddPages = [&news, &interval](TfmConfig& dialog) {
            dialog.Pages().addTab(NewGeneralPage(interval), QStringLiteral("일반"));
            interval->setValue(news.NoticeInterval);
        };
        extras.Settings = [&interval] { return SettingValues{{QStringLiteral("NoticeInterval"), interval->value()}}; };
        extras.Apply = [&news, &interval] { news.NoticeInterval = interval->value(); };
        OpenPreferences(main, extras);
    };

    // The current opener is copied out before being replaced, so the new one extends it instead of
    // calling itself.
    const auto shared = main.Windows.AboutShows;
    main.Windows.AboutShows = [shared] {
        AboutContent content = shared();
        content.Picture = QuillNotesAboutPicture;
        content.Copyright = kQuillNotesCopyright;
        return content;
    };
}
