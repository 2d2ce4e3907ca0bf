#pragma once

#include "common/drawing.h"
#include "transients/plotframes.h"
#include "transients/plottrace.h"
#include "transients/surface.h"

#include <span>

namespace vorneta {

// A plot as vectors, in surface coordinates: each line of the frame and each curve of the trace
// a line through the middles of its points' pixels, as wide as a surface pixel, with flat ends
// and round joins, aliased, in its colour. The frame's lines `under` come before the curves, the
// lines `over` after them, as a press draws them.

// All of them, on white: the plot as the SVG picture and the printout draw it.
drawing::Picture plotVectors(int width, int height, std::span<const FrameLine> under, const PlotTrace &trace,
                             std::span<const FrameLine> over);

// What the surface shows, as vectors wherever they account for it. A line or curve is drawn
// only where its pixels by the surface's line rule show its colour on the surface wherever no
// later one drawn covers them (a press that failed part-way left its later lines undrawn, a
// press that failed before it drew leaves the trace empty over the last one's curves). The
// surface's pixels that none of those lines paints yet are not white (what an earlier press
// left beside the part a later one cleared) come first, each as a square of its colour, so
// the picture drawn one surface pixel per pixel would be the surface itself.
drawing::Picture shownPlot(const Surface &surface, std::span<const FrameLine> under, const PlotTrace &trace,
                           std::span<const FrameLine> over);

}  // namespace vorneta
