#include "LoisParticulieres.h"

#include "TraduitLois.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "state/Etat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

template <class F>
void BrancheUnites(F* f)
{
    QObject::connect(f->Option1, &QRadioButton::clicked, f, [f] { ExecuteCommande([f] { f->Option1_Click(); }); });
    QObject::connect(f->Option2, &QRadioButton::clicked, f, [f] { ExecuteCommande([f] { f->Option2_Click(); }); });
}

LigneParametre Param(const QString& libelle, const QString& valeur, const QString& suite = QString())
{
    return {LigneParametre::Valeur, libelle, valeur, suite};
}
LigneParametre Vide() { return {LigneParametre::Vide, {}, {}, {}}; }
LigneParametre SousTitre(const QString& t) { return {LigneParametre::SousTitre, t, {}, {}}; }
QString Espace(const QString& t) { return QLatin1Char(' ') + t; }
// The results are rounded to 5 decimals before they are shown.
const QString MasqueResultat = QStringLiteral("#.#####");
QString Cinq(int texte) { return QString(5, QLatin1Char(' ')) + Texte(texte); }
} // namespace

// ---- Hesser -----------------------------------------------------------------------------
LoiHes::LoiHes() : ModeleFenetreLoi(S("LoiHes"), S("LoiHesser"), &Etat.CalculHesFait, false, S("Label19"))
{
    Text1 = NouveauChamp(S("Text1"));
    Text2 = NouveauChamp(S("Text2"));
    Text4 = NouveauChamp(S("Text4"));
    Label1 = NouvelleEtiquette(S("Label1"));
    Label2 = NouvelleEtiquette(S("Label2"));
    Label3 = NouvelleEtiquette(S("Label3"));
    Label4 = NouvelleEtiquette(S("Label4"));
    Label5 = NouvelleEtiquette(S("Label5"));
    Label7 = NouvelleEtiquette(S("Label7"));
    Label8 = NouvelleEtiquette(S("Label8"));
    Label9 = NouvelleEtiquette(S("Label9"));
    Label13 = NouvelleEtiquette(S("Label13"));
    Label17 = NouvelleEtiquette(S("Label17"), S("rad/sec"));
    Label18 = NouvelleEtiquette(S("Label18"), S("rad/sec²"));
    Label27 = NouvelleEtiquette(S("Label27"));
    Label19 = findChild<QLabel*>(S("Label19"));
    Label11 = NouvelleEtiquette(S("Label11"));
    Label12 = NouvelleEtiquette(S("Label12"));
    Label15 = NouvelleEtiquette(S("Label15"));
    Label16 = NouvelleEtiquette(S("Label16"));
    Label25 = NouvelleEtiquette(S("Label25"));
    LigneSaisie(0, Label1, Text1, Label4);
    LigneSaisie(1, Label2, Text2, Label7);
    LigneSaisie(2, Label3, Text4, Label5);
    Disposition()->setRowMinimumHeight(3, 12);
    LigneSaisie(4, Label9, Label11, nullptr);
    LigneSaisie(5, Label8, Label12, nullptr);
    LigneSaisie(6, Label13, Label15, Label17);
    LigneSaisie(7, Label27, Label16, Label18);
    LigneSaisie(8, nullptr, Label25, nullptr);
    Disposition()->setRowStretch(9, 1);

    EntreeVers(Text1, Text2);
    EntreeVers(Text2, Text4);
    EntreeVers(Text4, Calculer);
    BrancheUnites(this);

    InitialiseSpeciale();
    Affiche(Label11, 1.57776, MasqueResultat);
    Affiche(Label12, 5.03947, MasqueResultat);
    TraduitLoiHes(*this);
    ElargitLibelles();
}

void LoiHes::EffaceMasque()
{
    EffaceSaisie({Text1, Text2, Text4}, {Label11, Label12, Label15, Label16, Label25});
}

void LoiHes::Option1_Click()
{
    Label2->setText(Texte(614));
    Label7->setText(S("mm"));
    Label17->setText(S("m/sec"));
    Label18->setText(S("m/sec²"));
    EffaceMasque();
    Text1->setFocus();
    SortieEnDegres = false;
}

void LoiHes::Option2_Click()
{
    Label2->setText(Texte(615));
    Label7->setText(Texte(173));
    Label17->setText(S("rad/sec"));
    Label18->setText(S("rad/sec²"));
    EffaceMasque();
    Text1->setFocus();
    SortieEnDegres = true;
}

void LoiHes::Calculer_Click()
{
    LoiCalculee loi;
    if (auto refus = CalculeHesser({Text1->text(), Text2->text(), Text4->text(), Combo1->currentText(), SortieEnDegres},
                                   loi)) {
        MontreRefus(*refus);
        return;
    }
    Sablier sablier;
    Affiche(Label15, Arrondi(loi.VitesseLoiMaxi, 5), MasqueResultat);
    Affiche(Label16, Arrondi(loi.AccelerationLoiMaxi, 5), MasqueResultat);
    TermineCalcul(loi);
}

DocumentLoi LoiHes::Document() const
{
    const bool mm = Option1->isChecked();
    DocumentLoi d;
    d.titre = Texte(634);
    d.parametres = {Param(Texte(270), Text1->text(), Espace(Texte(173))),
                    Param(Texte(615), Text2->text(), UnitePosition(mm)),
                    Param(Texte(172), Text4->text(), Espace(Texte(401))),
                    Vide(),
                    Param(Texte(281), ValeurMasque(Label11, S("#.####"))),
                    Param(Texte(280), ValeurMasque(Label12, S("#.####"))),
                    Vide(),
                    Param(Texte(222), ValeurMasque(Label15, S("##.###")), UniteVitesse(mm)),
                    Param(Texte(223), ValeurMasque(Label16, S("##.###")), UniteAcceleration(mm))};
    return d;
}

// ---- Liquid ----------------------------------------------------------------------------
LoisLiq::LoisLiq() : ModeleFenetreLoi(S("LoisLiq"), S("LoiLiquide"), &Etat.CalculLiqFait, false, S("Label19"))
{
    Text1 = NouveauChamp(S("Text1"));
    Text2 = NouveauChamp(S("Text2"));
    Text3 = NouveauChamp(S("Text3"));
    Text4 = NouveauChamp(S("Text4"));
    Label1 = NouvelleEtiquette(S("Label1"));
    Label2 = NouvelleEtiquette(S("Label2"));
    Label3 = NouvelleEtiquette(S("Label3"));
    Label4 = NouvelleEtiquette(S("Label4"));
    Label5 = NouvelleEtiquette(S("Label5"));
    Label6 = NouvelleEtiquette(S("Label6"));
    Label7 = NouvelleEtiquette(S("Label7"));
    Label8 = NouvelleEtiquette(S("Label8"));
    Label9 = NouvelleEtiquette(S("Label9"));
    Label10 = NouvelleEtiquette(S("Label10"), S("0.2<e<0.8"));
    Label13 = NouvelleEtiquette(S("Label13"));
    Label14 = NouvelleEtiquette(S("Label14"));
    Label17 = NouvelleEtiquette(S("Label17"), S("rad/sec"));
    Label18 = NouvelleEtiquette(S("Label18"), S("rad/sec²"));
    Label26 = NouvelleEtiquette(S("Label26"), S("rad/sec²"));
    Label27 = NouvelleEtiquette(S("Label27"));
    Label28 = NouvelleEtiquette(S("Label28"));
    Label19 = findChild<QLabel*>(S("Label19"));
    Label11 = NouvelleEtiquette(S("Label11"));
    Label12 = NouvelleEtiquette(S("Label12"));
    Label15 = NouvelleEtiquette(S("Label15"));
    Label16 = NouvelleEtiquette(S("Label16"));
    Label25 = NouvelleEtiquette(S("Label25"));
    ValeurAccelerationMaxi = NouvelleEtiquette(S("ValeurAccelerationMaxi"));
    UniteAccelerationMaxi = NouvelleEtiquette(S("UniteAccelerationMaxi"), S("rad/sec²"));
    LigneSaisie(0, Label1, Text1, Label4);
    LigneSaisie(1, Label2, Text2, Label7);
    LigneSaisie(2, Label6, Text3, Label10);
    LigneSaisie(3, Label3, Text4, Label5);
    Disposition()->setRowMinimumHeight(4, 12);
    LigneSaisie(5, Label9, Label11, nullptr);
    LigneSaisie(6, Label8, Label12, nullptr);
    LigneSaisie(7, Label13, Label15, Label17);
    LigneSaisie(8, Label14, ValeurAccelerationMaxi, UniteAccelerationMaxi);
    LigneSaisie(9, Label27, Label16, Label18);
    LigneSaisie(10, Label28, Label25, Label26);
    Disposition()->setRowStretch(11, 1);

    EntreeVers(Text1, Text2);
    EntreeVers(Text2, Text3);
    EntreeVers(Text3, Text4);
    EntreeVers(Text4, Calculer);
    BrancheUnites(this);
    TraduitLoisLiq(*this);
    InitialiseSpeciale();
    ElargitLibelles();
}

void LoisLiq::EffaceMasque()
{
    EffaceSaisie({Text1, Text2, Text3, Text4}, {Label11, Label12, Label15, Label16, Label25, ValeurAccelerationMaxi});
}

void LoisLiq::Option1_Click()
{
    Label2->setText(Texte(614));
    Label7->setText(S("mm"));
    Label17->setText(S("m/sec"));
    Label18->setText(S("m/sec²"));
    Label26->setText(S("m/sec²"));
    UniteAccelerationMaxi->setText(S("m/sec²"));
    EffaceMasque();
    Text1->setFocus();
    SortieEnDegres = false;
}

void LoisLiq::Option2_Click()
{
    Label2->setText(Texte(615));
    Label7->setText(Texte(173));
    Label17->setText(S("rad/sec"));
    Label18->setText(S("rad/sec²"));
    Label26->setText(S("rad/sec²"));
    UniteAccelerationMaxi->setText(S("rad/sec²"));
    EffaceMasque();
    Text1->setFocus();
    SortieEnDegres = true;
}

void LoisLiq::Calculer_Click()
{
    LoiCalculee loi;
    ResultatLiquide r;
    if (auto refus = CalculeLiquide(
            {Text1->text(), Text2->text(), Text3->text(), Text4->text(), Combo1->currentText(), SortieEnDegres}, loi,
            r)) {
        MontreRefus(*refus);
        return;
    }
    Sablier sablier;
    Affiche(Label11, Arrondi(r.CoefVitesse, 5), MasqueResultat);
    Affiche(Label12, Arrondi(r.CoefAcceleration, 5), MasqueResultat);
    Affiche(Label15, Arrondi(r.Vitesse, 5), MasqueResultat);
    Affiche(Label16, Arrondi(r.Acceleration1, 5), MasqueResultat);
    Affiche(Label25, Arrondi(r.Acceleration2, 5), MasqueResultat);
    Affiche(ValeurAccelerationMaxi, Arrondi(loi.AccelerationLoiMaxi, 5), MasqueResultat);
    TermineCalcul(loi);
}

DocumentLoi LoisLiq::Document() const
{
    const bool mm = Option1->isChecked();
    DocumentLoi d;
    d.titre = Texte(611);
    d.parametres = {Param(Texte(270), Text1->text(), Espace(Texte(173))),
                    Param(Texte(615), Text2->text(), UnitePosition(mm)),
                    Param(Texte(616), Text3->text()),
                    Param(Texte(172), Text4->text(), Espace(Texte(401))),
                    Vide(),
                    Param(Texte(281), ValeurMasque(Label11, S("#.####"))),
                    Param(Texte(280), ValeurMasque(Label12, S("#.####"))),
                    Param(Texte(222), ValeurMasque(Label15, S("##.###")), UniteVitesse(mm)),
                    SousTitre(Texte(223)),
                    Param(Cinq(617), ValeurMasque(Label16, S("##.###")), UniteAcceleration(mm)),
                    Param(Cinq(618), ValeurMasque(Label25, S("##.###")), UniteAcceleration(mm))};
    return d;
}

// ---- Dissymmetric MSH -----------------------------------------------------------------------
LoiMSHDis::LoiMSHDis() : ModeleFenetreLoi(S("LoiMSHDis"), S("LoiMSHDis"), &Etat.CalculMSHDisFait, false, S("Label29"))
{
    Text1 = NouveauChamp(S("Text1"));
    Text2 = NouveauChamp(S("Text2"));
    Text3 = NouveauChamp(S("Text3"));
    Text4 = NouveauChamp(S("Text4"));
    Label1 = NouvelleEtiquette(S("Label1"));
    Label2 = NouvelleEtiquette(S("Label2"));
    Label3 = NouvelleEtiquette(S("Label3"));
    Label4 = NouvelleEtiquette(S("Label4"));
    Label5 = NouvelleEtiquette(S("Label5"));
    Label6 = NouvelleEtiquette(S("Label6"));
    Label7 = NouvelleEtiquette(S("Label7"));
    Label8 = NouvelleEtiquette(S("Label8"));
    Label9 = NouvelleEtiquette(S("Label9"));
    Label10 = NouvelleEtiquette(S("Label10"));
    Label13 = NouvelleEtiquette(S("Label13"));
    Label14 = NouvelleEtiquette(S("Label14"));
    Label17 = NouvelleEtiquette(S("Label17"), S("rad/sec"));
    Label18 = NouvelleEtiquette(S("Label18"), S("rad/sec²"));
    Label22 = NouvelleEtiquette(S("Label22"));
    Label29 = findChild<QLabel*>(S("Label29"));
    Label11 = NouvelleEtiquette(S("Label11"));
    Label12 = NouvelleEtiquette(S("Label12"));
    Label15 = NouvelleEtiquette(S("Label15"));
    Label16 = NouvelleEtiquette(S("Label16"));
    LigneSaisie(0, Label1, Text1, Label4);
    LigneSaisie(1, Label2, Text2, Label7);
    Disposition()->addWidget(Label13, 1, 3);
    LigneSaisie(2, Label6, Text3, Label10);
    LigneSaisie(3, Label3, Text4, Label5);
    Disposition()->setRowMinimumHeight(4, 12);
    LigneSaisie(5, Label9, Label11, nullptr);
    LigneSaisie(6, Label8, Label12, nullptr);
    LigneSaisie(7, Label22, Label15, Label17);
    LigneSaisie(8, Label14, Label16, Label18);
    Disposition()->setRowStretch(9, 1);

    EntreeVers(Text1, Text2);
    EntreeVers(Text2, Text3);
    EntreeVers(Text3, Text4);
    EntreeVers(Text4, Calculer);
    BrancheUnites(this);
    InitialiseSpeciale();
    TraduitLoiMSHDis(*this);
    ElargitLibelles();
}

void LoiMSHDis::Option1_Click()
{
    Label6->setText(Texte(614));
    Label10->setText(S("mm"));
    Label17->setText(S("m/sec"));
    Label18->setText(S("m/sec²"));
    SortieEnDegres = false;
}

void LoiMSHDis::Option2_Click()
{
    Label6->setText(Texte(615));
    Label10->setText(Texte(173));
    Label17->setText(S("rad/sec"));
    Label18->setText(S("rad/sec²"));
    SortieEnDegres = true;
}

void LoiMSHDis::Calculer_Click()
{
    LoiCalculee loi;
    ResultatMSHDis r;
    const SaisieMSHDis s{Text1->text(), Text2->text(), Text3->text(), Text4->text(), Combo1->currentText(),
                         SortieEnDegres};
    Etat.Erreur = false;
    const auto refus = CalculeMSHDis(s, loi, r);
    // The exchange stays in the fields, whatever comes of the calculation.
    if (r.Echange) {
        MsgBox(Texte(630), Icone::Information, Boutons::Ok, QString());
        Text1->setText(QString::number(r.Zone1, 'g', 15));
        Text2->setText(QString::number(r.Zone2, 'g', 15));
    }
    if (refus) {
        MontreRefus(*refus);
        Etat.Erreur = false;
        return;
    }
    Sablier sablier;
    Affiche(Label11, Arrondi(loi.CoefVitesseMaxi, 5), MasqueResultat);
    Affiche(Label12, Arrondi(loi.CoefAccelerationMaxi, 5), MasqueResultat);
    Affiche(Label15, Arrondi(loi.VitesseLoiMaxi, 5), MasqueResultat);
    Affiche(Label16, Arrondi(loi.AccelerationLoiMaxi, 5), MasqueResultat);
    TermineCalcul(loi);
}

DocumentLoi LoiMSHDis::Document() const
{
    const bool mm = Option1->isChecked();
    DocumentLoi d;
    d.titre = Texte(610);
    d.parametres = {Param(Texte(626), Text1->text(), Espace(Texte(173))),
                    Param(Texte(627), Text2->text(), Espace(Texte(173))),
                    Param(Label6->text(), Text3->text(), Espace(UnitePosition(mm))),
                    Param(Texte(172), Text4->text(), Espace(Texte(401))),
                    Vide(),
                    Param(Texte(281), ValeurMasque(Label11, S("##.###"))),
                    Param(Texte(280), ValeurMasque(Label12, S("##.###"))),
                    Vide(),
                    Param(Texte(222), ValeurMasque(Label15, S("##.###")), UniteVitesse(mm)),
                    Param(Texte(223), ValeurMasque(Label16, S("##.###")), UniteAcceleration(mm))};
    return d;
}

// ---- Fast advance ------------------------------------------------------------------------
LoiSpe::LoiSpe() : ModeleFenetreLoi(S("LoiSpe"), S("LoiSpecial"), &Etat.CalculSpeFait, false, S("Label29"))
{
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
    Label6 = NouvelleEtiquette(S("Label6"));
    Label7 = NouvelleEtiquette(S("Label7"));
    Label8 = NouvelleEtiquette(S("Label8"));
    Label9 = NouvelleEtiquette(S("Label9"));
    Label10 = NouvelleEtiquette(S("Label10"));
    Label13 = NouvelleEtiquette(S("Label13"));
    Label14 = NouvelleEtiquette(S("Label14"));
    Label17 = NouvelleEtiquette(S("Label17"), S("rad/sec"));
    Label18 = NouvelleEtiquette(S("Label18"), S("rad/sec²"));
    Label19 = NouvelleEtiquette(S("Label19"));
    Label20 = NouvelleEtiquette(S("Label20"));
    Label21 = NouvelleEtiquette(S("Label21"));
    Label23 = NouvelleEtiquette(S("Label23"), S("rad/sec"));
    Label24 = NouvelleEtiquette(S("Label24"));
    Label26 = NouvelleEtiquette(S("Label26"), S("rad/sec²"));
    Label27 = NouvelleEtiquette(S("Label27"));
    Label28 = NouvelleEtiquette(S("Label28"));
    Label29 = findChild<QLabel*>(S("Label29"));
    Label11 = NouvelleEtiquette(S("Label11"));
    Label12 = NouvelleEtiquette(S("Label12"));
    Label15 = NouvelleEtiquette(S("Label15"));
    Label16 = NouvelleEtiquette(S("Label16"));
    Label22 = NouvelleEtiquette(S("Label22"));
    Label25 = NouvelleEtiquette(S("Label25"));
    LigneSaisie(0, Label1, Text1, Label4);
    LigneSaisie(1, Label19, Text2, Label10);
    LigneSaisie(2, Label2, Text3, Label7);
    LigneSaisie(3, Label6, Text4, Label20);
    LigneSaisie(4, Label3, Text5, Label5);
    Disposition()->setRowMinimumHeight(5, 12);
    LigneSaisie(6, Label9, Label11, nullptr);
    LigneSaisie(7, Label8, Label12, nullptr);
    LigneSaisie(8, Label27, nullptr, nullptr);
    LigneSaisie(9, Label13, Label15, Label17);
    LigneSaisie(10, Label14, Label16, Label18);
    LigneSaisie(11, Label28, nullptr, nullptr);
    LigneSaisie(12, Label21, Label22, Label23);
    LigneSaisie(13, Label24, Label25, Label26);
    Disposition()->setRowStretch(14, 1);

    EntreeVers(Text1, Text2);
    EntreeVers(Text2, Text3);
    EntreeVers(Text3, Text4);
    EntreeVers(Text4, Text5);
    EntreeVers(Text5, Calculer);
    BrancheUnites(this);
    InitialiseSpeciale();
    TraduitLoiSpe(*this);
    ElargitLibelles();
}

void LoiSpe::EffaceMasque()
{
    EffaceSaisie({Text1, Text2, Text3, Text4, Text5}, {Label11, Label12, Label15, Label16, Label22, Label25});
}

void LoiSpe::Option1_Click()
{
    Label2->setText(Texte(624));
    Label6->setText(Texte(625));
    Label7->setText(S("mm"));
    Label20->setText(S("mm"));
    Label17->setText(S("m/sec"));
    Label23->setText(S("m/sec"));
    Label18->setText(S("m/sec²"));
    Label26->setText(S("m/sec²"));
    EffaceMasque();
    Text1->setFocus();
    SortieEnDegres = false;
}

void LoiSpe::Option2_Click()
{
    Label2->setText(Texte(615) + QLatin1Char(' ') + Texte(385));
    Label6->setText(Texte(615) + QLatin1Char(' ') + Texte(612));
    Label7->setText(Texte(173));
    Label20->setText(Texte(173));
    Label17->setText(S("rad/sec"));
    Label23->setText(S("rad/sec"));
    Label18->setText(S("rad/sec²"));
    Label26->setText(S("rad/sec²"));
    EffaceMasque();
    Text1->setFocus();
    SortieEnDegres = true;
}

void LoiSpe::Calculer_Click()
{
    LoiCalculee loi;
    ResultatAvanceRapide r;
    Etat.Erreur = false;
    if (auto refus = CalculeAvanceRapide({Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text(),
                                          Combo1->currentText(), SortieEnDegres},
                                         loi, r)) {
        MontreRefus(*refus);
        Etat.Erreur = false;
        return;
    }
    Sablier sablier;
    Affiche(Label11, Arrondi(loi.CoefVitesseMaxi, 5), MasqueResultat);
    Affiche(Label12, Arrondi(loi.CoefAccelerationMaxi, 5), MasqueResultat);
    Affiche(Label15, Arrondi(r.VitesseMaxiAvance, 5), MasqueResultat);
    Affiche(Label16, Arrondi(std::max(r.AccelerationAvance1, r.AccelerationAvance2), 5), MasqueResultat);
    Affiche(Label22, Arrondi(r.VitesseApproche, 5), MasqueResultat);
    Affiche(Label25, Arrondi(r.AccelerationApproche, 5), MasqueResultat);
    TermineCalcul(loi);
}

DocumentLoi LoiSpe::Document() const
{
    const bool mm = Option1->isChecked();
    const QString position = Espace(UnitePosition(mm));
    DocumentLoi d;
    d.titre = Texte(620);
    d.parametres = {Param(Texte(270) + QLatin1Char(' ') + Texte(385), Text1->text(), Espace(Texte(173))),
                    Param(Texte(270) + QLatin1Char(' ') + Texte(612), Text2->text(), Espace(Texte(173))),
                    Param(Texte(615) + QLatin1Char(' ') + Texte(385), Text3->text(), position),
                    Param(Texte(615) + QLatin1Char(' ') + Texte(612), Text4->text(), position),
                    Param(Texte(172), Text5->text(), Espace(Texte(401))),
                    Vide(),
                    Param(Texte(281), ValeurMasque(Label11, S("#.####"))),
                    Param(Texte(280), ValeurMasque(Label12, S("#.####"))),
                    SousTitre(Texte(612)),
                    Param(Cinq(222), ValeurMasque(Label15, S("##.###")), UniteVitesse(mm)),
                    Param(Cinq(223), ValeurMasque(Label16, S("##.###")), UniteAcceleration(mm)),
                    SousTitre(Texte(621)),
                    Param(Cinq(222), ValeurMasque(Label22, S("##.###")), UniteVitesse(mm)),
                    Param(Cinq(223), ValeurMasque(Label25, S("##.###")), UniteAcceleration(mm))};
    return d;
}
