// SPDX-License-Identifier: MIT
#include "svg_shapes.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cctype>
#include <charconv>
#include <string>

namespace quadrivo::mapgen {

namespace {

// Reads the paths of an SVG map into rings of points. readSvgShapes walks the XML and hands the d
// attribute of each path to parsePath, which pulls commands and numbers from a PathData cursor and
// keeps a current point, as relative commands build on it. finishRing moves each completed ring
// into the shape. The first error ends the reading, and shapes already appended stay in the
// caller's vector.
class PathData {
public:
    explicit PathData(std::string text) : m_text(std::move(text)) {}

    void skipSeparators()
    {
        while (m_pos < m_text.size() &&
               (std::isspace(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == ','))
            ++m_pos;
    }

    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_text.size();
    }

    bool atCommand()
    {
        skipSeparators();
        // An e belongs to a number's exponent, so it is not taken for a command.
        return m_pos < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[m_pos])) &&
               m_text[m_pos] != 'e' && m_text[m_pos] != 'E';
    }

    // Call only after atCommand() has returned true: that call skips the separators and checks the
    // bounds.
    char takeCommand() { return m_text[m_pos++]; }

    bool readNumber(double &value)
    {
        skipSeparators();
        // from_chars takes no leading plus sign. It stops at the first character that cannot
        // continue the number, so "10-5" reads as 10 and then -5 without a separator.
        if (m_pos < m_text.size() && m_text[m_pos] == '+')
            ++m_pos;
        const char *begin = m_text.data() + m_pos;
        const auto [end, ec] = std::from_chars(begin, m_text.data() + m_text.size(), value);
        if (ec != std::errc())
            return false;
        m_pos += static_cast<size_t>(end - begin);
        return true;
    }

private:
    std::string m_text;
    size_t m_pos = 0;
};

void finishRing(Ring &ring, std::vector<Ring> &rings)
{
    // Fewer than three points enclose no area, so such a ring is dropped. The clear() is needed in
    // both cases, as a moved-from vector has no guaranteed content.
    if (ring.size() >= 3)
        rings.push_back(std::move(ring));
    ring.clear();
}

// A command stays in force until the next letter, so one letter can serve many coordinates. "m 10
// 10 5 0 0 5 z" gives the ring (10,10), (15,10), (15,15).
bool parsePath(const std::string &text, std::vector<Ring> &rings, QString &error)
{
    PathData data(text);
    QPointF current, subpathStart;
    Ring ring;
    char command = 0;
    while (!data.atEnd()) {
        if (data.atCommand())
            command = data.takeCommand();
        else if (command == 0) {
            error = QStringLiteral("path data does not start with a command");
            return false;
        }
        switch (command) {
        case 'Z':
        case 'z':
            finishRing(ring, rings);
            current = subpathStart;
            // Numbers cannot follow a closepath directly; the next thing has to be a command
            // letter. The continue skips the push below, so closing adds no second copy of the
            // first point.
            command = 0;
            continue;
        case 'M':
        case 'm':
        case 'L':
        case 'l': {
            double x = 0, y = 0;
            if (!data.readNumber(x) || !data.readNumber(y)) {
                error = QStringLiteral("bad coordinate pair");
                return false;
            }
            const bool relative = command == 'm' || command == 'l';
            current = relative ? current + QPointF(x, y) : QPointF(x, y);
            if (command == 'M' || command == 'm') {
                finishRing(ring, rings);
                subpathStart = current;
                // Further pairs after a moveto are linetos of the same kind.
                command = relative ? 'l' : 'L';
            }
            break;
        }
        case 'H':
        case 'h':
        case 'V':
        case 'v': {
            double value = 0;
            if (!data.readNumber(value)) {
                error = QStringLiteral("bad coordinate");
                return false;
            }
            if (command == 'H')
                current.setX(value);
            else if (command == 'h')
                current.rx() += value;
            else if (command == 'V')
                current.setY(value);
            else
                current.ry() += value;
            break;
        }
        default:
            error = QStringLiteral("unsupported path command '%1'").arg(QChar(command));
            return false;
        }
        if (ring.empty() || ring.back() != current)
            ring.push_back(current);
    }
    // A last subpath without a closing z still counts as a ring.
    finishRing(ring, rings);
    return true;
}

} // namespace

bool readSvgShapes(const QString &fileName, std::vector<SvgShape> &shapes, QString &error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1").arg(fileName);
        return false;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("path"))
            continue;
        SvgShape shape;
        shape.id = xml.attributes().value(QLatin1String("id")).toString();
        const std::string d = xml.attributes().value(QLatin1String("d")).toString().toStdString();
        QString pathError;
        if (!parsePath(d, shape.rings, pathError)) {
            error = QStringLiteral("path %1: %2").arg(shape.id, pathError);
            return false;
        }
        shapes.push_back(std::move(shape));
    }
    // atEnd() is also true after an XML error, so only this check tells a complete file from a
    // broken one.
    if (xml.hasError()) {
        error = QStringLiteral("%1: %2").arg(fileName, xml.errorString());
        return false;
    }
    return true;
}

} // namespace quadrivo::mapgen
