#include "update/UpdateJob.h"

namespace gui
{

UpdateJob::UpdateJob(QObject* parent) : QObject(parent) {}

UpdateJob::~UpdateJob()
{
    // A window closed while the work runs (the program ending) waits for its end: the work
    // uses the connection and the files of the window's owner.
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

void UpdateJob::start(std::function<void()> work)
{
    m_cancel = false;
    m_failure = nullptr;
    delete m_thread;
    m_thread = QThread::create([this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            m_failure = std::current_exception();
        }
    });
    connect(m_thread, &QThread::finished, this, &UpdateJob::finished);
    m_thread->start();
}

} // namespace gui
