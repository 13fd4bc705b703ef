#include "Outils.h"

#include "camdesign/Fenetres.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Grille.h"
#include "state/ControlesChamps.h"
#include "support/Evenements.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

struct Page {
    const char* debut;
    const char* fin;
    const char* duree;
    const char* loi;
    const char* c;
};

void TapePage(FenetreDonnees* f, const Page& p)
{
    if (f->ChampDebut()->isEnabled())
        f->ChampDebut()->setText(QString::fromLatin1(p.debut));
    f->ChampFin()->setText(QString::fromLatin1(p.fin));
    f->ChampDuree()->setText(QString::fromLatin1(p.duree));
    f->Combo1->setEditText(QString::fromLatin1(p.loi));
    f->ChampC()->setText(QString::fromLatin1(p.c));
    f->Suivante_Click();
}

template <typename F>
F* Ouvre()
{
    F* f = F::Instance();
    MontreFenetreEtude(f);
    return f;
}

DatoCama* DatoCamaPret(int n)
{
    auto* f = Ouvre<DatoCama>();
    const std::pair<QLineEdit*, const char*> champs[] = {
        {f->Text1, "100"}, {f->Text2, "0"}, {f->Text3, "60"}, {f->Text4, "80"}, {f->Text5, "0"},
        {f->Text6, "10"},  {f->Text7, "2"}, {f->Text8, "1"},  {f->Text9, "20"}, {f->Text10, "1"},
        {f->Text11, "0"},  {f->Text12, "0"}, {f->Text18, "60"}};
    for (const auto& [champ, texte] : champs)
        champ->setText(QString::fromLatin1(texte));
    f->LitDonneesMecanisme();
    f->Text13->setText(QString::number(n));
    f->Text13_LostFocus();
    return f;
}

DoProfil* DoProfilPret(int n)
{
    auto* f = Ouvre<DoProfil>();
    Tape(f->Text1, QStringLiteral("60"));
    Tape(f->Text2, QStringLiteral("10"));
    f->Text10->setText(QStringLiteral("20"));
    f->Text4->setText(QStringLiteral("1"));
    f->Text6->setText(QString::number(n));
    f->Text6_LostFocus();
    return f;
}

DoCyl* DoCylPret(int n)
{
    auto* f = Ouvre<DoCyl>();
    Tape(f->Text1, QStringLiteral("60"));
    Tape(f->Text2, QStringLiteral("7"));
    f->Text10->setText(QStringLiteral("100"));
    f->Text4->setText(QStringLiteral("1"));
    f->Text6->setText(QString::number(n));
    f->Text6_LostFocus();
    return f;
}

DoCylOsc* DoCylOscPret(int n)
{
    auto* f = Ouvre<DoCylOsc>();
    f->Text1->setText(QStringLiteral("50"));
    f->Text2->setText(QStringLiteral("100"));
    f->Text3->setText(QStringLiteral("100"));
    f->Text4->setText(QStringLiteral("60"));
    f->Text5->setText(QStringLiteral("10"));
    f->Text6->setText(QStringLiteral("0.1"));
    f->Text7->setText(QStringLiteral("0"));
    f->LitDonneesMecanisme();
    f->Text8->setText(QString::number(n));
    f->Text8_LostFocus();
    return f;
}

} // namespace

TEST_F(FenetresCame, DoProfilUneEtudeSeCalcule)
{
    DoProfil* f = DoProfilPret(2);
    EXPECT_TRUE(f->Picture5->isEnabled());
    EXPECT_EQ(f->Frame1->title(), T(187) + "  1");
    EXPECT_EQ(f->Text11->text(), QString());
    EXPECT_EQ(f->Combo1->findText(T(755)), -1);
    TapePage(f, {"40", "60", "180", "MS", "0.5"});
    EXPECT_EQ(f->Frame1->title(), T(187) + " 2");
    EXPECT_EQ(f->Text7->text(), QStringLiteral("60"));
    EXPECT_FALSE(f->Text7->isEnabled());
    TapePage(f, {"", "40", "180", "MSC33", "0.5"});
    EXPECT_TRUE(f->Calculer->isEnabled());
    EXPECT_DOUBLE_EQ(Etat.Came->Segments[2].PositionDebut, 60);
    EXPECT_EQ(f->Grille->TextMatrix(2, 3), QStringLiteral("MSC33"));

    EXPECT_TRUE(f->Calculer_Click());
    EXPECT_TRUE(resultatsAffiches);
    EXPECT_TRUE(Etat.Document->ModifieeDepuisEnregistrement() && Etat.Document->ResultatsCourants());
    EXPECT_EQ(Etat.Came->Type, TypeCame::Lineaire);
    EXPECT_DOUBLE_EQ(Etat.Came->EpaisseurCame, 20);
    EXPECT_EQ(Etat.Came->NbPoints, 360);
    EXPECT_NEAR(Etat.Came->RayonMaxi, 60, 1e-9);
    EXPECT_NEAR(Etat.Came->RayonMini, 40, 1e-9);
    EXPECT_FALSE(FenetreEtudeVisible(f));
}

// Segments that do not close one turn of the cam: the study is computed and shown, after
// a warning naming the gap in degrees of cam rotation and in millimetres of stroke.
TEST_F(FenetresCame, UnTourNonFermeEstSignaleAvantLesResultats)
{
    Etat.Textes[807] = QStringLiteral("somme %1 ecart %2 mm %3");
    const struct {
        Page pages[2];
        std::vector<QString> messages;
    } cas[] = {
        {{{"40", "50", "100", "MS", "0.5"}, {"", "45", "200", "MS", "0.5"}}, {"somme 300 ecart 60 mm 5"}},
        {{{"40", "50", "180", "MS", "0.5"}, {"", "45", "180", "MS", "0.5"}}, {"somme 360 ecart 0 mm 5"}},
        {{{"40", "60", "100", "MS", "0.5"}, {"", "40", "200", "MS", "0.5"}}, {"somme 300 ecart 60 mm 0"}},
        {{{"40", "60", "180", "MS", "0.5"}, {"", "40", "180", "MS", "0.5"}}, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.pages[1].duree);
        DoProfil* f = DoProfilPret(2);
        TapePage(f, c.pages[0]);
        TapePage(f, c.pages[1]);
        ASSERT_TRUE(f->Calculer->isEnabled());
        Messages();
        resultatsAffiches = false;
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_TRUE(resultatsAffiches);
        DoProfil::Decharge();
    }
}

TEST_F(FenetresCame, DoProfilNOffrePasDeFichier)
{
    DoProfil* f = DoProfilPret(1);
    EXPECT_EQ(f->Combo1->findText(T(755)), -1);
    TapePage(f, {"40", "60", "360", "Fichier", "0.5"});
    // Next says the law box and the name typed, in the words the box says as it is left.
    const std::vector<QString> refus{MessageDuChamp(LegendeChamp(f->Combo1), LoiHorsListe(QStringLiteral("Fichier")))};
    EXPECT_EQ(Messages(), refus);
    // Left then unchanged, it goes unsaid; typed again, the box says it as it is left.
    f->Combo1_LostFocus();
    EXPECT_TRUE(Messages().empty());
    f->Combo1->setEditText(QString());
    f->Combo1->setEditText(QStringLiteral("Fichier"));
    f->Combo1_LostFocus();
    EXPECT_EQ(Messages(), refus);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Fichier"));
}

TEST_F(FenetresCame, DoCylUneEtudeSeCalcule)
{
    DoCyl* f = DoCylPret(2);
    EXPECT_EQ(f->Text11->text(), QStringLiteral("0.5"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("270"));
    TapePage(f, {"0", "30", "180", "MS", "0.5"});
    TapePage(f, {"", "0", "180", "MS", "0.5"});
    EXPECT_TRUE(f->Calculer_Click());
    EXPECT_TRUE(resultatsAffiches);
    EXPECT_EQ(Etat.Came->Type, TypeCame::Cylindrique);
    EXPECT_DOUBLE_EQ(Etat.Came->DiametreCylindre, 100);
    EXPECT_DOUBLE_EQ(Etat.Came->RayonGalet, 7);
    EXPECT_NEAR(Etat.Came->PointsLoi[180].Position, 30, 1e-9);
    EXPECT_GE(Etat.Came->VitesseGaletMaxi, 428); // rolling on 100 mm at 60 rpm alone turns a 7 mm roller at 428 rpm
}

TEST_F(FenetresCame, DoCylRefuseUnDiametreNul)
{
    DoCyl* f = DoCylPret(1);
    TapePage(f, {"0", "30", "360", "MS", "0.5"});
    f->Text10->setText(QStringLiteral("0"));
    f->Calculer_Click();
    // Said after the caption of the diameter.
    const auto m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].endsWith(T(808) + QLatin1Char(' ') + T(419))) << m[0].toStdString();
    EXPECT_FALSE(resultatsAffiches);
    EXPECT_FALSE(Etat.Document->Calculee());
}

// The law point file of DoCyl goes the same sound way as DatoCama's.
TEST_F(FenetresCame, DoCylFichierDeLoi)
{
    const QString chemin = dossier->Fichier(QStringLiteral("Profils/montee.Lmi"));
    EcritFichier(chemin, FichierLoiMontee(721));
    const auto table = Etat.Lois->TableLois.size();
    DoCyl* f = DoCylPret(1);
    EXPECT_GE(f->Combo1->findText(T(755)), 0);

    EcritFichier(dossier->Fichier(QStringLiteral("Profils/mauvais.Lmi")), "0;1\r\n");
    DialoguesScriptes::AjouteFichier(dossier->Fichier(QStringLiteral("Profils/mauvais.Lmi")));
    TapePage(f, {"0", "30", "90", "Fichier", "0.5"});
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Etat.Came->PointsLoiFichier.empty());
    EXPECT_FALSE(Etat.Came->Segments[1].SegmentValide);

    DialoguesScriptes::AjouteFichier(chemin);
    TapePage(f, {"0", "30", "90", "Fichier", "0.5"});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Etat.Lois->TableLois.size(), table);
    EXPECT_EQ(Etat.Came->PointsLoiFichier.size(), 721u);
    EXPECT_EQ(f->Text9->text(), QStringLiteral("360"));
    EXPECT_EQ(f->Grille->TextMatrix(1, 3), T(755));
    // An out-and-back file law: the follower ends where it started, not at the stroke's end.
    EXPECT_EQ(f->Grille->TextMatrix(1, 0), QStringLiteral("0"));
    EXPECT_EQ(f->Grille->TextMatrix(1, 1), QStringLiteral("0"));
    f->Combo2->setEditText(QStringLiteral("1"));
    EXPECT_TRUE(f->Calculer_Click());
    EXPECT_EQ(Etat.Came->NbPoints, 360);
    EXPECT_NEAR(Etat.Came->PointsLoi[180].Position, 30, 1e-6);
    EXPECT_NEAR(Etat.Came->PointsLoi[360].Position, 0, 1e-6);
}

TEST_F(FenetresCame, DoCylOscProposeLaCoteA)
{
    struct Cas {
        Reponse reponse;
        double pivotX;
        const char* texte;
    };
    for (const Cas c : {Cas{Reponse::Oui, 93.3, "93.3"}, Cas{Reponse::Non, 50, "50"}}) {
        DoCylOsc* f = DoCylOscPret(2);
        EXPECT_TRUE(f->Picture5->isEnabled());
        TapePage(f, {"0", "30", "180", "MS", "0.5"});
        EXPECT_EQ(f->Text9->text(), QStringLiteral("30"));
        TapePage(f, {"", "0", "180", "MS", "0.5"});
        Messages();
        DialoguesScriptes::AjouteReponse(c.reponse);
        const bool calcule = f->Calculer_Click();
        const auto m = Messages();
        ASSERT_FALSE(m.empty());
        EXPECT_TRUE(m[0].startsWith(T(528) + " 'a' " + T(529) + "\r\n\r\na = 93.3\r\n\r\n" + T(530) + " :  50 " +
                                    T(531)))
            << m[0].toStdString();
        EXPECT_DOUBLE_EQ(Etat.Came->PivotX, c.pivotX);
        EXPECT_EQ(f->Text1->text(), QString::fromLatin1(c.texte));
        EXPECT_TRUE(calcule);
        EXPECT_EQ(Etat.Came->Type, TypeCame::Oscillation);
        EXPECT_DOUBLE_EQ(Etat.Came->InertieO1, 0.1);
        EXPECT_TRUE(Etat.Document->Calculee());
        DoCylOsc::Decharge();
    }
}

// The same question in a real box answered with Enter: the distance typed stays.
TEST_F(FenetresCame, DoCylOscEntreeGardeLaCoteTapee)
{
    DoCylOsc* f = DoCylOscPret(2);
    MontreActive(f);
    TapePage(f, {"0", "30", "180", "MS", "0.5"});
    TapePage(f, {"", "0", "180", "MS", "0.5"});
    ASSERT_EQ(f->Text1->text(), QStringLiteral("50"));
    {
        BoitesAuClavier boites(Qt::Key_Return);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_FALSE(boites.Textes().isEmpty());
        EXPECT_TRUE(boites.Textes()[0].startsWith(T(528) + " 'a' " + T(529) + "\r\n\r\na = 93.3\r\n"))
            << boites.Textes()[0].toStdString();
    }
    EXPECT_EQ(f->Text1->text(), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(Etat.Came->PivotX, 50);
    DoCylOsc::Decharge();
}

// The proposed 'a' centres the roller's run round the drum over the whole swing, from
// its lowest to its highest arm angle, on either side of the arm square to the axis.
TEST_F(FenetresCame, DoCylOscCentreLeDebattementDuBras)
{
    struct Cas {
        const char* bras;
        const char* debut;
        const char* fin;
        const char* propose;
    };
    const Cas cas[] = {{"130", "-30", "10", "121.29"}, {"100", "0", "-30", "93.3"}, {"100", "20", "50", "79.12"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.propose);
        DoCylOsc* f = DoCylOscPret(2);
        Tape(f->Text2, QString::fromLatin1(c.bras));
        TapePage(f, {c.debut, c.fin, "180", "MS", "0.5"});
        TapePage(f, {"", c.debut, "180", "MS", "0.5"});
        ASSERT_TRUE(f->Calculer->isEnabled());
        Messages();
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        const auto m = Messages();
        ASSERT_FALSE(m.empty());
        EXPECT_TRUE(m[0].startsWith(T(528) + " 'a' " + T(529) + "\r\n\r\na = " + c.propose + "\r\n"))
            << m[0].toStdString();
        EXPECT_EQ(f->Text1->text(), QString::fromLatin1(c.propose));
        EXPECT_DOUBLE_EQ(Etat.Came->PivotX, QString::fromLatin1(c.propose).toDouble());
        DoCylOsc::Decharge();
    }
}

TEST_F(FenetresCame, DoCylOscResumeLesAnglesDuBras)
{
    DoCylOsc* f = DoCylOscPret(2);
    TapePage(f, {"0", "30", "180", "MS", "0.5"});
    TapePage(f, {"", "0", "180", "MS", "0.5"});
    EXPECT_EQ(f->Grille->TextMatrix(1, 0), QStringLiteral("0"));
    EXPECT_EQ(f->Grille->TextMatrix(1, 1), QStringLiteral("30"));
    EXPECT_EQ(f->Grille->TextMatrix(2, 0), QStringLiteral("30"));
    EXPECT_EQ(f->Grille->TextMatrix(2, 1), QStringLiteral("0"));
    DoCylOsc::Decharge();
}

TEST_F(FenetresCame, DoCylOscSansDiametrePasDeSegments)
{
    auto* f = Ouvre<DoCylOsc>();
    f->Text4->setText(QStringLiteral("60"));
    f->Text5->setText(QStringLiteral("10"));
    f->LitDonneesMecanisme();
    EXPECT_FALSE(f->Picture5->isEnabled());
    f->Text3->setText(QStringLiteral("100"));
    f->LitDonneesMecanisme();
    EXPECT_TRUE(f->Picture5->isEnabled());
}

// A speed set to 0 once the pages are open is refused on every window, never divided by.
TEST_F(FenetresCame, VitesseRemiseAZeroRefusee)
{
    struct Cas {
        const char* fenetre;
        std::function<FenetreDonnees*()> ouvre;
    };
    const Cas cas[] = {
        {"DoProfil",
         [] {
             DoProfil* f = DoProfilPret(2);
             Tape(f->Text1, QStringLiteral("0"));
             return static_cast<FenetreDonnees*>(f);
         }},
        {"DoCyl",
         [] {
             DoCyl* f = DoCylPret(2);
             Tape(f->Text1, QStringLiteral("0"));
             return static_cast<FenetreDonnees*>(f);
         }},
        {"DoCylOsc",
         [] {
             DoCylOsc* f = DoCylOscPret(2);
             f->Text4->setText(QStringLiteral("0"));
             f->LitDonneesMecanisme();
             return static_cast<FenetreDonnees*>(f);
         }},
    };
    for (const Cas& c : cas) {
        FenetreDonnees* f = c.ouvre();
        EXPECT_TRUE(f->Picture5->isEnabled()) << c.fenetre;
        Messages();
        TapePage(f, {"0", "30", "180", "MS", "0.5"});
        // Said once, named by the speed field's caption.
        const std::vector<QString> m = Messages();
        ASSERT_EQ(m.size(), 1u) << c.fenetre;
        EXPECT_TRUE(m.front().endsWith(T(808) + QLatin1Char(' ') + T(69)) && !m.front().startsWith(T(808)))
            << c.fenetre << ": " << m.front().toStdString();
        EXPECT_FALSE(Etat.Came->Segments[1].SegmentValide) << c.fenetre;
        EXPECT_EQ(Etat.SegmentCourant, 1) << c.fenetre;
    }
}

TEST_F(FenetresCame, TextesDesFenetres)
{
    struct Cas {
        const char* nom;
        std::function<FenetreDonnees*()> ouvre;
        QString enteteColonne0;
        const char* etiquette;
        int texte;
    };
    const Cas cas[] = {
        {"DoProfil", [] { return static_cast<FenetreDonnees*>(Ouvre<DoProfil>()); }, Texte(733), "Label34", 190},
        {"DoCyl", [] { return static_cast<FenetreDonnees*>(Ouvre<DoCyl>()); }, Texte(735), "Label34", 404},
        {"DoCylOsc", [] { return static_cast<FenetreDonnees*>(Ouvre<DoCylOsc>()); }, Texte(730), "Label34", 188},
    };
    for (const Cas& c : cas) {
        FenetreDonnees* f = c.ouvre();
        EXPECT_EQ(f->windowTitle(), T(198)) << c.nom;
        EXPECT_EQ(f->Frame1->title(), T(187)) << c.nom;
        EXPECT_EQ(f->Calculer->text(), T(174)) << c.nom;
        EXPECT_EQ(f->Grille->TextMatrix(0, 3), T(103)) << c.nom;
        EXPECT_EQ(f->Grille->TextMatrix(0, 0), c.enteteColonne0) << c.nom;
        EXPECT_EQ(f->findChild<QLabel*>(QString::fromLatin1(c.etiquette))->text(), T(c.texte)) << c.nom;
    }
    auto* profil = DoProfil::Instance();
    EXPECT_EQ(profil->findChild<QLabel*>(QStringLiteral("Label32"))->text(), Texte(739));
    EXPECT_EQ(profil->findChild<QLabel*>(QStringLiteral("Label47"))->text(), T(507));
}

// The speed corrected (and the roller radius) after some pages were accepted, with the
// keys a person types: the pages stay, their times follow the new speed, and the entry
// goes on where it was.
TEST_F(FenetresCame, UneVitesseCorrigeeGardeLesSegmentsTapes)
{
    struct Cas {
        const char* fenetre;
        std::function<FenetreDonnees*()> ouvre; // at page 1 of 3, 60 rpm
        std::function<QLineEdit*(FenetreDonnees*)> vitesse, rayon;
        Page pages[3];
    };
    const Cas cas[] = {
        {"DatoCama", [] { return static_cast<FenetreDonnees*>(DatoCamaPret(3)); },
         [](FenetreDonnees* f) { return static_cast<DatoCama*>(f)->Text18; }, nullptr,
         {{"30", "45", "120", "MS", "0.5"}, {"", "30", "120", "CYC", "0.5"}, {"", "30", "120", "MS", "0.5"}}},
        {"DoProfil", [] { return static_cast<FenetreDonnees*>(DoProfilPret(3)); },
         [](FenetreDonnees* f) { return static_cast<DoProfil*>(f)->Text1; },
         [](FenetreDonnees* f) { return static_cast<DoProfil*>(f)->Text2; },
         {{"40", "60", "120", "MS", "0.5"}, {"", "40", "120", "CYC", "0.5"}, {"", "40", "120", "MS", "0.5"}}},
        {"DoCyl", [] { return static_cast<FenetreDonnees*>(DoCylPret(3)); },
         [](FenetreDonnees* f) { return static_cast<DoCyl*>(f)->Text1; },
         [](FenetreDonnees* f) { return static_cast<DoCyl*>(f)->Text2; },
         {{"0", "30", "120", "MS", "0.5"}, {"", "0", "120", "CYC", "0.5"}, {"", "0", "120", "MS", "0.5"}}},
        {"DoCylOsc", [] { return static_cast<FenetreDonnees*>(DoCylOscPret(3)); },
         [](FenetreDonnees* f) { return static_cast<DoCylOsc*>(f)->Text4; },
         [](FenetreDonnees* f) { return static_cast<DoCylOsc*>(f)->Text5; },
         {{"0", "20", "120", "MS", "0.5"}, {"", "0", "120", "CYC", "0.5"}, {"", "0", "120", "MS", "0.5"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fenetre);
        FenetreDonnees* f = c.ouvre();
        TapePage(f, c.pages[0]);
        TapePage(f, c.pages[1]);
        ASSERT_EQ(Etat.SegmentCourant, 3);
        const QString ligne2 = f->Grille->TextMatrix(2, 1);

        // 60 corrected to 120: the last figure rubbed out, then "20" typed.
        QLineEdit* vitesse = c.vitesse(f);
        vitesse->setFocus();
        QTest::keyClick(vitesse, Qt::Key_End);
        QTest::keyClick(vitesse, Qt::Key_Backspace);
        QTest::keyClick(vitesse, Qt::Key_Backspace);
        QTest::keyClicks(vitesse, QStringLiteral("120"));
        ASSERT_DOUBLE_EQ(Etat.Came->VitesseCame, 120);
        if (c.rayon) {
            QLineEdit* rayon = c.rayon(f);
            rayon->setFocus();
            QTest::keyClick(rayon, Qt::Key_End);
            QTest::keyClicks(rayon, QStringLiteral("5"));
        }
        EXPECT_EQ(Etat.SegmentCourant, 3);
        EXPECT_TRUE(f->Suivante->isEnabled());
        EXPECT_FALSE(f->ChampDebut()->isEnabled());
        EXPECT_EQ(f->Grille->TextMatrix(2, 1), ligne2);
        for (int k = 1; k <= 2; ++k) {
            ASSERT_TRUE(Etat.Came->Segments[static_cast<size_t>(k)].SegmentValide) << k;
            // 120 degrees of cam at 120 rpm: a sixth of a second.
            EXPECT_DOUBLE_EQ(Etat.Came->Segments[static_cast<size_t>(k)].Temps, 120.0 / 120 / 6) << k;
        }
        TapePage(f, c.pages[2]);
        EXPECT_TRUE(Etat.Came->Segments[3].SegmentValide);
        EXPECT_DOUBLE_EQ(Etat.Came->Segments[3].Temps, 120.0 / 120 / 6);
        EXPECT_TRUE(f->Calculer->isEnabled());
        EXPECT_TRUE(Messages().empty());
        DatoCama::Decharge();
        DoProfil::Decharge();
        DoCyl::Decharge();
        DoCylOsc::Decharge();
    }
}

// The segment summary grid of every data window shows all its columns, the last ("S.")
// whole, without a horizontal scroll, once the window is on screen.
TEST_F(FenetresCame, LaGrilleDesSegmentsMontreToutesSesColonnes)
{
    const std::pair<const char*, std::function<FenetreDonnees*()>> fenetres[] = {
        {"DatoCama", [] { return static_cast<FenetreDonnees*>(DatoCama::Instance()); }},
        {"DoProfil", [] { return static_cast<FenetreDonnees*>(DoProfil::Instance()); }},
        {"DoCyl", [] { return static_cast<FenetreDonnees*>(DoCyl::Instance()); }},
        {"DoCylOsc", [] { return static_cast<FenetreDonnees*>(DoCylOsc::Instance()); }}};
    for (const auto& [nom, ouvre] : fenetres) {
        SCOPED_TRACE(nom);
        FenetreDonnees* f = ouvre();
        f->show();
        QApplication::processEvents();
        ::Grille* g = f->Grille;
        const int derniere = g->Cols() - 1;
        EXPECT_LE(g->columnViewportPosition(derniere) + g->columnWidth(derniere), g->viewport()->width());
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
        f->hide();
    }
}

namespace {

// The data windows of a disc cam and of the two cylindrical cams, each at page 1 of 2.
struct FenetreAPage {
    const char* nom;
    std::function<FenetreDonnees*()> ouvre;
    Page page1;
};

const std::vector<FenetreAPage>& FenetresAPage()
{
    static const std::vector<FenetreAPage> fenetres = {
        {"DatoCama",
         [] {
             auto* f = Ouvre<DatoCama>();
             const std::pair<QLineEdit*, const char*> champs[] = {
                 {f->Text1, "100"}, {f->Text2, "0"}, {f->Text3, "60"}, {f->Text4, "80"}, {f->Text5, "0"},
                 {f->Text6, "10"},  {f->Text7, "2"}, {f->Text8, "1"},  {f->Text9, "20"}, {f->Text10, "1"},
                 {f->Text11, "0"},  {f->Text12, "0"}, {f->Text18, "60"}};
             for (const auto& [champ, texte] : champs)
                 champ->setText(QString::fromLatin1(texte));
             f->LitDonneesMecanisme();
             f->Text13->setText(QStringLiteral("2"));
             f->Text13_LostFocus();
             return static_cast<FenetreDonnees*>(f);
         },
         {"30", "45", "110", "CYC", "0.5"}},
        {"DoCyl", [] { return static_cast<FenetreDonnees*>(DoCylPret(2)); }, {"0", "30", "110", "CYC", "0.5"}},
        {"DoCylOsc", [] { return static_cast<FenetreDonnees*>(DoCylOscPret(2)); }, {"-65", "-40", "110", "CYC", "0.5"}},
    };
    return fenetres;
}

void DechargeTout()
{
    DatoCama::Decharge();
    DoProfil::Decharge();
    DoCyl::Decharge();
    DoCylOsc::Decharge();
}

} // namespace

// A law chosen in the list, with the mouse or typed and Enter: C comes with the law's
// value, all of it selected, so that a C typed then replaces it ("0.5", not "0.50.5").
TEST_F(FenetresCame, LeCDeLaLoiChoisieEstRemplacePasCompleteParLaFrappe)
{
    for (const FenetreAPage& fenetre : FenetresAPage()) {
        for (const bool souris : {true, false}) {
            SCOPED_TRACE(std::string(fenetre.nom) + (souris ? " mouse" : " keys"));
            FenetreDonnees* f = fenetre.ouvre();
            MontreActive(f->window());
            if (f->ChampDebut()->isEnabled())
                f->ChampDebut()->setText(QString::fromLatin1(fenetre.page1.debut));
            f->ChampFin()->setText(QString::fromLatin1(fenetre.page1.fin));
            f->ChampDuree()->setText(QString::fromLatin1(fenetre.page1.duree));
            Clique(f->Combo1->lineEdit());
            if (souris) {
                ChoisitALaSouris(f->Combo1, QStringLiteral("CYC"));
            } else {
                f->Combo1->lineEdit()->selectAll();
                ::Tape(QStringLiteral("CYC"));
                ::Entree();
            }
            ASSERT_EQ(Focus(), f->ChampC());
            ASSERT_FALSE(f->ChampC()->text().isEmpty()) << f->Combo1->currentText().toStdString() << " " << f->ChampFin()->text().toStdString();
            ::Tape(QStringLiteral("0.3"));
            EXPECT_EQ(f->ChampC()->text(), QStringLiteral("0.3"));
            EXPECT_TRUE(Messages().empty());
            DechargeTout();
        }
    }
}

// The page with the keyboard only: Tab walks start, end, rotation, law and C in the order
// they show, so a law typed after Tab lands in the law box and C after the next Tab.
TEST_F(FenetresCame, TabParcourtLaPageDansLOrdreAffiche)
{
    for (const FenetreAPage& fenetre : FenetresAPage()) {
        SCOPED_TRACE(fenetre.nom);
        FenetreDonnees* f = fenetre.ouvre();
        MontreActive(f->window());
        QLineEdit* premier = f->ChampDebut()->isEnabled() ? f->ChampDebut() : f->ChampFin();
        Clique(premier);
        if (premier == f->ChampDebut()) {
            premier->selectAll();
            ::Tape(QString::fromLatin1(fenetre.page1.debut));
            Tab();
        }
        ASSERT_EQ(Focus(), f->ChampFin());
        ::Tape(QString::fromLatin1(fenetre.page1.fin));
        Tab();
        ASSERT_EQ(Focus(), f->ChampDuree());
        ::Tape(QString::fromLatin1(fenetre.page1.duree));
        Tab();
        ASSERT_EQ(Focus(), f->Combo1);
        f->Combo1->lineEdit()->selectAll();
        ::Tape(QStringLiteral("CYC"));
        Tab();
        ASSERT_EQ(Focus(), f->ChampC());
        EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("CYC"));
        EXPECT_EQ(f->ChampDuree()->text(), QString::fromLatin1(fenetre.page1.duree));
        f->ChampC()->selectAll();
        ::Tape(QStringLiteral("0.3"));
        EXPECT_EQ(f->ChampC()->text(), QStringLiteral("0.3"));
        EXPECT_TRUE(Messages().empty());
        DechargeTout();
    }
}

// A new study of the same kind opens on an empty segment grid: nothing of the study
// before shows, whether the new one's fields are still empty or being typed.
TEST_F(FenetresCame, UneNouvelleEtudeNeMontreRienDeLaPrecedente)
{
    for (const FenetreAPage& fenetre : FenetresAPage()) {
        SCOPED_TRACE(fenetre.nom);
        FenetreDonnees* f = fenetre.ouvre();
        TapePage(f, fenetre.page1);
        ASSERT_EQ(Etat.SegmentCourant, 2);
        ASSERT_FALSE(f->Grille->TextMatrix(1, 0).isEmpty());
        DechargeTout();

        // File > New, the same kind chosen again.
        f = fenetre.ouvre();
        auto grilleVide = [f] {
            for (int r = 1; r < f->Grille->Rows(); ++r)
                for (int c = 0; c < f->Grille->Cols(); ++c)
                    if (!f->Grille->TextMatrix(r, c).isEmpty())
                        return false;
            return true;
        };
        EXPECT_TRUE(grilleVide());
        EXPECT_EQ(Etat.SegmentCourant, 1);
        DechargeTout();
        Etat.SegmentCourant = 2;
        f = std::string(fenetre.nom) == "DatoCama" ? static_cast<FenetreDonnees*>(Ouvre<DatoCama>())
            : std::string(fenetre.nom) == "DoCyl"  ? static_cast<FenetreDonnees*>(Ouvre<DoCyl>())
                                                   : static_cast<FenetreDonnees*>(Ouvre<DoCylOsc>());
        EXPECT_TRUE(grilleVide());
        DechargeTout();
    }
}

// A law name refused as the user leaves the law box (Enter towards C, or Tab), the box
// closed with Enter: the law box has the focus back, it alone is marked, and C is left
// as it was, so that the next keys go to the law.
TEST_F(FenetresCame, LaLoiRefuseeGardeLeFocus)
{
    std::vector<FenetreAPage> fenetres = FenetresAPage();
    fenetres.push_back({"DoProfil", [] { return static_cast<FenetreDonnees*>(DoProfilPret(2)); },
                        {"40", "62", "30", "CYC", "0.5"}});
    for (const FenetreAPage& fenetre : fenetres) {
        for (const bool entree : {true, false}) {
            SCOPED_TRACE(std::string(fenetre.nom) + (entree ? " Enter" : " Tab"));
            FenetreDonnees* f = fenetre.ouvre();
            MontreActive(f->window());
            if (f->ChampDebut()->isEnabled())
                f->ChampDebut()->setText(QString::fromLatin1(fenetre.page1.debut));
            f->ChampFin()->setText(QString::fromLatin1(fenetre.page1.fin));
            f->ChampDuree()->setText(QString::fromLatin1(fenetre.page1.duree));
            f->ChampC()->setText(QStringLiteral("0.3"));
            Clique(f->Combo1->lineEdit());
            f->Combo1->lineEdit()->selectAll();
            {
                BoitesAuClavier boites(Qt::Key_Return);
                ::Tape(QStringLiteral("Inconnue"));
                if (entree)
                    ::Entree();
                else
                    Tab();
                QApplication::processEvents();
                EXPECT_EQ(boites.Textes(), QStringList{MessageDuChamp(LegendeChamp(f->Combo1),
                                                                      LoiHorsListe(QStringLiteral("Inconnue")))});
            }
            QApplication::processEvents();
            EXPECT_EQ(Focus(), f->Combo1);
            // The name typed stays, selected, to be corrected: not replaced by the list's own.
            EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Inconnue"));
            EXPECT_EQ(f->Combo1->lineEdit()->selectedText(), QStringLiteral("Inconnue"));
            EXPECT_EQ(FondAffiche(f->Combo1->lineEdit()), QColor(Qt::cyan));
            EXPECT_EQ(f->ChampC()->text(), QStringLiteral("0.3"));
            EXPECT_NE(FondAffiche(f->ChampC()), QColor(Qt::cyan));
            ::Tape(QStringLiteral("CYC"));
            EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("CYC"));
            EXPECT_TRUE(Messages().empty());
            DechargeTout();
        }
    }
}

// A cam speed that is no speed ("abc", 0 is no turning cam), left by Tab, Enter or a
// click on the next field: refused once, naming the field, the focus back on it with its
// text selected and only it marked; the next keys retype it, and a good speed then opens
// the segment panel. Enter at the end of the mechanism fields with the panel still closed
// says which field holds it back.
TEST_F(FenetresCame, LaVitesseRefuseeGardeLeFocus)
{
    struct Fenetre {
        const char* nom;
        std::function<FenetreDonnees*()> ouvre;
    };
    const Fenetre fenetres[] = {{"DoProfil", [] { return static_cast<FenetreDonnees*>(Ouvre<DoProfil>()); }},
                                {"DoCyl", [] { return static_cast<FenetreDonnees*>(Ouvre<DoCyl>()); }}};
    enum class Sortie { Tab, Entree, Clic };
    for (const Fenetre& fenetre : fenetres) {
        for (const Sortie sortie : {Sortie::Tab, Sortie::Entree, Sortie::Clic}) {
            SCOPED_TRACE(std::string(fenetre.nom) + " " + std::to_string(static_cast<int>(sortie)));
            FenetreDonnees* f = fenetre.ouvre();
            MontreActive(f->window());
            auto* vitesse = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
            auto* rayon = f->findChild<QLineEdit*>(QStringLiteral("Text2"));
            ASSERT_NE(rayon, nullptr);
            Clique(vitesse);
            {
                BoitesAuClavier boites(Qt::Key_Return);
                ::Tape(QStringLiteral("abc"));
                if (sortie == Sortie::Tab)
                    Tab();
                else if (sortie == Sortie::Entree)
                    ::Entree();
                else
                    Clique(rayon);
                QApplication::processEvents();
                ASSERT_EQ(boites.Textes().size(), 1);
                QString raison;
                EXPECT_TRUE(RefusNommeLeChamp(boites.Textes()[0], MessagePlage(QStringLiteral("abc"), GrandeurDe(&DonneesEtudeCame::VitesseCame)), vitesse, &raison))
                    << raison.toStdString();
            }
            QApplication::processEvents();
            EXPECT_EQ(Focus(), vitesse);
            EXPECT_NE(FondAffiche(rayon), QColor(Qt::cyan));
            ::Tape(QStringLiteral("60"));
            EXPECT_EQ(vitesse->text(), QStringLiteral("60"));
            Tab();
            ::Tape(QStringLiteral("10"));
            EXPECT_EQ(rayon->text(), QStringLiteral("10"));
            EXPECT_TRUE(f->Picture5->isEnabled());
            EXPECT_TRUE(Messages().empty());
            DechargeTout();
        }
    }
}

// Enter through the mechanism fields with a speed of 0: the panel stays closed and the
// speed is refused as the segment pages refuse it, not passed over in silence.
TEST_F(FenetresCame, EntreeEnFinDeMecanismeDitCeQuiRetientLesSegments)
{
    auto* f = Ouvre<DoProfil>();
    MontreActive(f->window());
    Clique(f->Text1);
    {
        BoitesAuClavier boites(Qt::Key_Return);
        for (const char* t : {"0", "8", "10", "4", "0"}) {
            ::Tape(QString::fromLatin1(t));
            ::Entree();
            QApplication::processEvents();
        }
        EXPECT_FALSE(f->Picture5->isEnabled());
        ASSERT_EQ(boites.Textes().size(), 1);
        EXPECT_EQ(boites.Textes()[0], MessageDuChamp(LegendeChamp(f->Text1), T(69)));
    }
    QApplication::processEvents();
    EXPECT_EQ(Focus(), f->Text1);
    ::Tape(QStringLiteral("60"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("60"));
    EXPECT_TRUE(f->Picture5->isEnabled());
    DechargeTout();
}

// The count of every data window's segments, clicked into and out of or entered unchanged,
// raised or lowered, with two pages accepted or all three: no accepted page goes unasked,
// and the question's default (Enter on the real box) keeps them all.
TEST_F(FenetresCame, LeNombreDeSegmentsGardeLesPagesAcceptees)
{
    struct Fenetre {
        const char* nom;
        std::function<FenetreDonnees*()> ouvre; // at page 1 of 3
        Page pages[3];
        QLineEdit* (*ailleurs)(FenetreDonnees*); // a field of the mechanism, clicked to leave the count
    };
    const Fenetre fenetres[] = {
        {"DatoCama", [] { return static_cast<FenetreDonnees*>(DatoCamaPret(3)); },
         {{"30", "45", "120", "MS", "0.5"}, {"", "30", "120", "CYC", "0.5"}, {"", "30", "120", "MS", "0.5"}},
         [](FenetreDonnees* f) { return static_cast<DatoCama*>(f)->Text1; }},
        {"DoProfil", [] { return static_cast<FenetreDonnees*>(DoProfilPret(3)); },
         {{"40", "60", "120", "MS", "0.5"}, {"", "40", "120", "CYC", "0.5"}, {"", "40", "120", "MS", "0.5"}},
         [](FenetreDonnees* f) { return static_cast<DoProfil*>(f)->Text1; }},
        {"DoCyl", [] { return static_cast<FenetreDonnees*>(DoCylPret(3)); },
         {{"0", "30", "120", "MS", "0.5"}, {"", "0", "120", "CYC", "0.5"}, {"", "0", "120", "MS", "0.5"}},
         [](FenetreDonnees* f) { return static_cast<DoCyl*>(f)->Text1; }},
        {"DoCylOsc", [] { return static_cast<FenetreDonnees*>(DoCylOscPret(3)); },
         {{"0", "20", "120", "MS", "0.5"}, {"", "0", "120", "CYC", "0.5"}, {"", "0", "120", "MS", "0.5"}},
         [](FenetreDonnees* f) { return static_cast<DoCylOsc*>(f)->Text1; }},
    };
    enum class Geste { CliqueDedansDehors, EntreeInchangee, PlusGrand, PlusPetitEntree, PlusPetitOk };
    struct Cas {
        const char* nom;
        Geste geste;
        int nbApres;     // the count the study holds afterwards
        bool question;   // the question about the pages removed was asked
    };
    const Cas cas[] = {
        {"clicked in and out", Geste::CliqueDedansDehors, 3, false},
        {"Enter, unchanged", Geste::EntreeInchangee, 3, false},
        {"4", Geste::PlusGrand, 4, false},
        {"1, Enter on the question", Geste::PlusPetitEntree, 3, true},
        {"1, OK", Geste::PlusPetitOk, 1, true},
    };
    for (const Fenetre& w : fenetres)
        for (const bool toutes : {false, true})
            for (const Cas& c : cas) {
                SCOPED_TRACE(std::string(w.nom) + (toutes ? ", 3 pages accepted, " : ", 2 pages accepted, ") + c.nom);
                FenetreDonnees* f = w.ouvre();
                MontreActive(f);
                const int acceptees = toutes ? 3 : 2;
                for (int k = 0; k < acceptees; ++k)
                    TapePage(f, w.pages[k]);
                ASSERT_EQ(f->Calculer->isEnabled(), toutes);
                std::vector<QString> lignes;
                for (int k = 1; k <= acceptees; ++k)
                    lignes.push_back(f->Grille->TextMatrix(k, 1) + f->Grille->TextMatrix(k, 3));
                Messages();
                QLineEdit* nb = f->ChampNbSegments();
                switch (c.geste) {
                case Geste::CliqueDedansDehors:
                    Clique(nb);
                    Clique(w.ailleurs(f));
                    EXPECT_EQ(Focus(), w.ailleurs(f));
                    break;
                case Geste::EntreeInchangee:
                    Clique(nb);
                    Entree();
                    break;
                case Geste::PlusGrand:
                    Saisit(nb, QStringLiteral("4"));
                    Tab();
                    break;
                case Geste::PlusPetitEntree: {
                    BoitesAuClavier boites(Qt::Key_Return);
                    Saisit(nb, QStringLiteral("1"));
                    Tab();
                    EXPECT_EQ(boites.Textes(), QStringList{T(1470)});
                    EXPECT_EQ(Focus(), nb);
                    EXPECT_EQ(nb->selectedText(), QStringLiteral("3"));
                    break;
                }
                case Geste::PlusPetitOk:
                    DialoguesScriptes::AjouteReponse(Reponse::Ok);
                    Saisit(nb, QStringLiteral("1"));
                    Tab();
                    break;
                }
                const std::vector<QString> vus = Messages();
                EXPECT_EQ(std::count(vus.begin(), vus.end(), T(1470)), c.question && c.geste == Geste::PlusPetitOk ? 1 : 0);
                EXPECT_EQ(Etat.Came->NbSegments, c.nbApres);
                EXPECT_EQ(nb->text().toInt(), c.nbApres);
                const int gardees = std::min(acceptees, c.nbApres);
                for (int k = 1; k <= gardees; ++k) {
                    EXPECT_TRUE(Etat.Came->Segments[static_cast<size_t>(k)].SegmentValide) << k;
                    EXPECT_EQ(f->Grille->TextMatrix(k, 1) + f->Grille->TextMatrix(k, 3), lignes[static_cast<size_t>(k) - 1]) << k;
                }
                EXPECT_EQ(Etat.Came->Segments.size(), static_cast<size_t>(c.nbApres) + 1);
                EXPECT_EQ(f->Grille->Rows(), std::max(2, c.nbApres + 1));
                // Every page there is accepted: on to the calculation; else the entry goes on at
                // the first page not accepted, starting where the last accepted one ends.
                const bool finie = gardees == c.nbApres;
                EXPECT_EQ(f->Calculer->isEnabled(), finie);
                EXPECT_EQ(f->Frame1->isEnabled(), !finie);
                if (!finie) {
                    EXPECT_EQ(Etat.SegmentCourant, gardees + 1);
                    EXPECT_EQ(f->Frame1->title(), T(187) + QLatin1Char(' ') + QString::number(gardees + 1));
                    EXPECT_FALSE(f->ChampDebut()->isEnabled());
                    EXPECT_DOUBLE_EQ(f->ChampDebut()->text().toDouble(),
                                     QString::fromLatin1(w.pages[gardees - 1].fin).toDouble());
                }
                DatoCama::Decharge();
                DoProfil::Decharge();
                DoCyl::Decharge();
                DoCylOsc::Decharge();
            }
}

// The gravity angle beside its dial: what is typed is what is read, key by key ("12." on the
// way to 12.5, "-" on the way to -90), the dial following each value that reads as an angle;
// a text that is no angle of one turn either way is refused as it is left, never cut.
TEST_F(FenetresCame, LAngleDeGraviteTapeEstCeQuiEstLu)
{
    auto* f = Ouvre<DatoCama>();
    MontreActive(f->window());
    const struct {
        const char* texte;
        int cadran; // the dial's degrees, or -1: refused as it is left
    } cas[] = {{"12.5", 12}, {"-90", 270}, {"359.4", 359}, {"0", 0}, {"360", 0}, {"361", -1}, {"12,5", -1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        f->Text17->setFocus(Qt::MouseFocusReason);
        f->Text17->selectAll();
        QTest::keyClicks(f->Text17, QString::fromLatin1(c.texte));
        EXPECT_EQ(f->Text17->text(), QString::fromLatin1(c.texte));
        if (c.cadran >= 0)
            EXPECT_EQ(f->HScroll1->value(), c.cadran);
        DialoguesScriptes::Efface();
        QTest::keyClick(f->Text17, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(DialoguesScriptes::Messages().size(), c.cadran >= 0 ? 0u : 1u);
        EXPECT_EQ(f->Text17->text(), QString::fromLatin1(c.texte));
    }
}

// An empty segment count at the end of the Enter chain is asked for when Enter uses it,
// once; it never holds the person in the field: a click on another field takes the focus
// with no box, and Back asks only its own question. A count typed and Enter moves on to
// the step list with its text selected, so the digit typed there replaces it ("2", not "12").
TEST_F(FenetresCame, LeNombreDeSegmentsVideNeRetientPas)
{
    const std::pair<const char*, std::function<FenetreDonnees*()>> fenetres[] = {
        {"DoProfil",
         [] {
             auto* f = Ouvre<DoProfil>();
             Tape(f->Text1, QStringLiteral("60"));
             Tape(f->Text2, QStringLiteral("10"));
             f->Text10->setText(QStringLiteral("20"));
             f->Text4->setText(QStringLiteral("1"));
             return static_cast<FenetreDonnees*>(f);
         }},
        {"DoCylOsc", [] {
             auto* f = Ouvre<DoCylOsc>();
             const std::pair<QLineEdit*, const char*> champs[] = {{f->Text1, "50"}, {f->Text2, "100"}, {f->Text3, "100"},
                                                                  {f->Text4, "60"}, {f->Text5, "10"}, {f->Text6, "0.1"},
                                                                  {f->Text7, "0"}};
             for (const auto& [champ, texte] : champs)
                 champ->setText(QString::fromLatin1(texte));
             f->LitDonneesMecanisme();
             return static_cast<FenetreDonnees*>(f);
         }}};
    for (const auto& [nom, ouvre] : fenetres) {
        SCOPED_TRACE(nom);
        FenetreDonnees* f = ouvre();
        MontreActive(f->window());
        QLineEdit* nb = f->ChampNbSegments();
        ASSERT_TRUE(nb->isEnabled());
        Clique(nb);
        nb->clear();
        {
            BoitesAuClavier boites(Qt::Key_Return);
            // Left empty by a click on another field: nothing said, the focus goes there.
            QWidget* autre = f->ChampDebut()->isEnabled() ? static_cast<QWidget*>(f->ChampDebut()) : f->Combo2;
            Clique(autre);
            QApplication::processEvents();
            EXPECT_TRUE(boites.Textes().isEmpty());
            EXPECT_NE(Focus(), nb);
            Clique(nb);
            ::Entree();
            QApplication::processEvents();
            // Enter uses the count: it is asked for, the focus back on it.
            ASSERT_EQ(boites.Textes().size(), 1);
            // Said empty, after its caption.
            EXPECT_TRUE(RefusNommeLeChamp(boites.Textes()[0], T(1920), nb)) << boites.Textes()[0].toStdString();
            EXPECT_EQ(Focus(), nb);
            // A click on another field goes there, nothing said.
            Clique(f->ChampDebut()->isEnabled() ? static_cast<QWidget*>(f->ChampDebut()) : f->Combo2);
            QApplication::processEvents();
            EXPECT_EQ(boites.Textes().size(), 1);
            EXPECT_NE(Focus(), nb);
            // Back from the empty field asks its own question only (Enter keeps the work).
            Clique(nb);
            Clique(f->Retour);
            QApplication::processEvents();
            ASSERT_EQ(boites.Textes().size(), 2);
            EXPECT_NE(boites.Textes()[1], T(72));
        }
        // The count typed and Enter: the step list, its text selected.
        Clique(nb);
        ::Tape(QStringLiteral("2"));
        ::Entree();
        QApplication::processEvents();
        ASSERT_TRUE(Focus() == f->Combo2 || Focus() == f->Combo2->lineEdit())
            << (Focus() ? Focus()->objectName().toStdString() : "none");
        EXPECT_EQ(f->Combo2->lineEdit()->selectedText(), f->Combo2->currentText());
        ::Tape(QStringLiteral("2"));
        EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("2"));
        DechargeTout();
    }
}
