#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace app
{
class Settings;
}

namespace db
{
class Connection;
}

namespace gui
{

// The About dialog: the program, its version, the kind of database in use, the data folder,
// and the note of a demonstration database in the current language.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // connection: the open database, or null before one is open; database: its logical name
    // ("BREX32_Z", "BREX32_NZ"), empty before one is chosen.
    AboutDialog(db::Connection* connection, const QString& database, const QString& dataFolder,
                app::Settings& settings, QWidget* parent = nullptr);

public slots:
    void NactiTexty();

protected:
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    db::Connection* m_connection;
    QString m_database;
    QString m_dataFolder;
    app::Settings& m_settings;

    QLabel* m_title;
    QLabel* m_version;
    QLabel* m_databaseIcon;
    QLabel* m_databaseKind;
    QLabel* m_folderIcon;
    QLabel* m_folder;
    QLabel* m_demoNote;
    QPushButton* m_ok;
};

} // namespace gui
