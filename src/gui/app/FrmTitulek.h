#pragma once

#include "data/ElementLists.h"

#include "shell/ShellTimerRules.h"

#include <QDate>
#include <QFrame>

class QLabel;
class QPushButton;

// The title screen in the middle of the main window: the product picture (or the big product
// label when pictures are off), the version, the last update and, while both databases are on
// offer, the two buttons that choose one.
class FrmTitulek : public QFrame
{
    Q_OBJECT
public:
    // showPicture: the setting "Picture" is not "0"; richDisplay: the screen shows more than
    // 256 colours (else the picture is grey on grey).
    FrmTitulek(bool showPicture, bool richDisplay, QWidget* parent = nullptr);

    // `TitulekStart`: buttons and version line for the database in use (both: the choice).
    void TitulekStart(data::DatabaseChoice databaze);
    void setMode(app::TitleMode mode);
    app::TitleMode mode() const { return m_mode; }
    void setLastUpdate(const QDate& month);

    QPushButton* ferrousButton() const { return m_ferrous; }
    QPushButton* nonFerrousButton() const { return m_nonFerrous; }

signals:
    // `ChooseDatabase`: the kind the user chose.
    void databaseChosen(data::DatabaseKind database);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void arrange();
    int twips(int value) const;

    bool m_showPicture;
    bool m_richDisplay;
    data::DatabaseChoice m_databaze = data::DatabaseChoice::None;
    QDate m_lastUpdate;
    app::TitleMode m_mode = app::TitleMode::Single;
    QLabel* m_picture;
    QLabel* m_product;
    QLabel* m_version;
    QLabel* m_revision;
    QFrame* m_line;
    QLabel* m_update;
    QPushButton* m_ferrous;
    QPushButton* m_nonFerrous;
};
