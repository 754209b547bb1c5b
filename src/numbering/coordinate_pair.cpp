// SPDX-License-Identifier: MIT
#include "numbering/coordinate_pair.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace quadrivo {

namespace {

enum class Kind { Number, Degree, Minute, Second, North, South, East, West, Separator };

struct Token {
    Kind kind;
    std::string_view digits{}; // of a Number: "28.6", ".5", "7." (no sign)
    bool negative = false;
    bool fraction = false;
};

// A number's digits, exactly, as a whole count of units worth unitsPerWhole each (".5" and
// "7." as people write them too).
std::optional<ExactAngle> exactValue(std::string_view digits, int64_t unitsPerWhole)
{
    std::string text(digits);
    if (!text.empty() && text.front() == '.')
        text.insert(text.begin(), '0');
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return ExactFromDecimalText(text, unitsPerWhole);
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The marks people write after degrees, minutes and seconds, typed or typeset.
bool readMark(std::string_view &rest, std::vector<Token> &tokens)
{
    struct Mark {
        std::string_view text;
        Kind kind;
    };
    static constexpr Mark marks[] = {
        // Two primes are seconds, so they come before one.
        {"''", Kind::Second},     {"\u00b0", Kind::Degree}, {"\u00ba", Kind::Degree},
        {"\u02da", Kind::Degree}, {"\u2032", Kind::Minute}, {"\u2019", Kind::Minute}, {"'", Kind::Minute},
        {"\u2033", Kind::Second}, {"\u201d", Kind::Second}, {"\"", Kind::Second},
    };
    for (const Mark &mark : marks) {
        if (startsWith(rest, mark.text)) {
            tokens.push_back({mark.kind});
            rest.remove_prefix(mark.text.size());
            return true;
        }
    }
    return false;
}

std::optional<std::vector<Token>> tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    std::string_view rest = text;
    while (!rest.empty()) {
        const unsigned char c = static_cast<unsigned char>(rest.front());
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            rest.remove_prefix(1);
            continue;
        }
        if (c == ',' || c == ';' || c == '/') {
            tokens.push_back({Kind::Separator});
            rest.remove_prefix(1);
            continue;
        }
        if (std::isdigit(c) || ((c == '-' || c == '+' || c == '.') && rest.size() > 1)) {
            size_t i = 0;
            const bool negative = rest[0] == '-';
            if (rest[0] == '-' || rest[0] == '+')
                ++i;
            const size_t start = i;
            int digits = 0;
            bool point = false;
            while (i < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[i])) ||
                                       (rest[i] == '.' && !point))) {
                point = point || rest[i] == '.';
                digits += rest[i] != '.';
                ++i;
            }
            if (digits == 0 || digits > 15)
                return std::nullopt;
            tokens.push_back({Kind::Number, rest.substr(start, i - start), negative, point});
            rest.remove_prefix(i);
            continue;
        }
        if (readMark(rest, tokens))
            continue;
        const char upper = static_cast<char>(std::toupper(c));
        const bool letterAlone = rest.size() == 1 || !std::isalpha(static_cast<unsigned char>(rest[1]));
        if (letterAlone && (upper == 'N' || upper == 'S' || upper == 'E' || upper == 'W')) {
            tokens.push_back({upper == 'N'   ? Kind::North
                              : upper == 'S' ? Kind::South
                              : upper == 'E' ? Kind::East
                                             : Kind::West});
            rest.remove_prefix(1);
            continue;
        }
        return std::nullopt;
    }
    return tokens;
}

bool isHemisphere(Kind k)
{
    return k == Kind::North || k == Kind::South || k == Kind::East || k == Kind::West;
}

struct Half {
    ExactAngle value;
    bool hasMinutes = false;
    Kind hemisphere = Kind::Separator; // Separator: none given
};

// One coordinate: degrees, then minutes and seconds if marked or following, and a hemisphere
// letter before or after. Only the last number may have a fraction.
std::optional<Half> readHalf(const std::vector<Token> &tokens)
{
    Half half;
    std::vector<Token> numbers;
    std::vector<Kind> markOf;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        if (isHemisphere(t.kind)) {
            if (half.hemisphere != Kind::Separator || (i != 0 && i + 1 != tokens.size()))
                return std::nullopt;
            half.hemisphere = t.kind;
        } else if (t.kind == Kind::Number) {
            numbers.push_back(t);
            markOf.push_back(Kind::Separator);
        } else if (t.kind == Kind::Degree || t.kind == Kind::Minute || t.kind == Kind::Second) {
            if (markOf.empty() || markOf.back() != Kind::Separator)
                return std::nullopt;
            markOf.back() = t.kind;
        } else {
            return std::nullopt;
        }
    }
    if (numbers.empty() || numbers.size() > 3)
        return std::nullopt;
    static constexpr Kind expected[3] = {Kind::Degree, Kind::Minute, Kind::Second};
    static constexpr int64_t unitsOf[3] = {ExactAngle::UnitsPerDegree, ExactAngle::UnitsPerMinute,
                                           ExactAngle::UnitsPerSecond};
    ExactAngle value;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (markOf[i] != Kind::Separator && markOf[i] != expected[i])
            return std::nullopt;
        if (numbers[i].fraction && i + 1 != numbers.size())
            return std::nullopt;
        if (i > 0 && numbers[i].negative)
            return std::nullopt;
        const std::optional<ExactAngle> part = exactValue(numbers[i].digits, unitsOf[i]);
        if (!part || (i > 0 && part->Units >= 60 * unitsOf[i]) ||
            (i == 0 && part->Units > 360 * unitsOf[0]))
            return std::nullopt;
        value.Units += part->Units;
    }
    if (numbers[0].negative) {
        if (half.hemisphere != Kind::Separator)
            return std::nullopt;
        value.Units = -value.Units;
    }
    half.value = value;
    half.hasMinutes = numbers.size() > 1;
    return half;
}

std::optional<CoordinatePair> readGeoUri(std::string_view text)
{
    // geo:LAT,LON[,ALT][;crs=wgs84][;u=…]: only WGS 84, the scheme's default.
    text.remove_prefix(4);
    const size_t semicolon = text.find(';');
    std::string_view coordinates = text.substr(0, semicolon);
    if (semicolon != std::string_view::npos) {
        std::string parameters(text.substr(semicolon));
        for (char &c : parameters)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t crs = parameters.find(";crs=");
        if (crs != std::string::npos && parameters.compare(crs, 11, ";crs=wgs84") != 0)
            return std::nullopt;
    }
    std::vector<ExactAngle> values;
    while (!coordinates.empty()) {
        const size_t comma = coordinates.find(',');
        std::string_view part = coordinates.substr(0, comma);
        if (part.empty() || part.size() > 20)
            return std::nullopt;
        const bool negative = part.front() == '-';
        if (part.front() == '-' || part.front() == '+')
            part.remove_prefix(1);
        // The altitude, if given, is read as a number too, though only its form matters.
        std::optional<ExactAngle> v = exactValue(part, ExactAngle::UnitsPerDegree);
        if (!v || part.empty())
            return std::nullopt;
        if (negative)
            v->Units = -v->Units;
        values.push_back(*v);
        if (comma == std::string_view::npos)
            break;
        coordinates.remove_prefix(comma + 1);
    }
    if (values.size() < 2 || values.size() > 3)
        return std::nullopt;
    return CoordinatePair{values[0], values[1], PairForm::GeoUri};
}

} // namespace

std::optional<CoordinatePair> ParseCoordinatePair(std::string_view text)
{
    if (text.size() > 200)
        return std::nullopt;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    std::string lower(text.substr(0, 4));
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::optional<CoordinatePair> pair;
    if (lower == "geo:") {
        pair = readGeoUri(text);
    } else {
        const auto tokens = tokenize(text);
        if (!tokens)
            return std::nullopt;
        // Where the first coordinate ends: at the separator; before the second hemisphere
        // letter when letters lead ("N 28.6 E 77.2"), after the first when they trail; else
        // before the second number that starts a coordinate.
        const std::vector<Token> &t = *tokens;
        size_t separators = 0;
        for (const Token &token : t)
            separators += token.kind == Kind::Separator;
        if (separators > 1 || t.empty())
            return std::nullopt;
        size_t split = 0;
        if (separators == 1) {
            while (t[split].kind != Kind::Separator)
                ++split;
        } else if (isHemisphere(t.front().kind)) {
            for (size_t i = 1; i < t.size() && split == 0; ++i)
                if (isHemisphere(t[i].kind))
                    split = i;
        } else if (isHemisphere(t.back().kind)) {
            for (size_t i = 0; i < t.size() && split == 0; ++i)
                if (isHemisphere(t[i].kind))
                    split = i + 1;
        } else {
            bool marked = false;
            for (const Token &token : t)
                marked = marked || token.kind == Kind::Degree;
            int numbers = 0;
            for (size_t i = 0; i < t.size() && split == 0; ++i) {
                if (t[i].kind != Kind::Number)
                    continue;
                const bool startsCoordinate =
                    !marked || (i + 1 < t.size() && t[i + 1].kind == Kind::Degree);
                if (startsCoordinate && ++numbers == 2)
                    split = i;
            }
        }
        if (split == 0 || split >= t.size())
            return std::nullopt;
        std::vector<Token> first(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(split));
        std::vector<Token> second(t.begin() + static_cast<std::ptrdiff_t>(split), t.end());
        if (!second.empty() && second.front().kind == Kind::Separator)
            second.erase(second.begin());
        const auto a = readHalf(first);
        const auto b = readHalf(second);
        if (!a || !b)
            return std::nullopt;
        const auto isLongitude = [](Kind k) { return k == Kind::East || k == Kind::West; };
        const auto isLatitude = [](Kind k) { return k == Kind::North || k == Kind::South; };
        Half lat = *a;
        Half lon = *b;
        if (isLongitude(a->hemisphere) || isLatitude(b->hemisphere))
            std::swap(lat, lon);
        if (isLongitude(lat.hemisphere) || isLatitude(lon.hemisphere))
            return std::nullopt;
        if (lat.hemisphere == Kind::South)
            lat.value.Units = -lat.value.Units;
        if (lon.hemisphere == Kind::West)
            lon.value.Units = -lon.value.Units;
        pair = CoordinatePair{lat.value, lon.value,
                              lat.hasMinutes || lon.hasMinutes ? PairForm::DegreesMinutesSeconds
                                                               : PairForm::Decimal};
    }
    const auto within = [](ExactAngle angle, int64_t degrees) {
        return ExactAngle::fromDegrees(-degrees) <= angle && angle <= ExactAngle::fromDegrees(degrees);
    };
    if (!pair || !within(pair->Latitude, 90) || !within(pair->Longitude, 180))
        return std::nullopt;
    return pair;
}

std::optional<UtmZone> ParseUtmZone(std::string_view text)
{
    size_t i = 0;
    int number = 0;
    while (i < text.size() && i < 2 && std::isdigit(static_cast<unsigned char>(text[i])))
        number = number * 10 + (text[i++] - '0');
    if (i == 0 || number < 1 || number > 60)
        return std::nullopt;
    UtmZone zone{number, true};
    if (i == text.size())
        return zone;
    if (i + 1 != text.size())
        return std::nullopt;
    // Band letters: C to X without I and O; N is also the hemisphere's letter and means the
    // same. S is band S (32° to 40° N), the band of Kashmir, not the southern hemisphere.
    const char band = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    if (band < 'C' || band > 'X' || band == 'I' || band == 'O')
        return std::nullopt;
    zone.North = band >= 'N';
    // N is both a band (0° to 8° N) and the hemisphere's letter; as people write it, the latter.
    zone.Band = band == 'N' ? 0 : band;
    return zone;
}

char UtmBandOf(double latitude)
{
    static constexpr char bands[] = "CDEFGHJKLMNPQRSTUVWX";
    // X is 12° tall, the rest 8°.
    const int index = static_cast<int>(std::floor((latitude + 80.0) / 8.0));
    return bands[std::clamp(index, 0, 19)];
}

} // namespace quadrivo
