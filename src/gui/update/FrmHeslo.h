#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gui
{

// `frmHeslo`: the update password the maker hands out with each update; it names the package
// on the maker's server.
class FrmHeslo : public QDialog
{
    Q_OBJECT
public:
    explicit FrmHeslo(QWidget* parent);

    // The trimmed password, or nothing when the user cancelled.
    static std::optional<QString> ask(QWidget* parent);

    QLineEdit* passwordField() const { return m_password; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_description;
    QLabel* m_label;
    QLineEdit* m_password;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace gui
