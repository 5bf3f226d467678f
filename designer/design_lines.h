#pragma once

// The lines a design's pictures draw, bounded for the design as a whole.
// Every line is stroked each time the design shows: on the canvas at every
// paint, and once on every label of a sheet in the preview and in a print
// job, whose file a printer's filter then rasterises line by line. However
// many polylines and pictures hold them, a design opens with no more lines
// than its canvas and its sheets draw in good time, and the user is told
// what was left out.

#include "sheet_info.h"

#include "drawing/mc_graphic.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// The most lines one sheet of labels draws, every label drawing the
// design's lines again: in the preview, in a print job's file, and in the
// printer's filter that rasterises that file. pdftoppm at 300 dots per inch
// takes 3 to 5 s on a busy machine for a sheet of 14 labels of lines of
// 0.3 mm strewn at random across each label, the slowest lines to
// rasterise, and under a second for the short lines of a drawing; the
// preview shows such a sheet in a few hundredths of a second. The canvas
// draws a design's share, all of it on a sheet of one label: about 0.15 s
// for lines strewn at random.
inline constexpr std::size_t MostSheetLines = 40000;

// The lines every design keeps whatever its sheet, so that a drawing of a
// few thousand lines (clip art, a traced logo) is never cut for the sake
// of a sheet of many labels: such labels are small, and the lines drawn on
// them short, which rasterise several times faster than lines across a
// large label.
inline constexpr std::size_t FewestDesignLines = 3000;

// The most lines a design on `sheet` holds: the sheet's share of each of
// its labels, and never fewer than FewestDesignLines.
std::size_t DesignLineBudget(const TmcSheetInfo& sheet);

// Brings the metafile pictures among `objects` within `most` lines
// together. Pictures of few lines stay whole; the others share what is left
// alike, each keeping its first lines (a figure that closed still closes),
// so that every picture keeps its beginning and stays where it was. What
// was left out, a line for each picture cut, named by `nameOf` with the
// picture's place in `objects`; empty when every picture stays whole.
QStringList BoundDesignLines(const std::vector<std::unique_ptr<TMCGraphic>>& objects, std::size_t most,
                             const std::function<QString(std::size_t)>& nameOf);

// What the user is told of the lines left out: a few of them named.
QString LinesLeftOutNotice(const QStringList& leftOut, std::size_t most);

// The paragraph that names `items` under `heading`: the first few, then how
// many more.
QString NamedItems(const QString& heading, const QStringList& items);
