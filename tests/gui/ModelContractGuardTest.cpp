/*
 * Tests the guard both ways: a model that gives row 0 the index of row 1 must fail the running
 * test when the guard leaves scope, and a correct model must pass with no complaints and leave the
 * message handler as it was.
 */
#include "ModelContractGuard.h"

#include <QAbstractTableModel>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

// A table whose indexes name the wrong row: the kind of slip a grid model over a result set
// could make when it maps screen rows to fetched blocks.
class WrongRowModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 2;
    }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        if (parent.isValid() || row < 0 || row >= 3 || column < 0 || column >= 2)
            return {};
        // index(0, c).row() returns 1, which the tester reports.
        return createIndex(row == 0 ? 1 : row, column);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    }
};

class SoundModel : public WrongRowModel
{
public:
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
    }
};

// The guard dies when this function returns, so its failure falls inside EXPECT_NONFATAL_FAILURE.
void watchWrongRowModel()
{
    WrongRowModel model;
    guitest::ModelContractGuard guard(&model);
}

} // namespace

TEST(ModelContractGuard, FailsTheTestWhenTheModelBreaksItsContract)
{
    EXPECT_NONFATAL_FAILURE(watchWrongRowModel(), "model contract");
}

TEST(ModelContractGuard, PassesASoundModelAndRestoresTheMessageHandler)
{
    SoundModel model;
    // qInstallMessageHandler returns the handler it replaces; putting it straight back reads the
    // current handler without changing it.
    const QtMessageHandler before = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(before);
    {
        guitest::ModelContractGuard guard(&model);
        EXPECT_TRUE(guard.complaints().isEmpty());
    }
    const QtMessageHandler after = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(after);
    EXPECT_EQ(after, before);
}
