#include "LoiMouv.h"

#include "TraduitLois.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
bool FamilleMSH(const QString& nom) { return nom.left(3) == QLatin1String("MSH"); }
} // namespace

LoiMouv::LoiMouv() : ModeleFenetreLoi(S("LoiMouv"), S("LoiMouv"), &Etat.CalculMouvFait, true, S("Label22"))
{
    Text0 = NouveauChamp(S("Text0"));
    Text1 = NouveauChamp(S("Text1"));
    Text2 = NouveauChamp(S("Text2"));
    Text3 = NouveauChamp(S("Text3"));
    Text4 = NouveauChamp(S("Text4"));
    Text5 = NouveauChamp(S("Text5"));
    Label1 = NouvelleEtiquette(S("Label1"));
    Label2 = NouvelleEtiquette(S("Label2"));
    Label3 = NouvelleEtiquette(S("Label3"));
    Label4 = NouvelleEtiquette(S("Label4"));
    Label5 = NouvelleEtiquette(S("Label5"));
    Label6 = NouvelleEtiquette(S("Label6"), S("mm"));
    Label7 = NouvelleEtiquette(S("Label7"));
    Label8 = NouvelleEtiquette(S("Label8"), S("mm"));
    Label9 = NouvelleEtiquette(S("Label9"));
    Label10 = NouvelleEtiquette(S("Label10"));
    Label11 = NouvelleEtiquette(S("Label11"));
    Label14 = NouvelleEtiquette(S("Label14"));
    Label15 = NouvelleEtiquette(S("Label15"));
    Label18 = NouvelleEtiquette(S("Label18"));
    Label19 = NouvelleEtiquette(S("Label19"));
    Label20 = NouvelleEtiquette(S("Label20"), S("m/sec²"));
    Label21 = NouvelleEtiquette(S("Label21"), S("m/sec"));
    Label22 = findChild<QLabel*>(S("Label22"));
    Label23 = NouvelleEtiquette(S("Label23"));
    Label24 = NouvelleEtiquette(S("Label24"), S("0 <= C <= 1"));
    Label12 = NouvelleEtiquette(S("Label12"));
    Label13 = NouvelleEtiquette(S("Label13"));
    Label16 = NouvelleEtiquette(S("Label16"));
    Label17 = NouvelleEtiquette(S("Label17"));
    QFont gras = Label10->font();
    gras.setBold(true);
    Label10->setFont(gras);
    Label11->setFont(gras);
    Disposition()->addWidget(Label10, 0, 0, 1, 3);
    LigneSaisie(1, Label23, Text0, Label24);
    LigneSaisie(2, Label1, Text1, Label5);
    LigneSaisie(3, Label2, Text2, Label6);
    LigneSaisie(4, Label3, Text3, Label8);
    LigneSaisie(5, Label4, Text4, Label7);
    LigneSaisie(6, Label9, Text5, nullptr);
    Disposition()->addWidget(Label11, 7, 0, 1, 3);
    LigneSaisie(8, Label15, Label13, nullptr);
    LigneSaisie(9, Label14, Label12, nullptr);
    LigneSaisie(10, Label19, Label17, Label21);
    LigneSaisie(11, Label18, Label16, Label20);
    Disposition()->setRowStretch(12, 1);
    Text5->hide();
    Label9->hide();

    EntreeVers(Text0, Text1);
    EntreeVers(Text1, Text2);
    EntreeVers(Text2, Text3);
    EntreeVers(Text3, Text4);
    EntreeLance(Text4, [this] {
        if (Text5Visible())
            Text5->setFocus(Qt::TabFocusReason);
        else
            Calculer->setFocus(Qt::TabFocusReason);
    });
    EntreeVers(Text5, Calculer);
    connect(Option1, &QRadioButton::clicked, this, [this] { ExecuteCommande([this] { MiseJourUnites(); }); });
    connect(Option2, &QRadioButton::clicked, this, [this] { ExecuteCommande([this] { MiseJourUnites(); }); });
    connect(Combo1, &QComboBox::activated, this, [this] { ExecuteCommande([this] { Combo1_Click(); }); });

    Option1->setChecked(true);
    MiseJourUnites();
    Etat.LoiEdition.assign(1, DefinitionLoi{});
    Etat.Segments.assign(static_cast<size_t>(std::max(Etat.NbLois, 0)) + 1, SegmentLoi{});

    // The chosen law.
    const QString nom = Etat.NomLoiChoisie;
    if (nom == QLatin1String("MS_Spe")) {
        Text5->show();
        Label9->show();
        IndiceLoiChoisie = 0;
    } else {
        IndiceLoiChoisie = IndiceLoiNommee(nom);
        if (FamilleMSH(nom))
            Text0->setEnabled(false);
    }
    PrepareLoiEdition(nom, IndiceLoiChoisie);
    const DefinitionLoi& e = Etat.LoiEdition[0];
    Affiche(Label13, e.Ca, S("##.####"));
    Affiche(Label12, e.Cv, S("##.####"));
    // Written as the program reads it back, whatever the system's decimal separator.
    Text0->setText(QString::number(e.CoefS, 'g', 15));

    RemplitCombo1();
    // One point per degree, as computed when nothing is chosen, shown from the start.
    Combo1->setCurrentIndex(0);
    TraduitLoiMouv(*this);
    ElargitLibelles();
}

bool LoiMouv::Text5Visible() const { return !Text5->isHidden(); }

void LoiMouv::MiseJourUnites()
{
    Text0->setText(S("0.5"));
    for (QLineEdit* t : {Text1, Text2, Text3, Text4})
        t->clear();
    if (Text5Visible())
        Text5->clear();
    Efface(Label16);
    Efface(Label17);
    Picture1->Efface();
    VideGrille();
    const bool mm = Option1->isChecked();
    Label6->setText(mm ? S("mm") : Texte(173));
    Label8->setText(mm ? S("mm") : Texte(173));
    Label21->setText(mm ? S("m/sec") : S("rad/sec"));
    Label20->setText(mm ? S("m/sec²") : S("rad/sec²"));
    Label2->setText(Texte(mm ? 404 : 188));
    Label3->setText(Texte(mm ? 405 : 189));
}

void LoiMouv::CalculeCoefs()
{
    ::CalculeCoefs(Etat.NomLoiChoisie, Text5->text());
    const DefinitionLoi& e = Etat.LoiEdition[0];
    Affiche(Label13, e.Ca, S("##.####"));
    Affiche(Label12, e.Cv, S("##.####"));
    setWindowTitle(Texte(133) + QLatin1Char(' ') + Text5->text() + QLatin1Char('%'));
}

void LoiMouv::Combo1_Click()
{
    if (Text0->isEnabled())
        Text0->setFocus(Qt::OtherFocusReason);
    else
        Text1->setFocus(Qt::OtherFocusReason);
}

void LoiMouv::Calculer_Click()
{
    SaisieLoiMouv s;
    s.Text0 = Text0->text();
    s.Text1 = Text1->text();
    s.Text2 = Text2->text();
    s.Text3 = Text3->text();
    s.Text4 = Text4->text();
    s.Text5 = Text5->text();
    s.Combo = Combo1->currentText();
    s.Text5Visible = Text5Visible();
    s.Millimetres = Option1->isChecked();
    s.NomChoisi = Etat.NomLoiChoisie;
    s.Indice = IndiceLoiChoisie;
    LoiCalculee loi;
    ResultatLoiMouv r;
    std::optional<Refus> refus;
    {
        Sablier sablier;
        refus = CalculeLoiMouv(s, loi, r);
    }
    if (refus) {
        MontreRefus(*refus);
        return;
    }
    Sablier sablier;
    if (s.Text5Visible)
        CalculeCoefs();
    Etat.RayonMaxi = r.RayonMaxi;
    Etat.VitesseMaxi = r.VitesseMaxi;
    Etat.AccelerationMaxi = r.AccelerationMaxi;
    Affiche(Label13, r.Ca, S("##.####"));
    Affiche(Label12, r.Cv, S("##.####"));
    Affiche(Label16, r.AccelerationAffichee, S("#.###"));
    Affiche(Label17, r.VitesseAffichee, S("#.###"));
    TermineCalcul(loi);
}

DocumentLoi LoiMouv::Document() const
{
    const bool mm = Option1->isChecked();
    auto param = [](const QString& l, const QString& v, const QString& s = QString()) {
        return LigneParametre{LigneParametre::Valeur, l, v, s};
    };
    const LigneParametre vide{LigneParametre::Vide, {}, {}, {}};
    DocumentLoi d;
    d.titre = Etat.LoiEdition.empty() ? QString() : Etat.LoiEdition[0].NomLoi;
    d.parametres = {param(Texte(270), Text1->text(), QLatin1Char(' ') + Texte(173)),
                    param(Texte(mm ? 404 : 188), Text2->text(), UnitePosition(mm)),
                    param(Texte(mm ? 405 : 189), Text3->text(), UnitePosition(mm)),
                    param(Texte(172), Text4->text(), QLatin1Char(' ') + Texte(401)),
                    Text5Visible() ? param(S("% ") + Texte(137), Text5->text()) : vide,
                    vide,
                    param(Texte(522), NombrePapier(Val(Text0->text()), S("0.####"))),
                    param(Texte(281), ValeurMasque(Label12, S("#.####"))),
                    param(Texte(280), ValeurMasque(Label13, S("#.####"))),
                    param(Texte(222), ValeurMasque(Label17, S("##.###")), UniteVitesse(mm)),
                    param(Texte(223), ValeurMasque(Label16, S("##.###")), UniteAcceleration(mm))};
    return d;
}
