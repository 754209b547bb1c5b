// SPDX-License-Identifier: MIT
#include "record_writer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace quadrivo::mapgen {

namespace {

// Turns map shapes and points into the byte streams of the map layers. Each encoder fills one
// ByteWriter, record after record in input order, and ends with take(), which hands the buffer
// over. Polygons and lines share writeShape, which copies the box and counts stored in the shape,
// so completeShape has to run first on a shape that has only Parts and Points.
class ByteWriter {
public:
    void uint8(uint8_t value) { m_bytes.push_back(value); }

    void int32(int32_t value)
    {
        // Shifting an unsigned copy fixes the byte order whatever the host's own: 258 gives 02 01
        // 00 00.
        const auto bits = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }

    void float64(double value)
    {
        const auto bits = std::bit_cast<uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }

    std::vector<uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

void writeShape(ByteWriter &out, int32_t shapeType, const PolygonShpInfo &info)
{
    out.int32(shapeType);
    out.float64(info.Box.Xmin);
    out.float64(info.Box.Ymin);
    out.float64(info.Box.Xmax);
    out.float64(info.Box.Ymax);
    // The counts come from the fields, not from the vectors' sizes; if the two disagree, a reader
    // loses the start of the next record. One ring of 4 points takes 44 + 4 + 64 = 112 bytes.
    out.int32(info.NumParts);
    out.int32(info.NumPoints);
    for (int32_t part : info.Parts)
        out.int32(part);
    for (const MapPoint &point : info.Points) {
        out.float64(point.X);
        out.float64(point.Y);
    }
}

} // namespace

void completeShape(PolygonShpInfo &info)
{
    // The box starts from the first point, so that negative coordinates work too; an empty shape
    // has no such point.
    if (info.Points.empty())
        throw std::invalid_argument("shape without points");
    MapBox box{info.Points.front().X, info.Points.front().Y, info.Points.front().X,
               info.Points.front().Y};
    for (const MapPoint &p : info.Points) {
        box.Xmin = std::min(box.Xmin, p.X);
        box.Ymin = std::min(box.Ymin, p.Y);
        box.Xmax = std::max(box.Xmax, p.X);
        box.Ymax = std::max(box.Ymax, p.Y);
    }
    info.Box = box;
    info.NumParts = static_cast<int32_t>(info.Parts.size());
    info.NumPoints = static_cast<int32_t>(info.Points.size());
}

std::vector<uint8_t> encodePolygonLayer(const std::vector<PolyGonData> &polygons)
{
    ByteWriter out;
    for (const PolyGonData &polygon : polygons)
        writeShape(out, polygon.ShapeType, polygon.ShpInfo);
    return out.take();
}

std::vector<uint8_t> encodeLineLayer(const std::vector<PolyLineData> &lines)
{
    ByteWriter out;
    for (const PolyLineData &line : lines) {
        writeShape(out, line.ShapeType, line.ShpInfo);
        out.int32(line.LabelValue);
    }
    return out.take();
}

std::vector<uint8_t> encodeTickLayer(const std::vector<TopoPointData> &ticks)
{
    ByteWriter out;
    for (const TopoPointData &tick : ticks) {
        out.int32(kShapePoint);
        out.float64(tick.X);
        out.float64(tick.Y);
        out.int32(tick.Lat);
        out.int32(tick.Long);
    }
    return out.take();
}

std::vector<uint8_t> encodeNumLayer(const std::vector<TopoPointData> &nums)
{
    ByteWriter out;
    for (const TopoPointData &num : nums) {
        // The four character slots are always written, which keeps each record at 25 bytes: "43A"
        // gives the length 3, its three characters and one zero.
        if (num.Num.size() > 4)
            throw std::invalid_argument("sheet number longer than four characters");
        out.int32(kShapePoint);
        out.float64(num.X);
        out.float64(num.Y);
        out.uint8(static_cast<uint8_t>(num.Num.size()));
        for (size_t i = 0; i < 4; ++i)
            out.uint8(i < num.Num.size() ? static_cast<uint8_t>(num.Num[i]) : 0);
    }
    return out.take();
}

} // namespace quadrivo::mapgen
