/*
 * Maps between a database kind, its logical name and the shell's database choice, and gives each
 * kind's chemical elements in display order. The element lists are function-local statics, built
 * on the first call and returned by reference for the life of the program.
 */
#include "data/ElementLists.h"

namespace data
{

DatabaseKind kindOfDatabase(const QString& databaseName)
{
    // The ferrous name matches in any letter case; every other name, an empty one included, yields
    // the non-ferrous kind.
    return databaseName.compare(FerrousDatabase, Qt::CaseInsensitive) == 0
               ? DatabaseKind::Ferrous
               : DatabaseKind::NonFerrous;
}

QString databaseName(DatabaseKind kind)
{
    return kind == DatabaseKind::Ferrous ? FerrousDatabase : NonFerrousDatabase;
}

DatabaseChoice choiceOf(DatabaseKind kind)
{
    return kind == DatabaseKind::Ferrous ? DatabaseChoice::Ferrous : DatabaseChoice::NonFerrous;
}

const QStringList& elementList(DatabaseKind kind)
{
    // Nineteen ferrous symbols and thirty non-ferrous ones; their order is the order the screens
    // show them in.
    static const QStringList ferrous = {
        QStringLiteral("C"),  QStringLiteral("Si"), QStringLiteral("Mn"), QStringLiteral("P"),
        QStringLiteral("S"),  QStringLiteral("Cr"), QStringLiteral("Mo"), QStringLiteral("Ni"),
        QStringLiteral("V"),  QStringLiteral("N"),  QStringLiteral("Al"), QStringLiteral("Cu"),
        QStringLiteral("Co"), QStringLiteral("W"),  QStringLiteral("Nb"), QStringLiteral("Ti"),
        QStringLiteral("Fe"), QStringLiteral("Pb"), QStringLiteral("Zr")};
    static const QStringList nonFerrous = {
        QStringLiteral("Si"), QStringLiteral("Fe"), QStringLiteral("Cu"), QStringLiteral("Mn"),
        QStringLiteral("Mg"), QStringLiteral("Cr"), QStringLiteral("Ni"), QStringLiteral("Zn"),
        QStringLiteral("Ti"), QStringLiteral("Zr"), QStringLiteral("Al"), QStringLiteral("Bi"),
        QStringLiteral("B"),  QStringLiteral("Be"), QStringLiteral("V"),  QStringLiteral("Pb"),
        QStringLiteral("Sn"), QStringLiteral("Cd"), QStringLiteral("O"),  QStringLiteral("H"),
        QStringLiteral("N"),  QStringLiteral("C"),  QStringLiteral("Mo"), QStringLiteral("W"),
        QStringLiteral("Co"), QStringLiteral("Sb"), QStringLiteral("Ag"), QStringLiteral("Au"),
        QStringLiteral("Pt"), QStringLiteral("As")};
    // Both lists are built on the first call, whichever kind is asked for.
    return kind == DatabaseKind::Ferrous ? ferrous : nonFerrous;
}

} // namespace data
