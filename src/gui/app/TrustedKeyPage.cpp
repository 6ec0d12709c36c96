/*
 * Shows the fingerprint of the key held in m_key and lets the user replace that key from a pasted
 * line or a key file. Both paths parse and check the key first, then go through offer, which asks
 * with the old and new fingerprints and, only on Yes, replaces m_key, sets m_changed and redraws
 * the fingerprint. The page only holds the result: the owner reads key() and changed() and writes
 * the setting. NactiTexty sets every text and the fingerprint, and the constructor runs it once
 * all widgets exist.
 */
#include "app/TrustedKeyPage.h"

#include "app/TextTable.h"
#include "controls/FocusHighlight.h"
#include "update/TrustedKey.h"
#include "widgets/FileDialogSeam.h"
#include "widgets/StandardBoxes.h"

#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui
{

namespace
{

// How a key without a valid form is named in the page and in the question.
QString fingerprintOrNone(const QByteArray& key)
{
    const QString fingerprint = update::keyFingerprint(key);
    // An empty fingerprint is the sign of an empty or invalid key; the same text then stands for
    // it here and in the label.
    return fingerprint.isEmpty() ? app::txt(2993) : fingerprint;
}

} // namespace

TrustedKeyPage::TrustedKeyPage(const QByteArray& stored, QWidget* parent)
    : QWidget(parent), m_key(stored), m_frame(new QGroupBox(this)),
      m_fingerprintLabel(new QLabel(m_frame)), m_fingerprint(new QLabel(m_frame)),
      m_pasted(new QLineEdit(m_frame)), m_usePasted(new QPushButton(m_frame)),
      m_fromFile(new QPushButton(m_frame))
{
    setObjectName(QStringLiteral("ssTabZakl_2"));
    m_frame->setObjectName(QStringLiteral("fraKlic"));
    m_fingerprintLabel->setObjectName(QStringLiteral("lblOtisk"));
    m_fingerprint->setObjectName(QStringLiteral("lblOtiskKlice"));
    m_pasted->setObjectName(QStringLiteral("txtKlic"));
    m_usePasted->setObjectName(QStringLiteral("cmdVlozenyKlic"));
    m_fromFile->setObjectName(QStringLiteral("cmdKlicZeSouboru"));

    m_fingerprint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_fingerprint->setWordWrap(true); // the sentence shown when there is no valid key
    // Longer typed or pasted text is cut at KeyTextLimit characters.
    m_pasted->setMaxLength(static_cast<int>(update::KeyTextLimit));
    m_pasted->setClearButtonEnabled(true);

    auto* rows = new QVBoxLayout(m_frame);
    rows->addWidget(m_fingerprintLabel);
    rows->addWidget(m_fingerprint);
    // Half a text line of space between the fingerprint and the paste field.
    rows->addSpacing(m_fingerprintLabel->fontMetrics().height() / 2);
    rows->addWidget(m_pasted);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_usePasted, m_fromFile}) {
        controls::FocusHighlight::attach(button, button);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    rows->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addStretch();

    connect(m_usePasted, &QPushButton::clicked, this, &TrustedKeyPage::usePastedKey);
    // The filter sits on the field itself, so it sees Enter before the dialog can take it for its
    // default button.
    m_pasted->installEventFilter(this);
    connect(m_fromFile, &QPushButton::clicked, this, &TrustedKeyPage::useKeyFile);
    // Last, so that every widget it labels exists; it also shows the first fingerprint.
    NactiTexty();
}

void TrustedKeyPage::NactiTexty()
{
    m_frame->setTitle(app::txt(2991));
    m_fingerprintLabel->setText(app::txt(2992));
    m_pasted->setPlaceholderText(app::txt(2994));
    m_usePasted->setText(app::txt(2995));
    m_fromFile->setText(app::txt(2996));
    // Redrawn so the sentence for a missing key follows the language too.
    showFingerprint();
}

bool TrustedKeyPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pasted && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter offers a pasted key; with nothing pasted it is the dialog's OK as everywhere.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            !m_pasted->text().trimmed().isEmpty()) {
            usePastedKey();
            // Consumed, so the dialog's default button does not fire as well.
            return true;
        }
    }
    // Other keys, and Enter in an empty or blank field, pass on unchanged.
    return QWidget::eventFilter(watched, event);
}

void TrustedKeyPage::showFingerprint()
{
    const QString fingerprint = update::keyFingerprint(m_key);
    // Read aloud and compared digit by digit: a fixed-width font keeps the groups in columns.
    m_fingerprint->setFont(
        fingerprint.isEmpty() ? font() : QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_fingerprint->setText(fingerprint.isEmpty() ? app::txt(2993) : fingerprint);
}

void TrustedKeyPage::usePastedKey()
{
    const update::TrustedKey pasted = update::parseTrustedKey(m_pasted->text().toUtf8());
    if (!pasted.valid()) {
        // The field keeps the text so it can be corrected.
        ShowWarningBox(this, app::txt(2998));
        return;
    }
    // Cleared only when the key is taken; on No the pasted text stays.
    if (offer(pasted.base64))
        m_pasted->clear();
}

void TrustedKeyPage::useKeyFile()
{
    // Starts in the home folder; an empty path means the dialog was cancelled.
    const QString path = FileDialogSeam::openFileName(this, QDir::homePath(), QString());
    if (path.isEmpty())
        return;
    const update::TrustedKey read = update::readTrustedKeyFile(path);
    const QString shownPath = QDir::toNativeSeparators(path);
    // An unreadable file gets a message with the path inside it; a readable file without a valid
    // key gets the invalid-key text with the path after a blank line.
    if (read.problem == update::KeyProblem::Unreadable)
        ShowWarningBox(this, app::txt(2999).arg(shownPath));
    else if (!read.valid())
        ShowWarningBox(this, app::txt(2998) + QStringLiteral("\n\n") + shownPath);
    else
        offer(read.base64);
}

bool TrustedKeyPage::offer(const QByteArray& newKey)
{
    const QString question =
        app::txt(2997).arg(fingerprintOrNone(m_key), update::keyFingerprint(newKey));
    // On No nothing changes and m_changed keeps its value.
    if (!AskYesNo(this, question))
        return false;
    m_key = newKey;
    // Stays true even if the user later takes the first key back, so the dialog then writes that
    // same key again.
    m_changed = true;
    showFingerprint();
    return true;
}

} // namespace gui
