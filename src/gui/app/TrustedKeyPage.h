#pragma once

#include <QByteArray>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gui
{

// The settings dialog's page of the maker's key that update packages are checked against: its
// fingerprint, and the replacement of the key from pasted text or a key file. A new key is
// taken only after the user has compared its fingerprint and said Yes; the dialog stores it on
// OK. No way leads to an empty key, which would leave every package unchecked.
class TrustedKeyPage : public QWidget
{
    Q_OBJECT

public:
    // stored: the key of the settings (base64), which may be empty or damaged.
    explicit TrustedKeyPage(const QByteArray& stored, QWidget* parent = nullptr);

    // The key to store: the one the user took, else the stored one as it was.
    QByteArray key() const { return m_key; }
    bool changed() const { return m_changed; }

    void NactiTexty();

protected:
    // Enter in the field of the pasted key offers that key instead of closing the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void usePastedKey();
    void useKeyFile();
    // Asks with both fingerprints and takes the key on Yes; true when taken.
    bool offer(const QByteArray& newKey);
    void showFingerprint();

    QByteArray m_key;
    bool m_changed = false;
    QGroupBox* m_frame;
    QLabel* m_fingerprintLabel;
    QLabel* m_fingerprint;
    QLineEdit* m_pasted;
    QPushButton* m_usePasted;
    QPushButton* m_fromFile;
};

} // namespace gui
