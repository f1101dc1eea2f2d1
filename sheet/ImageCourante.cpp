#include "sheet/ImageCourante.h"

#include "platform/Erreur.h"
#include "platform/Fichiers.h"
#include "platform/bmp/EcritureBitmap.h"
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

void chargerImageCourante(const ListeFichiers &liste, Bitmap &feuille, Bitmap &copie)
{
    std::optional<Bitmap> image = ConvertirFichier(liste.fichierCourant());
    feuille = image ? std::move(*image) : Bitmap();
    copie = feuille;
}

Depart demarrer(ListeFichiers &liste, const Emplacements &dossiers, const QString &argument,
                const MagasinReprise &magasin, Bitmap &feuille, Bitmap &copie)
{
    std::optional<Reprise> reprise = argument.isEmpty() ? magasin.plusRecente() : std::nullopt;
    if (!reprise) {
        choisirPremierDessin(liste, dossiers, argument);
        chargerImageCourante(liste, feuille, copie);
        return {};
    }
    if (sourceInchangee(reprise->source)) {
        selectionnerFichier(liste, reprise->source.chemin);
        feuille = std::move(reprise->image);
        try {
            std::optional<Bitmap> fichier = ConvertirFichier(reprise->source.chemin);
            copie = fichier ? std::move(*fichier) : feuille;
        } catch (const Erreur &) {
            copie = feuille; // a file that no longer reads: the undo keeps the colouring
        }
        return {true, reprise->source};
    }
    selectionnerFichier(liste, ecrireRecuperation(*reprise, dossiers.dessins));
    feuille = std::move(reprise->image);
    copie = feuille;
    return {false, reprise->source};
}
