#pragma once

#include "main_document.h"

// The sheet catalogue handed to the main window before the catalogue's
// dialog exists (start-up creates the dialog after the window): it passes
// every call on to the dialog once that is set. Until then there is no
// catalogue: nothing is chosen, located or applied.
class SheetSelectionProxy : public SheetSelection {
public:
    void SetTarget(SheetSelection* target) { target_ = target; }
    SheetSelection* Target() const { return target_; }

    bool ShowForNewDesign() override { return target_ && target_->ShowForNewDesign(); }
    bool ShowForBlankDesign() override { return target_ && target_->ShowForBlankDesign(); }
    void ShowAtStartup(MainDocument& document) override
    {
        if (target_)
            target_->ShowAtStartup(document);
    }
    void ApplySheetToDesigner(TmcDesigner& designer) override;
    bool ApplyNamedSheet(TmcDesigner& designer, const QString& maker, const QString& type,
                         const QString& productCode) override;
    bool LocateSheet(const QString& maker, const QString& type, const QString& productCode) override
    {
        return target_ && target_->LocateSheet(maker, type, productCode);
    }
    void SetLandscape(bool landscape) override
    {
        if (target_)
            target_->SetLandscape(landscape);
    }

private:
    SheetSelection* target_ = nullptr;
};
