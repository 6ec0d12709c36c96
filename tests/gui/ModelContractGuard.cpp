#include "ModelContractGuard.h"

#include <gtest/gtest.h>

namespace guitest
{

namespace
{
// The guard that receives the tester's complaints now; guards nest like scopes.
ModelContractGuard* activeGuard = nullptr;
} // namespace

ModelContractGuard::ModelContractGuard(QAbstractItemModel* model) : m_outer(activeGuard)
{
    activeGuard = this;
    m_previous = qInstallMessageHandler(&ModelContractGuard::handle);
    // The tester checks the whole model at once and then follows every change signal.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ModelContractGuard::~ModelContractGuard()
{
    m_tester.reset();
    qInstallMessageHandler(m_previous);
    activeGuard = m_outer;
    for (const QString& complaint : m_complaints)
        ADD_FAILURE() << "model contract: " << complaint.toStdString();
}

void ModelContractGuard::handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& text)
{
    ModelContractGuard* guard = activeGuard;
    if (guard && type != QtDebugMsg && context.category &&
        QLatin1String(context.category) == QLatin1String("qt.modeltest")) {
        guard->m_complaints << text;
        return;
    }
    if (guard && guard->m_previous)
        guard->m_previous(type, context, text);
}

} // namespace guitest
