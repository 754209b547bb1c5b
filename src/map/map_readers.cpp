// SPDX-License-Identifier: MIT
#include "map/map_readers.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace quadrivo {

namespace {

// Sequential reads of fixed byte counts; a read at or past the end delivers fewer bytes, down
// to none, and the destination keeps its own bytes where nothing arrived.
class ByteStream {
public:
    explicit ByteStream(std::span<const uint8_t> data) : m_data(data) {}

    size_t remaining() const { return m_data.size() - m_pos; }

    void read(uint8_t *dst, size_t size)
    {
        const size_t delivered = std::min(size, remaining());
        std::copy_n(m_data.data() + m_pos, delivered, dst);
        m_pos += delivered;
    }

    void readInt32(int32_t &value)
    {
        uint32_t bits = static_cast<uint32_t>(value);
        uint8_t bytes[4];
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
        read(bytes, sizeof bytes);
        bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= uint32_t{bytes[i]} << (8 * i);
        value = static_cast<int32_t>(bits);
    }

    void readDouble(double &value)
    {
        uint64_t bits = std::bit_cast<uint64_t>(value);
        uint8_t bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
        read(bytes, sizeof bytes);
        bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= uint64_t{bytes[i]} << (8 * i);
        value = std::bit_cast<double>(bits);
    }

private:
    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
};

// The most elements of elementSize bytes that the bytes left can reach; an element that gets
// only part of its bytes still counts, with zeros for the rest.
int32_t clampCount(int32_t declared, size_t remaining, size_t elementSize)
{
    if (declared <= 0)
        return 0;
    const size_t reachable = (remaining + elementSize - 1) / elementSize;
    return static_cast<int32_t>(std::min(static_cast<size_t>(declared), reachable));
}

void readShape(ByteStream &stream, int32_t &shapeType, PolygonShpInfo &info)
{
    stream.readInt32(shapeType);
    stream.readDouble(info.Box.Xmin);
    stream.readDouble(info.Box.Ymin);
    stream.readDouble(info.Box.Xmax);
    stream.readDouble(info.Box.Ymax);
    stream.readInt32(info.NumParts);
    stream.readInt32(info.NumPoints);

    info.NumParts = clampCount(info.NumParts, stream.remaining(), 4);
    info.Parts.assign(static_cast<size_t>(info.NumParts), 0);
    for (int32_t &part : info.Parts)
        stream.readInt32(part);

    info.NumPoints = clampCount(info.NumPoints, stream.remaining(), 16);
    info.Points.assign(static_cast<size_t>(info.NumPoints), MapPoint{});
    for (MapPoint &point : info.Points) {
        stream.readDouble(point.X);
        stream.readDouble(point.Y);
    }
}

// Length byte, then four characters; the text ends at the length or at a zero byte.
void readNum(ByteStream &stream, std::string &num)
{
    uint8_t bytes[5] = {};
    stream.read(bytes, sizeof bytes);
    const size_t length = std::min<size_t>(bytes[0], 4);
    num.clear();
    for (size_t i = 1; i <= length && bytes[i] != 0; ++i)
        num.push_back(static_cast<char>(bytes[i]));
}

} // namespace

void ReadPolyLayer(std::span<const uint8_t> data, std::vector<PolyGonData> &polygons,
                   int32_t &count)
{
    count = 1;
    polygons.assign(1, PolyGonData{});
    ByteStream stream(data);
    readShape(stream, polygons[0].ShapeType, polygons[0].ShpInfo);
}

void ReadLineLayer(std::span<const uint8_t> data, std::vector<PolyLineData> &lines, int32_t &count)
{
    lines.clear();
    ByteStream stream(data);
    do {
        PolyLineData &line = lines.emplace_back();
        readShape(stream, line.ShapeType, line.ShpInfo);
        stream.readInt32(line.LabelValue);
    } while (lines.back().ShapeType > 0);
    count = static_cast<int32_t>(lines.size()) - 1;
}

namespace {
// The two point layers share the read-until-empty scheme with a scratch shape type; only the
// fields after X and Y differ.
template <typename ReadTail>
void readPointLayer(std::span<const uint8_t> data, std::vector<TopoPointData> &points,
                    int32_t &count, ReadTail readTail)
{
    points.clear();
    ByteStream stream(data);
    int32_t shapeType = 0;
    do {
        shapeType = 0;
        TopoPointData &point = points.emplace_back();
        stream.readInt32(shapeType);
        stream.readDouble(point.X);
        stream.readDouble(point.Y);
        readTail(stream, point);
    } while (shapeType > 0);
    count = static_cast<int32_t>(points.size()) - 1;
}
} // namespace

void ReadTickLayer(std::span<const uint8_t> data, std::vector<TopoPointData> &ticks, int32_t &count)
{
    readPointLayer(data, ticks, count, [](ByteStream &stream, TopoPointData &tick) {
        stream.readInt32(tick.Lat);
        stream.readInt32(tick.Long);
    });
}

void ReadNumLayer(std::span<const uint8_t> data, std::vector<TopoPointData> &nums, int32_t &count)
{
    readPointLayer(data, nums, count,
                   [](ByteStream &stream, TopoPointData &num) { readNum(stream, num.Num); });
}

} // namespace quadrivo
