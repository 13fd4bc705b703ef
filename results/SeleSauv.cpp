#include "SeleSauv.h"

#include "FichiersCame.h"
#include "Resultat.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "state/ControlesChamps.h"

#include <QCheckBox>
#include <algorithm>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Sizes of the layout, in fifteenths of a pixel, to pixels at 96 dpi.
int Px(int taille) { return taille / 15; }

struct TypeSauvegarde {
    TypeCame type;
    int texteFiltre;
    int texteTitre;
};
// Each file type named after its cam type.
const TypeSauvegarde TypesSauvegarde[] = {{TypeCame::Angulaire, 85, 121},    {TypeCame::Lineaire, 86, 122},
                                          {TypeCame::Cylindrique, 87, 80},   {TypeCame::Oscillation, 527, 532},
                                          {TypeCame::ConjuguesOscillation, 642, 642}};

const TypeSauvegarde* TypeSauvegardeDe(TypeCame typeCame)
{
    for (const TypeSauvegarde& t : TypesSauvegarde)
        if (typeCame == t.type)
            return &t;
    return nullptr;
}

// Every Save As dialog of a save bears the title of the study's cam type.
QString TitreSauvegarde(TypeCame typeCame)
{
    const TypeSauvegarde* t = TypeSauvegardeDe(typeCame);
    return t ? Texte(120) + ' ' + Texte(t->texteTitre) : Texte(120);
}

QString DossierProfils() { return Etat.CheminAppli + QStringLiteral("Profils"); }

// Offers one file; empty when cancelled. A name typed without extension gets the
// filter's, so the cam-file readers recognise the file later.
QString DemandeFichier(const QString& nomPropose, const QString& description, const QString& extension)
{
    // A name with its folder (the study file just written) is proposed in that folder.
    const QFileInfo nom(nomPropose);
    if (nom.isAbsolute())
        return DialogueEnregistrerSous(TitreSauvegarde(Etat.Came->Type), nom.absolutePath(), description, extension,
                                       nom.fileName());
    return DialogueEnregistrerSous(TitreSauvegarde(Etat.Came->Type), DossierProfils(), description, extension,
                                   nomPropose);
}

// A failed write names the file, under a title that says the save failed; the next
// files of the save are still offered.
void Ecrit(const std::function<void()>& ecriture)
{
    try {
        ecriture();
    } catch (const ErreurExecution& e) {
        MsgBox(e.Message(), Icone::Critique, Boutons::Ok, Texte(817));
    }
}

// The results window names the file its study is now written in, as after File > Open.
void NommeResultat(const QString& fichier)
{
    if (Resultat* r = Resultat::Instance())
        r->setWindowTitle(Texte(118) + QLatin1Char(' ') + fichier);
}

} // namespace

SeleSauv::SeleSauv(QWidget* parent) : QDialog(parent)
{
    // Asked before the panel is in front itself.
    if (const std::optional<TravailSuivi> travail = TravailDevant())
        ecrit = travail->ecrit;
    setWindowTitle(QStringLiteral("Sauvegarde"));
    setModal(true);
    setMouseTracking(true);
    setFixedWidth(Px(6120));
    // The layout is measured for a small dialog font; wider controls where the row has
    // room, so that the captions of every language stay whole.
    QFont police = font();
    police.setPointSizeF(8);
    setFont(police);

    Label1 = new QLabel(this);
    Label1->setGeometry(Px(1320), Px(120), Px(3372), Px(252));
    Label1->setAlignment(Qt::AlignCenter);
    Check1 = new QCheckBox(this);
    Check1->setGeometry(Px(600), Px(600), Px(1780), Px(300));
    Check1->setChecked(true);
    Check2 = new QCheckBox(this);
    Check2->setGeometry(Px(2400), Px(600), Px(1660), Px(300));
    Check3 = new QCheckBox(this);
    Check3->setGeometry(Px(4080), Px(600), Px(2020), Px(300));
    Label5 = new QLabel(this);
    Label5->setGeometry(Px(840), Px(1080), Px(1900), Px(288));
    Text1 = new QLineEdit(this);
    Text1->setGeometry(Px(2760), Px(1080), Px(1932), Px(288));
    LieLegende(Label5, Text1);
    Quitter = new QPushButton(this);
    Quitter->setGeometry(Px(720), Px(1560), Px(2600), Px(372));
    Sauvegarde = new QPushButton(this);
    Sauvegarde->setGeometry(Px(3960), Px(1560), Px(1800), Px(372));
    Sauvegarde->setDefault(true);

    Picture1 = new QFrame(this);
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setGeometry(Px(240), Px(2280), Px(5412), Px(972));
    Label2 = new QLabel(QStringLiteral("Label2"), Picture1);
    Label2->setGeometry(Px(1560), Px(120), Px(3700), Px(240));
    Label3 = new QLabel(QStringLiteral("Label3"), Picture1);
    Label3->setGeometry(Px(120), Px(360), Px(5200), Px(240));
    Label4 = new QLabel(QStringLiteral("Label4"), Picture1);
    Label4->setGeometry(Px(120), Px(600), Px(5200), Px(240));
    QFont aide = police;
    aide.setPointSizeF(7);
    Label3->setFont(aide);
    Label4->setFont(aide);

    for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2), static_cast<QWidget*>(Check3)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    ColoreAuFocus(Text1);

    setTabOrder(Text1, Sauvegarde);
    setTabOrder(Sauvegarde, Quitter);
    setTabOrder(Quitter, Check1);
    setTabOrder(Check1, Check2);
    setTabOrder(Check2, Check3);

    connect(Sauvegarde, &QPushButton::clicked, this, [this] { Sauvegarde_Click(); });
    connect(Quitter, &QPushButton::clicked, this, [this] { Quitter_Click(); });

    // Form_Load
    setFixedHeight(HauteurCourte);
    Picture1->hide();
    TraduitSeleSauv(*this);
    // Each box as wide as its caption, the three spread over the row, so that a long
    // caption never runs into the next box.
    {
        const int gauche = Px(240), droite = width() - Px(120);
        int total = 0;
        for (QCheckBox* c : {Check1, Check2, Check3})
            total += c->sizeHint().width();
        const int ecart = std::max(Px(60), (droite - gauche - total) / 2);
        int x = gauche;
        for (QCheckBox* c : {Check1, Check2, Check3}) {
            c->setGeometry(x, Px(600), c->sizeHint().width(), Px(300));
            x += c->sizeHint().width() + ecart;
        }
    }
    Text1->setFocus();
}

void TraduitSeleSauv(SeleSauv& f)
{
    f.setWindowTitle(Texte(50));
    f.Label1->setText(Texte(511));
    f.Check1->setText(Texte(753));
    f.Check2->setText(Texte(216));
    f.Check3->setText(Texte(513));
    f.Label5->setText(Texte(514));
    f.Quitter->setText(QStringLiteral("<< ") + Texte(515));
    f.Sauvegarde->setText(Texte(516));
}

void SeleSauv::Aide(const QString& titre, const QString& ligne1, const QString& ligne2)
{
    Label2->setText(titre);
    Label3->setText(ligne1);
    Label4->setText(ligne2);
    setFixedHeight(HauteurHaute);
    Picture1->show();
}

void SeleSauv::Check1_MouseMove()
{
    Aide(Texte(753), Texte(754), QString());
}

void SeleSauv::Check2_MouseMove()
{
    Aide(Texte(755), Texte(756), Texte(757));
}

void SeleSauv::Check3_MouseMove()
{
    Aide(Texte(758), Texte(759), Texte(760));
}

void SeleSauv::Form_MouseMove()
{
    // The help panel lies below the short window: hidden with it.
    Picture1->hide();
    setFixedHeight(HauteurCourte);
}

bool SeleSauv::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type t = evenement->type();
    if (t == QEvent::Enter || t == QEvent::MouseMove) {
        if (objet == Check1)
            Check1_MouseMove();
        else if (objet == Check2)
            Check2_MouseMove();
        else if (objet == Check3)
            Check3_MouseMove();
    }
    return QDialog::eventFilter(objet, evenement);
}

void SeleSauv::mouseMoveEvent(QMouseEvent* evenement)
{
    Form_MouseMove();
    QDialog::mouseMoveEvent(evenement);
}

void SeleSauv::Quitter_Click() { reject(); }

void SeleSauv::Sauvegarde_Click()
{
    Etat.NomFichier = Text1->text();
    if (Etat.NomFichier.isEmpty()) {
        RefuseChamp(Text1, Texte(518), Icone::Information);
        return;
    }
    if (!Check1->isChecked()) {
        RefuseChamp(Check1, Texte(517), Icone::Information);
        return;
    }
    // The boxes as they stand now decide, whatever an earlier save chose.
    Etat.SauvePoints = Check2->isChecked();
    Etat.SauveScripts = Check3->isChecked();
    if (ecrit)
        ecrit();
    else
        EcritFichiers(Text1->text());
    accept();
}

void EcritFichiers(const QString& nomEtude)
{
    // The point file and the scripts are proposed beside the study file as written, under
    // its name, whatever the name field said.
    const QString ecrit = DonneesDepart(nomEtude);
    const QString nom = ecrit.isEmpty() ? nomEtude
                                        : QFileInfo(ecrit).absolutePath() + QLatin1Char('/')
                                              + QFileInfo(ecrit).completeBaseName();
    FichiersPoints(nom);
    FichiersScripts(nom);
}

QString DonneesDepart(const QString& nomEtude)
{
    const TypeSauvegarde* t = TypeSauvegardeDe(Etat.Came->Type);
    if (!t)
        return QString();
    const QString chemin = DemandeFichier(nomEtude, Texte(t->texteFiltre), ExtensionFichierCame(Etat.Came->Type));
    bool ecrit = false;
    if (!chemin.isEmpty())
        Ecrit([&] {
            EcritFichierCame(chemin);
            ecrit = true;
            // The study is the file written: the papers head with its name, as after Open.
            Etat.NomFichier = QFileInfo(chemin).fileName();
            NommeResultat(Etat.NomFichier);
        });
    return ecrit ? chemin : QString();
}

void FichiersPoints(const QString& nomEtude)
{
    if (!Etat.SauvePoints)
        return;
    const QString chemin = DemandeFichier(nomEtude, Texte(124), QStringLiteral("Pnt"));
    if (!chemin.isEmpty())
        Ecrit([&] { EcritFichierPoints(chemin); });
}

void FichiersScripts(const QString& nomEtude)
{
    if (!Etat.SauveScripts)
        return;
    if (Etat.Came->Type == TypeCame::ConjuguesOscillation) {
        CamesConjugueesScr(nomEtude);
        return;
    }
    QString chemin = DemandeFichier(nomEtude + QStringLiteral("_Ext"), Texte(116), QStringLiteral("Scr"));
    if (!chemin.isEmpty())
        Ecrit([&] { EcritScriptExterieur(chemin); });
    chemin = DemandeFichier(nomEtude + QStringLiteral("_Int"), Texte(117), QStringLiteral("Scr"));
    if (!chemin.isEmpty())
        Ecrit([&] { EcritScriptInterieur(chemin); });
}

QString NomDeFichierSimple(const QString& texte)
{
    // A drawing program's command line ends a file name at a blank and some read no
    // accents: each word joined to the next with a capital ("Came guide" -> "CameGuide",
    // "Leva guía" -> "LevaGuia"), accents dropped, anything but letters and digits left out.
    const QString decompose = texte.normalized(QString::NormalizationForm_D);
    QString nom;
    bool debutMot = true;
    for (const QChar c : decompose) {
        if (c.isMark())
            continue;
        if (!c.isLetterOrNumber()) {
            debutMot = true;
            continue;
        }
        nom += debutMot ? c.toUpper() : c;
        debutMot = false;
    }
    return nom;
}

QString NomScriptConjugue(int texte)
{
    const QString nom = NomDeFichierSimple(Texte(texte));
    // A translation made of signs only still names a file of its own.
    return nom.isEmpty() ? QString::number(texte) : nom;
}

void CamesConjugueesScr(const QString& nomEtude)
{
    // The rollers, the guide cam and the follower cam, in the working language.
    const int textes[] = {563, 647, 648};
    for (int quel = 0; quel < 3; ++quel) {
        const QString chemin =
            DemandeFichier(nomEtude + QLatin1Char('_') + NomScriptConjugue(textes[quel]), Texte(513), QStringLiteral("Scr"));
        if (!chemin.isEmpty())
            Ecrit([&] { EcritScriptConjugue(quel, chemin); });
    }
}

void EnregistreFichiersCame()
{
    Services.AfficheSeleSauv = [] {
        SeleSauv dialogue(ParentDialogues());
        dialogue.exec();
    };
}
