/*
 * Keeps one process-wide state that switches boxes between a real modal exec and a scripted run.
 * When enabled, each box is recorded, shown without blocking and offered to the inspector, then
 * answered with the next queued code, or with code 1 when the queue is empty.
 */
#include "widgets/MessageBoxSeam.h"

#include <QDialog>
#include <QQueue>

namespace
{

struct SeamState {
    bool enabled = false;
    QQueue<int> answers;
    std::function<void(QDialog&)> inspector;
    QList<ShownMessage> shown;
};

SeamState& seam()
{
    static SeamState state;
    return state;
}

constexpr int FirstButton = 1;

} // namespace

void MessageBoxSeam::enable()
{
    seam().enabled = true;
}

void MessageBoxSeam::disable()
{
    // Disabling resets the whole state, dropping queued answers, the inspector and the record of
    // shown boxes.
    seam() = SeamState();
}

bool MessageBoxSeam::enabled()
{
    return seam().enabled;
}

void MessageBoxSeam::setNextAnswer(int code)
{
    seam().answers.enqueue(code);
}

void MessageBoxSeam::setInspector(std::function<void(QDialog&)> inspector)
{
    seam().inspector = std::move(inspector);
}

const QList<ShownMessage>& MessageBoxSeam::shown()
{
    return seam().shown;
}

void MessageBoxSeam::clearShown()
{
    seam().shown.clear();
}

void MessageBoxSeam::present(QDialog& box, const ShownMessage& record,
                             const std::function<void(int)>& press)
{
    if (!seam().enabled) {
        box.exec();
        return;
    }
    seam().shown << record;
    box.show();
    if (seam().inspector)
        seam().inspector(box);
    // A box that the inspector has already closed gets no press.
    if (box.isVisible())
        press(seam().answers.isEmpty() ? FirstButton : seam().answers.dequeue());
    box.hide();
}
