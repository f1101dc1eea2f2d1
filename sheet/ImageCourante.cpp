#include "sheet/ImageCourante.h"

#include "platform/Fichiers.h"
#include "sheet/Conversion_Fichiers.h"

#include <QDir>
#include <QFileInfo>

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
