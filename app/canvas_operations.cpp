#include "canvas_operations.h"

#include "command_table.h"
#include "main_window.h"

#include <QAction>

void ConnectCanvasOperations(TfmMain& main)
{
    TmcDesigner& designer = main.Designer;
    DesignerOperations& operations = main.Operations;
    operations.Undo = [&designer] { designer.Undo(); };
    operations.GroupSelection = [&designer] { designer.GroupSelection(); };
    operations.UngroupSelection = [&designer] { designer.UngroupSelection(); };
    operations.AlignSelection = [&designer](AlignMode mode) { designer.AlignSelection(mode); };
    operations.LockSelection = [&designer](bool locked) { designer.LockSelection(locked); };
    operations.BringToFront = [&designer] { designer.BringToFront(); };
    operations.SendToBack = [&designer] { designer.SendToBack(); };
    operations.FitToLabel = [&designer] { designer.FitToLabel(); };
    operations.CenterOnLabel = [&designer] { designer.CenterOnLabel(); };
    operations.PushAttributeUndo = [&designer](int code) { designer.PushAttributeUndo(code); };

    QAction* undo = main.Command("EditUndoCmd");
    QObject::connect(&designer, &TmcDesigner::AfterUndoInfoChange, undo,
                     [undo](const std::vector<TUndoList>&, int count) { undo->setEnabled(count > 0); });
    designer.Design().SetMaxUndoLevel(main.Settings.MaxUndoLevel);
}

void ConnectCanvasEditCommands(QWidget& owner, TmcDesigner& canvas)
{
    const auto on = [&owner](CommandName name, auto handler) {
        QObject::connect(FindCommand(owner, name), &QAction::triggered, &owner, handler);
    };
    on("EditCutCmd", [&canvas] { canvas.CutToClipboard(); });
    on("EditCopyCmd", [&canvas] { canvas.CopyToClipboard(); });
    on("EditPasteCmd", [&canvas] {
        if (!canvas.TextEditing)
            canvas.PasteFromClipboard(true);
    });
    on("EditDeleteCmd", [&canvas] {
        if (!canvas.TextEditing)
            canvas.DeleteSelection();
    });
    on("EditSelectAllCmd", [&canvas] {
        if (!canvas.TextEditing)
            canvas.SelectAll();
    });
}
