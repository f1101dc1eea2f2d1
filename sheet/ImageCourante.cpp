#include "sheet/ImageCourante.h"

#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/systeme/Fichiers.h"
#include "platform/valeurs/Erreur.h"
#include "sheet/Conversion_Fichiers.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The name under which a recovered picture is written when its file cannot
// take it: a .vlx or .bmp name as it was, another kind as a bitmap.
QString nomDeRecuperation(const QString &dossier, const QString &chemin)
{
    const QFileInfo info(chemin);
    const QString type = typeFichier(info.fileName());
    const QString nom = type == QStringLiteral("VLX") || type == QStringLiteral("BMP")
                            ? info.fileName()
                            : info.completeBaseName() + QStringLiteral(".bmp");
    return nomRecupere(QDir(dossier).filePath(nom));
}

// Writes the recovered picture beside its vanished or changed file, or in the
// drawings folder; returns the file written.
QString ecrireRecuperation(const Reprise &reprise, const QString &dessins)
{
    const QString dossier = QFileInfo(reprise.source.chemin).absolutePath();
    if (QFileInfo(dossier).isDir()) {
        try {
            const QString nom = nomDeRecuperation(dossier, reprise.source.chemin);
            ecrireBitmap(reprise.image, nom);
            return nom;
        } catch (const Erreur &) {
            // a folder that refuses the file: the drawings folder below
        }
    }
    creerDossiers(dessins);
    const QString nom = nomDeRecuperation(dessins, reprise.source.chemin);
    ecrireBitmap(reprise.image, nom);
    return nom;
}

} // namespace

bool selectionnerFichier(ListeFichiers &liste, const QString &chemin)
{
    const QFileInfo info(QDir::current(), chemin);
    liste.pointerVersDossier(info.absolutePath());
    if (!fichierExiste(info.absoluteFilePath()))
        return false;
    if (!correspondAuxMotifs(info.fileName(), liste.motifs())) {
        liste.fixerMotifs(info.fileName());
        liste.relire();
    }
    liste.selectionner(int(liste.entrees().indexOf(info.fileName())));
    return true;
}

void choisirPremierDessin(ListeFichiers &liste, const Emplacements &dossiers, const QString &argument)
{
    if (!argument.isEmpty()) {
        selectionnerFichier(liste, argument);
        return;
    }
    const QString &images = dossiers.dessins;
    const bool avecVlx = !QDir(images).entryList({QStringLiteral("*.vlx")}, QDir::Files | QDir::Hidden).isEmpty();
    liste.pointerVersDossier(avecVlx ? images : dossiers.donnees);
    liste.selectionner(0);
}

Chargement chargerImageCourante(ListeFichiers &liste, const MagasinReprise *magasin, const QString &dessins,
                                Bitmap &feuille, Bitmap &copie)
{
    const QString fichier = liste.fichierCourant();
    if (magasin && !fichier.isEmpty())
        if (std::optional<Reprise> reprise = magasin->lire(fichier))
            return reprendre(liste, std::move(*reprise), dessins, feuille, copie);
    // The file's identity is taken before it is read: a rewrite in between
    // then shows as one when the picture is left.
    const Chargement chargement{false, fichier.isEmpty() ? SourceReprise() : decrireSource(fichier), std::nullopt};
    std::optional<Bitmap> image = ConvertirFichier(fichier);
    feuille = image ? std::move(*image) : Bitmap();
    copie = feuille;
    return chargement;
}

Chargement reprendre(ListeFichiers &liste, Reprise reprise, const QString &dessins, Bitmap &feuille, Bitmap &copie)
{
    if (sourceInchangee(reprise.source)) {
        selectionnerFichier(liste, reprise.source.chemin);
        feuille = std::move(reprise.image);
        try {
            std::optional<Bitmap> fichier = ConvertirFichier(reprise.source.chemin);
            copie = fichier ? std::move(*fichier) : feuille;
        } catch (const Erreur &) {
            copie = feuille; // a file that no longer reads: the undo keeps the colouring
        }
        return {true, reprise.source, std::nullopt};
    }
    selectionnerFichier(liste, ecrireRecuperation(reprise, dessins));
    feuille = std::move(reprise.image);
    copie = feuille;
    return {false, decrireSource(liste.fichierCourant()), reprise.source.chemin};
}

Chargement demarrer(ListeFichiers &liste, const Emplacements &dossiers, const QString &argument,
                    const MagasinReprise &magasin, Bitmap &feuille, Bitmap &copie)
{
    if (argument.isEmpty())
        if (std::optional<Reprise> reprise = magasin.plusRecente())
            return reprendre(liste, std::move(*reprise), dossiers.dessins, feuille, copie);
    choisirPremierDessin(liste, dossiers, argument);
    // A named picture whose file is gone may still have its copy.
    if (!argument.isEmpty() && liste.fichierCourant().isEmpty())
        if (std::optional<Reprise> reprise = magasin.lire(QFileInfo(argument).absoluteFilePath()))
            return reprendre(liste, std::move(*reprise), dossiers.dessins, feuille, copie);
    return chargerImageCourante(liste, &magasin, dossiers.dessins, feuille, copie);
}
