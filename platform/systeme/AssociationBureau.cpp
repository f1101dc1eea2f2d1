/*
 * Registers the drawing type with the desktop by writing a MIME package and a desktop entry, or
 * removes them for an installed program, then runs the tools that rebuild the databases. The texts
 * are built by pure functions that apply the escaping of each format, and associerTypeVlx does the
 * choosing and the order of the steps.
 */
#include "platform/systeme/AssociationBureau.h"

#include "platform/systeme/Chemins.h"
#include "platform/systeme/Fichiers.h"
#include "platform/valeurs/Erreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Inside a quoted argument of Exec, these four are escaped by a backslash.
QString argumentCite(const QString &texte)
{
    QString cite;
    for (const QChar c : texte) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            cite += u'\\';
        cite += c;
    }
    return u'"' + cite + u'"';
}

// Every value of a desktop entry is a string: backslashes and control
// characters are escaped once more.
QString chaineBureau(QString texte)
{
    // Backslashes go first; done later, this would double the ones added for the control
    // characters.
    texte.replace(u'\\', QStringLiteral("\\\\"));
    texte.replace(u'\n', QStringLiteral("\\n"));
    texte.replace(u'\t', QStringLiteral("\\t"));
    texte.replace(u'\r', QStringLiteral("\\r"));
    return texte;
}

QString echappeXml(QString texte)
{
    // The ampersand goes first, otherwise "<" would end as "&amp;lt;".
    texte.replace(u'&', QStringLiteral("&amp;"));
    texte.replace(u'<', QStringLiteral("&lt;"));
    texte.replace(u'>', QStringLiteral("&gt;"));
    return texte;
}

void ecrireEntree(const QString &nom, const QString &texte)
{
    if (!QDir().mkpath(QFileInfo(nom).absolutePath()))
        return;
    try {
        ecrireFichier(nom, texte.toUtf8(), ModeEcriture::Neuf);
    } catch (const Erreur &) {
        // the desktop then does not know the type: the program runs all the same
    }
}

void rafraichir(const QString &outil, const QString &dossier)
{
    const QString chemin = QStandardPaths::findExecutable(outil);
    if (chemin.isEmpty())
        return;
    QProcess processus;
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The tool's normal output is dropped, while its errors reach the program's own error stream.
    processus.setStandardOutputFile(QProcess::nullDevice());
    processus.start(chemin, {dossier});
    // The caller is blocked while the tool runs, for at most 10 seconds once it has started; after
    // that it is killed.
    if (processus.waitForStarted() && !processus.waitForFinished(10000))
        processus.kill();
}

} // namespace

QString champExec(const QString &programme)
{
    // The order matters: quoting first, then doubling the percent signs, then the string escaping
    // over the whole. The field code is added after the doubling so that it keeps its single
    // percent. The path /a$b/100% becomes "/a\\$b/100%%" %f.
    QString argument = argumentCite(programme);
    argument.replace(u'%', QStringLiteral("%%"));
    return chaineBureau(argument + QStringLiteral(" %f"));
}

QString entreeBureau(const QString &programme)
{
    // Both values go into one arg call, which replaces the markers in a single pass. With chained
    // calls, a "%2" inside the program's path would be taken for the second marker.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=ZINNABEL\n"
                          "Exec=%1\n"
                          "MimeType=%2;\n"
                          "Categories=Education;Art;\n"
                          "Terminal=false\n")
        .arg(champExec(programme), TypeMimeVlx);
}

QString paquetMime(const QString &description)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <sub-class-of type=\"image/bmp\"/>\n"
                          "    <glob pattern=\"*.vlx\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(TypeMimeVlx, echappeXml(description));
}

void associerTypeVlx(const Emplacements &dossiers, const QString &description)
{
#ifdef Q_OS_WIN
    Q_UNUSED(dossiers);
    Q_UNUSED(description);
#else
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString mime = donnees + QStringLiteral("/mime/packages/zinnabel.xml");
    const QString entree = donnees + QStringLiteral("/applications/") + NomEntreeBureau;
    if (dossiers.installe) {
        // With neither file present there is nothing to undo, and the tools are not run.
        if (!QFile::exists(mime) && !QFile::exists(entree))
            return;
        QFile::remove(mime);
        QFile::remove(entree);
    } else {
        ecrireEntree(mime, paquetMime(description));
        ecrireEntree(entree, entreeBureau(dossiers.programme + NomFichierProgramme));
    }
    // The refresh comes after the files are written or removed because the tools read these
    // folders. It also runs when a write failed.
    rafraichir(QStringLiteral("update-mime-database"), donnees + QStringLiteral("/mime"));
    rafraichir(QStringLiteral("update-desktop-database"), donnees + QStringLiteral("/applications"));
#endif
}
