#include "platform/systeme/ReglagesSysteme.h"

#include "platform/systeme/DossiersUtilisateur.h"
#include "platform/textes/Textes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace {

const QString NomFichier = QStringLiteral("zinnabel.conf");

bool entierEntre(const QString &valeur, qint64 min, qint64 max)
{
    bool ok = false;
    const qint64 n = valeur.toLongLong(&ok);
    return ok && n >= min && n <= max;
}

// Words are taken whatever their letter case: an adult who writes "Non"
// means no.
bool unDe(const QString &valeur, std::initializer_list<QString> mots)
{
    return std::any_of(mots.begin(), mots.end(),
                       [&](const QString &mot) { return valeur.compare(mot, Qt::CaseInsensitive) == 0; });
}

constexpr qint64 Int32Min = std::numeric_limits<int32_t>::min();
constexpr qint64 Int32Max = std::numeric_limits<int32_t>::max();

// The names the file may give and the values each accepts. Verrouiller is
// checked apart: its items must be names of this table.
const QHash<QString, std::function<bool(const QString &)>> &valeursAcceptees()
{
    static const QHash<QString, std::function<bool(const QString &)>> table = {
        {Textes::ValeurDessins, [](const QString &v) { return !v.isEmpty(); }},
        {Textes::ValeurImpression,
         [](const QString &v) {
             return unDe(v, {Textes::Oui, Textes::Non});
         }},
        {Textes::ValeurDelaiImpression, [](const QString &v) { return entierEntre(v, 0, Int32Max); }},
        {Textes::ValeurCopiesMax, [](const QString &v) { return entierEntre(v, 1, Int32Max); }},
        {Textes::ValeurQuitter,
         [](const QString &v) {
             return unDe(v, {Textes::QuitterLibre, Textes::QuitterAdulte});
         }},
        {Textes::ValeurAgrandir,
         [](const QString &v) {
             return unDe(v, {QStringLiteral("0"), QStringLiteral("1")});
         }},
        {Textes::ValeurEnfants, [](const QString &) { return true; }},
        {Textes::ValeurAnnulations, [](const QString &v) { return entierEntre(v, 1, Int32Max); }},
        {Textes::ValeurClicProche,
         [](const QString &v) {
             return unDe(v, {Textes::Oui, Textes::Non});
         }},
        {Textes::ValeurBalayage,
         [](const QString &v) {
             return unDe(v, {Textes::Oui, Textes::Non});
         }},
        {Textes::ValeurBalayageDelai,
         [](const QString &v) { return entierEntre(v, BalayageDelaiMin, BalayageDelaiMax); }},
        {Textes::ValeurVoix,
         [](const QString &v) {
             return unDe(v, {Textes::Oui, Textes::Non});
         }},
        {Textes::ValeurSons,
         [](const QString &v) {
             return unDe(v, {Textes::Oui, Textes::Non});
         }},
        {Textes::ValeurPaletteXpos, [](const QString &v) { return entierEntre(v, Int32Min, Int32Max); }},
        {Textes::ValeurPaletteYpos, [](const QString &v) { return entierEntre(v, Int32Min, Int32Max); }},
    };
    return table;
}

// The names that bound what children may do, and what stands for a value
// of theirs that cannot be read: the reading that allows the least. A delay
// that cannot be read gives no printing at all.
struct Stricte {
    QString nom;
    QString remplace;
    QString valeur;
};
const std::array<Stricte, 4> &strictes()
{
    static const std::array<Stricte, 4> table = {{
        {Textes::ValeurImpression, Textes::ValeurImpression, Textes::Non},
        {Textes::ValeurDelaiImpression, Textes::ValeurImpression, Textes::Non},
        {Textes::ValeurCopiesMax, Textes::ValeurCopiesMax, QStringLiteral("1")},
        {Textes::ValeurQuitter, Textes::ValeurQuitter, Textes::QuitterAdulte},
    }};
    return table;
}

const Stricte *stricte(const QString &nom)
{
    const auto trouvee =
        std::find_if(strictes().begin(), strictes().end(), [&](const Stricte &s) { return s.nom == nom; });
    return trouvee == strictes().end() ? nullptr : &*trouvee;
}

// A comment may follow a value: it starts at a '#' that opens the value or
// follows a blank, so that a folder named "classe#2" keeps its '#'.
QString sansCommentaire(const QString &valeur)
{
    for (qsizetype i = 0; i < valeur.size(); ++i)
        if (valeur[i] == u'#' && (i == 0 || valeur[i - 1] == u' ' || valeur[i - 1] == u'\t'))
            return valeur.left(i).trimmed();
    return valeur;
}

// Tab, line feed and carriage return are the only control characters a text
// written by hand holds.
bool estTexte(const QString &texte)
{
    return std::none_of(texte.begin(), texte.end(), [](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.unicode() == 0x7f;
    });
}

// A file that is ignored whole keeps every bound at its strictest, locked:
// a slip in it, or a file this account may not read, must not free the
// children from the bounds it may have set.
ReglagesSysteme fichierIgnore(QStringList erreurs)
{
    ReglagesSysteme r;
    for (const Stricte &s : strictes()) {
        r.valeurs.insert(s.remplace, s.valeur);
        r.verrouillees.insert(s.nom);
    }
    for (QString &erreur : erreurs)
        erreur += Textes::ReglagesPrudence;
    r.erreurs = std::move(erreurs);
    return r;
}

} // namespace

ReglagesSysteme analyserReglagesSysteme(const QByteArray &texte)
{
    if (texte.size() > TailleMaxReglagesSysteme)
        return fichierIgnore({Textes::ReglagesTropGrand.arg(TailleMaxReglagesSysteme)});
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decode = utf8.decode(texte);
    if (utf8.hasError())
        return fichierIgnore({Textes::ReglagesPasUtf8});
    if (!estTexte(decode))
        return fichierIgnore({Textes::ReglagesPasTexte});

    ReglagesSysteme r;
    QStringList fautes;
    bool verrouillerLu = false;
    QList<const Stricte *> illisibles;
    bool dansLeGroupe = false;
    const QStringList lignes = decode.split(u'\n');
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString ligne = lignes[i].trimmed();
        const int numero = int(i) + 1;
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        if (ligne.startsWith(u'[')) {
            dansLeGroupe = ligne == u'[' + Textes::GroupeReglagesSysteme + u']';
            if (!dansLeGroupe)
                fautes << Textes::ReglagesAutreGroupe.arg(numero).arg(ligne);
            continue;
        }
        if (!dansLeGroupe) {
            fautes << Textes::ReglagesHorsGroupe.arg(numero).arg(ligne);
            continue;
        }
        const qsizetype egal = ligne.indexOf(u'=');
        const QString nom = ligne.left(egal).trimmed();
        if (egal < 0 || nom.isEmpty()) {
            fautes << Textes::ReglagesSansEgal.arg(numero).arg(ligne);
            continue;
        }
        const QString valeur = sansCommentaire(ligne.mid(egal + 1).trimmed());
        if (r.valeurs.contains(nom) || (nom == Textes::ValeurVerrouiller && verrouillerLu)) {
            fautes << Textes::ReglagesEnDouble.arg(numero).arg(nom);
            continue;
        }
        if (nom == Textes::ValeurVerrouiller) {
            verrouillerLu = true;
            for (const QString &item : valeur.split(u';', Qt::SkipEmptyParts)) {
                const QString verrouille = item.trimmed();
                if (valeursAcceptees().contains(verrouille))
                    r.verrouillees.insert(verrouille);
                else
                    r.erreurs << Textes::ReglagesVerrouInconnu.arg(numero).arg(verrouille);
            }
        } else if (!valeursAcceptees().contains(nom)) {
            r.erreurs << Textes::ReglagesNomInconnu.arg(numero).arg(nom);
        } else if (valeursAcceptees().value(nom)(valeur)) {
            const bool mot = nom == Textes::ValeurImpression || nom == Textes::ValeurQuitter;
            r.valeurs.insert(nom, mot ? valeur.toLower() : valeur);
            r.lignes.insert(nom, numero);
        } else if (const Stricte *s = stricte(nom)) {
            illisibles << s;
            r.erreurs << Textes::ReglagesValeurStricte.arg(numero).arg(nom, valeur, s->remplace, s->valeur);
        } else {
            r.erreurs << Textes::ReglagesValeurIncorrecte.arg(numero).arg(nom, valeur);
        }
    }
    if (!fautes.isEmpty())
        return fichierIgnore(fautes);
    // After the loop, so that a readable Impression later in the file does
    // not undo the no-printing that an unreadable delay gives; a name given
    // again with a readable value keeps that value.
    for (const Stricte *s : illisibles) {
        if (r.valeurs.contains(s->nom))
            continue;
        r.valeurs.insert(s->remplace, s->valeur);
        if (r.verrouillees.contains(s->nom))
            r.verrouillees.insert(s->remplace);
    }
    return r;
}

ReglagesSysteme lireReglagesSysteme()
{
    QString dossiers = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dossiers.isEmpty())
        dossiers = QStringLiteral("/etc/xdg");
    for (const QString &dossier : dossiers.split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(dossier))
            continue; // a relative folder is no folder of the computer's
        const QString chemin = QDir::cleanPath(dossier + u'/' + NomDossierZinnabel + u'/' + NomFichier);
        if (!QFileInfo::exists(chemin))
            continue;
        QFile fichier(chemin);
        ReglagesSysteme r;
        if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly))
            r = fichierIgnore({Textes::ReglagesIllisible});
        else if (fichier.size() > TailleMaxReglagesSysteme)
            r = fichierIgnore({Textes::ReglagesTropGrand.arg(TailleMaxReglagesSysteme)});
        else
            r = analyserReglagesSysteme(fichier.read(TailleMaxReglagesSysteme + 1));
        r.fichier = chemin;
        for (QString &erreur : r.erreurs)
            erreur = Textes::ReglagesFichier.arg(chemin, erreur);
        return r;
    }
    return {};
}
