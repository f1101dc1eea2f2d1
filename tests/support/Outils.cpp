/*
 * Moves bytes between tests and files, runs commands and draws test pictures. A file that cannot
 * be opened throws when writing but gives an empty vector when reading, so a caller cannot tell a
 * missing file from an empty one.
 */
#include "tests/support/Outils.h"

#include "platform/valeurs/Erreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

void ecrireOctets(const QString &nom, const std::vector<uint8_t> &octets)
{
    QDir().mkpath(QFileInfo(nom).absolutePath());
    QFile f(nom);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file");
    f.write(reinterpret_cast<const char *>(octets.data()), qint64(octets.size()));
}

void creerFichiers(const QString &dossier, const QStringList &noms)
{
    for (const QString &nom : noms)
        ecrireOctets(dossier + u'/' + nom, {'x'});
}

std::vector<uint8_t> lireOctets(const QString &nom)
{
    QFile f(nom);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray a = f.readAll();
    return std::vector<uint8_t>(a.begin(), a.end());
}

int executer(const QString &commande)
{
    QProcess p;
    // Errors the command prints show in the test's own output; what it writes to standard output
    // does not.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commande});
    p.waitForFinished(-1);
    // A shell that crashed gives -1, apart from the exit codes of a normal end, which start at 0.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString donneeTest(const QString &relatif) { return QStringLiteral(ZINNA_TEST_DATA "/") + relatif; }

void ecrireTrace(const QString &nom, QSize taille, int epaisseur, const std::function<void(QPainter &)> &tracer)
{
    QImage image(taille, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter peintre(&image);
        peintre.setPen(QPen(Qt::black, epaisseur));
        tracer(peintre);
    }
    if (!image.save(nom))
        throw std::runtime_error("cannot write " + nom.toStdString());
}

QString messageDe(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Erreur &e) {
        return e.message();
    }
    return {};
}
