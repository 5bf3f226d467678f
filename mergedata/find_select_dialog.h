#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QLineEdit;

// "조건검색 & 선택": a field, a keyword found anywhere in it, where to look
// and what to do with the members found. The caller runs the update.
class TfmFindSelect : public QDialog {
    Q_OBJECT
public:
    explicit TfmFindSelect(QWidget* parent = nullptr);

    // The fields offered; the first is chosen.
    void SetFieldNames(const QStringList& names);
    QString FieldName() const;
    QString Keyword() const;
    // 0 "현재그룹", 1 "전체그룹".
    int SelectRange() const;
    // 0 "선택", 1 "선택해제", 2 "반전".
    int SelectGubun() const;

    QComboBox* cbFieldName;
    QLineEdit* edKeyword;
    QButtonGroup* rgSelectRange;
    QButtonGroup* rgSelectGubun;

protected:
    void showEvent(QShowEvent* event) override;
};
