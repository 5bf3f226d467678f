#pragma once

#include <QWidget>

class DesignerView;
class QGridLayout;
class TMCRuler;
class TmcDesigner;

// A design canvas with its two rulers, as a main window lays them out.
class DesignerHost : public QWidget {
    Q_OBJECT
public:
    DesignerHost(TmcDesigner& designer, QWidget* parent = nullptr);

    DesignerView& View() const { return *view_; }
    TMCRuler& TopRuler() const { return *topRuler_; }
    TMCRuler& LeftRuler() const { return *leftRuler_; }
    // Puts a widget in the corner where the rulers meet.
    void SetCornerWidget(QWidget* corner);

private:
    DesignerView* view_;
    TMCRuler* topRuler_;
    TMCRuler* leftRuler_;
    QGridLayout* layout_;
};
