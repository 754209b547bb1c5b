// SPDX-License-Identifier: MIT
#include "map/map_readers.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <string>
#include <vector>

using namespace quadrivo;

namespace {

// Builds layer bytes by hand, little-endian, as the map files hold them.
class Bytes {
public:
    // Going through uint32_t makes the shifts work on the plain bit pattern, so negative values
    // need no special case: i32(-40) appends D8 FF FF FF, lowest byte first.
    Bytes &i32(int32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
        return *this;
    }
    // The bit pattern is copied unchanged, without any decimal step. That is why the tests can
    // compare decoded doubles with EXPECT_EQ, even for values such as 0.4 or 1e-300.
    Bytes &f64(double value)
    {
        const auto bits = std::bit_cast<uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return *this;
    }
    Bytes &u8(uint8_t value)
    {
        m_bytes.push_back(value);
        return *this;
    }
    // Copies exactly text.size() bytes, embedded zeros included, and adds neither a length nor a
    // terminator. A caller that needs a fixed width must pass a string of that width.
    Bytes &raw(const std::string &text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Pass a different object: inserting a vector's own range into itself is undefined behaviour.
    Bytes &append(const Bytes &other)
    {
        m_bytes.insert(m_bytes.end(), other.m_bytes.begin(), other.m_bytes.end());
        return *this;
    }
    // Meant for sizes up to the current one. A larger size would pad the buffer with zero bytes
    // instead of cutting it.
    Bytes &truncate(size_t size)
    {
        m_bytes.resize(size);
        return *this;
    }
    size_t size() const { return m_bytes.size(); }
    // The view points into m_bytes, so it stays valid only while this object lives and is not
    // appended to. The tests therefore keep the built bytes in a named local while a reader uses
    // them.
    std::span<const uint8_t> span() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// One part holding all the points; the box is the points' extent.
Bytes shape(int32_t shapeType, const std::vector<MapPoint> &points)
{
    Bytes b;
    b.i32(shapeType);
    // These zeros remain as the box when there are no points.
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // The box starts from the first point, not from zero; otherwise the origin would be pulled in,
    // and kTwoPoints would get an Xmin of 0 instead of 0.25.
    if (!points.empty()) {
        xmin = xmax = points.front().X;
        ymin = ymax = points.front().Y;
    }
    for (const MapPoint &p : points) {
        xmin = std::min(xmin, p.X);
        xmax = std::max(xmax, p.X);
        ymin = std::min(ymin, p.Y);
        ymax = std::max(ymax, p.Y);
    }
    b.f64(xmin).f64(ymin).f64(xmax).f64(ymax);
    // Part count, point count, then the start index of the single part. With the type and the box
    // before them the header takes 4 + 32 + 12 = 48 bytes, and each point adds 16.
    b.i32(1).i32(static_cast<int32_t>(points.size())).i32(0);
    for (const MapPoint &p : points)
        b.f64(p.X).f64(p.Y);
    return b;
}

// A line record is a shape with its label after the points, so the label's position depends on the
// point count. The chained call yields a reference into a temporary; returning by value copies the
// bytes before that temporary is destroyed.
Bytes line(int32_t shapeType, const std::vector<MapPoint> &points, int32_t label)
{
    return shape(shapeType, points).i32(label);
}

// A fixed record of 28 bytes: type, X, Y, then latitude before longitude.
Bytes tick(int32_t shapeType, double x, double y, int32_t lat, int32_t lon)
{
    return Bytes().i32(shapeType).f64(x).f64(y).i32(lat).i32(lon);
}

// Length byte and exactly four text bytes.
Bytes num(int32_t shapeType, double x, double y, uint8_t length, const std::string &text4)
{
    return Bytes().i32(shapeType).f64(x).f64(y).u8(length).raw(text4);
}

// Checks a record decoded from no bytes, such as the extra element that follows the last record of
// a layer. Of the box only Xmax is compared.
void expectEmptyLine(const PolyLineData &line)
{
    EXPECT_EQ(line.ShapeType, 0);
    EXPECT_EQ(line.ShpInfo.NumParts, 0);
    EXPECT_EQ(line.ShpInfo.NumPoints, 0);
    EXPECT_TRUE(line.ShpInfo.Parts.empty());
    EXPECT_TRUE(line.ShpInfo.Points.empty());
    EXPECT_EQ(line.ShpInfo.Box.Xmax, 0);
    EXPECT_EQ(line.LabelValue, 0);
}

// Serves both tick and number layers, since both decode into TopoPointData. Latitude and longitude
// must be zero and the text empty as well.
void expectEmptyPoint(const TopoPointData &point)
{
    EXPECT_EQ(point.X, 0);
    EXPECT_EQ(point.Y, 0);
    EXPECT_EQ(point.Lat, 0);
    EXPECT_EQ(point.Long, 0);
    EXPECT_EQ(point.Num, "");
}

// The first point has the smaller X but the larger Y, so the box has to mix both points: X from
// 0.25 to 0.75 and Y from -0.125 to 0.5. A box taken from the first and last point in order would
// have its Y limits swapped.
const std::vector<MapPoint> kTwoPoints{{0.25, 0.5}, {0.75, -0.125}};

} // namespace

// The vectors start with five elements and the counts at -1, so a reader that left its outputs
// alone, or appended to them, would fail here.
TEST(MapReaders, EmptyLayersGiveCountZeroAndOneZeroElement)
{
    const Bytes empty;
    std::vector<PolyLineData> lines(5);
    std::vector<TopoPointData> ticks(5), nums(5);
    int32_t lineCount = -1, tickCount = -1, numCount = -1;
    ReadLineLayer(empty.span(), lines, lineCount);
    ReadTickLayer(empty.span(), ticks, tickCount);
    ReadNumLayer(empty.span(), nums, numCount);
    EXPECT_EQ(lineCount, 0);
    EXPECT_EQ(tickCount, 0);
    EXPECT_EQ(numCount, 0);
    // The sizes are asserted, not just expected, because element 0 is read next.
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(ticks.size(), 1u);
    ASSERT_EQ(nums.size(), 1u);
    expectEmptyLine(lines[0]);
    expectEmptyPoint(ticks[0]);
    expectEmptyPoint(nums[0]);
}

TEST(MapReaders, LineRecordsDecodeFieldByField)
{
    // The second record carries a negative X, a very small double and a negative label, so sign
    // handling and full double precision are covered. It also starts right after the first, so a
    // wrong record length would spoil its fields.
    const Bytes data =
        Bytes().append(line(3, kTwoPoints, 4)).append(line(3, {{-1.5, 2.0}, {1e-300, 3}}, -40));
    std::vector<PolyLineData> lines;
    int32_t count = 0;
    ReadLineLayer(data.span(), lines, count);
    ASSERT_EQ(count, 2);
    // The vector holds one element more than the count: the record that ended the layer. Here no
    // bytes were left for it, so it is all zeros.
    ASSERT_EQ(lines.size(), 3u);
    const PolyLineData &first = lines[0];
    EXPECT_EQ(first.ShapeType, 3);
    EXPECT_EQ(first.ShpInfo.Box.Xmin, 0.25);
    EXPECT_EQ(first.ShpInfo.Box.Ymin, -0.125);
    EXPECT_EQ(first.ShpInfo.Box.Xmax, 0.75);
    EXPECT_EQ(first.ShpInfo.Box.Ymax, 0.5);
    EXPECT_EQ(first.ShpInfo.NumParts, 1);
    EXPECT_EQ(first.ShpInfo.Parts, std::vector<int32_t>{0});
    ASSERT_EQ(first.ShpInfo.NumPoints, 2);
    EXPECT_EQ(first.ShpInfo.Points[1].X, 0.75);
    EXPECT_EQ(first.ShpInfo.Points[1].Y, -0.125);
    EXPECT_EQ(first.LabelValue, 4);
    EXPECT_EQ(lines[1].ShpInfo.Points[1].X, 1e-300);
    EXPECT_EQ(lines[1].LabelValue, -40);
    expectEmptyLine(lines[2]);
}

// The record with a shape type of zero or less is decoded in full and stored after the counted
// ones, but it is not counted. Code that walks the vector must therefore stop at the count, not at
// the vector's size.
TEST(MapReaders, ShapeTypeZeroOrBelowEndsTheLayerAndIsKeptAsRead)
{
    // Rows: the shape type of the third record.
    for (int32_t stop : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(stop);
        // The last record, labelled 12, is valid in itself but lies behind the stop record. If it
        // were reached, the vector would hold more than three elements.
        const Bytes data = Bytes()
                               .append(line(3, kTwoPoints, 4))
                               .append(line(3, kTwoPoints, 8))
                               .append(line(stop, kTwoPoints, 99))
                               .append(line(3, kTwoPoints, 12));
        std::vector<PolyLineData> lines;
        int32_t count = 0;
        ReadLineLayer(data.span(), lines, count);
        EXPECT_EQ(count, 2);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2].ShapeType, stop);
        EXPECT_EQ(lines[2].LabelValue, 99);
        EXPECT_EQ(lines[2].ShpInfo.NumPoints, 2);
    }

    // The tick layer follows the same rule: one counted record, then the stop record with its
    // values 5, 6, 7 and 8 kept, and nothing from the third.
    const Bytes ticks = Bytes()
                            .append(tick(1, 1, 2, 4, 68))
                            .append(tick(0, 5, 6, 7, 8))
                            .append(tick(1, 1, 2, 8, 72));
    std::vector<TopoPointData> points;
    int32_t count = 0;
    ReadTickLayer(ticks.span(), points, count);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].X, 5);
    EXPECT_EQ(points[1].Long, 8);
}

// Unlike the line and tick layers, this one ends up with exactly one element and no extra one
// after it. The vector starts with three elements to show that it is resized down.
TEST(MapReaders, PolygonLayerReadsOnlyTheFirstRecord)
{
    const std::vector<MapPoint> ring{{0, 0}, {0, 1}, {1, 1}, {0, 0}};
    // Built with shape and not line, because polygon records carry no label after their points.
    const Bytes data = Bytes().append(shape(5, ring)).append(shape(5, kTwoPoints));
    std::vector<PolyGonData> polygons(3);
    int32_t count = 0;
    ReadPolyLayer(data.span(), polygons, count);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].ShapeType, 5);
    ASSERT_EQ(polygons[0].ShpInfo.NumPoints, 4);
    EXPECT_EQ(polygons[0].ShpInfo.Points[2].X, 1);
    EXPECT_EQ(polygons[0].ShpInfo.Box.Ymax, 1);
}

TEST(MapReaders, TruncatedRecordKeepsZerosForTheMissingBytes)
{
    // Cut just before the second point's Y: the record still counts, its tail reads as zero.
    const Bytes full = line(3, kTwoPoints, 4);
    // The full record is 48 + 2 x 16 + 4 = 84 bytes, and the cut leaves 72. After the 48-byte
    // header 24 bytes remain, which is one and a half points. The copy keeps full whole, so its
    // size can still be used in the expression.
    const Bytes cut = Bytes(full).truncate(full.size() - 4 - 8);
    std::vector<PolyLineData> lines;
    int32_t count = 0;
    ReadLineLayer(cut.span(), lines, count);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(lines.size(), 2u);
    // The half point is still given an element, so the number of points is rounded up from the
    // bytes that remain.
    ASSERT_EQ(lines[0].ShpInfo.Points.size(), 2u);
    EXPECT_EQ(lines[0].ShpInfo.Points[1].X, 0.75);
    EXPECT_EQ(lines[0].ShpInfo.Points[1].Y, 0);
    EXPECT_EQ(lines[0].LabelValue, 0);
    expectEmptyLine(lines[1]);

    // Two bytes of a shape type are enough to read it as positive: one more record of zeros.
    const Bytes ticks = Bytes().append(tick(1, 0.5, 0.25, 12, 84)).u8(1).u8(0);
    std::vector<TopoPointData> points;
    ReadTickLayer(ticks.span(), points, count);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(points.size(), 3u);
    expectEmptyPoint(points[1]);
    expectEmptyPoint(points[2]);
}

TEST(MapReaders, TickRecordHoldsLatitudeBeforeLongitude)
{
    // Latitude and longitude differ, so reading them in the wrong order would show. Num stays
    // empty because tick records hold no text.
    const Bytes data = tick(1, 0.4, 0.3, 12, 84);
    std::vector<TopoPointData> ticks;
    int32_t count = 0;
    ReadTickLayer(data.span(), ticks, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(ticks[0].X, 0.4);
    EXPECT_EQ(ticks[0].Y, 0.3);
    EXPECT_EQ(ticks[0].Lat, 12);
    EXPECT_EQ(ticks[0].Long, 84);
    EXPECT_EQ(ticks[0].Num, "");
}

TEST(MapReaders, SheetNumberTextIsCutAtItsLengthOrAZeroByte)
{
    struct Row {
        const char *name;
        uint8_t length;
        // The values with zero bytes are built with an explicit size of 4, since a std::string
        // made from the bare literal would stop at the first zero and leave the record short.
        std::string bytes;
        std::string expected;
    };
    // Worked cases of the record layout: length byte, then four text bytes.
    const Row rows[] = {
        {"two digits", 2, std::string("45\0\0", 4), "45"},
        {"length shorter than text", 1, "4567", "4"},
        {"length zero", 0, "4567", ""},
        {"length beyond four", 200, "4567", "4567"},
        {"zero byte before length", 4,
         std::string("7\0"
                     "89",
                     4),
         "7"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The length byte limits the text but not the record size: four text bytes follow it
        // whatever it says, so a length of 200 gives four characters.
        const Bytes data = num(1, 0.5, 0.6, row.length, row.bytes);
        std::vector<TopoPointData> nums;
        int32_t count = 0;
        ReadNumLayer(data.span(), nums, count);
        ASSERT_EQ(count, 1);
        EXPECT_EQ(nums[0].Num, row.expected);
        EXPECT_EQ(nums[0].X, 0.5);
        // Number records hold no latitude or longitude, so both fields stay zero.
        EXPECT_EQ(nums[0].Lat, 0);
        EXPECT_EQ(nums[0].Long, 0);
    }
}

TEST(MapReaders, CountsBeyondTheDataAreCutToWhatTheBytesHold)
{
    // A header that claims far more parts and points than follow, then one part and one point.
    const Bytes data = Bytes()
                           .i32(5)
                           .f64(0)
                           .f64(0)
                           .f64(1)
                           .f64(1)
                           .i32(INT32_MAX)
                           .i32(INT32_MAX)
                           .i32(0)
                           .f64(0.5)
                           .f64(0.25);
    std::vector<PolyGonData> polygons;
    int32_t count = 0;
    ReadPolyLayer(data.span(), polygons, count);
    const PolygonShpInfo &info = polygons[0].ShpInfo;
    // Five 4-byte parts reach the 20 bytes left; no point is left for Points.
    EXPECT_EQ(info.Parts.size(), 5u);
    // The stored count is brought down to the number of elements really read, so a loop up to
    // NumParts stays inside Parts.
    EXPECT_EQ(info.NumParts, 5);
    EXPECT_TRUE(info.Points.empty());
    EXPECT_EQ(info.NumPoints, 0);

    // Negative counts read no elements; the point that follows is still read as a point.
    const Bytes negative =
        Bytes().i32(3).f64(0).f64(0).f64(1).f64(1).i32(-7).i32(1).f64(0.5).f64(0.25).i32(16);
    std::vector<PolyLineData> lines;
    // The count of -7 is taken as 0, so no part index is skipped and the next 16 bytes are the
    // point (0.5, 0.25), followed by the label 16.
    ReadLineLayer(negative.span(), lines, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(lines[0].ShpInfo.NumParts, 0);
    EXPECT_TRUE(lines[0].ShpInfo.Parts.empty());
    ASSERT_EQ(lines[0].ShpInfo.Points.size(), 1u);
    EXPECT_EQ(lines[0].ShpInfo.Points[0].Y, 0.25);
    EXPECT_EQ(lines[0].LabelValue, 16);

    // A huge point count in a line layer: the layer still ends, with nothing allocated for it.
    const Bytes huge = Bytes().i32(3).f64(0).f64(0).f64(1).f64(1).i32(0).i32(INT32_MAX);
    // The vector still holds the previous layer, whose first line had one point, so a reader that
    // kept old elements would fail the check on Points.
    ReadLineLayer(huge.span(), lines, count);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(lines[0].ShpInfo.Points.empty());
}
