/*
 * Gathers the program's wording as constants that other code shows, fills in with QString::arg, or
 * compares with what it reads. Being inline, each constant is one object shared by all the files
 * that include this header. Some are more than wording: analyserReglagesSysteme matches the names
 * and words of the settings file against them, and registry keys and file names are looked up by
 * them, so changing their spelling changes what is found. In a format, the numbers of the place
 * markers fix which argument goes where, so a reworded sentence must keep its markers.
 */
#pragma once
// Every text the user sees, and every name kept in the settings, spelled
// exactly as the program shows or stores it. Formats use Qt's %1, %2 ...
// A text marked "sic" is misspelt on purpose: it is kept as users know it.
#include "platform/textes/TextesImages.h"

#include <QString>
#include <QStringList>

namespace Textes {
// Product
inline const QString Produit = QStringLiteral("ZINNABEL");
// ZINNA_VERSION is expanded in Textes.cpp alone, so including this header does not require the
// macro. Being defined there, this string has no fixed order of initialisation against the global
// objects of other files: read it once main has started, not from their initialisers.
extern const QString Version; // the project's version, given by the build (Textes.cpp)
inline const QString Annees = QStringLiteral("2001-2026");
inline const QString TitreSansNom = QStringLiteral("- ZINNABEL -");
inline const QString SansNom = QStringLiteral("SansNom");
inline const QString BibliothequeIntrouvable = QStringLiteral("La bibliothèque %1 est introuvable");
inline const QString FonctionIntrouvable = QStringLiteral("La fonction %1 est introuvable dans la bibliothèque %2");

// Help files
inline const QString AideZinna = QStringLiteral("Zinna.hlp");
// Differs from AideZinna by letter case alone, which makes it another file wherever file names are
// case-sensitive.
inline const QString AideZinnaMaj = QStringLiteral("ZINNA.HLP");
inline const QString AideZinnabel = QStringLiteral("Zinnabel.hlp");
inline const QString AideZinnabelMaj = QStringLiteral("Zinnabel.HLP");
inline const QString AidePalette = QStringLiteral("zinna.hlp");

// Start-up
// sic: "execution" without its accent; every copy of the program must name the
// lock alike.
inline const QString NomVerrouInstance = QStringLiteral("Application déjà en cours d'execution");
inline const QString TitreInformation = QStringLiteral("Information");
inline const QString TitreAvertissement = QStringLiteral("Avertissement");
inline const QString BoutonOK = QStringLiteral("OK");
// The '&' is not shown: Qt underlines the letter after it and makes it the Alt shortcut, here
// Alt+O, and Alt+N for the next button.
inline const QString BoutonOui = QStringLiteral("&Oui");
inline const QString BoutonNon = QStringLiteral("&Non");
// sic: "65535" and the spaces inside the brackets, as users have always read it.
inline const QString EcranInsuffisant = QStringLiteral("Attention ! Ce programme ne s'exécute\r"
                                                       "qu'en mode 16 BIT ( 65535 couleurs ) et dans\r"
                                                       "une résolution écran de 800 X 600 minimum.");

// Picture loader and writer
inline const QString EchecAssert = QStringLiteral("Echec de l'assert");
inline const QString FormatAssert = QStringLiteral("%1 (%2, ligne %3)");
// The constants of TextesImages are UTF-8 bytes, so they are decoded when the program starts,
// whereas QStringLiteral builds its text at compile time. Decoding them as Latin-1 would break the
// accented letters.
inline const QString ImageBitmapIncorrecte = QString::fromUtf8(TextesImages::ImageBitmapIncorrecte);
inline const QString ErreurJpeg = QString::fromUtf8(TextesImages::ErreurJpeg);
inline const QString MetaFichierIncorrect = QStringLiteral("MetaFichier incorrect"); // sic: no accent
inline const QString ImpossibleOuvrir = QStringLiteral("Impossible d'ouvrir le fichier %1");
inline const QString ImpossibleCreer = QString::fromUtf8(TextesImages::ImpossibleCreer);
inline const QString ErreurEcritureFlux = QString::fromUtf8(TextesImages::ErreurEcritureFlux);
inline const QString NomFichierIncorrectTiret = QStringLiteral("Nom de fichier incorrect - %1");

// Input and output of text files
inline const QString FichierIntrouvable = QStringLiteral("Fichier introuvable");
inline const QString NomFichierIncorrect = QStringLiteral("Nom de fichier incorrect");
inline const QString TropDeFichiers = QStringLiteral("Trop de fichiers ouverts");
inline const QString AccesRefuse = QStringLiteral("Accès au fichier refusé");
inline const QString DisquePlein = QStringLiteral("Disque plein");
inline const QString SaisieIncorrecte = QStringLiteral("Saisie numérique incorrecte");
inline const QString ErreurES = QStringLiteral("Erreur E/S %1");
inline const QString PasUnEntier = QStringLiteral("'%1' n'est pas une valeur entière correcte");

// Leaving a changed picture, saving and printing
inline const QString QuestionSauvegarde = QStringLiteral("L'image a été modifiée, voulez-vous la sauvegarder ?");
// The line break is a lone carriage return, not a line feed; code that splits or measures this
// text must look for '\r'.
inline const QString QuestionRemplacer = QStringLiteral("Le fichier %1 existe déjà.\rVoulez-vous le remplacer ?");
// The compiler joins the two pieces as they stand, so the blank after the colon must stay at the
// end of the first.
inline const QString QuitterMalgreErreur =
    QStringLiteral("Quitter quand même ? Le coloriage est gardé dans une copie de secours : "
                   "ZINNABEL le reprendra au prochain démarrage.");
inline const QString ImpressionImpossible = QStringLiteral("Impossible d'imprimer sur %1");

// Toolbar hints
inline const QString BulleMenu1 = QStringLiteral("DESSIN PRECEDENT");
inline const QString BulleMenu2 = QStringLiteral("VOIR EN PLEIN ECRAN");
inline const QString BulleMenu3 = QStringLiteral("ANNULER LA DERNIERE OPERATION");
inline const QString BulleMenu4 = QStringLiteral("CHANGER LES COULEURS");
inline const QString BulleMenu5 = QStringLiteral("RESTAURER L'IMAGE");
inline const QString BulleMenu6 = QStringLiteral("OUVRIR UNE IMAGE");
inline const QString BulleMenu7 = QStringLiteral("ENREGISTRER L'IMAGE");
inline const QString BulleMenu8 = QStringLiteral("IMPRIMER L'IMAGE");
inline const QString BulleMenu9 = QStringLiteral("AIDE SUR ZINNABEL");
inline const QString BulleMenu10 = QStringLiteral("QUITTER ZINNABEL");
inline const QString BulleMenu11 = QStringLiteral("IMAGE SUIVANTE");
inline const QString BulleVorelund = QStringLiteral("A PROPOS DE ZINNABEL");

// The names a screen reader or a switch tool gives the controls that show a
// picture rather than a text; the toolbar's buttons take the names the voice
// says (PhrasesBoutons), their hints above become their descriptions.
inline const QString NomAPropos = QStringLiteral("À propos de ZINNABEL");
inline const QString NomFeuille = QStringLiteral("Dessin à colorier");
inline const QString NomCouleursPrecedentes = QStringLiteral("Couleurs précédentes");
inline const QString NomCouleursSuivantes = QStringLiteral("Couleurs suivantes");
inline const QString NomGrilleCouleurs = QStringLiteral("Grille des couleurs");
inline const QString NomImageRestauration = QStringLiteral("Image où choisir la couleur à remplacer");
inline const QString NomSiteVorelund = QStringLiteral("Site de VORELUND");

// Open and save dialogs of pictures
inline const QStringList FiltresOuverture = {
    QStringLiteral("Tout (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.vlx) (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.vlx)"),
    QStringLiteral("Fichier bitmap JPEG (*.jpg) (*.jpg)"),
    QStringLiteral("Fichier bitmap JPEG (*.jpeg) (*.jpeg)"),
    QStringLiteral("Bitmaps Windows ou OS/2 (*.bmp) (*.bmp)"),
    QStringLiteral("Ressource icône Windows 3.x/NT (*.ico) (*.ico)"),
    QStringLiteral("MétaFichiers amélioré de Windows (*.emf) (*.emf)"), // sic: "amélioré" singular
    QStringLiteral("MétaFichiers de Windows (*.wmf) (*.wmf)"),
    QStringLiteral("Fichier bitmap Vorelund (*.vlx) (*.vlx)"),
};
// Qt takes the patterns from the last pair of brackets, separated by blanks; what comes before is
// the label, its own bracket included. Pictures can be opened in more formats than these two, so a
// picture opened as JPEG has no entry of its own here.
inline const QStringList FiltresEnregistrement = {
    QStringLiteral("Bitmaps Windows ou OS/2 (*.bmp) (*.bmp)"),
    QStringLiteral("Fichier bitmap Vorelund (*.vlx) (*.vlx)"),
};
// The same seven patterns as the first entry of FiltresOuverture, but separated by semicolons: a
// new format must be added in both places, and the text split at ';' where a list of patterns is
// needed.
inline const QString MotifsImages = QStringLiteral("*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.vlx");

// Settings and file association
inline const QString CleReglages = QStringLiteral("SOFTWARE\\VORELUND\\ZINNABEL\\4.0");
// Also accepted in the system file, as is PaletteYpos, with any 32-bit integer: -200 is kept,
// 3000000000 is refused.
inline const QString ValeurPaletteXpos = QStringLiteral("PaletteXpos");
inline const QString ValeurPaletteYpos = QStringLiteral("PaletteYpos");
// Takes "0" or "1" in the system file, not oui or non like the other switches.
inline const QString ValeurAgrandir = QStringLiteral("Agrandir");
inline const QString CleExtensionVlx = QStringLiteral(".vlx");
// Windows finds the program for a file in two steps: the extension's key names a type, and the
// type's key holds the command. CleCommandeVlx therefore starts with this same text, and the two
// must change together.
inline const QString TypeVlx = QStringLiteral("VLXfile");
inline const QString DescriptionVlx = QStringLiteral("Fichier image ZINNABEL");
inline const QString CleCommandeVlx = QStringLiteral("VLXfile\\Shell\\Open\\Command");

// The settings an adult writes for every user (the system file): the group,
// the names beyond the palette's place and Agrandir, their words, and the
// lines the terminal shows for a fault in the file.
inline const QString GroupeReglagesSysteme = QStringLiteral("ZINNABEL");
inline const QString ValeurDessins = QStringLiteral("Dessins");
// One of the two names whose value is put in lower case when kept, Quitter being the other: "NON"
// is stored as "non".
inline const QString ValeurImpression = QStringLiteral("Impression");
// From 0 upwards. A value that cannot be read, such as "-5", does not give a default delay: it
// sets Impression to non, even if the file also says Impression=oui.
inline const QString ValeurDelaiImpression = QStringLiteral("DelaiImpression");
// At least 1; "0" is refused and 1 takes its place.
inline const QString ValeurCopiesMax = QStringLiteral("CopiesMax");
inline const QString ValeurQuitter = QStringLiteral("Quitter");
// Any value passes the check of the system file, even an empty one.
inline const QString ValeurEnfants = QStringLiteral("Enfants");
// Not in the table of accepted names, as its value is a list separated by ';' rather than a
// setting. Listing it in itself is thus reported as an unknown name.
inline const QString ValeurVerrouiller = QStringLiteral("Verrouiller");
// At least 1. It is not among the names that bound the children, so a wrong value drops its line
// and nothing replaces it.
inline const QString ValeurAnnulations = QStringLiteral("Annulations");
inline const QString ValeurClicProche = QStringLiteral("ClicProche");
// Kept as written, like ClicProche, Voix and Sons: "OUI" passes the check and stays "OUI", so
// whoever reads the value must compare it without regard to case.
inline const QString ValeurBalayage = QStringLiteral("Balayage");
// Must lie from BalayageDelaiMin to BalayageDelaiMax, both included: 100 is kept, 99 is refused.
inline const QString ValeurBalayageDelai = QStringLiteral("BalayageDelai");
inline const QString ValeurVoix = QStringLiteral("Voix");
inline const QString ValeurSons = QStringLiteral("Sons");
// Must stay in lower case, as must the three words below: Impression and Quitter are lowered
// before they are stored, and an exact comparison with a capitalised word would fail.
inline const QString Oui = QStringLiteral("oui");
inline const QString Non = QStringLiteral("non");
inline const QString QuitterLibre = QStringLiteral("libre");
inline const QString QuitterAdulte = QStringLiteral("adulte");
// Put around each fault by lireReglagesSysteme, with the path as %1. Both arguments are given in
// one call, so a '%' sign in the path is not taken for a place marker.
inline const QString ReglagesFichier = QStringLiteral("%1 : %2");
inline const QString ReglagesLigne = QStringLiteral("ligne %1 : %2");
inline const QString ReglagesCorrects = QStringLiteral("%1 : aucune faute");
inline const QString ReglagesAbsents = QStringLiteral(
    "aucun fichier zinnabel/zinnabel.conf dans XDG_CONFIG_DIRS : ZINNABEL fonctionne sans réglages de l'ordinateur");
inline const QString ReglagesIllisible = QStringLiteral("le fichier ne peut pas être lu : il est ignoré");
// %1 receives TailleMaxReglagesSysteme, that is 64 * 1024 = 65536.
inline const QString ReglagesTropGrand = QStringLiteral("le fichier dépasse %1 octets : il est ignoré");
inline const QString ReglagesPasUtf8 = QStringLiteral("le fichier n'est pas un texte UTF-8 : il est ignoré");
inline const QString ReglagesPasTexte =
    QStringLiteral("le fichier contient des caractères de contrôle : il est ignoré");
// Given for each line met before the group or after a foreign one: "[Autre]" followed by
// "Sons=non" gives two faults, ReglagesAutreGroupe and then this one.
inline const QString ReglagesHorsGroupe =
    QStringLiteral("ligne %1 : « %2 » est en dehors du groupe [ZINNABEL] : le fichier est ignoré");
inline const QString ReglagesAutreGroupe =
    QStringLiteral("ligne %1 : seul le groupe [ZINNABEL] est lu, pas « %2 » : le fichier est ignoré");
// Also used when nothing stands before the sign, as in "=oui".
inline const QString ReglagesSansEgal =
    QStringLiteral("ligne %1 : « %2 » n'a pas la forme Nom=valeur : le fichier est ignoré");
// Only a value already kept counts as given: CopiesMax=0 then CopiesMax=2 keeps 2, while
// CopiesMax=2 then CopiesMax=0 is a repeat and the file is ignored. Verrouiller counts from its
// first line, whatever it lists.
inline const QString ReglagesEnDouble =
    QStringLiteral("ligne %1 : « %2 » est déjà donné plus haut : le fichier est ignoré");
// From here on a fault costs a line or a name, not the file, so ReglagesPrudence is not added to
// it.
inline const QString ReglagesNomInconnu =
    QStringLiteral("ligne %1 : « %2 » n'est pas un réglage connu : la ligne est ignorée");
inline const QString ReglagesVerrouInconnu =
    QStringLiteral("ligne %1 : « %2 » n'est pas un réglage connu : Verrouiller ignore ce nom");
inline const QString ReglagesValeurIncorrecte =
    QStringLiteral("ligne %1 : « %2 » n'accepte pas la valeur « %3 » : la ligne est ignorée");
// Ends each fault that makes the whole file ignored: its strictest bounds stay.
inline const QString ReglagesPrudence =
    QStringLiteral(" ; par prudence, Impression=non, CopiesMax=1 et Quitter=adulte");
// %4 may differ from %2, since the name that gets the strict value is not always the one misread:
// DelaiImpression=abc ends with "Impression=non est pris à sa place". A later readable line for
// the same name still wins over it.
inline const QString ReglagesValeurStricte =
    QStringLiteral("ligne %1 : « %2 » n'accepte pas la valeur « %3 » : %4=%5 est pris à sa place");
inline const QString ImpressionNonPermise = QStringLiteral("L'impression n'est pas possible ici. Demande à un adulte.");
inline const QString ImpressionTropTot = QStringLiteral("Attends un peu avant d'imprimer encore.");
// The children of a shared account (ValeurEnfants): the lines the terminal
// shows for the names refused.
inline const QString EnfantSansDossier =
    QStringLiteral("Enfants : « %1 » ne donne aucun nom de dossier ; ce nom n'est pas proposé");
// The verb is plural: %1 stands for several names at once.
inline const QString EnfantsMemeDossier =
    QStringLiteral("Enfants : %1 donneraient le même dossier ; aucun de ces noms n'est proposé");
// The blanks on both sides belong to the text; without them the names it joins would run together.
inline const QString EnfantsEt = QStringLiteral(" et ");

// Colour replacement dialog
inline const QString TitreRestauration = QStringLiteral("Restauration");
inline const QString CouleurARemplacer = QStringLiteral("Couleur à remplacer : ");
inline const QString CouleurDeRemplacement = QStringLiteral("Couleur de remplacement : ");
inline const QString BoutonChanger = QStringLiteral("&Changer...");
// A separate text from BoutonOK, whose name differs by one capital only; mixing them up compiles
// and changes the label.
inline const QString BoutonOk = QStringLiteral("Ok");
inline const QString BoutonAnnuler = QStringLiteral("Annuler");
inline const QString BoutonAide = QStringLiteral("Aide");
inline const QString BulleVorelundSite = QStringLiteral("VORELUND");
inline const QString SiteVorelund = QStringLiteral("https://www.vorelund.fr/");

// Palette window, colour editor, palette files
inline const QString TitrePalette = QStringLiteral("Palette");
inline const QString TitreCouleurs = QStringLiteral("Couleurs");
// The letters marked by '&' from here to BoutonAideCouleurs are all different (M, P, U, E, R, V,
// B, O, A); that is why "Ouvrir" is marked on its second letter. A new label should take a free
// one, or the shortcut becomes ambiguous.
inline const QString EtiquetteModifier = QStringLiteral("&Modifier :");
inline const QString EtiquettePalette = QStringLiteral("&Palette :");
inline const QString BoutonOuvrir = QStringLiteral("O&uvrir...");
inline const QString BoutonEnregistrer = QStringLiteral("&Enregister..."); // sic: "Enregistrer" misspelt
inline const QString EtiquetteRouge = QStringLiteral("&Rouge :");
inline const QString EtiquetteVert = QStringLiteral("&Vert :");
inline const QString EtiquetteBleu = QStringLiteral("&Bleu :");
inline const QString BoutonOKCouleurs = QStringLiteral("&OK");
inline const QString BoutonAideCouleurs = QStringLiteral("&Aide");
// The last bracket names three spellings of the extension, since a pattern may be matched with its
// letter case.
inline const QString FiltrePalette = QStringLiteral("Palette (*.PAL) (*.PAL *.pal *.Pal)");
// The entries of the "Modifier" list, paired with their transformations in
// palette/Transformations.cpp.
inline const QString InversionHorizontale = QStringLiteral("Inversion horizontale");
inline const QString InversionVerticale = QStringLiteral("Inversion verticale");
inline const QString Luminosite = QStringLiteral("Luminosité");
inline const QString MiroirHorizontal = QStringLiteral("Miroir horizontal");
inline const QString MiroirVertical = QStringLiteral("Miroir vertical");
inline const QString OrdreAleatoire = QStringLiteral("Ordre aléatoire");
inline const QString OrdreDeLaPalette = QStringLiteral("Ordre de la palette");
inline const QString PlusClair = QStringLiteral("Plus clair");
inline const QString PlusFonce = QStringLiteral("PLus foncé"); // sic: two capitals
inline const QString SignaturePalette = QStringLiteral("ZINNABEL Palette File");
// A text, not a number: the leading zero is part of it and would be lost in a conversion to an
// integer and back.
inline const QString VersionPalette = QStringLiteral("0100");
inline const QString NomFichierCouleurs = QStringLiteral("Zinnabel.col");
} // namespace Textes
