// SPDX-License-Identifier: MIT
#include "numbering/coordinate_pair.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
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
        {"\u02da", Kind::Degree}, {"\u2032", Kind::Minute}, {"\u2019", Kind::Minute},
        {"'", Kind::Minute},      {"\u2033", Kind::Second}, {"\u201d", Kind::Second},
        {"\"", Kind::Second},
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

// The hemispheres as the program writes them in Hindi (उ. पू. द. प.), with or without the
// dot, and as words (उत्तर …), so a point it shows in Hindi reads back. A letter stands alone:
// no Devanagari letter or sign follows it.
bool readHindiHemisphere(std::string_view &rest, std::vector<Token> &tokens)
{
    struct Word {
        std::string_view text;
        Kind kind;
    };
    // Longer first: पू before प, the words before their letters.
    static constexpr Word words[] = {
        {"उत्तर", Kind::North},  // उत्तर
        {"पूर्व", Kind::East},    // पूर्व
        {"दक्षिण", Kind::South}, // दक्षिण
        {"पश्चिम", Kind::West},  // पश्चिम
        {"पू", Kind::East},      // पू
        {"उ", Kind::North},     // उ
        {"द", Kind::South},     // द
        {"प", Kind::West},      // प
    };
    // U+0900 to U+097F are E0 A4 80 to E0 A5 BF in UTF-8.
    const auto devanagariAt = [](std::string_view text) {
        return text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xe0 &&
               (static_cast<unsigned char>(text[1]) == 0xa4 ||
                static_cast<unsigned char>(text[1]) == 0xa5);
    };
    for (const Word &word : words) {
        if (!startsWith(rest, word.text))
            continue;
        std::string_view after = rest.substr(word.text.size());
        if (devanagariAt(after))
            return false;
        // The abbreviation's dot, right after the letter or after blanks, but not a number's.
        size_t blanks = 0;
        while (blanks < after.size() && after[blanks] == ' ')
            ++blanks;
        if (blanks < after.size() && after[blanks] == '.' &&
            !(blanks + 1 < after.size() &&
              std::isdigit(static_cast<unsigned char>(after[blanks + 1]))))
            after.remove_prefix(blanks + 1);
        tokens.push_back({word.kind});
        rest = after;
        return true;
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
        if (readMark(rest, tokens) || readHindiHemisphere(rest, tokens))
            continue;
        const char upper = static_cast<char>(std::toupper(c));
        const bool letterAlone =
            rest.size() == 1 || !std::isalpha(static_cast<unsigned char>(rest[1]));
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
    size_t parts = 0;                  // degrees; degrees and minutes; degrees, minutes and seconds
    bool fraction = false;             // the last part has a decimal fraction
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
    half.parts = numbers.size();
    half.fraction = numbers.back().fraction;
    return half;
}

// Hemisphere letters, marks and blanks as people type them, split into two coordinates.
std::optional<CoordinatePair> readPlain(std::string_view text)
{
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
    // Minutes with a fraction and no seconds are how receivers show a fix; whole minutes and
    // seconds are read off printed maps of either datum.
    PairForm form = PairForm::DegreesMinutesSeconds;
    if (lat.parts == 1 && lon.parts == 1)
        form = PairForm::Decimal;
    else if (lat.parts == 2 && lon.parts == 2 && (lat.fraction || lon.fraction))
        form = PairForm::DegreesDecimalMinutes;
    return CoordinatePair{lat.value, lon.value, form};
}

void skipBlanks(std::string_view &rest)
{
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
        rest.remove_prefix(1);
}

bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A signed decimal number of degrees at the front of rest, "28.6139", "-33.9", "077", taken
// off it; fraction says whether it has one.
std::optional<ExactAngle> takeDecimal(std::string_view &rest, bool &fraction, bool &sign)
{
    size_t i = 0;
    sign = !rest.empty() && (rest[0] == '-' || rest[0] == '+');
    const bool negative = sign && rest[0] == '-';
    i += sign;
    const size_t start = i;
    while (i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])))
        ++i;
    if (i == start)
        return std::nullopt;
    fraction = i < rest.size() && rest[i] == '.';
    if (fraction) {
        const size_t point = ++i;
        while (i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])))
            ++i;
        if (i == point)
            return std::nullopt;
    }
    std::optional<ExactAngle> value =
        ExactFromDecimalText(rest.substr(start, i - start), ExactAngle::UnitsPerDegree);
    if (!value)
        return std::nullopt;
    if (negative)
        value->Units = -value->Units;
    rest.remove_prefix(i);
    return value;
}

std::optional<ExactAngle> takeDecimal(std::string_view &rest)
{
    bool fraction = false;
    bool sign = false;
    return takeDecimal(rest, fraction, sign);
}

// "28.6139,77.2090" as a link or a URI's query gives it, blanks allowed around the comma.
std::optional<CoordinatePair> readDecimalPair(std::string_view text, PairForm form)
{
    skipBlanks(text);
    const auto lat = takeDecimal(text);
    skipBlanks(text);
    if (!lat || text.empty() || text.front() != ',')
        return std::nullopt;
    text.remove_prefix(1);
    skipBlanks(text);
    const auto lon = takeDecimal(text);
    skipBlanks(text);
    if (!lon || !text.empty())
        return std::nullopt;
    return CoordinatePair{*lat, *lon, form};
}

// A marked point: the pair, perhaps followed by the mark's label in brackets.
std::optional<CoordinatePair> readMarkedPoint(std::string_view value, PairForm form)
{
    const size_t bracket = value.find('(');
    if (bracket != std::string_view::npos) {
        if (value.back() != ')')
            return std::nullopt;
        value = value.substr(0, bracket);
    }
    return readDecimalPair(value, form);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            if (i + 2 >= text.size() || hexDigit(text[i + 1]) < 0 || hexDigit(text[i + 2]) < 0)
                return std::nullopt;
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The fields of a query, "z=15&q=28.6%2C77.2": keys in lower case, values decoded. The first
// of a key counts.
class Query {
public:
    static std::optional<Query> read(std::string_view query)
    {
        Query fields;
        while (!query.empty()) {
            const size_t amp = query.find('&');
            const std::string_view field = query.substr(0, amp);
            const size_t equals = field.find('=');
            const std::optional<std::string> value = percentDecoded(
                equals == std::string_view::npos ? std::string_view{} : field.substr(equals + 1));
            if (!value)
                return std::nullopt;
            fields.m_fields.emplace_back(lowered(field.substr(0, equals)), *value);
            if (amp == std::string_view::npos)
                break;
            query.remove_prefix(amp + 1);
        }
        return fields;
    }

    const std::string *find(std::string_view key) const
    {
        for (const auto &[k, v] : m_fields)
            if (k == key)
                return &v;
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
};

std::optional<CoordinatePair> readGeoUri(std::string_view text)
{
    // geo:LAT,LON[,ALT][;crs=wgs84][;u=…][?q=LAT,LON(Label)]: only WGS 84, the scheme's default.
    text.remove_prefix(4);
    const size_t question = text.find('?');
    const std::string_view query =
        question == std::string_view::npos ? std::string_view{} : text.substr(question + 1);
    text = text.substr(0, question);
    const size_t semicolon = text.find(';');
    std::string_view coordinates = text.substr(0, semicolon);
    if (semicolon != std::string_view::npos) {
        const std::string parameters = lowered(text.substr(semicolon));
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
    const std::optional<Query> fields = Query::read(query);
    if (!fields)
        return std::nullopt;
    // A query is what the point is for: a point in it is the one meant (geo:0,0?q=… is the
    // usual "no point but this one"); a search for a name is not a point at all.
    if (const std::string *q = fields->find("q"))
        return readMarkedPoint(*q, PairForm::GeoUri);
    return CoordinatePair{values[0], values[1], PairForm::GeoUri};
}

// A link to a web map. The point marked in the query (q, query, mlat and mlon) comes before
// the view's centre (ll, "/@LAT,LON,ZOOMz" in the path, "#map=ZOOM/LAT/LON"); a query that
// searches for a name gives no point.
std::optional<CoordinatePair> readMapLink(std::string_view text)
{
    text.remove_prefix(text.find("://") + 3);
    const size_t hash = text.find('#');
    const std::string_view fragment =
        hash == std::string_view::npos ? std::string_view{} : text.substr(hash + 1);
    text = text.substr(0, hash);
    const size_t question = text.find('?');
    const std::string_view path = text.substr(0, question);
    const std::optional<Query> fields = Query::read(
        question == std::string_view::npos ? std::string_view{} : text.substr(question + 1));
    if (!fields)
        return std::nullopt;
    for (const char *key : {"q", "query"}) {
        if (const std::string *value = fields->find(key))
            return readMarkedPoint(*value, PairForm::MapLink);
    }
    const std::string *mlat = fields->find("mlat");
    const std::string *mlon = fields->find("mlon");
    if (mlat || mlon) {
        std::string_view lat = mlat ? std::string_view(*mlat) : std::string_view{};
        std::string_view lon = mlon ? std::string_view(*mlon) : std::string_view{};
        const auto latitude = takeDecimal(lat);
        const auto longitude = takeDecimal(lon);
        if (!latitude || !longitude || !lat.empty() || !lon.empty())
            return std::nullopt;
        return CoordinatePair{*latitude, *longitude, PairForm::MapLink};
    }
    if (const std::string *ll = fields->find("ll"))
        return readDecimalPair(*ll, PairForm::MapLink);
    const size_t at = path.find("/@");
    if (at != std::string_view::npos) {
        std::string_view rest = path.substr(at + 2);
        const auto lat = takeDecimal(rest);
        if (!lat || rest.empty() || rest.front() != ',')
            return std::nullopt;
        rest.remove_prefix(1);
        const auto lon = takeDecimal(rest);
        if (!lon || !(rest.empty() || rest.front() == ',' || rest.front() == '/'))
            return std::nullopt;
        return CoordinatePair{*lat, *lon, PairForm::MapLink};
    }
    if (fragment.substr(0, 4) == "map=") {
        std::string_view rest = fragment.substr(4);
        const size_t slash = rest.find('/');
        if (slash == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(slash + 1);
        const auto lat = takeDecimal(rest);
        if (!lat || rest.empty() || rest.front() != '/')
            return std::nullopt;
        rest.remove_prefix(1);
        const auto lon = takeDecimal(rest);
        if (!lon || !rest.empty())
            return std::nullopt;
        return CoordinatePair{*lat, *lon, PairForm::MapLink};
    }
    return std::nullopt;
}

// "Lat: 28.6139, Long: 77.2090", "latitude=28.6; longitude=77.2", "LAT 28.6 LNG 77.2", in
// either order; a hemisphere letter of the label's own axis may follow in place of a sign.
std::optional<CoordinatePair> readLabelled(std::string_view rest)
{
    std::optional<ExactAngle> lat;
    std::optional<ExactAngle> lon;
    for (bool first = true; !rest.empty(); first = false) {
        skipBlanks(rest);
        if (!first && !rest.empty() && (rest.front() == ',' || rest.front() == ';')) {
            rest.remove_prefix(1);
            skipBlanks(rest);
        }
        size_t letters = 0;
        while (letters < rest.size() && isLetter(rest[letters]))
            ++letters;
        const std::string label = lowered(rest.substr(0, letters));
        rest.remove_prefix(letters);
        const bool isLat = label == "lat" || label == "latitude";
        const bool isLon =
            label == "lon" || label == "long" || label == "lng" || label == "longitude";
        if (!isLat && !isLon)
            return std::nullopt;
        skipBlanks(rest);
        if (!rest.empty() && (rest.front() == ':' || rest.front() == '='))
            rest.remove_prefix(1);
        skipBlanks(rest);
        bool fraction = false;
        bool sign = false;
        std::optional<ExactAngle> value = takeDecimal(rest, fraction, sign);
        if (!value)
            return std::nullopt;
        if (startsWith(rest, "\u00b0"))
            rest.remove_prefix(2);
        skipBlanks(rest);
        const char hemisphere =
            rest.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
        const bool letterAlone = rest.size() == 1 || (rest.size() > 1 && !isLetter(rest[1]));
        if (letterAlone &&
            (hemisphere == 'N' || hemisphere == 'S' || hemisphere == 'E' || hemisphere == 'W')) {
            const bool ofLatitude = hemisphere == 'N' || hemisphere == 'S';
            if (sign || ofLatitude != isLat)
                return std::nullopt;
            if (hemisphere == 'S' || hemisphere == 'W')
                value->Units = -value->Units;
            rest.remove_prefix(1);
        }
        std::optional<ExactAngle> &slot = isLat ? lat : lon;
        if (slot)
            return std::nullopt;
        slot = value;
    }
    if (!lat || !lon)
        return std::nullopt;
    return CoordinatePair{*lat, *lon, PairForm::Decimal};
}

// A separator between numbers: ',' or ';' with blanks around it, or blanks alone (' '); 0 for
// none.
char takeSeparator(std::string_view &rest)
{
    const size_t before = rest.size();
    skipBlanks(rest);
    if (!rest.empty() && (rest.front() == ',' || rest.front() == ';')) {
        const char separator = rest.front();
        rest.remove_prefix(1);
        skipBlanks(rest);
        return separator;
    }
    return rest.size() < before ? ' ' : 0;
}

// A receiver's fix with its altitude: "28.6139, 77.2090, 216", "28.6139 77.2090 216m". Both
// coordinates carry a fraction and the same separator comes before the altitude, so that no
// run of whole numbers is taken for one.
std::optional<CoordinatePair> readWithAltitude(std::string_view rest)
{
    bool latFraction = false;
    bool lonFraction = false;
    bool sign = false;
    const auto lat = takeDecimal(rest, latFraction, sign);
    const char separator = takeSeparator(rest);
    const auto lon = takeDecimal(rest, lonFraction, sign);
    if (!lat || !lon || !latFraction || !lonFraction || separator == 0 ||
        takeSeparator(rest) != separator || !takeDecimal(rest))
        return std::nullopt;
    skipBlanks(rest);
    if (rest == "m" || rest == "M")
        rest.remove_prefix(1);
    if (!rest.empty())
        return std::nullopt;
    return CoordinatePair{*lat, *lon, PairForm::Decimal};
}

} // namespace

std::optional<CoordinatePair> ParseCoordinatePair(std::string_view text)
{
    // Links run to a few hundred characters with their data and tracking; more is not a paste
    // of a point.
    if (text.size() > 2048)
        return std::nullopt;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    const std::string lower = lowered(text.substr(0, 8));
    std::optional<CoordinatePair> pair;
    if (startsWith(lower, "geo:"))
        pair = readGeoUri(text);
    else if (startsWith(lower, "http://") || startsWith(lower, "https://"))
        pair = readMapLink(text);
    else if (text.size() <= 200 && !(pair = readPlain(text)) && !(pair = readLabelled(text)))
        pair = readWithAltitude(text);
    const auto within = [](ExactAngle angle, int64_t degrees) {
        return ExactAngle::fromDegrees(-degrees) <= angle &&
               angle <= ExactAngle::fromDegrees(degrees);
    };
    if (!pair || !within(pair->Latitude, 90) || !within(pair->Longitude, 180))
        return std::nullopt;
    return pair;
}

bool LooksLikeCoordinatePair(std::string_view text)
{
    return ParseCoordinatePair(text).has_value();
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
