// Per-label design files: the label positions' temporary files as blocks of
// the design file, and back.

#include "mc_designer.h"

#include "platform/atomic_file.h"
#include "platform/binary_reader.h"

#include <QBuffer>
#include <QFile>

namespace {

// Why a per-label file was not saved: the file, then what went wrong with a
// label position's temporary file.
DesignFileError notSaved(const QString& fileName, const QString& why)
{
    return DesignFileError(QStringLiteral("'%1' 파일을 저장하지 못했습니다.\n%2").arg(fileName, why).toStdString());
}

// A label position's temporary file, as the user is told of it.
QString positionFile(int position, const QString& fileName)
{
    return (position == 0 ? QStringLiteral("공통 개체의") : QStringLiteral("%1번 라벨의").arg(position)) +
           QStringLiteral(" 임시 파일 '%1'").arg(fileName);
}

// A position's file as it was written: an object stream that reads whole.
bool readsWhole(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        platform::BinaryReader reader(buffer);
        const int version = reader.readInt16();
        ReadObjectStreamBody(reader, version, false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool TmcDesigner::SaveDesignFile(const QString& fileName)
{
    if (design_->DocumentMode == TDocumentMode::PerLabel)
        return SavePerLabelDesignFile(fileName);
    return design_->SaveDesignFile(fileName);
}

bool TmcDesigner::SavePerLabelDesignFile(const QString& fileName)
{
    try {
        StoreCurrentLabel();
    } catch (const DesignFileError& error) {
        throw notSaved(fileName, QStringLiteral("라벨의 내용을 임시 파일에 쓰지 못했습니다.\n") +
                                     QString::fromStdString(error.what()));
    }
    const TmcDesign& design = *design_;
    const int positions = std::min(design.SheetInfo.LabelRows * design.SheetInfo.LabelCols, MostLabelsOnASheet);
    // Every position with content goes into the file as its temporary file
    // holds it; one that is missing, cannot be read or is cut short fails
    // the save, and the file stays as it was.
    LabelBlocks blocks;
    for (int position = 0; position <= positions; ++position) {
        if (!design.HasContent(position))
            continue;
        QFile file(LabelFileName(position));
        const QString named = positionFile(position, file.fileName());
        if (!file.exists())
            throw notSaved(fileName, named + QStringLiteral("이(가) 없습니다."));
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (!file.isOpen() || file.error() != QFileDevice::NoError)
            throw notSaved(fileName, named + QStringLiteral("을(를) 읽지 못했습니다."));
        if (!readsWhole(bytes))
            throw notSaved(fileName, named + QStringLiteral("이(가) 잘렸거나 손상되었습니다."));
        blocks.emplace_back(position, std::move(bytes));
    }
    return design_->SavePerLabelDesignFile(fileName, blocks);
}

QString TmcDesigner::putLabelBlocks(const LabelBlocks& blocks)
{
    TmcDesign& design = *design_;
    design.LabelHasContent.fill(0);
    thumbnails_.Clear();
    for (const auto& [position, bytes] : blocks) {
        const QString failure = platform::WriteWholeFile(LabelFileName(position), bytes);
        if (!failure.isEmpty())
            return failure;
        design.LabelHasContent[static_cast<std::size_t>(position)] = 1;
    }
    LoadCurrentLabel(false, design.IncludeMaster);
    RenderAllThumbnails();
    return {};
}
