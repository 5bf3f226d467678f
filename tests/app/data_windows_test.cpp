// The data windows shown by the data module's tasks and the current-data
// command, what they hand back to the main window, and the postal-code
// search they and the member dialogs reach.

#include "tests/qt_printers.h"

#include "main_window_account.h"
#include "tests/support/address_book_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include "app/data_commands.h"
#include "app/data_windows.h"
#include "app/preview_window.h"
#include "app/print_commands.h"
#include "drawing/mc_data.h"
#include "drawing/mc_preview.h"
#include "mergedata/address_member_dialog.h"
#include "mergedata/apply_gubun_dialog.h"
#include "mergedata/data_range_dialog.h"
#include "mergedata/input_data_window.h"
#include "mergedata/input_simple_data_window.h"
#include "mergedata/member_grid.h"
#include "mergedata/member_grid_model.h"
#include "mergedata/zip_code_window.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstddef>
#include <deque>
#include <new>
#include <utility>

#include <gtest/gtest.h>

namespace {

// The names of the members the data pane shows.
QStringList paneNames(TfmMain& window)
{
    QStringList names;
    const platform::DataSet& members = window.Members.Table();
    for (int row = 0; members.Active() && row < members.RecordCount(); ++row)
        names << members.RecordValue(row, QStringLiteral("이름")).toString();
    return names;
}

class DataWindows : public testing::Test {
protected:
    void SetUp() override
    {
        window = account.Start();
        dataWindowHost = ConnectDataWindows(*window, *account.dm, account.sheets);
    }
    void TearDown() override { window.reset(); }

    QStringList memberNames() const { return paneNames(*window); }

    Account account;
    AddressBookCopy book{{}, QStringLiteral("주소록.mdb"), kFullAddressBook};
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmMain> window;
    std::unique_ptr<MainWindowDataHost> dataWindowHost;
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
    EXPECT_EQ(account.dm->Link.DataRangeMode, MemberRange::Selected);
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
    account.dm->Link.DataRangeMode = MemberRange::Group;
    window->Command("E2")->trigger();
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
    ASSERT_TRUE(account.OpenCatalogue());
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

// A sheet selection whose sheets have labels 90 mm wide, two across.
class NinetyMillimetreSheets : public SampleSheetSelection {
public:
    void ApplySheetToDesigner(TmcDesigner& designer) override
    {
        TmcSheetInfo sheet = SampleSheet();
        sheet.LabelRows = 2;
        sheet.LabelCols = 7;
        sheet.LeftMargin = sheet.RightMargin = 15;  // (210 - 30) / 2 = 90 mm across
        sheet.TopMargin = sheet.BottomMargin = 10;
        sheet.DistRows = sheet.DistCols = 0;
        sheet.HoleStyle = hsNone;
        designer.PutSheet(sheet, 0, QStringLiteral("Quill"), QStringLiteral("주소 라벨"), QStringLiteral("QS-90"));
    }
};

// The main window with the catalogue in place and the one postal-code
// search of the run reaching the data windows and the member dialogs.
class EasyDataRoad : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(account.OpenCatalogue());
        window = std::make_unique<TfmMain>(account.environment, sheets, *account.dm);
        zipCode = new TfmZipCode(TfmDM::connKestrin, window.get());
        dataWindowHost = ConnectDataWindows(*window, *account.dm, sheets);
        dataWindowHost->SetZipCodeWindow(zipCode);
    }
    void TearDown() override { window.reset(); }

    // Searches the postal codes for the keyword in a mode and chooses the row.
    void chooseZipCode(const QString& keyword, int row, ZipSearchMode mode = DongMode)
    {
        modals.Scripts[QStringLiteral("fmZipCode")] = [keyword, row, mode](QDialog& dialog) {
            auto& zip = static_cast<TfmZipCode&>(dialog);
            zip.cbGubun->setCurrentIndex(mode);
            zip.edKeyword->setText(keyword);
            zip.SpeedButton1->click();
            zip.DBGrid1->setCurrentIndex(zip.DBGrid1->model()->index(row, 0));
            zip.btOK->click();
        };
    }
    QStringList memberNames() const { return paneNames(*window); }

    Account account;
    NinetyMillimetreSheets sheets;
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TfmMain> window;
    std::unique_ptr<MainWindowDataHost> dataWindowHost;
    TfmZipCode* zipCode = nullptr;
};

// The shortest road: a new easy data file, members typed in with a postal
// code looked up, then "라벨 디자인" lays the easy fields out on a new
// design, the data pane shows the range chosen, and a print by data records
// gives each member a label of its own.
TEST_F(EasyDataRoad, FromANewEasyFileToOneLabelPerMember)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    modals.Scripts[QStringLiteral("fmInputSimpleData")] = [this](QDialog& dialog) {
        auto& easy = static_cast<TfmInputSimpleData&>(dialog);
        EXPECT_EQ(easy.cmbGroup->currentText(), QStringLiteral("주소록"));
        const std::tuple<const char*, const char*, ZipSearchMode, const char*, int> typed[] = {
            {"홍길동", "노을", DongMode, "15", 3},
            {"김영희", "파도", DongMode, "3", 1},
            {"O'Neil", "4127", ZipCodeMode, "1", 0}};
        for (const auto& [name, keyword, mode, detail, row] : typed) {
            easy.txtName->setText(QString::fromUtf8(name));
            chooseZipCode(QString::fromUtf8(keyword), row, mode);
            QTest::keyClick(easy.txtName, Qt::Key_F2);
            easy.txtAddr2->setText(QString::fromUtf8(detail));
            easy.btnAddMember->click();
        }
        easy.rbGroup->setChecked(true);
        easy.findChild<QPushButton*>(QStringLiteral("btLabelDesign"))->click();
    };
    const QString fileName = account.root.filePath(QStringLiteral("20240315.mdb"));
    ASSERT_TRUE(account.dm->NewEasyData(fileName, EasyDataFields()));
    EXPECT_EQ(modals.Shown, (QStringList{"fmInputSimpleData", "fmZipCode", "fmZipCode", "fmZipCode"}))
        << "no apply question without a sheet on the canvas";
    EXPECT_TRUE(messages.Shown.empty());

    // The easy fields on a new design on the 90 mm label.
    ASSERT_TRUE(window->Designer.Sheet().Visible());
    EXPECT_FALSE(window->Document().DesignFileName.isEmpty());
    ASSERT_EQ(window->Designer.GetObjectCount(), 5);
    const auto& name = dynamic_cast<const TMCData&>(window->Designer.Object(0));
    EXPECT_EQ(name.GetDataField(), QStringLiteral("이름"));
    EXPECT_LT(std::fabs(static_cast<double>(name.LeftMM()) - 40.1), 1e-9);
    EXPECT_LT(std::fabs(static_cast<double>(name.TopMM()) - 19.76), 1e-9);

    // The data pane shows the group chosen, ordered by group.
    EXPECT_EQ(account.dm->Link.DataRangeMode, MemberRange::Group);
    EXPECT_EQ(account.dm->Link.DataIndexFieldNames, QStringLiteral("[그룹일련번호]"));
    EXPECT_EQ(memberNames(), (QStringList{"홍길동", "김영희", "O'Neil"}));
    EXPECT_EQ(window->StatusText(1), QStringLiteral("현재자료: 1 / 3"));
    EXPECT_EQ(window->Members.Table().FieldValue(QStringLiteral("우편번호")).toString(), QStringLiteral("412-705"));
    EXPECT_EQ(window->Members.Table().FieldValue(QStringLiteral("주소")).toString(),
              QStringLiteral("누리 별빛시 노을동"));

    // Printed by data records into a PDF: one label per member.
    QTemporaryDir folder;
    const QString pdfFile = folder.filePath(QStringLiteral("labels.pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(pdfFile);
    std::unique_ptr<TfmPreview> preview = window->Printing().CreatePreview();
    ASSERT_NE(preview, nullptr);
    preview->Preview().SetPrinter(&pdf);
    preview->show();
    ScriptedDialogs saveAs;
    saveAs.Answers = {pdfFile};
    preview->PrintCmd();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* member : {"홍길동", "김영희", "O'Neil"})
        EXPECT_EQ(text.count(QString::fromUtf8(member)), 1) << member << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("귀하")), 3) << "each name with its honorific";
    // The text layer may carry the blanks between Korean words as control
    // characters; the words are compared without them.
    const QString words = QString(text).remove(QRegularExpression(QStringLiteral("[\\s\\x01]")));
    EXPECT_TRUE(words.contains(QStringLiteral("다온바다구파도동"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("412-701"))) << text.toStdString();
}

// Shown again through the current-data command, easy data opens its own
// window, starting from the main window's range and group.
TEST_F(EasyDataRoad, CurrentDataShowsTheEasyWindowAgain)
{
    modals.Scripts[QStringLiteral("fmInputSimpleData")] = [](QDialog& dialog) {
        auto& easy = static_cast<TfmInputSimpleData&>(dialog);
        easy.txtName->setText(QStringLiteral("홍길동"));
        easy.txtAddr1->setText(QStringLiteral("가람 햇빛구 구름동"));
        easy.btnAddMember->click();
        easy.findChild<QPushButton*>(QStringLiteral("btLabelDesign"))->click();
    };
    ASSERT_TRUE(account.dm->NewEasyData(account.root.filePath(QStringLiteral("쉬운.mdb")), EasyDataFields()));
    ASSERT_EQ(memberNames(), QStringList{"홍길동"});

    modals.Scripts[QStringLiteral("fmInputSimpleData")] = [](QDialog& dialog) {
        auto& easy = static_cast<TfmInputSimpleData&>(dialog);
        EXPECT_FALSE(easy.OfferLabelWork);
        EXPECT_TRUE(easy.rbGroup->isChecked());
        easy.rbAll->setChecked(true);
        dialog.close();
    };
    window->Command("E2")->trigger();
    EXPECT_EQ(modals.Shown.last(), QStringLiteral("fmInputSimpleData"));
    EXPECT_EQ(account.dm->Link.DataRangeMode, MemberRange::All);
    EXPECT_EQ(memberNames(), QStringList{"홍길동"});
    EXPECT_FALSE(window->Document().DesignFileName.isEmpty());
}

// The same search serves the postal-code cells of the full window and the
// search buttons of the member dialogs.
TEST_F(EasyDataRoad, TheFullWindowAndTheMemberDialogSearchTheCatalogue)
{
    AddressBookCopy book{{}, QStringLiteral("주소록.mdb"), kFullAddressBook};
    modals.Scripts[QStringLiteral("fmInputData")] = [this](QDialog& dialog) {
        auto& data = static_cast<TfmInputData&>(dialog);
        MemberGridModel& members = *data.MemberModel();
        data.MemberView().setCurrentIndex(members.index(0, members.ColumnOf(QStringLiteral("집우편번호"))));
        chooseZipCode(QStringLiteral("바람"), 1);
        data.EditMember(true);
        EXPECT_EQ(data.Tables().tbMember.FieldValue(QStringLiteral("집우편번호")).toString(),
                  QStringLiteral("730-110"));
        EXPECT_EQ(data.Tables().tbMember.FieldValue(QStringLiteral("집주소")).toString(),
                  QStringLiteral("미르 구슬구 바람개비동"));

        modals.Scripts[QStringLiteral("fmAddMember")] = [this](QDialog& member) {
            auto& address = static_cast<TfmAddMember&>(member);
            chooseZipCode(QStringLiteral("2705"), 0, ZipCodeMode);
            address.SpeedButton21->click();
            EXPECT_EQ(address.Edit26->text(), QStringLiteral("412-705"));
            EXPECT_EQ(address.Edit27->text(), QStringLiteral("누리 별빛시 노을동 15~27 무지개빌라 1~12호"))
                << "found by its code, with 번지 and 호";
            address.btCancel->click();
        };
        data.AddMemberCmd();
        data.GoToLabelWork = 1;
        data.OfferLabelWork = false;
        dialog.close();
    };
    account.dm->OpenAddressBook(book.FileName);
    EXPECT_EQ(modals.Shown, (QStringList{"fmInputData", "fmZipCode", "fmAddMember", "fmZipCode"}));
}

// Going on to a new design: a design with unsaved changes is cleared only
// after it was saved or the user chose not to; a save that did not happen
// keeps it and asks how to apply again next time.
TEST_F(EasyDataRoad, ANewDesignReplacesAnUnsavedOneOnlyAfterItsQuestion)
{
    window->Document().StartNewDesign();
    window->Designer.AttachObject(window->Designer.CreateObject(otLabel));
    window->Designer.SetModified(true);
    const QString fileName = account.root.filePath(QStringLiteral("쉬운.mdb"));
    modals.Scripts[QStringLiteral("fmInputSimpleData")] = [](QDialog& dialog) {
        auto& easy = static_cast<TfmInputSimpleData&>(dialog);
        easy.findChild<QPushButton*>(QStringLiteral("btLabelDesign"))->click();
    };
    modals.Scripts[QStringLiteral("fmApplyGubun")] = [](QDialog& dialog) { dialog.accept(); };
    const QString question =
        QStringLiteral("작업중이던 디자인파일이 변경된 후 저장되지 않았습니다.\r\n먼저 저장하시겠습니까?");

    // Yes, but the save-as dialog is cancelled: the design stays.
    ScriptedDialogs dialogs;
    messages.Answers = {MessageAnswer::Yes};
    ASSERT_TRUE(account.dm->NewEasyData(fileName, EasyDataFields()));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, question);
    EXPECT_EQ(dialogs.Shown.size(), 1) << "the save-as dialog";
    EXPECT_EQ(window->Designer.GetObjectCount(), 1);
    EXPECT_TRUE(window->Designer.Modified());

    // No: cleared without another question, the easy fields on a new design.
    messages.Shown.clear();
    messages.Answers = {MessageAnswer::No};
    account.dm->OpenDataFile(fileName);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, question);
    EXPECT_EQ(modals.Shown.count(QStringLiteral("fmApplyGubun")), 2) << "asked again after the failed save";
    ASSERT_EQ(window->Designer.GetObjectCount(), 5);
    EXPECT_EQ(dynamic_cast<const TMCData&>(window->Designer.Object(0)).GetDataField(), QStringLiteral("이름"));
    EXPECT_TRUE(window->Document().IsUntitled());
}

}  // namespace

namespace {

// Plays the user on the real windows: no modal runner and no message
// presenter stand in. While the loop of a data window runs, the window gets
// the row's first key (later it is closed as by its close button) and each question
// box a click of the mouse, press and release, on the button the row names
// (Yes once the row's answers run out); any other dialog is cancelled and
// named. A window is marked as handled on itself: a new window may be made
// where a closed one lay, so its address says nothing.
class MouseUser : public QObject {
public:
    MouseUser(std::function<void(QDialog&)> firstKey, std::deque<QMessageBox::StandardButton> answers)
        : firstKey_(std::move(firstKey)), answers_(std::move(answers))
    {
        connect(&poll_, &QTimer::timeout, this, &MouseUser::look);
        poll_.start(10);
    }

    QStringList Questions;
    QStringList Dialogs;

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->property(kHandled).toBool())
            return;
        modal->setProperty(kHandled, true);
        // Each step runs from an event of its own, so that the loop a step
        // opens leaves this timer free to find the next window.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Questions << box->text();
            const QMessageBox::StandardButton answer = answers_.empty() ? QMessageBox::Yes : answers_.front();
            if (!answers_.empty())
                answers_.pop_front();
            QPointer<QAbstractButton> button = box->button(answer);
            QTimer::singleShot(0, this, [button] {
                ASSERT_TRUE(button);
                QTest::mouseClick(button, Qt::LeftButton);
            });
        } else if (auto* window = qobject_cast<DataManagerWindow*>(modal)) {
            // The window comes back once a question left it open.
            QTimer::singleShot(0, this, [this, window = QPointer<DataManagerWindow>(window)] {
                if (!window)
                    return;
                window->setProperty(kHandled, QVariant());
                if (std::exchange(firstKeyGiven_, true))
                    window->close();
                else
                    firstKey_(*window);
            });
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            Dialogs << dialog->objectName();
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        }
    }

    std::function<void(QDialog&)> firstKey_;
    std::deque<QMessageBox::StandardButton> answers_;
    static constexpr char kHandled[] = "mouseUserHandled";
    bool firstKeyGiven_ = false;
    QTimer poll_;
};

}  // namespace

// The user answers a window made where a closed one lay: two question boxes
// made in turn in the same storage are both answered as the row says.
TEST(DataWindowQuestions, AWindowMadeWhereAClosedOneLayIsAnsweredToo)
{
    MouseUser user({}, {QMessageBox::No, QMessageBox::Yes});
    alignas(QMessageBox) std::byte storage[sizeof(QMessageBox)];
    QList<int> answers;
    for (const QString& text : {QStringLiteral("첫째"), QStringLiteral("둘째")}) {
        auto* box = new (storage) QMessageBox(QMessageBox::Question, QStringLiteral("질문"), text,
                                              QMessageBox::Yes | QMessageBox::No);
        // Left unanswered, the box gives up rather than wait for ever.
        QTimer::singleShot(5000, box, &QDialog::reject);
        answers << box->exec();
        box->~QMessageBox();
    }
    EXPECT_EQ(user.Questions, (QStringList{"첫째", "둘째"}));
    EXPECT_EQ(answers, (QList<int>{QMessageBox::No, QMessageBox::Yes}));
}

// Each question of the data windows answered with the mouse, as a user
// clicks it: the answer clicked is the answer taken. Yes to the closing
// question closes the window with nothing after it and lets the file go; No
// goes on to label work; Cancel keeps the window; the delete question
// deletes only on Yes.
TEST(DataWindowQuestions, AMouseClickAnswersAsTheButtonSays)
{
    const QString closing = QStringLiteral("라벨 작업을 하지 않고 자료입력창을 종료하시겠습니까?");
    const QString deleting = QStringLiteral("해당 구성원 자료를 정말 삭제하시겠습니까?");
    const auto escape = [](QDialog& window) {
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
    };
    // The easy window takes Escape back to adding a member; its close
    // button closes it.
    const auto closeButton = [](QDialog& window) { window.close(); };
    const auto deleteMember = [](QDialog& window) {
        QTest::keyClick(&static_cast<DataManagerWindow&>(window).MemberView(), Qt::Key_Delete, Qt::ControlModifier);
    };
    using Button = QMessageBox::StandardButton;
    struct Case {
        const char* name;
        bool easy;
        std::function<void(QDialog&)> firstKey;
        std::deque<Button> answers;
        QStringList questions;
        QStringList dialogs;  // shown after the answers
        int labelWork;        // DataWindowResult
        int membersDeleted;
    };
    const Case cases[] = {
        {"closing, yes", false, escape, {Button::Yes}, {closing}, {}, 0, 0},
        {"closing, no", false, escape, {Button::No}, {closing}, {"fmDataRange"}, 1, 0},
        {"closing, cancel", false, escape, {Button::Cancel, Button::Yes}, {closing, closing}, {}, 0, 0},
        {"delete, no", false, deleteMember, {Button::No, Button::Yes}, {deleting, closing}, {}, 0, 0},
        {"delete, yes", false, deleteMember, {Button::Yes, Button::Yes}, {deleting, closing}, {}, 0, 1},
        {"easy closing, yes", true, closeButton, {Button::Yes}, {closing}, {}, 0, 0},
        {"easy closing, no", true, closeButton, {Button::No}, {closing}, {}, 1, 0},
        {"easy closing, cancel", true, closeButton, {Button::Cancel, Button::Yes}, {closing, closing}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Account account;
        ASSERT_TRUE(account.OpenCatalogue());
        AddressBookCopy book{{}, QStringLiteral("주소록.mdb"), kFullAddressBook};
        std::unique_ptr<TfmMain> window = account.Start();
        std::unique_ptr<MainWindowDataHost> host = ConnectDataWindows(*window, *account.dm, account.sheets);
        MouseUser user(c.firstKey, c.answers);
        if (c.easy)
            ASSERT_TRUE(account.dm->NewEasyData(account.root.filePath(QStringLiteral("쉬운.mdb")), EasyDataFields()));
        else
            account.dm->OpenAddressBook(book.FileName);
        EXPECT_EQ(user.Questions, c.questions);
        EXPECT_EQ(user.Dialogs, c.dialogs);
        EXPECT_EQ(account.dm->Link.DataWindowResult, c.labelWork);
        EXPECT_EQ(window->Members.IsOpen(), c.labelWork == 1) << "the data pane";
        EXPECT_EQ(account.dm->ConnectedSource(TfmDM::connData1).kind == DataSourceKind::None, c.labelWork == 0)
            << "the file is let go without label work";
        if (!c.easy) {
            EXPECT_EQ(AddressBookCopy::MemberNames(book.FileName).size(), 12 - c.membersDeleted);
        }
    }
}
