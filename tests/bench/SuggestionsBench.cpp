// The designations offered when a search by designation finds nothing, on a synthetic database
// of a million grades (read, never written): each misspelling's median time of five runs and
// what it offers (designation / number of countries).
//
//   bench_suggestions FOLDER [TYPED …]
//
// FOLDER holds BREX32_Z.sqlite (as brex-cli synth makes it).
#include "BenchTiming.h"
#include "db/Connection.h"
#include "search/DesignationSuggestions.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "bench_suggestions FOLDER [TYPED ...]\n");
        return 2;
    }
    db::ConnectionParams lite;
    lite.folder = args.takeFirst();
    lite.database = QStringLiteral("BREX32_Z");
    if (args.isEmpty())
        args = {QStringLiteral("42CrMo5"),       QStringLiteral("X5CrNi1810"),
                QStringLiteral("11373"),         QStringLiteral("2CrMo4"),
                QStringLiteral("X6CrNiTi1858N"), QStringLiteral("STB25C"),
                QStringLiteral("55NiCrMoV78P")};
    auto c = db::Connection::open(lite);
    for (const QString& typed : args) {
        std::vector<search::Suggestion> found;
        const double seconds =
            bench::timeStep(5, [&] { found = search::designationSuggestions(*c, typed, {}); });
        QStringList shown;
        for (const auto& s : found)
            shown << s.designation + QLatin1Char('/') + QString::number(s.countries.size());
        std::printf("%-16s %.4f s  %s\n", qPrintable(typed), seconds,
                    qPrintable(shown.join(QStringLiteral(", "))));
    }
    return 0;
}
