#pragma once

#include <QWidget>

class DesignerView;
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

private:
    DesignerView* view_;
    TMCRuler* topRuler_;
    TMCRuler* leftRuler_;
};
