#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args.at(1) == QLatin1String("--version")) {
        QTextStream(stdout) << "brex-cli " << BREX_VERSION << Qt::endl;
        return 0;
    }
    err << "usage: brex-cli --version" << Qt::endl;
    return 2;
}
