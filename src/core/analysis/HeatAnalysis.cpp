/*
 * Reads a mill certificate into measured element values and writes them back out. parse splits the
 * text on ';', requires ELEMENT=VALUE, and hands each pair to setValue. setValue maps the element
 * onto the kind's symbol, checks the number and stores it with its SQL text; a later item for the
 * same element replaces an earlier one. Every failure is thrown as AnalysisError, whose message
 * describe builds from the problem, the element and the value. measurements and text walk the
 * kind's element list, so their order follows that list, not the input.
 */
#include "analysis/HeatAnalysis.h"

#include "db/SqlText.h"

#include <QRegularExpression>

namespace analysis
{
namespace
{

std::string describe(AnalysisProblem problem, const QString& element, const QString& value)
{
    QString what;
    switch (problem) {
    case AnalysisProblem::UnknownElement:
        what = QStringLiteral("the database has no element \"%1\"").arg(element);
        break;
    case AnalysisProblem::NotANumber:
        what = QStringLiteral("%1: \"%2\" is not a number").arg(element, value);
        break;
    case AnalysisProblem::Negative:
        what = QStringLiteral("%1: %2 is negative").arg(element, value);
        break;
    case AnalysisProblem::OverHundred:
        what = QStringLiteral("%1: %2 is over 100 per cent").arg(element, value);
        break;
    case AnalysisProblem::NotElementValue:
        what = QStringLiteral("\"%1\" is not ELEMENT=VALUE").arg(value);
        break;
    }
    return what.toStdString();
}

} // namespace

AnalysisError::AnalysisError(AnalysisProblem problem, QString element, QString value)
    : std::runtime_error(describe(problem, element, value)), m_problem(problem),
      m_element(std::move(element)), m_value(std::move(value))
{
}

HeatAnalysis::HeatAnalysis(data::DatabaseKind kind) : m_kind(kind) {}

HeatAnalysis HeatAnalysis::parse(data::DatabaseKind kind, const QString& certificate)
{
    HeatAnalysis analysis(kind);
    for (const QString& item : certificate.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // A piece holding only blanks, as in "C=0.4; ;Si=0.2", is skipped like an empty one.
        if (item.trimmed().isEmpty())
            continue;
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        if (equals < 0)
            throw AnalysisError(AnalysisProblem::NotElementValue, {}, item.trimmed());
        const QString typed = item.mid(equals + 1).trimmed();
        // An empty value is rejected here because setValue would take it as clearing the element.
        if (typed.isEmpty())
            throw AnalysisError(AnalysisProblem::NotANumber, item.left(equals).trimmed(), typed);
        // The element is passed untrimmed; symbolOf trims it.
        analysis.setValue(item.left(equals), typed);
    }
    return analysis;
}

QString HeatAnalysis::symbolOf(const QString& element) const
{
    const QString wanted = element.trimmed();
    // Returns the kind's own spelling, so any letter case typed for an element is stored under the
    // listed symbol.
    for (const QString& symbol : data::elementList(m_kind))
        if (symbol.compare(wanted, Qt::CaseInsensitive) == 0)
            return symbol;
    throw AnalysisError(AnalysisProblem::UnknownElement, wanted, {});
}

void HeatAnalysis::setValue(const QString& element, const QString& typed)
{
    const QString symbol = symbolOf(element);
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        m_values.erase(symbol);
        return;
    }
    // Digits with one decimal mark; a sign is read only to say that the value is negative.
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d+[.,]?\\d*|[.,]\\d+)$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        throw AnalysisError(AnalysisProblem::NotANumber, symbol, text);
    QString digits = match.captured(2);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = digits.toDouble();
    // "-0" passes as zero, while any other negative value is rejected. A '+' is accepted and
    // dropped.
    if (match.captured(1) == QLatin1String("-") && value != 0)
        throw AnalysisError(AnalysisProblem::Negative, symbol, text);
    // 100 itself is allowed.
    if (value > 100)
        throw AnalysisError(AnalysisProblem::OverHundred, symbol, text);
    // decimalText receives the comma form, and what it returns becomes sqlNumber.
    QString comma = digits;
    comma.replace(QLatin1Char('.'), QLatin1Char(','));
    m_values[symbol] = Measurement{symbol, value, sql::decimalText(comma)};
}

std::optional<double> HeatAnalysis::value(const QString& element) const
{
    // A case-insensitive linear scan, so callers may pass any spelling of the symbol, although the
    // map key itself is case-sensitive.
    for (const auto& [symbol, measurement] : m_values)
        if (symbol.compare(element, Qt::CaseInsensitive) == 0)
            return measurement.value;
    return std::nullopt;
}

std::vector<Measurement> HeatAnalysis::measurements() const
{
    std::vector<Measurement> out;
    // Looks up the listed symbol exactly, which is the key setValue stores under.
    for (const QString& symbol : data::elementList(m_kind)) {
        const auto found = m_values.find(symbol);
        if (found != m_values.end())
            out.push_back(found->second);
    }
    return out;
}

QString HeatAnalysis::text(QChar decimalMark) const
{
    QStringList items;
    for (const Measurement& m : measurements())
        items << m.element + QLatin1Char('=') +
                     QString(m.sqlNumber).replace(QLatin1Char('.'), decimalMark);
    return items.join(QLatin1Char(';'));
}

} // namespace analysis
