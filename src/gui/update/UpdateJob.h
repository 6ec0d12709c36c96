#pragma once

#include "app/TextTable.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <exception>
#include <functional>

namespace gui
{

// The long part of an update (copy, download, checks, load) on a thread of its own, so the
// window keeps painting and its Cancel is heard. The work reports through the signals, which
// reach the window on its own thread; the work asks cancelFlag() between its steps.
class UpdateJob : public QObject
{
    Q_OBJECT
public:
    explicit UpdateJob(QObject* parent = nullptr);
    ~UpdateJob() override;

    void start(std::function<void()> work);
    bool running() const { return m_thread != nullptr && !m_thread->isFinished(); }
    void cancel() { m_cancel = true; }
    const std::atomic<bool>* cancelFlag() const { return &m_cancel; }
    // What the work threw, once finished; null when it went through.
    std::exception_ptr failure() const { return m_failure; }

    // Called from the work.
    void reportStep(app::TextId id) { emit step(id.number); }
    void reportProgress(int value) { emit progress(value); }
    void reportNote(const QString& value) { emit note(value); }

signals:
    void step(int textNumber);
    void progress(int tenths);
    void note(const QString& text);
    void finished();

private:
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    std::exception_ptr m_failure;
};

} // namespace gui
