// The data windows shown by the data module's tasks and the current-data
// command, and what they hand back to the main window.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/data_windows.h"
#include "mergedata/data_range_dialog.h"
#include "mergedata/input_data_window.h"
#include "mergedata/member_grid.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class DataWindows : public testing::Test {
protected:
    void SetUp() override
    {
        window = account.Start();
        ConnectDataWindows(*window, *account.dm, account.sheets);
    }
    void TearDown() override { window.reset(); }

    QStringList memberNames() const
    {
        QStringList names;
        const platform::DataSet& members = window->Members.Table();
        for (int row = 0; members.Active() && row < members.RecordCount(); ++row)
            names << members.RecordValue(row, QStringLiteral("이름")).toString();
        return names;
    }

    Account account;
    AddressBookCopy book{{}, QStringLiteral("주소록.mdb"), kFullAddressBook};
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmMain> window;
};

// No to the closing question goes on through the range, the sheet the
// canvas lacks and the field placement; the data pane then shows the
// members of the range chosen.
TEST_F(DataWindows, LabelWorkHandsTheRangeBackToTheDataPane)
{
    ASSERT_FALSE(window->Designer.Sheet().Visible());
    modals.Scripts[QStringLiteral("fmInputData")] = [](QDialog& dialog) { dialog.close(); };
    modals.Scripts[QStringLiteral("fmDataRange")] = [](QDialog& dialog) {
        static_cast<TfmDataRange&>(dialog).rbSelect->setChecked(true);
        dialog.accept();
    };
    messages.Answers = {MessageAnswer::No};
    account.dm->OpenAddressBook(book.FileName);
    EXPECT_EQ(modals.Shown, (QStringList{"fmInputData", "fmDataRange", "fmSetFieldPos"}));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, QStringLiteral("라벨 작업을 하지 않고 자료입력창을 종료하시겠습니까?"));
    EXPECT_EQ(account.dm->Link.DataWindowResult, 1);
    EXPECT_EQ(account.dm->Link.DataRangeMode, 1);
    EXPECT_TRUE(window->Designer.Sheet().Visible()) << "the sheet chosen on the way";
    EXPECT_FALSE(window->Document().DesignFileName.isEmpty()) << "a new design on it";
    EXPECT_EQ(memberNames(), (QStringList{"김영희", "박지은", "한지민", "김도윤", "강감찬"}));
    EXPECT_EQ(window->StatusText(1), QStringLiteral("현재자료: 1 / 5"));

    // Shown again through the current-data command: no question; the group
    // and order it is left with come back.
    modals.Scripts[QStringLiteral("fmInputData")] = [](QDialog& dialog) {
        auto& data = static_cast<TfmInputData&>(dialog);
        EXPECT_FALSE(data.OfferLabelWork);
        EXPECT_EQ(data.Tables().CurrentGroupNo(), 1) << "the current member's group";
        data.Tables().tbGroup.Last();
        emit data.MemberView().horizontalHeader()->sectionClicked(1);
        dialog.close();
    };
    account.dm->Link.DataRangeMode = 2;
    window->Command(QStringLiteral("E2"))->trigger();
    EXPECT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(account.dm->Link.DataIndexFieldNames, QStringLiteral("[이름]"));
    EXPECT_EQ(memberNames(), (QStringList{"O'Neil", "강감찬", "김도윤", "윤서연", "한지민"}));
}

// Yes lets the data file go: nothing is reopened and the pane stays closed.
TEST_F(DataWindows, LeavingWithoutLabelWorkLetsTheFileGo)
{
    modals.Scripts[QStringLiteral("fmInputData")] = [](QDialog& dialog) { dialog.close(); };
    messages.Answers = {MessageAnswer::Yes};
    account.dm->OpenAddressBook(book.FileName);
    EXPECT_EQ(modals.Shown, QStringList{"fmInputData"});
    EXPECT_EQ(account.dm->Link.DataWindowResult, 0);
    EXPECT_EQ(account.dm->ConnectedSource(TfmDM::connData1).kind, DataSourceKind::None);
    EXPECT_FALSE(window->Members.IsOpen());
    EXPECT_FALSE(window->Designer.Sheet().Visible());
}

// A new address book opens the window on its empty tables; its group
// names never carry over from a file shown before.
TEST_F(DataWindows, ANewAddressBookStartsFromTheCatalogueTemplate)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_BIN_DIR "/Kestrin.mdb"),
                            account.environment.BaseFolder + QStringLiteral("Kestrin.mdb")));
    ASSERT_TRUE(account.dm->DataModuleCreate());
    account.dm->Link.GroupNames = {QStringLiteral("가족")};
    modals.Scripts[QStringLiteral("fmAddGroup")] = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edGroup"))->setText(QStringLiteral("가족"));
        dialog.findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    };
    modals.Scripts[QStringLiteral("fmInputData")] = [](QDialog& dialog) {
        auto& data = static_cast<TfmInputData&>(dialog);
        EXPECT_EQ(data.Tables().GroupCount(), 1);
        EXPECT_EQ(data.Tables().DataFields().size(), 26);
        data.GoToLabelWork = 1;
        data.OfferLabelWork = false;
        dialog.close();
    };
    const QString fileName = account.root.filePath(QStringLiteral("새주소록.mdb"));
    ASSERT_TRUE(account.dm->NewAddressBook(fileName));
    EXPECT_EQ(modals.Shown, (QStringList{"fmInputData", "fmAddGroup"}));
    EXPECT_TRUE(messages.Shown.empty()) << "the name of the file shown before is no duplicate";
}

}  // namespace
