// The 1-D barcode dialog driven through its controls, as a user and a
// barcode object use it, with the preview control read back after each
// step.

#include "barcode/barcode_dialog.h"

#include "barcode/barcode_preview.h"
#include "barcode/symbology_catalogue.h"
#include "pattern_decoding.h"
#include "picture_checks.h"
#include "platform/application.h"
#include "platform/color_combo_box.h"
#include "platform/dataset.h"
#include "platform/int64_spin_box.h"
#include "tests/support/dialog_children.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace {

using F = ZXing::BarcodeFormat;

// Upper bound of the start and step spin boxes; the serial cases use it to check that a 19-digit
// value comes back digit for digit.
constexpr qint64 kTenToThe18 = 1'000'000'000'000'000'000;
// A fresh dialog on a fresh preview for each test. The scripted message, file-dialog and modal
// members let tests feed answers and read back what was shown instead of blocking on real windows.
class BarCodeDialog : public testing::Test {
protected:
    // The dialog is built on the fixture's preview, and the tests read the control it changes
    // through that preview.
    void SetUp() override { dialog = std::make_unique<TfmBarCode>(preview); }

    // Looks a child up by object name. A missing child fails the test with that name, so a renamed
    // control shows up in the message.
    template <typename T>
    T* Find(const char* name) const
    {
        T* widget = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The index follows the order findChildren returns the group's radio buttons in, which the
    // tests use as the option order.
    QRadioButton* Choice(const char* group, int index) const
    {
        return Find<QGroupBox>(group)->findChildren<QRadioButton*>().at(index);
    }
    TCustomEAN& Control() { return preview.eaBarCode; }
    // The text the control would encode. The tests compare it, not the edit's text, because the
    // dialog trims and completes what it passes on.
    QString Data() { return Control().BarCodeText(); }
    void ChooseSymbology(TTypBarCode typ) { Find<QComboBox>("cbBarCodeType")->setCurrentIndex(typ); }
    void Type(const char* edit, const QString& text) { Find<QLineEdit>(edit)->setText(text); }
    // Setting edit text alone does not reach the control. Emitting editingFinished runs the same
    // path as a user leaving the field.
    void EnterRotation(const QString& text)
    {
        auto* rotation = Find<QComboBox>("cmbBarRot");
        rotation->setEditText(text);
        emit rotation->lineEdit()->editingFinished();
    }

    ScriptedMessages messages;
    ScriptedDialogs fileDialogs;
    ScriptedModals modals;
    TBarCodePreview preview;
    // Declared after preview, so it is destroyed first and never outlives the control it was built
    // on.
    std::unique_ptr<TfmBarCode> dialog;
};

TEST_F(BarCodeDialog, FormAsBuilt)
{
    EXPECT_EQ(dialog->objectName(), "fmBarCode");
    EXPECT_EQ(dialog->windowTitle(), "바코드 등록정보");
    // A line more than the original form, for the notice under the preview.
    EXPECT_EQ(dialog->size(), QSize(685, 526 + dialog->fontMetrics().lineSpacing()));
    // Equal minimum and maximum sizes make the form fixed-size, which the layout test below relies
    // on.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());

    const std::vector<std::pair<const char*, QString>> groups = {
        {"GroupBox3", "일반"},   {"GroupBox1", "글꼴/색"},   {"GroupBox2", "저장"},
        {"GroupBox4", "미리보기"}, {"RadioGroup1", "형식구분"}, {"RadioGroup2", "저장구분"},
    };
    for (const auto& [name, title] : groups)
        EXPECT_EQ(Find<QGroupBox>(name)->title(), title) << name;
    const std::vector<std::pair<const char*, QString>> buttons = {
        {"rbFixed", "직접입력"},   {"rbField", "필드연결"},         {"rbSerial", "일련번호"},
        {"cbPaddingZero", "숫자앞 공백을 자릿수 만큼 '0'으로 채움"},  {"BitBtn3", "글꼴"},
        {"CheckBox1", "내용표시:"}, {"CheckBox2", "시작,끝 선 표시:"}, {"CheckBox4", "배경화면 투명:"},
        {"Button1", "저장"},       {"btOK", "확인"},                 {"btCancel", "취소"},
    };
    for (const auto& [name, text] : buttons)
        EXPECT_EQ(Find<QAbstractButton>(name)->text(), text) << name;
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    for (const char* label : {"바코드 종류:", "내용:", "필드:", "머리말:", "초기값:", "증가값:", "꼬리말:",
                              "일련번호 자리수:", "~", "내용글꼴:", "배경색:", "바코드 색:", "바코드 회전:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label;
    EXPECT_EQ(Choice("RadioGroup1", 0)->text(), "Bitmap파일(*.bmp)");
    EXPECT_EQ(Choice("RadioGroup1", 1)->text(), "MetaFile파일(*.wmf)");
    EXPECT_TRUE(Choice("RadioGroup1", 1)->isChecked());
    EXPECT_EQ(Choice("RadioGroup2", 0)->text(), "파일로 저장");
    EXPECT_EQ(Choice("RadioGroup2", 1)->text(), "클립보드로 복사");
    EXPECT_TRUE(Choice("RadioGroup2", 1)->isChecked());

    auto* types = Find<QComboBox>("cbBarCodeType");
    // The combo lists the catalogue's names in order, so ChooseSymbology can pass a TTypBarCode
    // value directly as the combo index.
    EXPECT_EQ(ItemTexts(*types), SymbologyNames(true));
    EXPECT_EQ(types->currentText(), "EAN 13");
    EXPECT_TRUE(dialog->rbFixed->isChecked());
    // Both spin boxes take 1 to 10^18, so neither a start of 0 nor a step of 0 can be entered.
    for (const platform::Int64SpinBox* spin : {dialog->seStartNo, dialog->seStepNo}) {
        EXPECT_EQ(spin->Minimum(), 1);
        EXPECT_EQ(spin->Maximum(), kTenToThe18);
        EXPECT_EQ(spin->Value(), 1);
    }
    EXPECT_EQ(dialog->seStepNo->toolTip(), "증가값");
    EXPECT_EQ(dialog->seEndNo->Minimum(), 0);
    // The end number is kept but hidden. The serial test reads it to check that it never falls
    // below the start.
    EXPECT_TRUE(dialog->seEndNo->isHidden());
    EXPECT_EQ(dialog->seNumberWidth->minimum(), 1);
    EXPECT_EQ(dialog->seNumberWidth->maximum(), 8);
    EXPECT_EQ(dialog->seNumberWidth->value(), 1);
    auto* rotation = Find<QComboBox>("cmbBarRot");
    EXPECT_TRUE(rotation->isEditable());
    EXPECT_EQ(rotation->currentText(), "0");
    EXPECT_EQ(rotation->count(), 4);
    EXPECT_EQ(rotation->itemText(3), "270");
    EXPECT_EQ(Find<TColorComboBox>("ColorComboBox1")->ColorValue(), clWhite);
    auto* fileName = Find<QLineEdit>("FilenameEdit1");
    EXPECT_FALSE(fileName->isEnabled());
    EXPECT_EQ(fileName->text(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/barcode.wmf"));
    // 268 by 129 is the preview's normal size. Later tests expect this width back after any
    // symbology or data except long Code 128 data.
    EXPECT_EQ(Find<QWidget>("eaBarCode")->size(), QSize(268, 129));
    EXPECT_TRUE(Find<QPushButton>("btOK")->isDefault());
}

// Every caption fits its control and no two controls of a group overlap,
// so the form reads at its fixed size.
TEST_F(BarCodeDialog, EveryCaptionFitsAndNothingOverlaps)
{
    // The form must be shown so that isVisible reflects the layout. Hidden children such as
    // seEndNo are left out of the overlap check.
    dialog->show();
    for (const QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
        std::vector<const QWidget*> shown;
        // Only direct children are compared, so a widget nested inside another is not counted as
        // overlapping its parent.
        for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                shown.push_back(child);
        }
        for (const QWidget* child : shown) {
            if (qobject_cast<const QLabel*>(child) || qobject_cast<const QAbstractButton*>(child)) {
                EXPECT_GE(child->width(), child->sizeHint().width()) << child->objectName().toStdString();
            }
            EXPECT_TRUE(group->rect().contains(child->geometry()))
                << group->objectName().toStdString() << ' ' << child->objectName().toStdString();
            for (const QWidget* other : shown) {
                if (other != child) {
                    EXPECT_FALSE(child->geometry().intersects(other->geometry()))
                        << child->objectName().toStdString() << " / " << other->objectName().toStdString();
                }
            }
        }
    }
    const QWidget* panel = Find<QWidget>("pnPreview");
    // The panel must hold the widened 654-pixel preview that long Code 128 data produces, plus a
    // pixel on each side.
    EXPECT_GE(panel->width(), 654 + 2);
}

TEST_F(BarCodeDialog, ShowingCopiesTheControlsStateWithoutFeedingBack)
{
    TCustomEAN& control = Control();
    control.SetTypBarCode(bcCode39Standard);
    control.SetBarCode("ABC 12");
    control.SetShowLabels(false);
    control.SetTransparent(true);
    control.SetBackgroundColor(clYellow);
    control.SetLinesColor(0x123456);
    control.SetStartStopLines(true);
    control.SetAngle(180);

    // Showing the dialog is what reads the control into the widgets. Before show the widgets keep
    // their defaults.
    dialog->show();
    EXPECT_EQ(Find<QLineEdit>("edBarCode")->text(), "ABC 12");
    EXPECT_EQ(Find<QComboBox>("cbBarCodeType")->currentText(), "Code 39 Standard");
    EXPECT_FALSE(Find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("CheckBox4")->isChecked());
    EXPECT_EQ(Find<TColorComboBox>("ColorComboBox1")->ColorValue(), clYellow);
    EXPECT_EQ(Find<TColorComboBox>("ColorComboBox2")->ColorValue(), 0x123456);
    EXPECT_EQ(Find<QComboBox>("cmbBarRot")->currentText(), "180");

    // Filling the widgets fires their change handlers. These checks prove the handlers did not
    // write altered values back into the control.
    EXPECT_EQ(control.TypBarCode(), bcCode39Standard);
    EXPECT_EQ(control.BarCode(), "ABC 12");
    EXPECT_EQ(control.LinesColor(), 0x123456);
    EXPECT_EQ(control.Angle(), 180);
}

TEST_F(BarCodeDialog, TypedDataReachesTheControlOnlyOnceShownAndTrimmed)
{
    // A symbology choice reaches the control even while hidden, loading the Code 39 sample that
    // the next check sees.
    ChooseSymbology(bcCode39Standard);
    Type("edBarCode", QStringLiteral("BEFORE"));
    // Text typed before show is ignored, so the control still holds the sample rather than BEFORE.
    EXPECT_EQ(Data(), "MORVA");
    dialog->show();
    Type("edBarCode", QStringLiteral("  AFTER  "));
    // Leading and trailing spaces are stripped before the data reaches the control.
    EXPECT_EQ(Data(), "AFTER");
    dialog->hide();
    Type("edBarCode", QStringLiteral("HIDDEN"));
    // Once hidden the dialog stops feeding the control again, so the last shown value stays.
    EXPECT_EQ(Data(), "AFTER");
}

TEST_F(BarCodeDialog, ChoosingASymbologyShowsItsSampleAndWidth)
{
    struct Case {
        TTypBarCode typ;
        QString edit;     // what the edit shows
        QString control;  // what the control holds
        int width;
    };
    // The edit and the control differ only for ISSN, where the control gets 000 appended to the
    // sample. Every sample keeps the normal 268 width.
    const std::vector<Case> cases = {
        {bcISSN, "1227-116", "1227-116000", 268},
        {bcCode128, "Kestrin", "Kestrin", 268},
        {bcEan128, "EAN 128", "EAN 128", 268},
        {bcCode39Standard, "MORVA", "MORVA", 268},
        {bcEan13, "9771210107001", "9771210107001", 268},
    };
    dialog->show();
    for (const Case& c : cases) {
        ChooseSymbology(c.typ);
        EXPECT_EQ(Control().TypBarCode(), c.typ);
        EXPECT_EQ(Find<QLineEdit>("edBarCode")->text(), c.edit) << c.control.toStdString();
        EXPECT_EQ(Data(), c.control);
        EXPECT_EQ(Find<QWidget>("eaBarCode")->width(), c.width) << c.control.toStdString();
    }
}

TEST_F(BarCodeDialog, Code128DataOver20CharactersWidensThePreview)
{
    dialog->show();
    for (const TTypBarCode typ : {bcCode128, bcEan128}) {
        ChooseSymbology(typ);
        // 21 characters is over the limit, so the preview widens to 654.
        Type("edBarCode", QString(21, u'A'));
        EXPECT_EQ(Find<QWidget>("eaBarCode")->width(), 654) << typ;
        // 20 letters plus three spaces trims to 20, which is not over 20, so the width drops back
        // to 268. The limit is judged after trimming.
        Type("edBarCode", QString(20, u'A') + QStringLiteral("   "));
        EXPECT_EQ(Find<QWidget>("eaBarCode")->width(), 268) << typ;
    }
}

TEST_F(BarCodeDialog, SerialPreviewWritesTheWholeNumberInPlainDigits)
{
    struct Case {
        const char* name;
        QString prefix;
        qint64 start;
        QString suffix;
        bool padding;
        int width;
        QString expected;
    };
    // Padding only adds zeros. 12 in width 5 gives 00012, but 12345 in width 3 and 10^18 in width
    // 8 are written in full. 9007199254740993 is 2^53 + 1, which a double would round, so an exact
    // match shows the number stays an integer throughout.
    const std::vector<Case> cases = {
        {"padded to five", "A", 12, "Z", true, 5, "A00012Z"},
        {"wider than the padding: never cut", "A", 12345, "Z", true, 3, "A12345Z"},
        {"width without padding", "N-", 7, "", false, 3, "N-7"},
        {"ten to the eighteenth", "", kTenToThe18, "", false, 1, "1000000000000000000"},
        {"ten to the eighteenth padded", "", kTenToThe18, "", true, 8, "1000000000000000000"},
        {"above two to the fifty-third", "", 9007199254740993, "", false, 1, "9007199254740993"},
    };
    // The serial data is checked through the control without showing the dialog or choosing
    // rbSerial, so the serial text reaches the control as each field changes.
    ChooseSymbology(bcCode128);
    for (const Case& c : cases) {
        dialog->cbPaddingZero->setChecked(c.padding);
        dialog->seNumberWidth->setValue(c.width);
        dialog->edPrefix->setText(c.prefix);
        dialog->edSuffix->setText(c.suffix);
        dialog->seStartNo->SetValue(c.start);
        EXPECT_EQ(Data(), c.expected) << c.name;
        EXPECT_EQ(dialog->seStartNo->text(), QString::number(c.start)) << c.name;
        // The hidden end number is moved up with the start, so it never ends below it.
        EXPECT_GE(dialog->seEndNo->Value(), c.start) << c.name;
    }
}

TEST_F(BarCodeDialog, PaddingEnablesTheWidthInsideTheSerialGroup)
{
    // The dialog is never shown here; enabling follows the radio choice alone.
    dialog->rbSerial->setChecked(true);
    const std::vector<QWidget*> serialGroup = {dialog->edPrefix, dialog->seStartNo, dialog->seStepNo,
                                               dialog->edSuffix, dialog->cbPaddingZero};
    for (QWidget* control : serialGroup)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    // The width stays disabled while padding is off, even inside an enabled serial group.
    EXPECT_FALSE(dialog->seNumberWidth->isEnabled());
    dialog->cbPaddingZero->setChecked(true);
    EXPECT_TRUE(dialog->seNumberWidth->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>("edBarCode")->isEnabled());
    EXPECT_FALSE(dialog->cbFields->isEnabled());

    dialog->rbFixed->setChecked(true);
    for (QWidget* control : serialGroup)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Width stays disabled under the fixed choice even though padding is still checked.
    EXPECT_FALSE(dialog->seNumberWidth->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("edBarCode")->isEnabled());
}

// A member table with its bookkeeping columns, on a connection of its own.
class BarCodeDialogData : public BarCodeDialog {
protected:
    // Each test gets its own SQLite file in a temporary folder under a named connection. It holds
    // two rows and three bookkeeping columns that the field list should leave out.
    void SetUp() override
    {
        BarCodeDialog::SetUp();
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(folder.filePath(QStringLiteral("members.mdb")));
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE 구성원 (구성원일련번호 INTEGER PRIMARY KEY, 이름 TEXT, "
                                              "그룹일련번호 INTEGER, 주소 TEXT, 선택 BOOLEAN)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO 구성원 VALUES (1, 'KIM', 1, 'SEOUL 1', 0), "
                                              "(2, 'LEE', 1, 'BUSAN 2', 1)")));
        // The data set finds the database by connection name, so the connection must exist before
        // it is opened.
        members.SetConnection(connection);
        members.SetTableName(QStringLiteral("구성원"));
    }
    void TearDown() override
    {
        // The data set is closed before its connection, and removeDatabase comes last. Passing
        // false keeps database() from reopening the connection only to close it again.
        members.Close();
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    QStringList Fields() const { return ItemTexts(*dialog->cbFields); }

    const QString connection = QStringLiteral("barcode_dialog_test");
    QTemporaryDir folder;
    platform::DataSet members;
};

TEST_F(BarCodeDialogData, SetDataSource)
{
    enum class Set { None, Open, Closed };
    struct Case {
        const char* name;
        Set set;
        QString field;
        int gubun;
        QStringList items;
        QString current;
        // Pointer to the radio-button member that should end up checked. It is read through the
        // dialog at the checks below.
        QRadioButton* const TfmBarCode::*checked;
        bool fieldEnabled;
    };
    const QStringList userFields = {QStringLiteral("이름"), QStringLiteral("주소")};
    // The rules these rows show: with no set the fixed choice is forced and the field radio
    // disabled, whatever gubun asks. An open set lists only the user columns, and falls back to
    // the first one when the named field is unknown or is a bookkeeping column. A closed set lists
    // just the named field, and the field radio stays enabled unless fixed is asked for. gubun 0,
    // 1 and 2 pick fixed, field and serial.
    const std::vector<Case> cases = {
        {"no data set, fixed", Set::None, "이름", 0, {}, "", &TfmBarCode::rbFixed, false},
        {"no data set, field", Set::None, "이름", 1, {}, "", &TfmBarCode::rbFixed, false},
        {"no data set, serial", Set::None, "이름", 2, {}, "", &TfmBarCode::rbFixed, false},
        {"open, field named", Set::Open, "주소", 1, userFields, "주소", &TfmBarCode::rbField, true},
        {"open, fixed", Set::Open, "주소", 0, userFields, "주소", &TfmBarCode::rbFixed, true},
        {"open, serial, unknown field", Set::Open, "없는필드", 2, userFields, "이름", &TfmBarCode::rbSerial, true},
        {"open, bookkeeping field asked", Set::Open, "선택", 1, userFields, "이름", &TfmBarCode::rbField, true},
        {"closed, field named", Set::Closed, "주소", 1, {"주소"}, "주소", &TfmBarCode::rbField, true},
        {"closed, field unnamed", Set::Closed, "", 1, {}, "", &TfmBarCode::rbField, true},
        {"closed, fixed", Set::Closed, "주소", 0, {}, "", &TfmBarCode::rbFixed, false},
    };
    for (const Case& c : cases) {
        // Each case starts from the field choice offered.
        members.Open();
        // The open set with gubun 1 fills the list and checks rbField, so every row starts from
        // the same state. The set is then closed for the rows that need it closed.
        dialog->SetDataSource(&members, QString(), 1);
        if (c.set != Set::Open)
            members.Close();
        dialog->SetDataSource(c.set == Set::None ? nullptr : &members, c.field, c.gubun);
        EXPECT_EQ(Fields(), c.items) << c.name;
        EXPECT_EQ(dialog->cbFields->currentText(), c.current) << c.name;
        EXPECT_TRUE((dialog.get()->*c.checked)->isChecked()) << c.name;
        EXPECT_EQ(dialog->rbField->isEnabled(), c.fieldEnabled) << c.name;
        // The radio's group is the one enabled.
        EXPECT_EQ(dialog->cbFields->isEnabled(), c.checked == &TfmBarCode::rbField) << c.name;
        EXPECT_EQ(dialog->edPrefix->isEnabled(), c.checked == &TfmBarCode::rbSerial) << c.name;
        EXPECT_EQ(Find<QLineEdit>("edBarCode")->isEnabled(), c.checked == &TfmBarCode::rbFixed) << c.name;
    }
}

TEST_F(BarCodeDialogData, FieldChoiceShowsTheCurrentRecordsValue)
{
    members.Open();
    // The cursor is on the second row (LEE, BUSAN 2), so reading the address below shows that the
    // current record is used.
    members.Next();
    ChooseSymbology(bcCode128);
    dialog->SetDataSource(&members, QStringLiteral("이름"), 1);
    // The control still holds the Code 128 sample, because SetDataSource on a hidden dialog reads
    // no record.
    EXPECT_EQ(Data(), "Kestrin") << "nothing is read before the dialog shows";
    dialog->show();
    dialog->cbFields->setCurrentText(QStringLiteral("주소"));
    EXPECT_EQ(Data(), "BUSAN 2");
    // Moving the cursor alone changes nothing. The field is chosen again so the first row's value
    // is read.
    members.First();
    dialog->cbFields->setCurrentText(QStringLiteral("이름"));
    EXPECT_EQ(Data(), "KIM");

    Type("edBarCode", QStringLiteral("FIXED"));
    dialog->rbFixed->setChecked(true);
    EXPECT_EQ(Data(), "FIXED");
    dialog->rbField->setChecked(true);
    EXPECT_EQ(Data(), "KIM");
    dialog->edPrefix->setText(QStringLiteral("S"));
    dialog->rbSerial->setChecked(true);
    // The serial value S1 is the prefix followed by the default start 1, with no padding.
    EXPECT_EQ(Data(), "S1");

    // A remembered set reopened without the chosen field reads nothing.
    dialog->rbField->setChecked(true);
    members.Close();
    // The new query returns only the address column, so 이름 is no longer a field of the open set.
    members.SetQuery(QStringLiteral("SELECT 주소 FROM 구성원"));
    members.Open();
    // Clearing the index first makes the next setCurrentText a real change, so the dialog tries to
    // read again; the control keeps KIM.
    dialog->cbFields->setCurrentIndex(-1);
    dialog->cbFields->setCurrentText(QStringLiteral("이름"));
    EXPECT_EQ(Data(), "KIM");
}

TEST_F(BarCodeDialog, RotationTakesWholeNumbersAndRefusesOtherText)
{
    struct Case {
        QString text;
        int angle;
        QString message;  // empty: none
        QString shownAfter;
    };
    const QString notWhole = QStringLiteral("'%1' is not a valid integer value.");
    // Whole numbers are taken even when out of the list's range: 450 becomes an angle of 90 (450 -
    // 360) while the box keeps showing 450. Text that is not a whole number leaves the previous
    // angle and shows one error. Empty text sets 0 and shows 0.
    const std::vector<Case> cases = {
        {"90", 90, "", "90"},
        {"abc", 90, notWhole.arg("abc"), "abc"},
        {"270", 270, "", "270"},
        {"12.5", 270, notWhole.arg("12.5"), "12.5"},
        {"", 0, "", "0"},
        {"450", 90, "", "450"},
    };
    dialog->show();
    for (const Case& c : cases) {
        // Cleared per case, so each case counts only its own messages.
        messages.Shown.clear();
        EnterRotation(c.text);
        EXPECT_EQ(Control().Angle(), c.angle) << c.text.toStdString();
        EXPECT_EQ(Find<QComboBox>("cmbBarRot")->currentText(), c.shownAfter) << c.text.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.Shown.empty()) << c.text.toStdString();
        } else {
            ASSERT_EQ(messages.Shown.size(), 1u) << c.text.toStdString();
            EXPECT_EQ(messages.Shown[0].Text, c.message);
            EXPECT_EQ(messages.Shown[0].Caption, platform::Application::title());
            EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Error);
        }
    }
    // Picking from the list.
    auto* rotation = Find<QComboBox>("cmbBarRot");
    rotation->setCurrentIndex(2);
    // setCurrentIndex alone may not run the dialog's handler, so the activation a user's pick
    // raises is emitted by hand. Index 2 is 180.
    emit rotation->textActivated(rotation->currentText());
    EXPECT_EQ(Control().Angle(), 180);
}

TEST_F(BarCodeDialog, LookControlsReachTheControl)
{
    dialog->show();
    Find<QCheckBox>("CheckBox1")->setChecked(false);
    Find<QCheckBox>("CheckBox2")->setChecked(true);
    Find<QCheckBox>("CheckBox4")->setChecked(true);
    Find<TColorComboBox>("ColorComboBox1")->SetColorValue(clAqua);
    Find<TColorComboBox>("ColorComboBox2")->SetColorValue(clNavy);
    EXPECT_FALSE(Control().ShowLabels());
    EXPECT_TRUE(Control().StartStopLines());
    EXPECT_TRUE(Control().Transparent());
    EXPECT_EQ(Control().BackgroundColor(), clAqua);
    EXPECT_EQ(Control().LinesColor(), clNavy);

    // The dialog may offer another family when the one asked for is not
    // installed; what it hands back is what the control takes.
    QFont picked;
    // The script stands in for the user. It first checks that the dialog opened at the control's
    // current 16 points.
    modals.Scripts[QStringLiteral("FontDialog")] = [&](QDialog& shown) {
        auto& fonts = static_cast<QFontDialog&>(shown);
        EXPECT_EQ(fonts.currentFont().pointSize(), 16);
        // The style as the user picks it from the family's list.
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(12);
        chosen.setStyleName(QStringLiteral("Bold Oblique"));
        fonts.setCurrentFont(chosen);
        // What the dialog settled on is kept, because the family it reports may differ from the
        // one set when DejaVu Sans is not installed.
        picked = fonts.currentFont();
        fonts.accept();
    };
    Find<QPushButton>("BitBtn3")->click();
    EXPECT_EQ(Control().Font.Name, picked.family());
    EXPECT_EQ(Control().Font.Size, 12);
    // The Bold Oblique style name is turned into bold plus italic style bits.
    EXPECT_EQ(Control().Font.StyleBits, TFont::fsBold | TFont::fsItalic);
    // The dialog picks no colour, so the font colour stays clWindowText.
    EXPECT_EQ(Control().Font.Color, clWindowText);

    // With no script the font dialog is not accepted. The size staying 12 shows a cancelled pick
    // changes nothing.
    modals.Scripts.clear();  // cancelled
    Find<QPushButton>("BitBtn3")->click();
    EXPECT_EQ(Control().Font.Size, 12);
}

TEST_F(BarCodeDialog, SaveToAFileInTheChosenFormat)
{
    struct Case {
        const char* typed;
        int format;  // 0 bitmap, 1 metafile
        const char* written;
    };
    // Choosing a format rewrites the name's extension. Quotes are stripped, a name without an
    // extension gets one, and only the last extension is replaced, as with dotted.name.
    const std::vector<Case> cases = {
        {"symbol.wmf", 0, "symbol.bmp"},
        {"\"quoted\".xyz", 1, "quoted.wmf"},
        {"plain", 0, "plain.bmp"},
        {"dotted.name.bmp", 1, "dotted.name.wmf"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialog->show();
    ChooseSymbology(bcCode128);
    // The file choice enables the name edit, which the first check confirms.
    Choice("RadioGroup2", 0)->setChecked(true);
    auto* fileName = Find<QLineEdit>("FilenameEdit1");
    EXPECT_TRUE(fileName->isEnabled());
    for (const Case& c : cases) {
        // The other format first, so that the choice below is a change.
        Choice("RadioGroup1", 1 - c.format)->setChecked(true);
        fileName->setText(folder.filePath(QString::fromUtf8(c.typed)));
        Choice("RadioGroup1", c.format)->setChecked(true);
        const QString path = folder.filePath(QString::fromUtf8(c.written));
        EXPECT_EQ(fileName->text(), path) << c.typed;
        Find<QPushButton>("Button1")->click();
        if (c.format == 0) {
            const QImage image(path, "BMP");
            ASSERT_FALSE(image.isNull()) << c.typed;
            EXPECT_EQ(image.size(), QSize(268, 129));
            EXPECT_EQ(DecodeImage(WithMargins(image), F::Code128), "Kestrin") << c.typed;
        } else {
            // The metafile choice writes SVG. Its viewBox matches the preview's 268 by 129, and
            // the decode shows the bars are correct.
            const QByteArray svg = ReadAll(path);
            EXPECT_TRUE(svg.contains("<svg")) << c.typed;
            EXPECT_EQ(QSvgRenderer(svg).viewBox(), QRect(0, 0, 268, 129)) << c.typed;
            EXPECT_EQ(DecodeImage(RenderSvg(svg, 3), F::Code128), "Kestrin") << c.typed;
        }
    }
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(BarCodeDialog, SaveAsksForAMissingNameAndReportsAFileItCannotWrite)
{
    QTemporaryDir folder;
    dialog->show();
    Choice("RadioGroup2", 0)->setChecked(true);
    auto* fileName = Find<QLineEdit>("FilenameEdit1");

    // A name of only quotes counts as empty once they are stripped, so the dialog asks for a name.
    fileName->setText(QStringLiteral("\"\""));
    Find<QPushButton>("Button1")->click();  // the question is cancelled
    // No answer is queued, so the question is cancelled and nothing is written.
    ASSERT_EQ(fileDialogs.Specs.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    fileName->clear();
    // The queued answer is the name used for the save.
    fileDialogs.Answers.push_back(folder.filePath(QStringLiteral("asked.wmf")));
    Find<QPushButton>("Button1")->click();
    EXPECT_TRUE(ReadAll(folder.filePath(QStringLiteral("asked.wmf"))).contains("<svg"));

    // The folder does not exist, so the save fails with one error message.
    const QString unwritable = folder.filePath(QStringLiteral("missing/folder/x.wmf"));
    fileName->setText(unwritable);
    Find<QPushButton>("Button1")->click();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, QStringLiteral("'%1' 파일을 저장하지 못했습니다. 폴더가 없습니다.").arg(unwritable));
    // This caption is kCaptionError, not the application title used for the rotation message.
    EXPECT_EQ(messages.Shown[0].Caption, kCaptionError) << "captioned as every error box";
    EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Error);
}

TEST_F(BarCodeDialog, FileNameButtonAsksWithTheFormatsFilter)
{
    dialog->show();
    Choice("RadioGroup2", 0)->setChecked(true);
    auto* fileName = Find<QLineEdit>("FilenameEdit1");
    ASSERT_EQ(fileName->actions().size(), 1);
    fileDialogs.Answers.push_back(QStringLiteral("/tmp/chosen.wmf"));
    const QString before = fileName->text();
    // The edit's single action opens the file question. It starts from the current name and
    // selects the filter for the checked format: 2 for metafile and 1 for bitmap.
    fileName->actions().first()->trigger();
    ASSERT_EQ(fileDialogs.Specs.size(), 1u);
    EXPECT_EQ(fileDialogs.Specs[0].Title, "바코드 저장");
    EXPECT_EQ(fileDialogs.Specs[0].Filter, "Bitmap Files(*.bmp)|*.bmp|Windows Meta Files(*.wmf)|*.wmf");
    EXPECT_EQ(fileDialogs.Specs[0].DefaultSuffix, "wmf");
    EXPECT_EQ(fileDialogs.Specs[0].FilterIndex, 2);
    EXPECT_EQ(fileDialogs.Starts[0], before);
    EXPECT_EQ(fileName->text(), "/tmp/chosen.wmf");

    // Switching to bitmap rewrites the chosen name's extension to bmp before the second question.
    Choice("RadioGroup1", 0)->setChecked(true);
    // No answer is left in the queue, so this question is cancelled.
    fileName->actions().first()->trigger();  // cancelled: the name stays
    EXPECT_EQ(fileDialogs.Specs[1].FilterIndex, 1);
    EXPECT_EQ(fileName->text(), "/tmp/chosen.bmp");
}

TEST_F(BarCodeDialog, CopyToTheClipboardInTheChosenFormat)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    dialog->show();
    ChooseSymbology(bcCode128);

    Choice("RadioGroup1", 0)->setChecked(true);
    // Text is put on the clipboard first, so the image read next must come from the copy.
    clipboard->setText(QStringLiteral("before"));
    Find<QPushButton>("Button1")->click();
    const QImage bitmap = clipboard->image();
    EXPECT_EQ(bitmap.size(), QSize(268, 129));
    EXPECT_EQ(DecodeImage(WithMargins(bitmap), F::Code128), "Kestrin");

    Choice("RadioGroup1", 1)->setChecked(true);
    Find<QPushButton>("Button1")->click();
    // The metafile copy holds the SVG under image/svg+xml and a 268 by 129 image as well, so
    // programs that do not read SVG still get a picture.
    const QMimeData* data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    EXPECT_EQ(DecodeImage(RenderSvg(svg, 3), F::Code128), "Kestrin");
    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(268, 129));
}

TEST_F(BarCodeDialog, PreviewShowsTheSymbolOrTheHatch)
{
    struct Case {
        TTypBarCode typ;
        QString data;
        TLastPaintError error;
        bool hatched;
    };
    // A refused drawing is hatched in red: more than 1000 red pixels counts as hatched. The reason
    // stays in LastPaintError. The 26 Code 39 letters are too wide for the 268-pixel box, and 5
    // digits is a bad EAN 13 length. The width stays 268 in every case.
    const std::vector<Case> cases = {
        {bcCode128, "Kestrin", erOK, false},
        // The four shift symbols of Code 93 are part of its set.
        {bcCode93Standard, "A&B\"C(D)", erOK, false},
        {bcCode39Standard, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", erSmallPaintBox, true},
        {bcEan13, "12345", erBarcodeLengthInvalid, true},
    };
    dialog->show();
    for (const Case& c : cases) {
        ChooseSymbology(c.typ);
        Type("edBarCode", c.data);
        QWidget* view = Find<QWidget>("eaBarCode");
        const int red = RedPixels(view->grab().toImage());
        EXPECT_EQ(Control().LastPaintError(), c.error) << c.data.toStdString();
        EXPECT_EQ(red > 1000, c.hatched) << c.data.toStdString();
        EXPECT_EQ(view->width(), 268) << c.data.toStdString();
    }
}

// Under the preview the dialog says, in Korean, what it changed in the
// entered data to encode it, or why the data cannot be encoded; in red for
// the latter. Expected texts were worked out by hand from the symbologies'
// rules.
TEST_F(BarCodeDialog, TheNoticeSaysWhatWasChangedOrWhyNothingEncodes)
{
    struct Case {
        TTypBarCode typ;
        QString data;
        QString notice;
        bool refused;
    };
    const QString supplements = QStringLiteral(" 부가 번호는 공백 뒤에 숫자 2자리나 5자리로 붙입니다.");
    // Worked check digits: for 880123456789 the weights 1,3,1,3... give 127, and 10 - 7 = 3, so 3
    // is appended or replaces a wrong 13th digit. For JAN13, 490123456789 sums to 126, so the
    // check digit is 4. The 14 characters counted for 88012345678 12 include the space. 라 is
    // quoted in its message, but the emoji, which lies outside the Basic Multilingual Plane, is
    // named by position only.
    const std::vector<Case> cases = {
        {bcEan13, "8801234567893", "", false},
        {bcEan13, "8801234567890", "검사 숫자가 맞지 않아 13번째 글자 '0'을 '3'으로 바꿨습니다.", false},
        {bcEan13, "8801234567890 12", "검사 숫자가 맞지 않아 13번째 글자 '0'을 '3'으로 바꿨습니다.", false},
        {bcEan13, "880123456789", "검사 숫자 '3'을 끝에 붙였습니다.", false},
        {bcJAN13, "8801234567890", "JAN13 바코드의 규칙에 맞게 내용을 '4901234567894'로 고쳤습니다.", false},
        {bcISSN, "1227-116", "끝에 '000'을 붙였습니다.", false},
        {bcEan13, "88012345ABC", "EAN 13 바코드의 내용은 12 또는 13자리여야 합니다(지금 11자리). 숫자만 쓸 수 있습니다.",
         true},
        {bcEan13, "88012345678 12", "EAN 13 바코드의 내용은 12 또는 13자리여야 합니다(지금 14자리)." + supplements, true},
        {bcEan13, "88012345678 1", "12번째 글자 공백은 EAN 13 바코드에 쓸 수 없습니다. 숫자만 쓸 수 있습니다.", true},
        {bcCode128, "A😀", "2번째 글자는 바코드에 쓸 수 없는 글자입니다. 영문자, 숫자와 기호만 쓸 수 있습니다.", true},
        {bcISBN, "978-89-5674-31",
         "ISBN (Bookland) 바코드의 내용은 10자리여야 합니다(지금 8자리). 하이픈(-)은 세지 않습니다.", true},
        {bcEan13, "88012345678A", "12번째 글자 'A'는 EAN 13 바코드에 쓸 수 없습니다. 숫자만 쓸 수 있습니다.", true},
        {bcEan13, "8801234567893-12", "14번째 글자는 공백이어야 합니다. 부가 번호는 공백 뒤에 붙입니다.", true},
        {bcCode39Standard, "QUILl",
         "5번째 글자 'l'은 Code 39 Standard 바코드에 쓸 수 없습니다. 쓸 수 있는 글자: "
         "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.*$/+%, 공백",
         true},
        {bcCode128, "라벨", "1번째 글자 '라'는 Code 128 바코드에 쓸 수 없습니다. 영문자, 숫자와 기호만 쓸 수 있습니다.", true},
        {bcCodabar, "1234", "Codabar 바코드의 처음과 끝 글자는 A, B, C, D 가운데 하나여야 합니다.", true},
        {bc25Interleaved, "12345", "2/5 Interleaved (ITF) 바코드의 숫자는 짝수 개여야 합니다(지금 5개).", true},
        {bcPostNet, "1234", "PostNet 바코드의 내용은 5, 9 또는 11자리여야 합니다(지금 4자리).", true},
        {bcMSIPlessey, "12345678901234", "MSI/Plessey 바코드의 내용은 1~13자리여야 합니다(지금 14자리).", true},
        {bcCode128, "", "내용이 비어 있습니다. 바코드에 넣을 내용을 입력하세요.", true},
        {bcCode39Standard, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "내용이 길어 미리보기에는 막대를 다 그릴 수 없습니다.", true},
    };
    dialog->show();
    auto* notice = Find<QLabel>("lbNotice");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        ChooseSymbology(c.typ);
        Type("edBarCode", c.data);
        EXPECT_EQ(notice->text().toStdString(), c.notice.toStdString());
        // Refusals are painted red; a notice that only reports a change keeps the normal text
        // colour.
        EXPECT_EQ(notice->palette().color(QPalette::WindowText).red() > 128, c.refused);
    }
    // Data that encodes as entered takes the notice away.
    Type("edBarCode", QStringLiteral("MORVA"));
    // MORVA needs no change for Code 39, so the notice is emptied rather than left from the
    // previous case.
    EXPECT_EQ(notice->text(), QString());
}

}  // namespace
