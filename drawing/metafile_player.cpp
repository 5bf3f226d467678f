/*
 * Reads the header, then passes the bytes to the enhanced or the Windows record loop; bytes
 * without a readable header, or an invalid target, draw nothing.
 */
#include "metafile_player.h"

#include "byte_view.h"
#include "metafile_header.h"
#include "metafile_players.h"

#include <QPainter>

void PlayWindowsMetafile(QPainter& painter, const QByteArray& bytes, const QRectF& target)
{
    const std::optional<MetafileHeader> header = ReadMetafileHeader(bytes);
    if (!header || !target.isValid())
        return;
    const ByteView file(bytes);
    if (header->Kind == MetafileHeader::Form::Enhanced)
        PlayEnhancedRecords(painter, file, *header, target);
    else
        PlayWindowsRecords(painter, file, *header, target);
}
