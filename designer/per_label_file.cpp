// Per-label design files: the label positions' temporary files as blocks of
// the design file, and back.

#include "mc_designer.h"

#include "platform/message_helpers.h"

#include <QFile>

bool TmcDesigner::SaveDesignFile(const QString& fileName)
{
    if (design_->DocumentMode == TDocumentMode::PerLabel)
        return SavePerLabelDesignFile(fileName);
    return design_->SaveDesignFile(fileName);
}

bool TmcDesigner::SavePerLabelDesignFile(const QString& fileName)
{
    StoreCurrentLabel();
    const TmcDesign& design = *design_;
    const int positions = std::min(design.SheetInfo.LabelRows * design.SheetInfo.LabelCols, MostLabelsOnASheet);
    LabelBlocks blocks;
    for (int position = 0; position <= positions; ++position) {
        QFile file(LabelFileName(position));
        if (design.HasContent(position) && file.open(QIODevice::ReadOnly))
            blocks.emplace_back(position, file.readAll());
    }
    return design_->SavePerLabelDesignFile(fileName, blocks);
}

void TmcDesigner::putLabelBlocks(const LabelBlocks& blocks)
{
    TmcDesign& design = *design_;
    design.LabelHasContent.fill(0);
    thumbnails_.Clear();
    for (const auto& [position, bytes] : blocks) {
        QFile file(LabelFileName(position));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            ShowErrorBox(ownerWindow(), QStringLiteral("'%1' 파일을 쓸 수 없습니다.\n%2")
                                            .arg(file.fileName(), file.errorString()));
            continue;
        }
        design.LabelHasContent[static_cast<std::size_t>(position)] = 1;
    }
    LoadCurrentLabel(false, design.IncludeMaster);
    RenderAllThumbnails();
}
