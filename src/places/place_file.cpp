// SPDX-License-Identifier: MIT
#include "places/place_file.h"

#include <QByteArray>

#include <algorithm>

namespace quadrivo {

namespace {

// Turns a PlaceFile into bytes and back. The writer appends field after field to one vector
// through the put helpers; the reader takes the same fields in the same order through a Cursor
// that moves forward over borrowed bytes. Nothing in the data marks where a field begins, so a
// change to the order or width on one side needs the same change on the other and a new
// kPlaceFileVersion. Both sides stop at the first field they refuse and give back an empty result.
constexpr char kMagic[4] = {'Q', 'P', 'L', 'I'};
// The smallest place record: two coordinates, state, rank, population, a one-byte name and no
// alternates.
constexpr size_t kMinPlaceBytes = 4 + 4 + 1 + 1 + 4 + 1 + 1 + 1;
// The smallest alternate name: its length and one byte.
constexpr size_t kMinAlternateBytes = 2;

// Both directions ask this. A code that passes is plain ASCII, which is why encodePlaceFile may
// write each character as a single byte.
bool isCountryCode(const QString &code)
{
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](QChar c) {
               return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
           });
}

// Callers may pass no error string, so the null test lives here and not at every refusal.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isUtf8(std::span<const uint8_t> bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t lead = bytes[i];
        size_t extra = 0;
        // The smallest code point that needs this many bytes; a smaller result is an overlong
        // form. C0 80 decodes to 0, below the 0x80 of two-byte forms, and is refused.
        uint32_t min = 0;
        uint32_t cp = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = lead & 0x07;
        } else {
            // A continuation byte (0x80 to 0xBF) where a lead is due, or a lead of 0xF8 and up.
            return false;
        }
        // The loop condition keeps i below the size, so the subtraction cannot wrap. A three-byte
        // lead with two bytes left, itself included, has extra 2 >= 2 and is refused.
        if (extra >= bytes.size() - i)
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const uint8_t next = bytes[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            // Six bits from each continuation byte: E0 A4 A6 goes 0, 0x24, 0x926.
            cp = (cp << 6) | (next & 0x3F);
        }
        // The lead masks let F4 90 80 80 (0x110000) and leads F5 to F7 through, so the upper bound
        // has to be tested on the finished code point.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Goes by UTF-16 unit, which is enough: the control characters lie below U+0100, and the halves of
// a surrogate pair have a category of their own.
bool hasControl(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Reads fields in order; every read checks the bytes left first and fails without moving.
class Cursor {
public:
    // Keeps a view, not a copy, so the bytes must outlive the cursor and the spans it hands out.
    explicit Cursor(std::span<const uint8_t> data) : m_data(data) {}

    size_t remaining() const { return m_data.size() - m_pos; }

    bool bytes(size_t size, std::span<const uint8_t> &out)
    {
        // Compared with what is left and not as m_pos + size, which could overflow. It also keeps
        // m_pos within the data, so remaining() cannot wrap.
        if (size > remaining())
            return false;
        out = m_data.subspan(m_pos, size);
        m_pos += size;
        return true;
    }

    // Puts the value together byte by byte, lowest first, so the result does not depend on the
    // byte order of the machine: 02 01 reads as 0x0102.
    template <typename T> bool unsignedLE(T &value)
    {
        std::span<const uint8_t> raw;
        if (!bytes(sizeof(T), raw))
            return false;
        value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value = static_cast<T>(value | (T(raw[i]) << (8 * i)));
        return true;
    }

    bool int32LE(int32_t &value)
    {
        uint32_t bits = 0;
        if (!unsignedLE(bits))
            return false;
        // Keeps the bit pattern, so FF FF FF FF is -1; the writer's cast to uint32_t is the
        // reverse.
        value = static_cast<int32_t>(bits);
        return true;
    }

    // A text of a one-byte length; empty texts and control characters are refused.
    bool text(QString &out)
    {
        uint8_t length = 0;
        std::span<const uint8_t> raw;
        if (!unsignedLE(length) || length == 0 || !bytes(length, raw) || !isUtf8(raw))
            return false;
        // isUtf8 has to come before this, since fromUtf8 puts replacement characters for bad
        // sequences instead of failing.
        out = QString::fromUtf8(reinterpret_cast<const char *>(raw.data()),
                                static_cast<qsizetype>(raw.size()));
        return !hasControl(out);
    }

private:
    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
};

void putU8(std::vector<uint8_t> &bytes, uint8_t value)
{
    bytes.push_back(value);
}

void putU16(std::vector<uint8_t> &bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void putU32(std::vector<uint8_t> &bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The limit counts UTF-8 bytes, because the length is stored in one byte. A Devanagari character
// takes three, so at most 85 of them fit. Nothing is appended when the text is refused.
bool putText(std::vector<uint8_t> &bytes, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty() || utf8.size() > 255)
        return false;
    putU8(bytes, static_cast<uint8_t>(utf8.size()));
    bytes.insert(bytes.end(), utf8.begin(), utf8.end());
    return true;
}

} // namespace

std::vector<uint8_t> encodePlaceFile(const PlaceFile &file, QString *error)
{
    std::vector<uint8_t> bytes(std::begin(kMagic), std::end(kMagic));
    putU16(bytes, kPlaceFileVersion);
    if (!putText(bytes, file.source)) {
        setError(error, QStringLiteral("the source text must be 1 to 255 bytes"));
        return {};
    }
    // Tested before the cast below, which would turn 256 states into 0. A refusal returns {} and
    // drops the bytes gathered so far; a finished file has at least its magic, so empty means
    // failure.
    if (file.states.empty() || file.states.size() > 255) {
        setError(error, QStringLiteral("there must be 1 to 255 states"));
        return {};
    }
    putU8(bytes, static_cast<uint8_t>(file.states.size()));
    // The two lists run in parallel, and the loop below indexes both with s.
    if (file.countries.size() != file.states.size()) {
        setError(error, QStringLiteral("every state needs its country"));
        return {};
    }
    for (size_t s = 0; s < file.states.size(); ++s) {
        const QString &state = file.states[s];
        if (!putText(bytes, state)) {
            setError(error, QStringLiteral("state name of 0 or over 255 bytes: %1").arg(state));
            return {};
        }
        if (!isCountryCode(file.countries[s])) {
            setError(error, QStringLiteral("country code of %1 is not two capitals").arg(state));
            return {};
        }
        bytes.push_back(static_cast<uint8_t>(file.countries[s][0].unicode()));
        bytes.push_back(static_cast<uint8_t>(file.countries[s][1].unicode()));
    }
    putU32(bytes, static_cast<uint32_t>(file.places.size()));
    for (const PlaceRecord &place : file.places) {
        if (place.state >= file.states.size()) {
            setError(error, QStringLiteral("state index out of range: %1").arg(place.name));
            return {};
        }
        // The enum can hold any uint8_t value, so the rank is tested as a number.
        if (static_cast<uint8_t>(place.rank) > kPlaceRankMax || place.alternates.size() > 255) {
            setError(error, QStringLiteral("rank or alternates out of range: %1").arg(place.name));
            return {};
        }
        putU32(bytes, static_cast<uint32_t>(place.latitudeE5));
        putU32(bytes, static_cast<uint32_t>(place.longitudeE5));
        putU8(bytes, place.state);
        putU8(bytes, static_cast<uint8_t>(place.rank));
        putU32(bytes, place.population);
        if (!putText(bytes, place.name)) {
            setError(error, QStringLiteral("name of 0 or over 255 bytes: %1").arg(place.name));
            return {};
        }
        putU8(bytes, static_cast<uint8_t>(place.alternates.size()));
        for (const QString &alternate : place.alternates)
            if (!putText(bytes, alternate)) {
                setError(
                    error,
                    QStringLiteral("alternate name of 0 or over 255 bytes: %1").arg(place.name));
                return {};
            }
    }
    return bytes;
}

bool readPlaceFile(std::span<const uint8_t> data, PlaceFile &out, QString *error)
{
    // Cleared before the first check, so that every refusal below leaves it empty.
    out = PlaceFile{};
    PlaceFile file;
    Cursor cursor(data);
    // Sets the error and returns false, so each check can refuse in one statement.
    const auto refuse = [&](const char *why) {
        setError(error, QStringLiteral("place index refused: %1").arg(QLatin1String(why)));
        return false;
    };

    std::span<const uint8_t> magic;
    if (!cursor.bytes(sizeof kMagic, magic) || !std::equal(magic.begin(), magic.end(), kMagic))
        return refuse("not a place index");
    uint16_t version = 0;
    if (!cursor.unsignedLE(version))
        return refuse("truncated header");
    if (version != kPlaceFileVersion)
        return refuse("unknown version");
    if (!cursor.text(file.source))
        return refuse("bad source text");

    uint8_t stateCount = 0;
    if (!cursor.unsignedLE(stateCount) || stateCount == 0)
        return refuse("no states");
    file.states.resize(stateCount);
    file.countries.resize(stateCount);
    // An 8-bit counter is enough: at the largest count, 255, s reaches 255 and the loop ends
    // before it could wrap.
    for (uint8_t s = 0; s < stateCount; ++s) {
        if (!cursor.text(file.states[s]))
            return refuse("bad state name");
        std::span<const uint8_t> code;
        if (!cursor.bytes(2, code))
            return refuse("truncated country");
        // Latin-1 makes one character of each byte whatever its value, so isCountryCode sees the
        // two bytes as they are stored.
        file.countries[s] = QString::fromLatin1(reinterpret_cast<const char *>(code.data()), 2);
        if (!isCountryCode(file.countries[s]))
            return refuse("bad country code");
    }

    uint32_t placeCount = 0;
    if (!cursor.unsignedLE(placeCount))
        return refuse("truncated place count");
    // Checked before reserving, so a damaged count cannot ask for memory the bytes cannot fill.
    if (placeCount > cursor.remaining() / kMinPlaceBytes)
        return refuse("place count larger than the data");
    // A record takes at least 17 bytes, so with 100 bytes left a count over 5 has already been
    // refused.
    file.places.resize(placeCount);
    for (PlaceRecord &place : file.places) {
        uint8_t rank = 0;
        if (!cursor.int32LE(place.latitudeE5) || !cursor.int32LE(place.longitudeE5) ||
            !cursor.unsignedLE(place.state) || !cursor.unsignedLE(rank) ||
            !cursor.unsignedLE(place.population))
            return refuse("truncated place");
        if (rank > kPlaceRankMax)
            return refuse("rank out of range");
        place.rank = static_cast<PlaceRank>(rank);
        if (place.latitudeE5 < kPlaceLatitudeMinE5 || place.latitudeE5 > kPlaceLatitudeMaxE5 ||
            place.longitudeE5 < kPlaceLongitudeMinE5 || place.longitudeE5 > kPlaceLongitudeMaxE5)
            return refuse("coordinates off the index map");
        // PlaceIndex looks up states by this index without a test of its own.
        if (place.state >= stateCount)
            return refuse("state index out of range");
        if (!cursor.text(place.name))
            return refuse("bad place name");
        uint8_t alternates = 0;
        if (!cursor.unsignedLE(alternates))
            return refuse("truncated place");
        if (alternates > cursor.remaining() / kMinAlternateBytes)
            return refuse("alternate count larger than the data");
        place.alternates.resize(alternates);
        for (QString &alternate : place.alternates)
            if (!cursor.text(alternate))
                return refuse("bad alternate name");
    }
    if (cursor.remaining() != 0)
        return refuse("bytes after the last place");
    // Handed over only now that the last byte is accounted for, so a caller cannot see half a
    // file.
    out = std::move(file);
    return true;
}

} // namespace quadrivo
