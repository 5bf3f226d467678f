#pragma once

// The record loops of the two metafile forms, over the shared playback.

#include "metafile_header.h"

class QPainter;
class QRectF;
class ByteView;

void PlayEnhancedRecords(QPainter& painter, const ByteView& file, const MetafileHeader& header, const QRectF& target);
void PlayWindowsRecords(QPainter& painter, const ByteView& file, const MetafileHeader& header, const QRectF& target);
