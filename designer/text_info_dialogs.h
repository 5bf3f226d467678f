#pragma once

#include "drawing/text_block.h"
#include "platform/font.h"
#include "platform/tcolor.h"

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

// What the text dialogs show of a text string, user-defined string or merge
// field and give back after OK.
struct TextProperties {
    QString Caption;
    TFont Font;
    TColor Color = clWhite;  // the background
    bool Transparent = true;
    bool AutoSize = false;
    TAlignment Alignment = taLeftJustify;
    TTextLayout Layout = tlTop;
    bool WordWrapGubun = false;  // by word
    int WordWrapBase = 1;        // 1 minimum line pitch, 2 fixed
    long double RowDist = 0;
};

// The radio groups list left, centre, right; the objects store left 0,
// right 1, centre 2.
int AlignmentToRadio(TAlignment alignment);
TAlignment RadioToAlignment(int item);

// The controls every text dialog shares: font, background, transparency,
// the hidden auto size, alignment, layout, word wrap and line spacing.
class TextStyleControls : public QObject {
    Q_OBJECT
public:
    // `withLayout`: the vertical layout group is offered; `alignmentTitle`
    // and `centreText` name the alignment group and its middle item.
    TextStyleControls(QWidget& parent, bool withLayout, const QString& alignmentTitle, const QString& centreText);

    // The font and background buttons with the transparency box, and the
    // alignment, layout and word-wrap groups, for the dialog to place.
    QWidget* Look() const { return look_; }
    QWidget* Arrangement() const { return arrangement_; }

    void Set(const TextProperties& properties);
    TextProperties Get() const;

private:
    TextProperties values_;
    QWidget* look_;
    QWidget* arrangement_;
    QCheckBox* cbTransparency_;
    QCheckBox* cbAutoSize_;
    QButtonGroup* rgAlignment_;
    QButtonGroup* rgLayout_ = nullptr;
    QComboBox* cbWordWrapGubun_;
    QComboBox* cbWordWrapBase_;
    QDoubleSpinBox* seRowDist_;
};

// "라벨 등록정보": a text string's look.
class TfmLabelInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfmLabelInfo(QWidget* parent = nullptr);
    TextStyleControls& Style() { return *style_; }

private:
    TextStyleControls* style_;
};

// What the user-defined string's dialog adds: the template and the counter.
struct SerialProperties {
    QString Template;
    int StartNo = 1, StepNo = 1, EndNo = 0;
    int DigitWidth = 1;
};

// "사용자정의 문자열 등록정보": the template with its tokens, the serial
// counter, and the text's look.
class TfmFxLabelInfo : public QDialog {
    Q_OBJECT
public:
    // `now`: the clock the examples read, the one the tokens print with.
    explicit TfmFxLabelInfo(std::function<QDateTime()> now, QWidget* parent = nullptr);

    TextStyleControls& Style() { return *style_; }
    void SetSerial(const SerialProperties& serial);
    SerialProperties Serial() const;

    // Refused, the dialog open, while the template holds characters a
    // design cannot store.
    void accept() override;

    // The tokens of the function list, in its order.
    static const QStringList& Tokens();
    // The description of a function, or of the serial number at a digit
    // width, with its example.
    static QString Description(int function, int digitWidth, const QDateTime& now);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void functionChanged(int function);

    std::function<QDateTime()> now_;
    TextStyleControls* style_;
    QString startTemplate_;
    QLineEdit* edTokenStr_;
    QComboBox* cbFunctions_;
    QLabel* lbFuncDesc_;
    QLabel* digitsLabel_;
    QSpinBox* txtW_;
    QSpinBox* seStartNo_;
    QSpinBox* seStepNo_;
    QSpinBox* seEndNo_;
};

// "필드 등록정보": the merge field's field and look.
class TfmFieldInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfmFieldInfo(QWidget* parent = nullptr);

    TextStyleControls& Style() { return *style_; }
    // The fields offered (bookkeeping columns left out) and the one to
    // preselect; a name not offered falls back to the first.
    void SetFields(const QStringList& fields, const QString& preselected);
    QString DataField() const;

private:
    TextStyleControls* style_;
    QComboBox* cbFields_;
};
