// SPDX-License-Identifier: MIT
#pragma once

#include "map/index_map.h"
#include "platform/pacing.h"
#include "walkthrough/walkthrough_state.h"

#include <QLine>
#include <QRect>
#include <QString>

#include <functional>

#include <vector>

namespace quadrivo {

// The animations of the steps: locating the 1:1M sheet on the index map (the old series' or the
// Open Series', as the map's lattice says), the number reveal, the sheet diagrams and locating
// the point in them. All drawing goes to the map's canvas (the picture).
class Walkthrough {
public:
    Walkthrough(WalkthroughState &state, IndexMap &map, Pacer &pacer);

    WalkthroughState &state() { return m_state; }

    // What the picture shows where, for a note laid over it: the map, or the diagram, with what
    // the step on show lights (on the map the point's 1:1M sheet and its edges' values, from the
    // moment the step starts).
    PictureUse pictureUse() const;

    // Step 0, on the index map.
    void FindIndexNo();
    // A value step 0 lights beside the map: its text and the cell it stands on [pixels].
    struct LitValue {
        QString text;
        QRect box;
    };
    // The edges of the entered point's 1:1M sheet as step 0 lights them, south, north, west and
    // east: beside each line found the line's value or, where the sheet goes on past the map's
    // last line, the sheet's own edge with an arrow that way. Empty for a point off the lattice.
    std::vector<LitValue> edgeValues() const;
    void TraverseOnMap(const std::vector<PolyLineData> &lines, const DmsAngle &point,
                       int32_t &lower, int32_t &upper, uint16_t ticks, char placement);
    void FindTickPoint(int32_t latitude, int32_t longitude, PixelPoint &position);

    // The sheet diagrams.
    void DisplayNumber(const QString &text);
    // Returns whether the point was located in a block of the diagram. Draws nothing and
    // returns false while PointLocated is false: CurrentBounds is then no sheet of the point.
    bool FindNumberAfterIndexNo(int32_t series);
    void DrawOuterrect(int32_t left, int32_t top, int16_t ticks);
    void WriteCornerVal(int16_t ticks);
    void DrawDivisions(int32_t left, int32_t top);
    void WriteTextinBox(int32_t left, int32_t top);
    // Narrows CurrentBounds to the block that holds the point and returns true; returns false
    // and leaves the bounds as they are when the point is not in the diagram.
    bool LocateColRow();
    void HighlightLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                       int32_t X4, int32_t Y4);
    // Lights the Index-th of Count values along an edge pair (the corners, 1 and Count, bold).
    void HighlightltlnVal(int32_t Index, TxtInfo First, TxtInfo Second, int32_t Count);

private:
    Canvas &canvas() { return m_map.canvas(); }

    // The blocks of the diagram of CurrentSeries: columns and rows as the series table divides
    // the sheet (EdgeLabelCount - 1 each way for a series it does not divide), and the
    // rectangle, DiagramWidth x DiagramHeight or else the square of DiagramSide.
    struct Division {
        int32_t columns = 0;
        int32_t rows = 0;
        int32_t width = 0;  // [pixels]
        int32_t height = 0; // [pixels]
        int32_t pitch = 0;  // [pixels] side of one block
    };
    Division division() const;
    // Sizes the diagram of the series' blocks for the picture and sets DiagramWidth,
    // DiagramHeight, EdgeLabelCount and SideLabelCount.
    void fitDiagram(const SeriesFacts *facts);

    // The lines of the lattice about the point, as the traverses find them, and the sheet's
    // edges [whole degrees]; false for a point off the lattice.
    struct SheetOnLattice {
        const PolyLineData *south = nullptr;
        const PolyLineData *north = nullptr;
        const PolyLineData *west = nullptr;
        const PolyLineData *east = nullptr;
        SheetBounds sheet;
    };
    bool sheetOnLattice(SheetOnLattice &found) const;
    // The sheet step 0 lights, as far as the map shows it, with its edges' values.
    void addLitSheet(PictureUse &use) const;
    // The diagram of the step on show (or the box the number grows to), its values around it.
    void addDiagramUse(PictureUse &use) const;

    // Puts a lit label that was passed over back as the map draws it.
    void restoreLabel(const PolyLineData &line, int labelSize, char placement);
    // FindTickPoint that also says whether the intersection exists.
    bool lookUpTick(int32_t latitude, int32_t longitude, PixelPoint &position) const;
    // Draws text at (x, y) with the current font and returns its record.
    TxtInfo writeValue(int32_t x, int32_t y, const QString &text);
    void drawLine(const QLine &line);
    // Lights lines 0 .. lines - 1 (from the south or west edge; line k stands for first + k *
    // span seconds of arc) one by one, up to the line beyond the point's band, and draws that
    // band red. Returns the band's index from the edge, or -1 when the point is not in the sheet.
    int32_t traverseBands(int32_t lines, int32_t first, int32_t span, int32_t point,
                          const std::function<QLine(int32_t)> &lineAt);

    WalkthroughState &m_state;
    IndexMap &m_map;
    Pacer &m_pacer;
};

} // namespace quadrivo
