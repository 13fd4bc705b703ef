#include "Persona.h"

#include "Textes.h"
#include "Traducteur.h"
#include "platform/Base.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "state/FenetresEtude.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "platform/Etiquettes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>

namespace {

const QString TableIdiomas = QStringLiteral("Idiomas");
const QString ColonneNumero = QStringLiteral("Numero");
const QString ColonneLongueur = QStringLiteral("Longueur");
// The language columns start after Numero and Longueur.
constexpr int PremiereColonneLangue = 2;
// No limit on the edit field when a row's Longueur is 0.
constexpr int SansLimite = 32767;
// The closing question of a text typed and not stored: it speaks of texts.
constexpr int TexteTraductionPerdue = 2233;
// Width of the text boxes: the longest texts wrap on a few lines.
constexpr int LargeurTexte = 600;
constexpr int MargeTexte = 3; // px between a text and its box's frame

QPointer<Persona> instance;

// Width of a language name of the longest length allowed.
int LargeurNom()
{
    return QFontMetrics(QApplication::font()).averageCharWidth() * (LongueurNomLangueMaxi + 2) + 12;
}

QString TexteChamp(const QVariant& valeur)
{
    return valeur.isNull() ? QString() : valeur.toString();
}

} // namespace

bool LangueModifiable(const QString& langue)
{
    for (const QString& integree : LanguesIntegrees)
        if (langue.compare(integree, Qt::CaseInsensitive) == 0)
            return false;
    return langue.compare(Etat.LangueTravail, Qt::CaseInsensitive) != 0;
}

int RefusNomLangue(const QString& nom, const QStringList& colonnes)
{
    if (nom.isEmpty() || nom.size() > LongueurNomLangueMaxi || nom.trimmed() != nom)
        return TexteNomLangueRefuse;
    bool lettreOuChiffre = false;
    for (const QChar c : nom) {
        if (c.isLetterOrNumber())
            lettreOuChiffre = true;
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
            return TexteNomLangueRefuse;
    }
    if (!lettreOuChiffre)
        return TexteNomLangueRefuse;
    QStringList reserves = colonnes;
    reserves << ColonneNumero << ColonneLongueur;
    for (const QString& c : reserves)
        if (nom.compare(c, Qt::CaseInsensitive) == 0)
            return TexteNomLangueExistant;
    return 0;
}

Persona::Persona(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Persona"));
    setModal(false);
    // Its question speaks of texts: a language has no values to compute.
    SuitSaisie(this, [this] { return TraductionNonEnregistree(); }, TexteTraductionPerdue);
    setWindowTitle(QStringLiteral("Traduction"));

    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    SupprimeLangue = new QPushButton(QStringLiteral("Supprimer"), this);
    SupprimeLangue->setObjectName(QStringLiteral("SupprimeLangue"));
    SupprimeLangue->setAutoDefault(false);
    // Its place is kept while hidden: choosing a language moves no other control.
    QSizePolicy place = SupprimeLangue->sizePolicy();
    place.setRetainSizeWhenHidden(true);
    SupprimeLangue->setSizePolicy(place);
    SupprimeLangue->hide();
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaxLength(LongueurNomLangueMaxi);
    Text4 = new ChampTraduction(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setEnabled(false);
    HScroll1->setRange(1, 1);
    Sauver = new QPushButton(QStringLiteral("+"), this);
    Sauver->setObjectName(QStringLiteral("Sauver"));
    Sauver->setAutoDefault(false);
    Retour = new QPushButton(QStringLiteral("<< Retour"), this);
    Retour->setObjectName(QStringLiteral("Retour"));
    Retour->setAutoDefault(false);

    auto* grille = new QGridLayout(this);
    grille->addWidget(List2, 0, 0, NbLanguesMaxi + 1, 1);
    grille->addWidget(SupprimeLangue, NbLanguesMaxi + 1, 0);
    // Row 0 lies just above the edit row, each further language one row higher.
    for (int j = 0; j < NbLanguesMaxi; ++j) {
        Label5[j] = new QLabel(this);
        Label5[j]->setObjectName(QStringLiteral("Label5_%1").arg(j));
        Label6[j] = new QLabel(this);
        Label6[j]->setObjectName(QStringLiteral("Label6_%1").arg(j));
        Label6[j]->setTextFormat(Qt::PlainText);
        // Wrapped in a box of fixed size: a long text shows whole and moves nothing; one
        // longer than the box scrolls in it. The sunken frame is the box's: a framed label
        // indents its text at the top too, and cut the descenders of its last line.
        Label6[j]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label6[j]->setContentsMargins(MargeTexte, 1, MargeTexte, 1);
        EtiquetteSurPlusieursLignes(Label6[j]);
        Boite6[j] = new QScrollArea(this);
        Boite6[j]->setObjectName(QStringLiteral("Boite6_%1").arg(j));
        Boite6[j]->setFrameShape(QFrame::Panel);
        Boite6[j]->setFrameShadow(QFrame::Sunken);
        Boite6[j]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Boite6[j]->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        Boite6[j]->setWidgetResizable(true);
        Boite6[j]->setWidget(Label6[j]);
        Boite6[j]->setFixedWidth(LargeurTexte);
        Label5[j]->setFixedWidth(LargeurNom());
        const int ligne = NbLanguesMaxi - 1 - j;
        grille->addWidget(Label5[j], ligne, 1);
        grille->addWidget(Boite6[j], ligne, 2);
        Label5[j]->hide();
        Boite6[j]->hide();
    }
    List2->setFixedWidth(LargeurNom() + 20);
    Text3->setFixedWidth(LargeurNom());
    Text4->setFixedWidth(LargeurTexte);
    Label7->setFixedWidth(LargeurNom());
    HScroll1->setFixedWidth(LargeurTexte);
    grille->addWidget(Text3, NbLanguesMaxi, 1);
    grille->addWidget(Text4, NbLanguesMaxi, 2);
    grille->addWidget(Label7, NbLanguesMaxi + 1, 1);
    grille->addWidget(HScroll1, NbLanguesMaxi + 1, 2);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Sauver);
    boutons->addWidget(Retour);
    grille->addLayout(boutons, NbLanguesMaxi + 2, 0, 1, 3);
    grille->setSizeConstraint(QLayout::SetFixedSize);

    ColoreAuFocus(Text3, Text4);
    // Enter names the language even while Text4 is still disabled (no language yet),
    // then moves on to Text4.
    EntreeLance(Text3, [this] {
        if (!Text4->isEnabled())
            ExecuteCommande([this] { Text3_LostFocus(); });
        if (Text4->isEnabled())
            Text4->setFocus(Qt::TabFocusReason);
    });
    EntreeVers(Text4, Sauver);
    SurEvenement(Text3, QEvent::FocusOut, [this] { ExecuteCommande([this] { Text3_LostFocus(); }); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] {
        if (!chargement)
            ExecuteCommande([this] { HScroll1_Change(); });
    });
    // A choice is a selection made by the user (click or arrow keys): the current row
    // alone also moves when the list merely gets the focus.
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!chargement && !List2->selectedItems().isEmpty())
            ExecuteCommande([this] { List2_Click(); });
    });
    connect(Sauver, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Sauver_Click(); }); });
    connect(SupprimeLangue, &QPushButton::clicked, this,
            [this] { ExecuteCommande([this] { SupprimeLangue_Click(); }); });
    connect(Retour, &QPushButton::clicked, this, [this] { Retour_Click(); });

    Form_Load();
}

Recordset* Persona::Table() const
{
    if (!Etat.BaseDonnees)
        throw ErreurExecution(Texte(707));
    if (!Etat.RecordsetIdiomas)
        Etat.RecordsetIdiomas = Etat.BaseDonnees->OuvreTable(TableIdiomas);
    return Etat.RecordsetIdiomas;
}

void Persona::ReleveNumeros()
{
    // Numbers may leave gaps (texts withdrawn, ranges kept free): only those with a row count.
    Recordset* rs = Table();
    numeros.clear();
    const int colonne = rs->IndexChamp(ColonneNumero);
    if (colonne >= 0)
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            bool entier = false;
            const qlonglong n = rs->Champ(colonne).toLongLong(&entier);
            if (entier && n >= 1 && n <= NumeroTexteMaxi)
                numeros.push_back(static_cast<int>(n));
        }
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    rs->MoveFirst();
}

int Persona::NumeroCourant() const
{
    const int k = HScroll1->value();
    return k >= 1 && k <= static_cast<int>(numeros.size()) ? numeros[static_cast<size_t>(k) - 1] : 0;
}

void Persona::AfficheCompteur()
{
    // Where the text stands among all of them: numbers leave gaps, so the last text of the
    // table reads "891/891", not its number over the count.
    Label7->setText(QStringLiteral("%1/%2").arg(numeros.empty() ? 0 : HScroll1->value()).arg(numeros.size()));
}

void Persona::Form_Load()
{
    if (!Etat.LangueTravail.isEmpty())
        TraduitPersona(*this);
    Recordset* rs = Table();
    rs->MoveLast();
    rs->MoveFirst();

    chargement = true;
    ReleveNumeros();
    HScroll1->setRange(1, std::max(1, static_cast<int>(numeros.size())));
    AfficheCompteur();
    for (int j = 0; j < NbLanguesMaxi; ++j) {
        Label5[j]->hide();
        Boite6[j]->hide();
    }
    List2->clear();
    int j = 0;
    for (int c = PremiereColonneLangue; c < rs->NbChamps(); ++c) {
        const QString nom = rs->NomChamp(c);
        List2->addItem(nom);
        if (j < NbLanguesMaxi) {
            Label5[j]->setText(nom);
            Label5[j]->show();
            Boite6[j]->show();
        }
        ++j;
    }
    // Every box as high as the longest text of the table needs.
    bool auPlusHaut = false;
    for (rs->MoveFirst(); !rs->Eof() && !auPlusHaut; rs->MoveNext())
        for (int c = PremiereColonneLangue; c < std::min(rs->NbChamps(), PremiereColonneLangue + NbLanguesMaxi) && !auPlusHaut; ++c)
            auPlusHaut = AjusteHauteur(TexteChamp(rs->Champ(c)));
    rs->MoveFirst();
    // Keep the edited language chosen in the list across a reload.
    const auto trouves = List2->findItems(langueEditee, Qt::MatchExactly);
    if (!langueEditee.isEmpty() && !trouves.isEmpty())
        List2->setCurrentItem(trouves.first());
    chargement = false;

    Sauver->setEnabled(false);
    if (List2->count() >= NbLanguesMaxi)
        Text3->setEnabled(false);
    if (QWidget* parent = parentWidget()) {
        // Before the first show the layout has not sized the window yet.
        if (!isVisible())
            adjustSize();
        // Centred on the main window (on the screen in Zezarododod), raised by the height
        // of the main window's toolbar.
        int barre = 0;
        if (auto* outils = parent->findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly); outils && outils->isVisible())
            barre = outils->height();
        const bool surEcran = QCoreApplication::applicationName() == QLatin1String("Zezarododod") && parent->screen();
        const QPoint centre = surEcran ? parent->screen()->geometry().center() : parent->geometry().center();
        move(centre - rect().center() - QPoint(0, barre));
    }
    HScroll1_Change();
}

bool Persona::AjusteHauteur(const QString& texte)
{
    // Only ever higher, so that scrolling never moves the rows below; at most a few lines,
    // a longer text scrolls in its box.
    constexpr int LignesMaxi = 4;
    const int cadre = 2 * Boite6[0]->frameWidth();
    const QFontMetrics mesure = Label6[0]->fontMetrics();
    const QMargins marges = Label6[0]->contentsMargins();
    const int bords = cadre + marges.top() + marges.bottom();
    const int hauteurMaxi = mesure.lineSpacing() * LignesMaxi + bords;
    // Laying a text out is the costly part: once the boxes are at their highest, no text
    // can make them higher.
    if (Boite6[0]->minimumHeight() >= hauteurMaxi)
        return true;
    const QRect place(0, 0, LargeurTexte - cadre - 2 * MargeTexte, 100000);
    const int texteHaut = mesure.boundingRect(place, Qt::TextWordWrap, texte).height();
    const int hauteur = std::min(texteHaut, mesure.lineSpacing() * LignesMaxi) + bords;
    if (hauteur > Boite6[0]->minimumHeight())
        for (QScrollArea* b : Boite6)
            b->setFixedHeight(hauteur);
    return Boite6[0]->minimumHeight() >= hauteurMaxi;
}

void Persona::AppliqueRegle()
{
    const bool modifiable = !langueEditee.isEmpty() && LangueModifiable(langueEditee);
    Sauver->setEnabled(modifiable);
    Text4->setEnabled(modifiable);
    SupprimeLangue->setVisible(modifiable);
}

void Persona::RelitTexte()
{
    Recordset* rs = Table();
    numeroLu = NumeroCourant();
    langueLue = langueEditee;
    rs->SetIndex(ColonneNumero);
    rs->Seek(QStringLiteral("="), numeroLu);
    if (rs->NoMatch()) {
        Text4->setMaxLength(SansLimite);
        Text4->clear();
        for (int j = 0; j < NbLanguesMaxi; ++j)
            Label6[j]->clear();
        return;
    }
    const int longueur = rs->Champ(ColonneLongueur).toString().toInt();
    Text4->setMaxLength(longueur > 0 ? longueur : SansLimite);
    QString texteEdite;
    int j = 0;
    for (int c = PremiereColonneLangue; c < rs->NbChamps(); ++c, ++j) {
        const QString texte = TexteChamp(rs->Champ(c));
        if (j < NbLanguesMaxi) {
            AjusteHauteur(texte);
            Label6[j]->setText(texte);
        }
        if (rs->NomChamp(c) == langueEditee)
            texteEdite = texte;
    }
    // Always the edited language's own text, so that Save never carries another one over.
    Text4->setText(texteEdite);
}

void Persona::HScroll1_Change()
{
    // A translation typed is stored as the bar leaves its text (arrow, wheel, drag); one the
    // table refuses keeps the bar on it.
    if (!GardeTraductionTapee()) {
        const auto place = std::find(numeros.begin(), numeros.end(), numeroLu);
        if (place != numeros.end()) {
            chargement = true;
            HScroll1->setValue(static_cast<int>(place - numeros.begin()) + 1);
            chargement = false;
        }
        AfficheCompteur();
        RendFocusAuChamp(Text4);
        return;
    }
    AppliqueRegle();
    AfficheCompteur();
    RelitTexte();
}

void Persona::ChoisitLangue(const QString& langue)
{
    langueEditee = langue;
    Text3->setText(langue);
    Text3->setEnabled(false);
    HScroll1->setEnabled(true);
    AppliqueRegle();
    RelitTexte();
}

void Persona::List2_Click()
{
    const auto choisis = List2->selectedItems();
    if (choisis.isEmpty())
        return;
    // The translation typed for the language left is stored first; refused, that language stays.
    if (!GardeTraductionTapee()) {
        const auto avant = List2->findItems(langueLue, Qt::MatchExactly);
        chargement = true;
        if (!avant.isEmpty())
            List2->setCurrentItem(avant.first());
        chargement = false;
        RendFocusAuChamp(Text4);
        return;
    }
    ChoisitLangue(choisis.first()->text());
}

void Persona::Refuse(int texte, const QString& detail)
{
    QString message = Texte(texte);
    if (!detail.isEmpty())
        message += (texte == TexteTropLong ? QStringLiteral(" ") : QStringLiteral("\n")) + detail;
    MsgBox(message, Icone::Exclamation);
}

void Persona::Text3_LostFocus()
{
    // The message or the question this opens takes the focus from the field once more:
    // that is no second naming.
    if (!Text3->isEnabled() || nommage)
        return;
    nommage = true;
    struct Fin {
        bool& drapeau;
        ~Fin() { drapeau = false; }
    } fin{nommage};
    const QString nom = Text3->text();
    if (nom.isEmpty())
        return;

    const auto trouves = List2->findItems(nom, Qt::MatchExactly);
    if (!trouves.isEmpty()) {
        chargement = true;
        List2->setCurrentItem(trouves.first());
        chargement = false;
        ChoisitLangue(nom);
        if (!LangueModifiable(nom))
            Refuse(TexteLangueProtegee);
        return;
    }

    Recordset* rs = Table();
    QStringList colonnes;
    for (int c = 0; c < rs->NbChamps(); ++c)
        colonnes << rs->NomChamp(c);
    int refus = RefusNomLangue(nom, colonnes);
    if (refus == 0 && !LangueModifiable(nom))
        refus = TexteLangueProtegee;
    if (refus == 0 && List2->count() >= NbLanguesMaxi)
        refus = TexteNomLangueRefuse;
    if (refus != 0) {
        // Said once: leaving the same name again (for the list, or to close the window) is
        // let through, so that the refusal never holds the user in the field.
        if (nom == nomRefuse)
            return;
        nomRefuse = nom;
        Refuse(refus);
        GardePourCorrection();
        return;
    }

    // Enter adds no column to the texts.
    if (Question(nom + QStringLiteral("\n") + Texte(68), Boutons::OuiNon, Reponse::Non) != Reponse::Oui) {
        Text3->clear();
        RendFocusAuChamp(Text3);
        return;
    }

    Base* base = Etat.BaseDonnees;
    try {
        base->DebutTransaction();
        base->AjouteColonneTexte(TableIdiomas, nom);
        base->ValideTransaction();
    } catch (const ErreurExecution& e) {
        base->AnnuleTransaction();
        nomRefuse = nom;
        Refuse(TexteBaseRefuse, e.Message());
        GardePourCorrection();
        return;
    }
    nomRefuse.clear();
    Etat.RecordsetIdiomas = base->OuvreTable(TableIdiomas);
    Etat.RecordsetIdiomas->Relit();
    langueEditee = nom;
    Form_Load();
    ChoisitLangue(nom);
    // The language added, its first translation is what is typed next.
    if (Text4->isEnabled()) {
        Text4->setFocus(Qt::OtherFocusReason);
        Text4->selectAll();
    }
}

void Persona::GardePourCorrection()
{
    // The name refused stays as typed, selected, so that it is corrected rather than typed
    // again; the focus goes back to it.
    RendFocusAuChamp(Text3);
}

void Persona::Sauver_Click()
{
    if (Text4->text().isEmpty()) {
        RendFocusAuChamp(Text4);
        return;
    }
    if (langueEditee.isEmpty() || !LangueModifiable(langueEditee)) {
        Refuse(TexteLangueProtegee);
        return;
    }
    if (!EnregistreTraduction())
        return;
    const int n = HScroll1->value();
    if (n + 1 <= HScroll1->maximum()) {
        HScroll1->setValue(n + 1);
        RendFocusAuChamp(Text4);
    }
}

bool Persona::EnregistreTraduction()
{
    Recordset* rs = Table();
    const int colonne = rs->IndexChamp(langueLue);
    if (colonne < PremiereColonneLangue)
        return true;
    rs->SetIndex(ColonneNumero);
    rs->Seek(QStringLiteral("="), numeroLu);
    if (rs->NoMatch())
        return true;
    const QString texte = Text4->text();
    const int longueur = rs->Champ(ColonneLongueur).toString().toInt();
    if (longueur > 0 && texte.size() > longueur) {
        Refuse(TexteTropLong, QString::number(longueur));
        RendFocusAuChamp(Text4);
        return false;
    }
    try {
        rs->Edit();
        rs->SetChamp(colonne, texte);
        rs->Update();
    } catch (const ErreurExecution& e) {
        rs->CancelUpdate();
        Refuse(TexteBaseRefuse, e.Message());
        return false;
    }
    return true;
}

bool Persona::GardeTraductionTapee()
{
    if (Text4->text().isEmpty() || !TraductionNonEnregistree())
        return true;
    return EnregistreTraduction();
}

void Persona::SupprimeLangue_Click()
{
    const auto choisis = List2->selectedItems();
    const QString nom = choisis.isEmpty() ? langueEditee : choisis.first()->text();
    if (nom.isEmpty())
        return;
    if (!LangueModifiable(nom)) {
        Refuse(TexteLangueProtegee);
        return;
    }
    // Enter keeps the language and its texts.
    if (Question(Texte(66) + QStringLiteral("\n") + nom + QStringLiteral("\n"), Boutons::OuiNon, Reponse::Non)
        != Reponse::Oui)
        return;

    Base* base = Etat.BaseDonnees;
    try {
        base->DebutTransaction();
        base->SupprimeColonne(TableIdiomas, nom);
        base->ValideTransaction();
    } catch (const ErreurExecution& e) {
        base->AnnuleTransaction();
        Refuse(TexteBaseRefuse, e.Message());
        return;
    }
    Etat.RecordsetIdiomas = base->OuvreTable(TableIdiomas);
    Etat.RecordsetIdiomas->Relit();
    langueEditee.clear();
    langueLue.clear();
    Text3->clear();
    Text3->setEnabled(true);
    Text4->clear();
    SupprimeLangue->hide();
    Form_Load();
}

void Persona::Retour_Click()
{
    close();
}

bool Persona::TraductionNonEnregistree()
{
    if (langueLue.isEmpty() || !LangueModifiable(langueLue) || !Text4->isEnabled())
        return false;
    Recordset* rs = Table();
    const int colonne = rs->IndexChamp(langueLue);
    if (colonne < PremiereColonneLangue)
        return false;
    rs->SetIndex(ColonneNumero);
    rs->Seek(QStringLiteral("="), numeroLu);
    return !rs->NoMatch() && Text4->text() != TexteChamp(rs->Champ(colonne));
}

void Persona::reject()
{
    if (!FermetureAdmise(this) && !AccepteAbandonSaisie(TraductionNonEnregistree(), TexteTraductionPerdue)) {
        RendFocusAuChamp(Text4);
        return;
    }
    QDialog::reject();
}

void TraduitPersona(Persona& f)
{
    Traducteur(&f)
        .Legende(f.Retour, QStringLiteral("<< ") + Texte(308))
        .Legende(f.SupprimeLangue, Texte(1))
        .Titre(Texte(15));
}

Persona* FenetrePersona()
{
    if (!instance) {
        instance = new Persona(ParentDialogues());
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    return instance;
}

void AffichePersona()
{
    Persona* fenetre = FenetrePersona();
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    // Its first field has the keys, marked, as every window gives them: the name of a
    // language to add (the list chooses one by a click). With ten languages, the list.
    if (fenetre->Text3->isEnabled())
        RendFocusAuChamp(fenetre->Text3);
}

void EnregistrePersona()
{
    Services.AffichePersona = [] { AffichePersona(); };
    Services.FermeturesFenetres.push_back([] {
        if (instance) {
            AdmetFermeture(instance);
            instance->close();
        }
    });
}
