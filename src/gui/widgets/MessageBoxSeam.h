#pragma once

// Lets tests answer the program's boxes without a person: while enabled, every box is recorded,
// shown without waiting, handed to the inspector if one is set, and then answered with the next
// queued answer (or its first button when none is queued).

#include <QList>
#include <QString>

#include <functional>

class QDialog;

struct ShownMessage {
    enum class Kind { Styled, Warning, Plain, YesNo, FileQuestion };
    Kind kind = Kind::Styled;
    QString text;
    int style = 0;
    QString caption;
};

class MessageBoxSeam
{
public:
    static void enable();
    // Back to real boxes; forgets the queue, the record and the inspector.
    static void disable();
    static bool enabled();

    // The code the next box answers with: a result code of its style (1, 2, 100, 101).
    static void setNextAnswer(int code);
    // Called with every box while it is on screen; a click on one of its buttons answers it.
    static void setInspector(std::function<void(QDialog&)> inspector);

    static const QList<ShownMessage>& shown();
    static void clearShown();

    // Used by the boxes: records the box, shows it, and answers it through press(code) unless
    // the inspector already did. Without the seam the box simply runs modally.
    static void present(QDialog& box, const ShownMessage& record,
                        const std::function<void(int code)>& press);
};
