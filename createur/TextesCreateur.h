/*
 * Holds the French texts of the window and of the command line as constants shared by the source
 * files that include it. Most are fixed; those with markers are filled by the caller with arg(),
 * so a marker added or removed here must be matched at the place that fills it. The two refusals
 * for photo-like pictures are built from one common beginning.
 */
#pragma once
// Every text the tool "Créer un coloriage" shows, spelled as the user reads
// it. Formats use Qt's %1, %2 ...
#include <QString>

namespace TextesCreateur {
// Serves as the window's title and as the title of the small questions asked before saving and
// printing.
inline const QString Titre = QStringLiteral("Créer un coloriage");

// Reading the picture
inline const QString Introuvable = QStringLiteral("Fichier introuvable : %1");
inline const QString FormatInconnu = QStringLiteral("Ce type de fichier n'est pas une image connue : %1");
inline const QString Endommagee = QStringLiteral("Image endommagée ou illisible : %1");
// Formats: the largest picture in millions of points, the file's name.
inline const QString TropGrande = QStringLiteral("Image trop grande (plus de %1 millions de points) : %2");
inline const QString SvgIllisible = QStringLiteral("Dessin SVG endommagé ou illisible : %1");
inline const QString PdfIllisible = QStringLiteral("Document PDF endommagé, protégé ou illisible : %1");
inline const QString PdfVide = QStringLiteral("Ce document PDF n'a aucune page : %1");

// Making the page
inline const QString ImageVide = QStringLiteral("L'image est vide");
inline const QString DetailsHorsLimites = QStringLiteral("Les détails vont de %1 à %2");
inline const QString EpaisseurHorsLimites = QStringLiteral("L'épaisseur des traits va de %1 à %2 pixels");
// The lower bound 1 is written into the text, here and in Usage, so a change of the smallest width
// has to be made in both.
inline const QString LargeurHorsLimites = QStringLiteral("La largeur va de 1 à %1 pixels");
// Thrown by tracer() for whatever failure Potrace reports, not only for a lack of memory.
inline const QString TraceImpossible = QStringLiteral("Le tracé des contours a échoué (mémoire insuffisante)");

// Pictures that give no page
inline const QString AucunTrait = QStringLiteral("Aucun trait trouvé : essayez plus de détails");
inline const QString TropDEncre =
    QStringLiteral("Trop d'encre : la page serait presque toute noire ; essayez moins de détails");

// Has to stay above EnMiettes and SansContours, which are joined to it when they are initialised.
// It ends with a space because the reason follows directly.
inline const QString PasUnBonColoriage = QStringLiteral("Cette image ne donne pas un bon coloriage : ");
inline const QString EnMiettes =
    PasUnBonColoriage
    + QStringLiteral("ses traits sont en miettes (%1 petits bouts), "
                     "comme ceux d'une photo. Essayez moins de détails, ou un dessin aux contours nets");
inline const QString SansContours =
    PasUnBonColoriage
    + QStringLiteral("elle n'a pas de contours nets, comme une photo. Choisissez un dessin aux traits noirs");

// "1 zone", "2 zones" ...
inline QString nombreDeZones(int n)
{
    // French keeps the singular for zero as well as for one: 0 gives "0 zone", 1 gives "1 zone"
    // and 2 gives "2 zones".
    return n <= 1 ? QStringLiteral("%1 zone").arg(n) : QStringLiteral("%1 zones").arg(n);
}

// Command line
// Formats: the details' range and default (%1, %2, %3), the page's largest
// width (%4), the outlines' range and default (%5, %6, %7).
inline const QString Usage = QStringLiteral(
    "usage : zinna-creer ENTRÉE [SORTIE.vlx] [--details N] [--largeur L] [--epaisseur E]\n"
    "  Fait de l'image ENTRÉE un coloriage SORTIE.vlx (par défaut : ENTRÉE avec l'extension .vlx).\n"
    "  --details N   de %1 (moins de zones) à %2 (plus de zones), %3 par défaut\n"
    "  --largeur L   largeur maximale du coloriage, de 1 à %4 pixels (%4 par défaut)\n"
    "  --epaisseur E épaisseur des traits, de %5 à %6 pixels (%7 par défaut)\n"
    "Sans argument, ouvre la fenêtre « Créer un coloriage » ; zinna-creer --fenetre IMAGE l'ouvre sur IMAGE.");
inline const QString ValeurIncorrecte = QStringLiteral("Valeur incorrecte pour %1 : %2");
inline const QString OptionInconnue = QStringLiteral("Option inconnue : %1");
inline const QString SortieExistante = QStringLiteral("Le fichier %1 existe déjà : il n'est pas remplacé");
inline const QString SortieSansVlx =
    QStringLiteral("Attention : %1 ne finit pas par .vlx ; ZINNABEL ne protégera pas les traits de ce coloriage");
// The last marker has no noun beside it, so it needs a whole phrase, such as the one nombreDeZones
// returns.
inline const QString Cree = QStringLiteral("%1 : %2 x %3 pixels, %4");

// The window
inline const QString Ouvrir = QStringLiteral("Ouvrir une image…");
// Takes the name patterns separated by spaces, as in "Images (*.png *.svg)"; the file dialog reads
// its patterns from between the parentheses.
inline const QString FiltreImages = QStringLiteral("Images (%1)");
inline const QString FiltreTous = QStringLiteral("Tous les fichiers (*)");
inline const QString Details = QStringLiteral("Détails");
inline const QString Epaisseur = QStringLiteral("Épaisseur des traits");
// Filled with the phrase from nombreDeZones, not with a bare number: 12 zones give "12 zones à
// colorier".
inline const QString Zones = QStringLiteral("%1 à colorier");
inline const QString Enregistrer = QStringLiteral("Enregistrer dans mes dessins");
inline const QString Imprimer = QStringLiteral("Imprimer…");
inline const QString Original = QStringLiteral("L'image");
inline const QString Page = QStringLiteral("Le coloriage");
// Shown as the status text during the work, and also the progress bar's name for screen readers.
inline const QString Calcul = QStringLiteral("Calcul du coloriage…");
inline const QString NomDuDessin = QStringLiteral("Nom du dessin :");
inline const QString SansNom = QStringLiteral("Donnez un nom au dessin");
inline const QString Remplacer = QStringLiteral("Le dessin %1 existe déjà. Le remplacer ?");
inline const QString Enregistre = QStringLiteral("Le coloriage est enregistré dans %1");
// Starts with a space so that it can be appended directly to another text.
inline const QString PourEnfants = QStringLiteral(" pour %1");
inline const QString ParFeuille = QStringLiteral("Coloriages par feuille :");
// Names the same three values as the list offered in FenetreCreateur::imprimerClick; the two must
// stay in step.
inline const QString ParFeuilleIncorrect = QStringLiteral("On imprime 1, 2 ou 4 coloriages par feuille");
inline const QString Exemplaires = QStringLiteral("Nombre d'exemplaires :");
} // namespace TextesCreateur
