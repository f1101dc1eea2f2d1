/*
 * Builds the whole window in the constructor from an Apropos, which is copied because the help
 * button reads it again later. Each line of text goes through one helper that makes a centred
 * label, and the labels are stacked above a row of two buttons. The widgets are children of the
 * dialog, so Qt frees them with it. OK ends the dialog through accept, while the help button
 * leaves it open.
 */
#include "vorlwindows/BoiteApropos.h"

#include "platform/systeme/Aide.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString TitreApropos = QStringLiteral("À propos de %1");
const QString LigneVersion = QStringLiteral("Version %1");
const QString LigneAnnees = QStringLiteral("© %1 Vorelund");
const QString LigneDescription = QStringLiteral("Des coloriages pour les petits artistes");
const QString BoutonAide = QStringLiteral("&Aide");
const QString BoutonOk = QStringLiteral("OK");

// The name in the warm colours of the toolbar, one colour a letter.
QString nomEnCouleurs(const QString &nom)
{
    // The index wraps modulo 6, the number of colours here, so the two must change together: a
    // seventh letter (i = 6) takes the first colour again. Each letter is escaped by itself, so
    // that & or < in a name stays text.
    static const char *const couleurs[] = {"#e8463c", "#f29a1f", "#3a9a3e", "#2f7fd0", "#9a4fc2", "#e0457b"};
    QString html;
    for (qsizetype i = 0; i < nom.size(); ++i)
        html += QStringLiteral("<span style=\"color:%1\">%2</span>")
                    .arg(QLatin1String(couleurs[i % 6]), nom.mid(i, 1).toHtmlEscaped());
    return html;
}

// The label's default format detects markup, which lets this one helper show the coloured name as
// well as plain lines.
QLabel *ligne(const QString &texte, int taille, bool gras, QWidget *parent)
{
    auto *label = new QLabel(texte, parent);
    QFont police = label->font();
    police.setPixelSize(taille);
    police.setBold(gras);
    label->setFont(police);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

BoiteApropos::BoiteApropos(const Apropos &apropos, QWidget *parent) : QDialog(parent), apropos_(apropos)
{
    setWindowTitle(TitreApropos.arg(apropos.produit));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xff, 0xf8, 0xec));
    setPalette(fond);
    setAutoFillBackground(true);

    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(28, 20, 28, 16);
    colonne->setSpacing(6);
    colonne->addWidget(ligne(nomEnCouleurs(apropos.produit), 40, true, this));
    colonne->addWidget(ligne(LigneDescription, 13, false, this));
    colonne->addSpacing(8);
    colonne->addWidget(ligne(LigneVersion.arg(apropos.version), 14, true, this));
    colonne->addWidget(ligne(LigneAnnees.arg(apropos.annees), 13, false, this));
    colonne->addSpacing(12);

    auto *boutons = new QHBoxLayout;
    auto *aide = new QPushButton(BoutonAide, this);
    auto *ok = new QPushButton(BoutonOk, this);
    ok->setDefault(true);
    boutons->addStretch();
    boutons->addWidget(aide);
    boutons->addWidget(ok);
    colonne->addLayout(boutons);
    connect(aide, &QPushButton::clicked, this, &BoiteApropos::ouvrirAide);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The layout keeps the dialog at its size hint, so the window fits its texts and the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void BoiteApropos::ouvrirAide()
{
    // For a program at /opt/jeu/bin/x the pages are looked for in /opt/jeu/bin/Aide, whatever the
    // current directory is.
    const QString dossier = QFileInfo(apropos_.programme).absolutePath() + QStringLiteral("/Aide");
    QDesktopServices::openUrl(QUrl::fromLocalFile(pageAide(dossier, apropos_.fichierAide, CommandeAide::Sommaire)));
}
