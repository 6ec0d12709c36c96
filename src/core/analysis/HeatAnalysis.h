#pragma once

#include "data/ElementLists.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace analysis
{

// Why a value of a certificate cannot be checked.
enum class AnalysisProblem { UnknownElement, NotANumber, Negative, OverHundred, NotElementValue };

// A certificate that cannot be read: the problem and the element (or the piece of text) it is
// about, so that the message can name it.
class AnalysisError : public std::runtime_error
{
public:
    AnalysisError(AnalysisProblem problem, QString element, QString value);
    AnalysisProblem problem() const { return m_problem; }
    const QString& element() const { return m_element; }
    const QString& value() const { return m_value; }

private:
    AnalysisProblem m_problem;
    QString m_element;
    QString m_value;
};

// One measured element of a heat: its symbol as the database kind spells it, the value in per
// cent and the same value as SQL number text.
struct Measurement {
    QString element;
    double value = 0;
    QString sqlNumber;
};

// The measured composition of one heat, as a mill certificate gives it: a value in per cent for
// some of the elements of the database kind.
class HeatAnalysis
{
public:
    explicit HeatAnalysis(data::DatabaseKind kind);

    // Reads "C=0.42;Si=0,25;…" (a decimal point or comma, blanks ignored). Throws AnalysisError.
    static HeatAnalysis parse(data::DatabaseKind kind, const QString& certificate);

    data::DatabaseKind kind() const { return m_kind; }
    // The typed value of an element; a blank clears it. The element is matched without case.
    // Throws AnalysisError for an element the kind does not have and for a value that is not a
    // number, is negative or is over 100.
    void setValue(const QString& element, const QString& typed);
    std::optional<double> value(const QString& element) const;
    bool isEmpty() const { return m_values.empty(); }
    // The measured elements in the order of the kind's element list.
    std::vector<Measurement> measurements() const;
    // The certificate form, "C=0.42;Si=0.25", in element-list order; with the reader's decimal
    // mark for a caption ("C=0,42;Si=0,25").
    QString text(QChar decimalMark = QLatin1Char('.')) const;

private:
    QString symbolOf(const QString& element) const;

    data::DatabaseKind m_kind;
    std::map<QString, Measurement> m_values; // by symbol
};

} // namespace analysis
