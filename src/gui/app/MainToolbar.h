#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QComboBox;
class QToolBar;

// The main window's toolbar `Toolbar1` with its buttons (by key: "tlbZkusmo" … "tlbKonec") and
// the country list `cmbZeme` in its middle.
class MainToolbar : public QObject
{
    Q_OBJECT
public:
    explicit MainToolbar(QToolBar* bar);

    QToolBar* bar() const { return m_bar; }
    QAction* button(const QString& key) const { return m_buttons.value(key); }
    QComboBox* countryList() const { return m_countries; }
    // A widget on a toolbar is shown and hidden through its place on the bar.
    void setCountryListVisible(bool visible);
    bool isCountryListVisible() const;
    // Tool tips and status tips in the current language.
    void retranslate();

    // The keys in toolbar order.
    static const QStringList& keys();

signals:
    void clicked(const QString& key);

private:
    QToolBar* m_bar;
    QHash<QString, QAction*> m_buttons;
    QComboBox* m_countries;
    QAction* m_countryPlace = nullptr;
};
