/*
 * Turns the sheet into a file or a printed page. Both tries of ecrireDessin go through
 * ecrireImage, so whichever file gets written also loses its old thumbnails. A failed write
 * travels as an exception, while a failed print comes back as false.
 */
#include "sheet/Enregistrement.h"

#include "platform/cache/CacheVignettes.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/systeme/Fichiers.h"
#include "platform/valeurs/BitmapQt.h"
#include "platform/valeurs/Erreur.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>

QString extensionDuFiltre(int entree) { return entree == 1 ? QStringLiteral(".VLX") : QStringLiteral(".BMP"); }

void ecrireImage(const Bitmap &image, const QString &nom)
{
    ecrireBitmap(image, nom);
    // Reached only when the write did not throw.
    oublierVignettes(nom);
}

QString nomForce(const QString &choisi, int filtre) { return nomAvecExtension(choisi, extensionDuFiltre(filtre)); }

QString nomEnQuittant(const QString &choisi, int filtre)
{
    // Only the name part is searched: "a.b/chat" still gets an extension, "chat.png" keeps its
    // own.
    return partieNom(choisi).contains(u'.') ? choisi : nomForce(choisi, filtre);
}

QString ecrireDessin(const Bitmap &image, const QString &fichier, const QString &dossierDessins)
{
    try {
        ecrireImage(image, fichier);
        return fichier;
    } catch (const Erreur &) {
        // An error from here on goes to the caller.
        creerDossiers(dossierDessins);
        const QString ailleurs = nomLibre(QDir(dossierDessins).filePath(partieNom(fichier)));
        ecrireImage(image, ailleurs);
        return ailleurs;
    }
}

bool imprimerFeuille(QPagedPaintDevice &imprimante, const Bitmap &image)
{
    QPainter p;
    if (!p.begin(&imprimante))
        return false;
    dessiner(image, p, QRectF(0, 0, LargeurImpression, HauteurImpression), rectangleDe(image));
    return p.end();
}
