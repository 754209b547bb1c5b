// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quadrivo {

struct SheetOutline;

// Writes sheet outlines as one document of a GIS format, feature by feature, to a sink: nothing
// reaches it before the first feature, so a caller that ends up with no sheet has written
// nothing. Each format is a subclass that says how the document begins, how a feature is
// written and how the document ends.
class OutlineWriter {
public:
    // Takes the next bytes of the document; false when they could not be written.
    using Sink = std::function<bool(std::string_view)>;

    virtual ~OutlineWriter() = default;
    OutlineWriter(const OutlineWriter &) = delete;
    OutlineWriter &operator=(const OutlineWriter &) = delete;

    // False once the sink has refused bytes.
    bool add(const SheetOutline &outline);
    // Closes the document; an empty one when nothing was added.
    bool finish();
    // The features added so far.
    int64_t count() const { return m_count; }

protected:
    explicit OutlineWriter(Sink sink);
    virtual void writeBegin(std::string &text) = 0;
    // count() is still the number of features before this one.
    virtual void writeFeature(std::string &text, const SheetOutline &outline) = 0;
    virtual void writeEnd(std::string &text) = 0;

private:
    bool flush();
    Sink m_sink;
    std::string m_text;
    int64_t m_count = 0;
};

} // namespace quadrivo
