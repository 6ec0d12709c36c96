#pragma once

#include <QByteArrayView>
#include <QVariant>

namespace db
{

// The fields of the row a statement stands on, as the backend holds them. A listing written
// straight to a file takes integers and texts as their UTF-8 digits and letters and asks for a
// value only for the rest: a million rows then make no value of each field.
class RowFields
{
public:
    virtual ~RowFields() = default;
    // Null; an integer or a text, whose text() is what its value would print; or another kind,
    // read through value().
    enum class Kind { Null, Plain, Other };

    virtual int count() const = 0;
    virtual Kind kind(int column) const = 0;
    // The UTF-8 of a plain field; valid until the next row.
    virtual QByteArrayView text(int column) const = 0;
    virtual QVariant value(int column) const = 0;
};

} // namespace db
