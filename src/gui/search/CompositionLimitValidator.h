#pragma once

#include <QValidator>

// Keeps a limit cell of the composition grid to the typing rule of a composition whatever
// brings the text in: a key, a paste, a drop. What came in since the last accepted text is
// typed over what it replaced, key by key; when nothing of it is taken the editor goes back to
// what it held, selection included.
class CompositionLimitValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;

    // The grid puts the cell's stored value into the editor: it stands as it is.
    void hold(const QString& text) { m_accepted = text; }

    State validate(QString& input, int& pos) const override;

private:
    // The text the editor holds: the editor asks only after it has changed its text.
    mutable QString m_accepted;
};
