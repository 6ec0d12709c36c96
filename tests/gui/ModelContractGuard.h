#pragma once

#include <QAbstractItemModelTester>
#include <QStringList>

#include <memory>

namespace guitest
{

// Watches a model with QAbstractItemModelTester for as long as it lives. The tester reports
// through the message log; the guard records its complaints, passes every other message on to
// the handler it found, and fails the running test when it goes out of scope with complaints,
// so an early return or a failed assertion can neither lose them nor leave the handler behind.
class ModelContractGuard
{
public:
    explicit ModelContractGuard(QAbstractItemModel* model);
    ~ModelContractGuard();

    ModelContractGuard(const ModelContractGuard&) = delete;
    ModelContractGuard& operator=(const ModelContractGuard&) = delete;

    const QStringList& complaints() const { return m_complaints; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QStringList m_complaints;
    QtMessageHandler m_previous = nullptr;
    ModelContractGuard* m_outer = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

} // namespace guitest
