#include "PackageFixture.h"
#include "support/DatabaseDigest.h"
#include "support/TestDatabase.h"

#include "app/Presence.h"
#include "data/PerformedUpdates.h"
#include "data/SimilarityCodeIndex.h"
#include "data/SystemSchema.h"
#include "db/Catalog.h"
#include "update/PackageBuilder.h"
#include "update/StatementScrambling.h"
#include "update/UpdateRefused.h"
#include "update/UpdateRun.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <functional>

namespace
{

using update::Refusal;

const update::SigningKeys& testKeys()
{
    static const update::SigningKeys keys = update::generateSigningKeys();
    return keys;
}

class UpdatePackageTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        if (IsSkipped())
            return;
        // The source of the packages and the database they update, each with its own grades.
        source = server->createDatabase(QStringLiteral("BREX32_NZ"));
        updatetest::fillSmallDatabase(*source, QStringLiteral("new "));
        updatetest::fillSmallDatabase(*connection, QStringLiteral("old "));
        data::schema::ensureVersionTable(*connection);
        data::schema::ensureWorkstationTable(*connection);
        data::schema::ensureMarksTable(*connection);
        connection->execute(QStringLiteral("INSERT INTO ver (ver) VALUES ('32.5.0')"));
        connection->execute(QStringLiteral(
            "INSERT INTO Prihlaseni (Id, HostName, ProgramName) VALUES (7, 'pc', 'BREX 32')"));
        connection->execute(QStringLiteral("CREATE VIEW pracovni7x1 AS SELECT * FROM vse"));
    }

    QString buildGood(qint64 partBytes = 1 << 20, int year = 26, int month = 11)
    {
        update::BuildOptions options;
        options.outputFolder =
            folder.filePath(QStringLiteral("good%1-%2-%3").arg(year).arg(month).arg(partBytes));
        options.year = year;
        options.month = month;
        options.partBytes = partBytes;
        options.privateKey = testKeys().privateKey;
        return update::buildPackage(*source, data::DatabaseKind::Ferrous, options).descriptorPath;
    }

    static update::UpdateRequest requestFor(const QString& descriptor)
    {
        update::UpdateRequest request;
        request.descriptorPath = descriptor;
        request.publicKey = testKeys().publicKey;
        request.self = {QStringLiteral("brex-test"), QStringLiteral("pc")};
        return request;
    }

    update::LoadResult apply(const update::UpdateRequest& request,
                             const update::LoadObserver& observer = {})
    {
        return update::runUpdate(*connection, data::DatabaseKind::Ferrous, request, observer);
    }
    update::LoadResult apply(const QString& descriptor, const update::LoadObserver& observer = {})
    {
        return apply(requestFor(descriptor), observer);
    }

    // The reason the update stopped for; the database must be exactly as before, without even
    // a table of the program's own made for the attempt.
    Refusal refusalOf(const update::UpdateRequest& request,
                      const update::LoadObserver& observer = {})
    {
        const QString before = testsupport::databaseDigest(*connection);
        const bool hadRegister =
            db::Catalog(*connection).tableExists(QStringLiteral("brex_relace"));
        Refusal reason = Refusal::Database;
        try {
            apply(request, observer);
            ADD_FAILURE() << "the package was applied";
        } catch (const update::UpdateRefused& e) {
            reason = e.reason();
            lastMessage = e.message();
        }
        EXPECT_EQ(testsupport::databaseDigest(*connection), before);
        EXPECT_FALSE(db::Catalog(*connection).tableExists(data::schema::UpdateMarkerTable));
        EXPECT_EQ(db::Catalog(*connection).tableExists(QStringLiteral("brex_relace")), hadRegister);
        return reason;
    }
    Refusal refusalOf(const QString& descriptor, const update::LoadObserver& observer = {})
    {
        return refusalOf(requestFor(descriptor), observer);
    }

    // A copy of a package's files in a folder of its own, for a test to break.
    QString copyOf(const QString& descriptor)
    {
        const QString from = QFileInfo(descriptor).absolutePath();
        const QString to = folder.filePath(QStringLiteral("copy%1").arg(++copies));
        QDir().mkpath(to);
        for (const QString& name : QDir(from).entryList(QDir::Files))
            QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
        return QDir(to).filePath(QFileInfo(descriptor).fileName());
    }

    std::unique_ptr<db::Connection> source;
    QTemporaryDir folder;
    QString lastMessage; // of the last refusal, for the failure messages
    int copies = 0;
};

void rewrite(const QString& path, const std::function<void(QByteArray&)>& change)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QByteArray bytes = f.readAll();
    f.close();
    change(bytes);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

TEST_P(UpdatePackageTest, GoodPackageReplacesTheDataAndKeepsTheProgramsTables)
{
    const QString expected = testsupport::databaseDigest(*source);
    QStringList steps;
    update::LoadObserver observer;
    observer.step = [&](app::TextId t) { steps << QString::number(t.number); };
    // Several parts: the archive runs across them.
    const update::LoadResult r = apply(buildGood(2000), observer);
    EXPECT_TRUE(r.warnings.isEmpty()) << r.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(steps.join(QLatin1Char(',')), QStringLiteral("675,2812,634,635,636,637"));

    QString after = testsupport::databaseDigest(*connection);
    // The program's own tables stay with their rows; the data are the source's, row for row.
    for (const char* kept : {"ver:1:", "prihlaseni:1:", "oznacen:0:", "aktualhotovo:1:"})
        EXPECT_TRUE(after.contains(QLatin1String(kept))) << kept;
    // The embedded store's index of similarity codes is made in the same step, as a login
    // would make it; its tables are the index, not data of the source.
    QStringList dataOnly;
    for (const QString& t : after.split(QLatin1Char(' '))) {
        if (!t.startsWith(QLatin1String("ver:")) && !t.startsWith(QLatin1String("prihlaseni:")) &&
            !t.startsWith(QLatin1String("oznacen:")) &&
            !t.startsWith(QLatin1String("aktualhotovo:")) &&
            !t.startsWith(data::similarityCodeTableName()))
            dataOnly << t;
    }
    EXPECT_EQ(dataOnly.join(QLatin1Char(' ')), expected);
    if (connection->backend() == db::Backend::Sqlite) {
        EXPECT_TRUE(db::Catalog(*connection).tableExists(data::similarityCodeTableName()));
    }
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT Provedeno FROM AktualHotovo")).toString(),
              QStringLiteral("2026-11"));
    // The working views of the old data are gone, the joined grade view is there again.
    const db::Catalog catalog(*connection);
    EXPECT_FALSE(catalog.viewExists(QStringLiteral("pracovni7x1")));
    EXPECT_TRUE(catalog.viewExists(QStringLiteral("vsewithchs")));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM vsewithchs")).toInt(), 5);
    // The same month again is refused before anything is read.
    EXPECT_EQ(refusalOf(buildGood()), Refusal::AlreadyPerformed);
}

TEST_P(UpdatePackageTest, EveryBrokenPackageIsRefusedBeforeAnythingChanges)
{
    const QString good = buildGood(2000);
    auto descriptorLine = [&](const QString& line) {
        return [=](const QString& d) { rewrite(d, [&](QByteArray& b) { b = line.toLatin1(); }); };
    };
    QFile f(good);
    f.open(QIODevice::ReadOnly);
    const QString line = QString::fromLatin1(f.readAll()).trimmed();
    const QStringList fields = line.split(QLatin1Char(','));
    auto withField = [&](int i, const QString& value) {
        QStringList changed = fields;
        changed[i] = value;
        return changed.join(QLatin1Char(','));
    };

    // The last part's bytes changed and the package signed again, as a maker's faulty tool
    // would hand it out: only the compressed stream itself is wrong.
    // On a package of one part, whose end is the stream's trailer.
    const QString onePart = buildGood();
    auto lastPartSigned = [&](const std::function<void(QByteArray&)>& change) {
        return [=, this](QString& d) {
            d = copyOf(onePart);
            rewrite(update::partFileName(d, 0), change);
            updatetest::signAgain(d, testKeys().privateKey);
        };
    };
    struct Case {
        const char* what;
        // Breaks the package, or names another one it broke.
        std::function<void(QString& descriptor)> breakIt;
        Refusal expected;
        const char* named = ""; // what the message must name
    };

    const std::vector<Case> cases = {
        {"kind of the other database", descriptorLine(withField(0, QStringLiteral("NEBREX"))),
         Refusal::OtherDatabase},
        {"four-digit year", descriptorLine(withField(1, QStringLiteral("2026"))),
         Refusal::Descriptor},
        {"month 0", descriptorLine(withField(2, QStringLiteral("0"))), Refusal::Descriptor},
        {"month 13", descriptorLine(withField(2, QStringLiteral("13"))), Refusal::Descriptor},
        {"total size one more",
         descriptorLine(withField(3, QString::number(fields[3].toLongLong() + 1))),
         Refusal::PartsIncomplete},
        {"no parts", descriptorLine(withField(4, QStringLiteral("0"))), Refusal::Descriptor},
        {"101 parts", descriptorLine(withField(4, QStringLiteral("101"))), Refusal::Descriptor},
        {"four fields", descriptorLine(fields.mid(0, 4).join(QLatin1Char(','))),
         Refusal::Descriptor},
        {"a part missing", [](const QString& d) { QFile::remove(update::partFileName(d, 1)); },
         Refusal::PartsIncomplete},
        {"a part short",
         [&](const QString& d) {
             rewrite(update::partFileName(d, 0), [](QByteArray& b) { b.chop(1); });
         },
         Refusal::PartsIncomplete},
        {"a part beyond the count",
         [&](const QString& d) {
             QFile::copy(update::partFileName(d, 0), update::partFileName(d, fields[4].toInt()));
         },
         Refusal::PartsIncomplete},
        {"a byte of a part changed",
         [&](const QString& d) {
             rewrite(update::partFileName(d, 1),
                     [](QByteArray& b) { b[10] = static_cast<char>(b[10] ^ 1); });
         },
         Refusal::Digest, ".z01"},
        {"the manifest's line of a part changed",
         [&](const QString& d) {
             rewrite(update::signatureFileName(d),
                     [](QByteArray& b) { b.replace("part 01 ", "part 1 "); });
         },
         Refusal::Signature},
        {"the trailer's checksum wrong", lastPartSigned([](QByteArray& b) {
             b[b.size() - 8] = static_cast<char>(b[b.size() - 8] ^ 1);
         }),
         Refusal::Archive},
        {"the trailer's length wrong", lastPartSigned([](QByteArray& b) {
             b[b.size() - 4] = static_cast<char>(b[b.size() - 4] ^ 1);
         }),
         Refusal::Archive},
        {"bytes after the compressed stream", lastPartSigned([](QByteArray& b) { b += "tail"; }),
         Refusal::Archive},
        {"a second compressed stream after the first",
         lastPartSigned([](QByteArray& b) { b += b.left(20); }), Refusal::Archive},
        {"the stream cut before its trailer", lastPartSigned([](QByteArray& b) { b.chop(8); }),
         Refusal::Archive},
        {"the signature changed",
         [&](const QString& d) {
             rewrite(update::signatureFileName(d), [](QByteArray& b) {
                 const qsizetype at = b.indexOf("signature ") + 12;
                 b[at] = b[at] == 'A' ? 'B' : 'A';
             });
         },
         Refusal::Signature},
        {"no signature", [](const QString& d) { QFile::remove(update::signatureFileName(d)); },
         Refusal::Unsigned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString descriptor = copyOf(good);
        c.breakIt(descriptor);
        EXPECT_EQ(update::refusalName(refusalOf(descriptor)), update::refusalName(c.expected))
            << lastMessage.toStdString();
        EXPECT_TRUE(lastMessage.contains(QLatin1String(c.named))) << lastMessage.toStdString();
    }
}

TEST_P(UpdatePackageTest, ContentOfTheWrongFormIsRefusedBeforeAnythingChanges)
{
    using updatetest::Entries;
    using updatetest::RawPackage;
    auto statements = [](const QString& text) { return update::scrambleStatements(text); };
    const QByteArray table = statements(
        QStringLiteral("CREATE TABLE dbo.zeme (zeme NVARCHAR(10) NOT NULL, druh NTEXT NULL);\n"));
    const QByteArray index = statements(QStringLiteral("CREATE INDEX ix_z ON dbo.zeme (zeme);\n"));
    // A complete package whose country code is at most ten characters and never NULL, so that
    // its bytes can be broken by hand: a row of zeme is the length 6, "CZE" in UTF-16 (8 bytes),
    // then the text "x" of druh.
    auto complete = [] {
        RawPackage p;
        update::PackageColumn& code = p.table(QStringLiteral("zeme")).columns[0];
        code.notNull = true;
        code.length = 10;
        p.setData(QStringLiteral("zeme"), p.sampleRow(QStringLiteral("zeme")), 1);
        return p;
    };
    const QByteArray row = complete().sampleRow(QStringLiteral("zeme"));
    auto withZeme = [&](const QByteArray& bytes, qint64 declared) {
        RawPackage p = complete();
        p.setData(QStringLiteral("zeme"), bytes, declared);
        return p.entries();
    };
    auto with = [&](const std::function<void(RawPackage&)>& change) {
        RawPackage p = complete();
        change(p);
        return p.entries();
    };
    // Four whole numbers a row, as a data file of a four-column table holds them.
    QByteArray fourNumbers;
    for (int i = 0; i < 12; ++i)
        fourNumbers += QByteArray("\x04\x01\x00\x00\x00", 5);
    // A tiny package of millions of rows: the same few bytes again and again compress to nothing.
    const QByteArray manyRows = QByteArray("\x04\x01\x00\x00\x00", 5).repeated(2000000);

    // A package with one more table whose list of rows says something else than its statement.
    auto listChanged = [&](const char* from, const char* to) {
        Entries entries = with([&](RawPackage& p) {
            p.addTable(QStringLiteral("CREATE TABLE dbo.extra (a INT NULL, b INT NULL)"),
                       fourNumbers, 6);
        });
        for (auto& [name, bytes] : entries) {
            if (name == QLatin1String("tab.txt"))
                bytes.replace(from, to);
        }
        return entries;
    };

    struct Case {
        const char* what;
        Entries entries;
        Refusal expected;
    };
    const std::vector<Case> cases = {
        {"an entry outside the folder", {{"../str.txt", table}}, Refusal::ArchiveEntry},
        {"an entry of its own",
         {{"str.txt", table}, {"idx.txt", index}, {"run.sh", "x"}},
         Refusal::ArchiveEntry},
        {"a table statement that drops",
         {{"str.txt", statements(QStringLiteral("DROP TABLE dbo.vse;"))}},
         Refusal::Statement},
        {"two statements in a line",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.t (a INT); DROP TABLE vse"))}},
         Refusal::Statement},
        {"a type the packages do not use",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.t (a VARCHAR(10))"))}},
         Refusal::Statement},
        {"a table of the program's own",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.Prihlaseni (Id INT)"))}},
         Refusal::Statement},
        {"a table called by a key word without brackets",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.select (a INT)"))}},
         Refusal::Statement},
        {"a column called by a key word of one backend",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.t (a INT, analyse INT)"))}},
         Refusal::Statement},
        {"a column that would hide the row number",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.t (rowid INT)"))}},
         Refusal::Statement},
        {"a table named like a window's working table",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.pracovni7x1 (a INT)"))}},
         Refusal::Statement},
        {"a table named like the text index's shadow table",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.vse_znac_tri_data (a INT)"))}},
         Refusal::Statement},
        {"an index named like the program's own",
         {{"str.txt", table},
          {"idx.txt",
           statements(QStringLiteral("CREATE INDEX ix_oznacen_okno ON dbo.zeme (zeme)"))}},
         Refusal::Statement},
        {"an index on a column that is not there",
         {{"str.txt", table},
          {"idx.txt", statements(QStringLiteral("CREATE INDEX ix ON dbo.zeme (nic)"))}},
         Refusal::Statement},
        {"statements that do not decode",
         {{"str.txt", QByteArray("garbage!")}},
         Refusal::Unscramble},
        {"no list of rows", with([](RawPackage& p) { p.withTableList = false; }),
         Refusal::ArchiveEntry},
        {"a data file cut short", withZeme(row + row.left(5), 2), Refusal::DataFile},
        {"a NULL in a NOT NULL column", withZeme(QByteArray("\xFF\xFF", 2) + row.mid(8), 1),
         Refusal::DataFile},
        {"a text of an odd number of bytes",
         withZeme(row.left(8) + QByteArray("\x03\x00\x00\x00x\0y", 7), 1), Refusal::DataFile},
        {"a code longer than its column",
         withZeme(QByteArray("\x16\x00", 2) + QByteArray(22, 'A') + row.mid(8), 1),
         Refusal::DataFile},
        {"a text whose length runs past the end of the file",
         withZeme(row.left(8) + QByteArray("\x64\x00\x00\x00x\0", 6), 1), Refusal::DataFile},
        {"more rows than the list declares", withZeme(row + row, 1), Refusal::DataFile},
        {"fewer rows than the list declares", withZeme(row, 2), Refusal::DataFile},
        {"a data file written for four columns under a statement of two", with([&](RawPackage& p) {
             p.addTable(QStringLiteral("CREATE TABLE dbo.extra (a INT NULL, b INT NULL)"),
                        fourNumbers, 3);
         }),
         Refusal::DataFile},
        {"a list whose columns differ from the statement",
         listChanged("b INT NULL", "b FLOAT NULL"), Refusal::DataFile},
        {"a list of another table's name", listChanged("extra\t", "other\t"), Refusal::DataFile},
        {"a small package of millions of rows", with([&](RawPackage& p) {
             p.addTable(QStringLiteral("CREATE TABLE dbo.extra (a INT NULL)"), manyRows, 2000000);
         }),
         Refusal::Archive},
        {"the compositions missing",
         with([](RawPackage& p) { p.removeTable(QStringLiteral("ocvse_ch")); }),
         Refusal::MissingTables},
        {"no grades", with([](RawPackage& p) { p.setData(QStringLiteral("vse"), {}, 0); }),
         Refusal::MissingTables},
        {"a data file missing", with([](RawPackage& p) { p.data.pop_back(); }),
         Refusal::ArchiveEntry},
        {"rows the unique index refuses", with([&](RawPackage& p) {
             p.indexLines = {QStringLiteral("CREATE UNIQUE INDEX ix_z ON dbo.zeme (zeme);")};
             p.setData(QStringLiteral("zeme"), row + row, 2);
         }),
         Refusal::Database},
        {"a newer program needed", with([](RawPackage& p) { p.version = "99.0"; }),
         Refusal::NewerProgram},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString descriptor = updatetest::writeRawPackage(
            folder.filePath(QStringLiteral("raw%1").arg(++n)), c.entries, testKeys().privateKey);
        EXPECT_EQ(update::refusalName(refusalOf(descriptor)), update::refusalName(c.expected))
            << lastMessage.toStdString();
    }
    // The complete package, well formed, is applied: the cases above fail for their fault alone.
    RawPackage fine = complete();
    fine.setData(QStringLiteral("zeme"),
                 row + fine.row(QStringLiteral("zeme"), {QStringLiteral("DEU"), QVariant()}), 2);
    apply(updatetest::writeRawPackage(folder.filePath(QStringLiteral("fine")), fine.entries(),
                                      testKeys().privateKey));
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT COUNT(*) FROM zeme WHERE druh IS NULL")).toInt(),
        1);
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT druh FROM zeme WHERE zeme = 'CZE'")).toString(),
        QStringLiteral("x"));
}

// A key decides what is trusted: none refuses everything, and taking unsigned packages is the
// maker's explicit choice that still holds a manifest to its digests.
TEST_P(UpdatePackageTest, WithoutATrustedKeyOnlyTheMakersExplicitTestTakesAPackage)
{
    const QString good = buildGood();
    update::UpdateRequest request = requestFor(good);
    request.publicKey = " \n";
    EXPECT_EQ(update::refusalName(refusalOf(request)), update::refusalName(Refusal::NoTrustedKey));

    request.allowUnsigned = true;
    const QString damaged = copyOf(good);
    rewrite(update::partFileName(damaged, 0),
            [](QByteArray& b) { b[100] = static_cast<char>(b[100] ^ 1); });
    request.descriptorPath = damaged;
    EXPECT_EQ(update::refusalName(refusalOf(request)), update::refusalName(Refusal::Digest));

    const QString unsignedCopy = copyOf(good);
    QFile::remove(update::signatureFileName(unsignedCopy));
    request.descriptorPath = unsignedCopy;
    apply(request);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT Provedeno FROM AktualHotovo")).toString(),
              QStringLiteral("2026-11"));
}

TEST_P(UpdatePackageTest, OlderDataReplaceNewerOnlyWhenTheUserSaysSo)
{
    apply(buildGood());
    const QString older = buildGood(1 << 20, 25, 1);
    EXPECT_EQ(update::refusalName(refusalOf(older)), update::refusalName(Refusal::OlderPackage));
    EXPECT_TRUE(lastMessage.contains(QLatin1String("2025-01")) &&
                lastMessage.contains(QLatin1String("2026-11")))
        << lastMessage.toStdString();
    update::UpdateRequest request = requestFor(older);
    request.allowOlder = true;
    apply(request);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM AktualHotovo")).toInt(), 2);
}

// The bytes loaded are the bytes checked: a part exchanged once the package has been checked
// (here for a well-formed archive of other data) is refused before the commit.
TEST_P(UpdatePackageTest, PartSwappedAfterTheCheckIsNotLoaded)
{
    const QString descriptor = copyOf(buildGood());
    const QString other =
        updatetest::writeRawPackage(folder.filePath(QStringLiteral("other")),
                                    updatetest::RawPackage().entries(), testKeys().privateKey);
    update::LoadObserver observer;
    observer.step = [&](app::TextId step) {
        if (step.number == 634) {
            QFile::remove(update::partFileName(descriptor, 0));
            QFile::copy(update::partFileName(other, 0), update::partFileName(descriptor, 0));
        }
    };
    EXPECT_EQ(update::refusalName(refusalOf(descriptor, observer)),
              update::refusalName(Refusal::Digest));
    EXPECT_TRUE(lastMessage.contains(QLatin1String("aktual.z00"))) << lastMessage.toStdString();
}

TEST_P(UpdatePackageTest, CancelAndAnotherProgramLeaveTheOldData)
{
    const QString good = buildGood();
    std::atomic<bool> cancel{false};
    update::LoadObserver observer;
    observer.cancel = &cancel;
    // Cancelled while the tables are being filled, inside the transaction.
    observer.step = [&](app::TextId t) { cancel = t.number == 635; };
    EXPECT_EQ(update::refusalName(refusalOf(good, observer)),
              update::refusalName(Refusal::Cancelled));

    // Another program, even on this computer, is working with the database.
    db::ConnectionParams params = connection->params();
    params.applicationName = QStringLiteral("BREX 32@pc");
    auto other = db::Connection::open(params);
    auto presence =
        app::Presence::forConnection(*other, {QStringLiteral("BREX 32"), QStringLiteral("pc")});
    presence->announce();
    EXPECT_EQ(update::refusalName(refusalOf(good)), update::refusalName(Refusal::OthersConnected))
        << lastMessage.toStdString();
    presence->withdraw();
    presence.reset();
    other.reset();
    // The server forgets a closed connection a moment later.
    auto self =
        app::Presence::forConnection(*connection, {QStringLiteral("t"), QStringLiteral("pc")});
    auto programs = [&] {
        const auto all = self->connectedPrograms();
        return std::count_if(all.begin(), all.end(), [](const auto& p) { return !p.otherProgram; });
    };
    for (int i = 0; i < 100 && programs() > 0; ++i)
        QThread::msleep(50);
    apply(good);
}

TEST(PerformedUpdates, MonthsSortAsDatesWhateverWasWritten)
{
    EXPECT_EQ(data::performedUpdateText(2025, 9), QStringLiteral("2025-09"));
    EXPECT_EQ(data::performedUpdateMonth(QStringLiteral("2025-9")), QDate(2025, 9, 1));
    EXPECT_EQ(data::performedUpdateMonth(QStringLiteral("2025/12")), QDate(2025, 12, 1));
    EXPECT_FALSE(data::performedUpdateMonth(QStringLiteral("25-9")).isValid());
    EXPECT_FALSE(data::performedUpdateMonth(QStringLiteral("2025-13")).isValid());
}

TEST_P(UpdatePackageTest, NewestMonthIsFoundAcrossOneAndTwoDigitMonths)
{
    data::schema::ensureUpdatesTable(*connection);
    connection->execute(
        QStringLiteral("INSERT INTO AktualHotovo VALUES ('2025-9'), ('2025-12'), ('2025-10')"));
    EXPECT_EQ(data::newestPerformedUpdate(*connection), QDate(2025, 12, 1));
    EXPECT_TRUE(data::updatePerformed(*connection, 2025, 9));
    EXPECT_FALSE(data::updatePerformed(*connection, 2025, 11));
}

BREX_INSTANTIATE_BOTH_BACKENDS(UpdatePackageTest);

} // namespace
