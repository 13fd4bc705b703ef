#include "results/FichiersCameEtudes.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/Geometrie.h"
#include "frame/Divers.h"
#include "frame/OuvertureCame.h"
#include "frame/OuvertureCameLecture.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "results/FichiersCame.h"
#include "results/SeleSauv.h"
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/FichierLoi.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Support.h"
#include "study/CalculEtat.h"
#include "study/FichierLoiEtat.h"
#include "study/LoisEtat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <span>

namespace {

QString Golden(const char* nom) { return FichierTest(QStringLiteral("results/golden/") + QLatin1String(nom)); }

QStringList LignesDe(const QByteArray& octets)
{
    QStringList l = QString::fromLatin1(octets).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

QByteArray OctetsDe(const QStringList& lignes)
{
    QByteArray o;
    for (const QString& l : lignes)
        o += l.toLatin1() + "\r\n";
    return o;
}

class OuvertureCame : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier.OuvreBase();
        ChargeLois();
        ChargeTextesEtudes();
        Services.AfficheResultat = [this] { ++resultatsAffiches; };
        Services.TitreResultat = [this](const QString& t) { titres << t; };
        Services.AfficheCamesConjuguees = [this] { ++conjuguesAffiches; };
    }
    void TearDown() override { Services = ServicesProgramme{}; }

    QString Profil(const QString& nom) const { return dossier.Fichier(QStringLiteral("Profils/") + nom); }

    // An earlier study, computed and ready, that a refused file must leave as it is.
    void EtudePrecedente()
    {
        ChargeEtude(EtudesCame()[1]);
        Etat.Came->RayonGalet = 33;
        Etat.Came->DiametreCylindre = 44;
        Etat.Came->PivotX = 55;
        Etat.NomFichier = QStringLiteral("avant.Lin");
        Etat.Document->NoteCalcul();
    }
    void VerifieEtudePrecedente()
    {
        EXPECT_EQ(Etat.Came->Type, TypeCame::Lineaire);
        EXPECT_EQ(Etat.NomFichier, QStringLiteral("avant.Lin"));
        EXPECT_EQ(Etat.Came->RayonGalet, 33);
        EXPECT_EQ(Etat.Came->DiametreCylindre, 44);
        EXPECT_EQ(Etat.Came->PivotX, 55);
        EXPECT_EQ(Etat.Came->NbSegments, 4);
        EXPECT_EQ(Etat.Came->Segments.size(), 5u);
        EXPECT_EQ(Etat.Came->Segments[3].NomLoi, QStringLiteral("MSC25"));
        EXPECT_EQ(Etat.Came->PointsParDegre, 1);
        EXPECT_TRUE(Etat.Document->ResultatsCourants());
        EXPECT_TRUE(Etat.Document->ModifieeDepuisEnregistrement());
        EXPECT_EQ(resultatsAffiches, 0);
        EXPECT_TRUE(titres.isEmpty());
        EXPECT_EQ(conjuguesAffiches, 0);
    }

    DossierProgramme dossier;
    int resultatsAffiches = 0;
    int conjuguesAffiches = 0;
    QStringList titres;
};

// After the conjugate window has computed, Segments holds the follower cam's law and
// the study read stays in SegmentsConjugues (which keeps no time).
void VerifieEtude(const EtudeCame& e, bool segmentsConjugues = false)
{
    const auto& segments = segmentsConjugues ? Etat.Came->SegmentsConjugues : Etat.Came->Segments;
    EXPECT_EQ(NomTypeCame(Etat.Came->Type), QString::fromLatin1(e.type));
    for (const auto& [champ, valeur] : e.valeurs)
        EXPECT_EQ((*Etat.Came).*champ, valeur);
    ASSERT_EQ(Etat.Came->NbSegments, static_cast<int>(e.segments.size()));
    ASSERT_EQ(segments.size(), e.segments.size() + 1);
    for (size_t k = 1; k <= e.segments.size(); ++k) {
        const SegmentEtude& s = e.segments[k - 1];
        const SegmentLoi& g = segments[k];
        EXPECT_EQ(AnglesEtude(e) ? g.AngleDebut : g.PositionDebut, s.debut);
        EXPECT_EQ(AnglesEtude(e) ? g.AngleFin : g.PositionFin, s.fin);
        EXPECT_EQ(g.Duree, s.duree); // degrees again after the calculation
        EXPECT_EQ(g.NomLoi, QString::fromLatin1(s.loi));
        EXPECT_EQ(g.CoefS, s.c);
        if (!segmentsConjugues)
            EXPECT_DOUBLE_EQ(g.Temps, s.duree / Etat.Came->VitesseCame / 6);
    }
    EXPECT_EQ(Etat.Came->PointsParDegre, e.pointsParDegre);
}

TEST_F(OuvertureCame, ChaqueFichierDeReferenceSeRouvreEtSeResauveALIdentique)
{
    for (const EtudeCame& e : EtudesCame()) {
        SCOPED_TRACE(e.type);
        const QString type = QString::fromLatin1(e.type);
        const QString chemin = Profil(QString::fromLatin1(e.fichier));
        QFile::remove(chemin);
        ASSERT_TRUE(QFile::copy(Golden(e.fichier), chemin));
        EtudePrecedente();
        resultatsAffiches = conjuguesAffiches = 0;
        titres.clear();

        ASSERT_TRUE(OuvreCame(chemin));
        VerifieEtude(e);
        EXPECT_EQ(Etat.NomFichier, QString::fromLatin1(e.fichier));
        if (type == QLatin1String("ConjuguesOscillation")) {
            EXPECT_EQ(conjuguesAffiches, 1);
            ASSERT_EQ(Etat.Came->SegmentsConjugues.size(), Etat.Came->Segments.size());
            for (size_t k = 1; k < Etat.Came->Segments.size(); ++k) {
                EXPECT_EQ(Etat.Came->SegmentsConjugues[k].AngleFin, Etat.Came->Segments[k].AngleFin);
                EXPECT_EQ(Etat.Came->SegmentsConjugues[k].NomLoi, Etat.Came->Segments[k].NomLoi);
            }
            EXPECT_TRUE(titres.isEmpty());
        } else {
            EXPECT_EQ(resultatsAffiches, 1);
            EXPECT_EQ(titres, QStringList{Texte(118) + ' ' + QString::fromLatin1(e.fichier)});
            EXPECT_TRUE(Etat.Document->ResultatsCourants());
            EXPECT_FALSE(Etat.Document->ModifieeDepuisEnregistrement());
            EXPECT_GT(Etat.Came->NbPoints, 0);
        }
        if (type == QLatin1String("Angulaire")) {
            // The follower radii of the segment ends, as the data window computes them.
            for (int k = 1; k <= Etat.Came->NbSegments; ++k) {
                const SegmentLoi& s = Etat.Came->Segments[k];
                EXPECT_DOUBLE_EQ(s.PositionFin, *RayonBrasAtteint(100, 0, 80, s.AngleFin, 0));
                EXPECT_GT(s.PositionFin, 0);
            }
        }
        // Saved again, the study gives the same file.
        EXPECT_EQ(ContenuFichierCame(DateEtudes), LitFichier(Golden(e.fichier)));
    }
}

TEST_F(OuvertureCame, UnFichierAncienOuAvecVirgulesSOuvre)
{
    const QString ancien = Profil(QStringLiteral("ancien.Lin"));
    ASSERT_TRUE(QFile::copy(FichierTest(QStringLiteral("frame/fichiers/ancien.Lin")), ancien));
    ASSERT_TRUE(OuvreCame(ancien));
    EXPECT_EQ(Etat.Came->PointsParDegre, 1);
    EXPECT_EQ(Etat.Came->NbSegments, 2);
    EXPECT_EQ(Etat.Came->ForceExterieureY, -50);

    const QString virgule = Profil(QStringLiteral("virgule.lin"));
    ASSERT_TRUE(QFile::copy(FichierTest(QStringLiteral("frame/fichiers/virgule.lin")), virgule));
    titres.clear();
    ASSERT_TRUE(OuvreCame(virgule));
    EXPECT_EQ(Etat.Came->Type, TypeCame::Lineaire);
    EXPECT_EQ(Etat.Came->RayonGalet, 10);
    EXPECT_EQ(Etat.Came->EpaisseurCame, 20);
    EXPECT_EQ(Etat.Came->Segments[1].PositionDebut, 50);
    EXPECT_EQ(Etat.Came->PointsParDegre, 2);
    EXPECT_EQ(titres, QStringList{Texte(118) + QStringLiteral(" virgule.lin")});
}

// Each damaged file is refused with a critical message naming it, and the study
// that was open stays as it was.
TEST_F(OuvertureCame, LesFichiersAbimesSontRefuses)
{
    struct Cas {
        const char* nom;
        const char* reference;
        std::function<void(QStringList&)> abime;
        QString raison; // part of the message that tells why
    };
    const auto remplace = [](int ligne, const char* texte) {
        return [=](QStringList& l) { l[ligne] = QString::fromLatin1(texte); };
    };
    const auto garde = [](int n) { return [=](QStringList& l) { l = l.mid(0, n); }; };
    // etude.Lin: 0 title, 1 date, 2-7 header, 8 segment count, 9-14 segment 1 (9 heading,
    // 10 start, 11 end, 12 rotation, 13 law, 14 C), ..., 33 points per degree.
    const Cas cas[] = {
        {"entete_coupee.Lin", "etude.Lin", garde(6), Texte(687).arg(6).arg(9)},
        {"segments_coupes.Lin", "etude.Lin", garde(20), Texte(689).arg(20).arg(4).arg(34)},
        {"vide.Lin", "etude.Lin", garde(0), Texte(687).arg(0).arg(9)},
        {"zero_segment.Lin", "etude.Lin", remplace(8, "0."), Texte(72)},
        {"segments_negatifs.Lin", "etude.Lin", remplace(8, "-2."), Texte(72)},
        {"segments_debordants.Lin", "etude.Lin", remplace(8, "99999999."), Texte(688) + QStringLiteral(" 999")},
        {"segments_hors_16_bits.Lin", "etude.Lin", remplace(8, "40000."), Texte(688) + QStringLiteral(" 999")},
        {"trop_de_segments.Lin", "etude.Lin", remplace(8, "1000."), Texte(688) + QStringLiteral(" 999")},
        // A count with a fraction is refused as it is written, never rounded to another count.
        {"segments_fraction_haute.Lin", "etude.Lin", remplace(8, "999.6"),
         Texte(685) + QStringLiteral(" 9") + Texte(808) + QStringLiteral(" ") + Texte(2253).arg(QStringLiteral("999.6"))},
        {"segments_fraction_basse.Lin", "etude.Lin", remplace(8, "3.5"),
         Texte(685) + QStringLiteral(" 9") + Texte(808) + QStringLiteral(" ") + Texte(2253).arg(QStringLiteral("3.5"))},
        {"segments_entiers_ecrits_avec_point.Lin", "etude.Lin", remplace(8, "999.0"), Texte(689).arg(34).arg(999).arg(6004)},
        {"vitesse_nulle.Lin", "etude.Lin", remplace(3, "."), Texte(691)},
        {"pas_3.Lin", "etude.Lin", remplace(33, "3"), Texte(519)},
        {"pas_0.Lin", "etude.Lin", remplace(33, "0"), Texte(520)},
        {"pas_fraction.Lin", "etude.Lin", remplace(33, "2.5"), Texte(519)},
        {"rotation_nulle.Lin", "etude.Lin", remplace(12, "."), Texte(692)},
        {"rotation_negative.Lin", "etude.Lin", remplace(12, "-120."), Texte(692)},
        {"c_nul.Lin", "etude.Lin", remplace(14, "0"), Texte(779)},
        {"c_un.Lin", "etude.Lin", remplace(14, "1"), Texte(779)},
        {"c_grand.Lin", "etude.Lin", remplace(14, "1.5"), Texte(779)},
        {"loi_inconnue.Lin", "etude.Lin", remplace(13, "XYZ"), QStringLiteral(" ' XYZ ' ") + Texte(521)},
        {"loi_vide.Lin", "etude.Lin", remplace(13, ""), Texte(521)},
        {"loi_msh.Lin", "etude.Lin", remplace(13, "MSH"), QStringLiteral(" ' MSH ' ") + Texte(820)},
        {"loi_mshc50.Lin", "etude.Lin", remplace(13, "MSHC50"), QStringLiteral(" ' MSHC50 ' ") + Texte(820)},
        {"spe_minuscule.Lin", "etude.Lin", remplace(13, "MS_spe_ 50"), QStringLiteral(" ' MS_spe_ 50 ' ")},
        {"spe_en_tete.Lin", "etude.Lin", remplace(13, "Spe_ 50"), QStringLiteral(" ' Spe_ 50 ' ")},
        {"spe_sans_parametre.Lin", "etude.Lin", remplace(13, "MS_Spe"), Texte(416)},
        {"spe_parametre_0.Lin", "etude.Lin", remplace(13, "MS_Spe_ 0"), Texte(416)},
        {"spe_parametre_100.Lin", "etude.Lin", remplace(13, "MS_Spe_ 100"), Texte(416)},
        {"fichier_sans_loi.Lin", "etude.Lin", remplace(13, "Fichier"), QStringLiteral(" ' ") + Texte(755) + QStringLiteral(" ' ")},
        // Segment 2 starts 5 mm above where segment 1 ends: the follower would jump.
        {"segments_disjoints.Lin", "etude.Lin", remplace(16, "75."),
         Texte(685) + QStringLiteral(" 17") + Texte(808) + QStringLiteral(" ") + Texte(187) + QStringLiteral(" 2") + Texte(808) + QStringLiteral(" ")
             + Texte(850).arg(QStringLiteral("75 mm"), QStringLiteral("1"), QStringLiteral("70 mm"), QStringLiteral("5 mm"))},
        {"angles_disjoints.Ang", "etude.Ang", [](QStringList& l) { l[24] = QStringLiteral("33."); }, Texte(850)
             .section(QLatin1Char('%'), 0, 0)},
        // A rotation that gives no whole point at the study's step.
        {"rotation_infime.Lin", "etude.Lin", remplace(12, "1e-300"),
         Texte(685) + QStringLiteral(" 13") + Texte(808) + QStringLiteral(" ") + Texte(187) + QStringLiteral(" 1") + Texte(808) + QStringLiteral(" ")
             + Texte(851).arg(TexteNombre(1e-300), QStringLiteral("1"))},
        // A rotation between two points of the study's step: refused at its line, never
        // opened on the whole degree below or above.
        {"rotation_hors_points.Lin", "etude.Lin",
         [](QStringList& l) {
             l[12] = QStringLiteral("120.3");
             l[18] = QStringLiteral("59.7");
         },
         Texte(685) + QStringLiteral(" 13") + Texte(808) + QStringLiteral(" ") + Texte(187) + QStringLiteral(" 1") + Texte(808) + QStringLiteral(" ")
             + Texte(2260).arg(QStringLiteral("120.3"), QStringLiteral("1"), QStringLiteral("1"),
                               Texte(2261).arg(QStringLiteral("120"), QStringLiteral("121")))
             + Texte(2263).arg(10)},
        {"lignes_en_trop.Lin", "etude.Lin", [](QStringList& l) { l << QStringLiteral("12."); },
         Texte(685) + QStringLiteral(" 35") + Texte(808) + QStringLiteral(" ") + Texte(690).arg(4)},
        {"points_debordants.Cyl", "etude.Cyl", remplace(12, "9000."), Texte(693).arg(4)},
        {"diametre_nul.Cyl", "etude.Cyl", remplace(5, "."), Texte(419)},
        {"diametre_negatif.Osc", "etude.Osc", remplace(4, "-120."), Texte(419)},
        {"pivot_nul.Cjg", "etude.Cjg", [](QStringList& l) { l[2] = l[3] = QStringLiteral("."); }, Texte(657)},
        {"bras_nul.Ang", "etude.Ang", remplace(5, "."), Texte(75)},
        {"type_melange.Ang", "etude.Lin", [](QStringList&) {}, Texte(689).arg(34).arg(70).arg(438)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QStringList lignes = LignesDe(LitFichier(Golden(c.reference)));
        c.abime(lignes);
        const QString chemin = Profil(QString::fromLatin1(c.nom));
        EcritFichier(chemin, OctetsDe(lignes));

        EtudePrecedente();
        DialoguesScriptes::Efface();
        EXPECT_FALSE(OuvreCame(chemin));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].icone, Icone::Critique);
        EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(chemin));
        EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(c.raison))
            << DialoguesScriptes::Messages()[0].texte.toStdString();
        VerifieEtudePrecedente();
    }
}

// A study whose law point file is missing names its law as the segment grid does, in the
// working language, never by the key the file holds.
TEST_F(OuvertureCame, LaLoiDUnFichierDePointsSeNommeCommeDansLaGrille)
{
    QStringList lignes = LignesDe(LitFichier(Golden("etude.Lin")));
    lignes[13] = QStringLiteral("Fichier");
    const QString chemin = Profil(QStringLiteral("sans_sa_loi.Lin"));
    EcritFichier(chemin, OctetsDe(lignes));
    for (const char* langue : {"Français", "English", "Español"}) {
        SCOPED_TRACE(langue);
        Etat.LangueTravail = QString::fromUtf8(langue);
        ChargeTextes();
        EtudePrecedente();
        DialoguesScriptes::Efface();
        EXPECT_FALSE(OuvreCame(chemin));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString m = DialoguesScriptes::Messages()[0].texte;
        EXPECT_TRUE(m.contains(Texte(103) + QStringLiteral(" ' ") + Texte(755) + QStringLiteral(" ' : ") + Texte(1060)))
            << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("' Fichier '"))) << m.toStdString();
        VerifieEtudePrecedente();
    }
}

// A study saved by another editor as UTF-16 (with or without its byte order mark) or
// UTF-32 is said to be no text of the expected encoding, not blamed on a line of it.
TEST_F(OuvertureCame, UnFichierEnUtf16EstDitPasTexte)
{
    const QString texte = QString::fromLatin1(OctetsDe(LignesDe(LitFichier(Golden("etude.Lin")))));
    QByteArray le, be, u32;
    for (QChar c : texte) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
        u32 += char(c.unicode() & 0xFF);
        u32 += QByteArray(3, '\0');
    }
    const std::pair<const char*, QByteArray> cas[] = {
        {"utf16_bom.Lin", QByteArray("\xFF\xFE", 2) + le},
        {"utf16_be_bom.Lin", QByteArray("\xFE\xFF", 2) + be},
        {"utf16_sans_bom.Lin", le},
        {"utf32.Lin", QByteArray("\xFF\xFE\0\0", 4) + u32},
    };
    for (const auto& [nom, octets] : cas) {
        SCOPED_TRACE(nom);
        const QString chemin = Profil(QString::fromLatin1(nom));
        EcritFichier(chemin, octets);
        EtudePrecedente();
        DialoguesScriptes::Efface();
        EXPECT_FALSE(OuvreCame(chemin));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString m = DialoguesScriptes::Messages()[0].texte;
        EXPECT_TRUE(m.contains(chemin));
        EXPECT_TRUE(m.contains(Texte(950))) << m.toStdString();
        EXPECT_FALSE(m.contains(Texte(72))) << m.toStdString();
        VerifieEtudePrecedente();
    }
}

// Absurd values in a file (what a hand edit or a damaged disk leaves) are refused with the
// line, the value and its range, before anything of the open study changes.
TEST_F(OuvertureCame, LesValeursAbsurdesSontRefusees)
{
    Etat.LangueTravail = QStringLiteral("English");
    ChargeTextes();
    struct Cas {
        const char* reference;
        int ligne; // counted from 0
        const char* texte;
        QString message;
    };
    const QString longueur = QStringLiteral("0"), maxi = QStringLiteral("10000");
    const QString mini = QStringLiteral("0.01"); // the smallest length or speed of a machine
    // etude.Ang: 2 pivot x, 3 pivot y, 5 arm, 7 roller, 8 speed, 10 arm mass, 12 thickness,
    // 14 force x, 18 start angle of segment 1, 20 its rotation; etude.Lin: 3 speed;
    // etude.Osc: 7 inertia.
    const Cas cas[] = {
        {"etude.Ang", 8, "1e308", Texte(712).arg("1e308", mini, maxi)},
        {"etude.Ang", 8, "1e20", Texte(712).arg("1e20", mini, maxi)},
        {"etude.Ang", 8, "1e-300", Texte(712).arg("1e-300", mini, maxi)},
        {"etude.Ang", 5, "1e-300", Texte(712).arg("1e-300", mini, maxi)},
        {"etude.Cyl", 5, "1e-300", Texte(712).arg("1e-300", mini, maxi)},
        {"etude.Ang", 2, "1e20", Texte(712).arg("1e20", "-10000", maxi)},
        {"etude.Ang", 3, "-1e308", Texte(712).arg("-1e308", "-10000", maxi)},
        {"etude.Ang", 5, "-1e308", Texte(712).arg("-1e308", mini, maxi)},
        {"etude.Ang", 7, "0", Texte(712).arg("0", QStringLiteral("0.5"), maxi)},
        {"etude.Ang", 12, "-5", Texte(712).arg("-5", QStringLiteral("0.5"), maxi)},
        {"etude.Ang", 12, ".", Texte(712).arg(".", QStringLiteral("0.5"), maxi)},
        {"etude.Ang", 12, "nan", Texte(712).arg("nan", QStringLiteral("0.5"), maxi)},
        {"etude.Ang", 12, "abc", Texte(712).arg("abc", QStringLiteral("0.5"), maxi)},
        {"etude.Ang", 10, "inf", Texte(803).arg("inf", QStringLiteral("0.0001"), "100000")},
        {"etude.Ang", 14, "nan", Texte(712).arg("nan", "-10000000", "10000000")},
        {"etude.Ang", 14, "1e400", Texte(712).arg("1e400", "-10000000", "10000000")},
        {"etude.Ang", 18, "nan", Texte(712).arg("nan", "-360", "360")},
        {"etude.Ang", 20, "inf", Texte(712).arg("inf", longueur, "32767")},
        {"etude.Lin", 3, "abc", Texte(712).arg("abc", mini, maxi)},
        {"etude.Osc", 7, "1e20", Texte(712).arg("1e20", longueur, "1000000")},
        {"etude.Cyl", 5, "1e20", Texte(712).arg("1e20", mini, maxi)},
        {"etude.Cyl", 6, "nan", Texte(803).arg("nan", QStringLiteral("0.0001"), "100000")},
        {"etude.Cjg", 9, "1e20", Texte(712).arg("1e20", mini, maxi)},
        {"etude.Cjg", 5, "-10", Texte(712).arg("-10", QStringLiteral("0.5"), maxi)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.reference) + " ligne " + std::to_string(c.ligne) + " = " + c.texte);
        QStringList lignes = LignesDe(LitFichier(Golden(c.reference)));
        lignes[c.ligne] = QString::fromLatin1(c.texte);
        const QString chemin = Profil(QStringLiteral("absurde.") + QString::fromLatin1(c.reference).section('.', 1));
        EcritFichier(chemin, OctetsDe(lignes));

        EtudePrecedente();
        DialoguesScriptes::Efface();
        EXPECT_FALSE(OuvreCame(chemin));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString m = DialoguesScriptes::Messages()[0].texte;
        EXPECT_TRUE(m.contains(Texte(685) + QStringLiteral(" %1").arg(c.ligne + 1) + Texte(808) + QStringLiteral(" "))) << m.toStdString();
        EXPECT_TRUE(m.contains(c.message)) << m.toStdString();
        VerifieEtudePrecedente();
    }
}

// An arm of no length in a file is refused by the reader with the file, its line and the
// caption of its field, whatever way the zero is written.
TEST_F(OuvertureCame, UnBrasNulEstRefuseAvecSaLigneEtSonChamp)
{
    Etat.LangueTravail = QStringLiteral("English");
    ChargeTextes();
    struct Cas {
        const char* reference;
        int ligne; // counted from 0
        int legende;
    };
    // etude.Osc: line 7 the arm; etude.Cjg: line 5 the guide arm, line 7 the follower arm.
    const Cas bras[] = {{"etude.Osc", 6, 206}, {"etude.Cjg", 4, 644}, {"etude.Cjg", 6, 645}};
    const char* zeros[] = {"0", "-0", "0x10", "", "0.", "-5"};
    for (const Cas& c : bras) {
        for (const char* zero : zeros) {
            SCOPED_TRACE(std::string(c.reference) + " ligne " + std::to_string(c.ligne + 1) + " = '" + zero + "'");
            QStringList lignes = LignesDe(LitFichier(Golden(c.reference)));
            lignes[c.ligne] = QString::fromLatin1(zero);
            const QString chemin =
                Profil(QStringLiteral("bras_nul.") + QString::fromLatin1(c.reference).section('.', 1));
            EcritFichier(chemin, OctetsDe(lignes));

            EtudePrecedente();
            DialoguesScriptes::Efface();
            EXPECT_FALSE(OuvreCame(chemin));
            ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
            const QString m = DialoguesScriptes::Messages()[0].texte;
            EXPECT_TRUE(m.contains(chemin)) << m.toStdString();
            const QString attendu = Texte(685) + QStringLiteral(" %1").arg(c.ligne + 1) + Texte(808) + QStringLiteral(" ") + Texte(c.legende)
                                    + Texte(808) + QLatin1Char(' ')
                                    // An empty line is said to be empty.
                                    + (QString::fromLatin1(zero).isEmpty()
                                           ? Texte(1920)
                                           : Texte(712).arg(QString::fromLatin1(zero), QStringLiteral("0.01"),
                                                            QStringLiteral("10000")));
            EXPECT_TRUE(m.contains(attendu)) << m.toStdString() << "\n" << attendu.toStdString();
            EXPECT_FALSE(m.contains(Texte(69))) << m.toStdString();
            VerifieEtudePrecedente();
        }
    }
}

// The reader counts the points as the calculation does: spans of 8192, 8192, 8192 and 8191
// points make exactly 32767 and open; one point more is refused at the line that passes it.
TEST_F(OuvertureCame, PointsComptesSurLaSommeExacte)
{
    for (const char* dernier : {"819.1", "819.2"}) {
        SCOPED_TRACE(dernier);
        QStringList lignes = LignesDe(LitFichier(Golden("etude.Lin")));
        lignes[12] = lignes[18] = lignes[24] = QStringLiteral("819.2");
        lignes[30] = QString::fromLatin1(dernier);
        lignes[33] = QStringLiteral("10");
        const QString chemin = Profil(QStringLiteral("limite.Lin"));
        EcritFichier(chemin, OctetsDe(lignes));
        DialoguesScriptes::Efface();
        const bool ouvert = OuvreCame(chemin);
        bool refuse = false;
        for (const auto& m : DialoguesScriptes::Messages())
            refuse = refuse || m.texte.contains(Texte(685) + QStringLiteral(" 31") + Texte(808) + QStringLiteral(" ") + Texte(187) + QStringLiteral(" 4") + Texte(808) + QStringLiteral(" ") + Texte(693).arg(10));
        if (QByteArray(dernier) == "819.1") {
            EXPECT_FALSE(refuse);
            EXPECT_EQ(Etat.Came->NbPoints, 32767);
            EXPECT_DOUBLE_EQ(Etat.Came->Segments[4].Duree, 819.1);
        } else {
            EXPECT_FALSE(ouvert);
            EXPECT_TRUE(refuse);
        }
    }
}

// A file that reads well but that the calculation refuses leaves the open study whole.
TEST_F(OuvertureCame, UnFichierQueLeCalculRefuseLaisseLEtudeOuverte)
{
    QList<QByteArray> lignes = LitFichier(Golden("etude.Lin")).split('\n');
    lignes[2] = "0\r"; // roller radius
    const QString chemin = Profil(QStringLiteral("galet0.Lin"));
    EcritFichier(chemin, lignes.join('\n'));
    int fermetures = 0;
    Services.FermeturesFenetres.push_back([&] { ++fermetures; });
    EtudePrecedente();
    DialoguesScriptes::Efface();
    EXPECT_FALSE(OuvreCame(chemin));
    EXPECT_FALSE(DialoguesScriptes::Messages().empty());
    EXPECT_EQ(fermetures, 0);
    VerifieEtudePrecedente();
}

// The calculation's refusal of a file is shown over the open study's window: it names the
// file it is about and says nothing was opened, in the working language, as a file that
// does not read is refused.
TEST_F(OuvertureCame, LeRefusDuCalculNommeLeFichier)
{
    // On a drum of 40 mm, a rise of 606 mm over 2 degrees (at 2 points per degree, the fewest a
    // cycloid takes): the follower jams at 90 degrees.
    const auto bloque = [] {
        return QStringList{"Essai",     "01/01/2026", "5",   "60",  "0",         "40",  "1",   "0",   "4",
                           "Segment 1", "10",         "10",  "179", "CYC",       "0.5", "Segment 2",
                           "10",        "616",        "2",   "CYC", "0.5",       "Segment 3", "616",
                           "616",       "177",        "CYC", "0.5", "Segment 4", "616", "10",  "2",
                           "CYC",       "0.5",        "2"};
    };
    const struct {
        const char* nom;
        std::function<QStringList()> lignes;
    } cas[] = {{"bloque.Cyl", bloque}};
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English")}) {
        Etat.LangueTravail = langue;
        ChargeTextes();
        for (const auto& c : cas) {
            SCOPED_TRACE(langue.toStdString() + " " + c.nom);
            const QString chemin = Profil(QString::fromLatin1(c.nom));
            EcritFichier(chemin, OctetsDe(c.lignes()));
            EtudePrecedente();
            DialoguesScriptes::Efface();
            EXPECT_FALSE(OuvreCame(chemin));
            // The groove also turns tighter than its roller as the rise starts and ends: that
            // check's list comes first; the refusal is the one that says nothing was opened.
            QStringList refus;
            for (const auto& m : DialoguesScriptes::Messages())
                if (m.icone == Icone::Critique && m.texte.endsWith(Texte(509)))
                    refus << m.texte;
            ASSERT_EQ(refus.size(), 1) << refus.join('\n').toStdString();
            EXPECT_TRUE(refus[0].startsWith(chemin + QStringLiteral("\r\n"))) << refus[0].toStdString();
            EXPECT_TRUE(refus[0].endsWith(QStringLiteral("\r\n") + Texte(509))) << refus[0].toStdString();
            VerifieEtudePrecedente();
        }
    }
}

// A study file whose spans are decimals on its point grid (120.3 and 59.7 degrees at ten
// points per degree) opens and computes over the spans written: segment 1 ends at 120.3
// degrees on its end position, and nothing is said of its spans.
TEST_F(OuvertureCame, UneEtendueDecimaleSurSesPointsSOuvreTelleQuEcrite)
{
    QStringList lignes = LignesDe(LitFichier(Golden("etude.Lin")));
    lignes[12] = QStringLiteral("120.3");
    lignes[18] = QStringLiteral("59.7");
    lignes[33] = QStringLiteral("10");
    const QString chemin = Profil(QStringLiteral("decimales.Lin"));
    EcritFichier(chemin, OctetsDe(lignes));
    DialoguesScriptes::Efface();
    ASSERT_TRUE(OuvreCame(chemin));
    for (const auto& m : DialoguesScriptes::Messages())
        EXPECT_NE(m.icone, Icone::Critique) << m.texte.toStdString();
    EXPECT_EQ(Etat.Came->PointsParDegre, 10);
    EXPECT_EQ(Etat.Came->Segments[1].Duree, 120.3);
    EXPECT_EQ(Etat.Came->NbPoints, 3600);
    // The modified sine from 50 to 70 mm over 1203 points: its end on row 1203.
    EXPECT_NEAR(Etat.Came->PointsLoi[1203].AngleCame, 120.3, 1e-9);
    EXPECT_DOUBLE_EQ(Etat.Came->PointsLoi[1203].Position, 70);
    EXPECT_LT(Etat.Came->PointsLoi[1202].Position, 70);
    // Its middle, 60 mm, between rows 601 and 602 (601.5 points from its start).
    EXPECT_LT(Etat.Came->PointsLoi[601].Position, 60);
    EXPECT_GT(Etat.Came->PointsLoi[602].Position, 60);
}

TEST_F(OuvertureCame, ExtensionInconnueEtFichierAbsent)
{
    const QString texte = Profil(QStringLiteral("etude.txt"));
    ASSERT_TRUE(QFile::copy(Golden("etude.Lin"), texte));
    for (const QString& chemin : {texte, Profil(QStringLiteral("absent.Lin"))}) {
        SCOPED_TRACE(chemin.toStdString());
        EtudePrecedente();
        DialoguesScriptes::Efface();
        EXPECT_FALSE(OuvreCame(chemin));
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(chemin));
        if (chemin == texte)
            EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(Texte(696)));
        VerifieEtudePrecedente();
    }
}

TEST_F(OuvertureCame, LeFichierChoisiEstRouvertParSonCheminComplet)
{
    // A file of the same name in the current folder must not be read instead.
    const QString ici = QDir::currentPath();
    QTemporaryDir autre;
    QDir::setCurrent(autre.path());
    EcritFichier(autre.filePath(QStringLiteral("etude.Cyl")), "leurre");
    const QString chemin = Profil(QStringLiteral("etude.Cyl"));
    ASSERT_TRUE(QFile::copy(Golden("etude.Cyl"), chemin));

    DialoguesScriptes::AjouteFichier(chemin);
    const bool ouverte = OuvreFichierCame();
    QDir::setCurrent(ici);
    ASSERT_TRUE(ouverte);
    VerifieEtude(EtudesCame()[2]);
    EXPECT_EQ(Etat.NomFichier, QStringLiteral("etude.Cyl"));
}

TEST_F(OuvertureCame, DialoguesAnnules)
{
    EtudePrecedente();
    EXPECT_FALSE(OuvreFichierCame());
    EnregistreOuvertureCame();
    Services.OuvreProfil(QStringLiteral("ProfilPlatLineaire"));
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    VerifieEtudePrecedente();
}

TEST_F(OuvertureCame, LesEntreesDuMenuOuvreSontBranchees)
{
    EnregistreOuvertureCame();
    ASSERT_TRUE(Services.OuvreFichierCame);
    const QString chemin = Profil(QStringLiteral("etude.Osc"));
    ASSERT_TRUE(QFile::copy(Golden("etude.Osc"), chemin));
    DialoguesScriptes::AjouteFichier(chemin);
    Services.OuvreProfil(QStringLiteral("ProfilCylindriqueOsc"));
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    VerifieEtude(EtudesCame()[3]);
}

TEST_F(OuvertureCame, UneLoiFichierNEstAccepteeQuAvecSesPoints)
{
    QStringList lignes = LignesDe(LitFichier(Golden("etude.Cyl")));
    lignes[13] = QStringLiteral("Fichier");
    const QByteArray contenu = OctetsDe(lignes);
    const std::vector<DefinitionLoi>& table = Etat.Lois->TableLois;
    const std::span<const DefinitionLoi> lois(table.begin() + 1, table.end());
    const LectureFichierCame sans = LitFichierCame(contenu, QStringLiteral("Cylindrique"), lois, false);
    EXPECT_FALSE(sans.Donnees);
    // Named as the segment grid names it, never by the key the file holds.
    EXPECT_TRUE(sans.Refus.Redige().contains(QStringLiteral(" ' ") + Texte(755) + QStringLiteral(" ' ")))
        << sans.Refus.Redige().toStdString();
    const LectureFichierCame avec = LitFichierCame(contenu, QStringLiteral("Cylindrique"), lois, true);
    ASSERT_TRUE(avec.Donnees) << avec.Refus.Redige().toStdString();
    EXPECT_EQ(avec.Donnees->Segments[1].NomLoi, QStringLiteral("Fichier"));
}

// A type the reader has no layout for is refused by its name, whatever the bytes; nothing
// is read.
TEST_F(OuvertureCame, UnTypeSansDispositionEstRefuseParSonNom)
{
    const QByteArray contenu = LitFichier(Golden("etude.Cyl"));
    const std::vector<DefinitionLoi>& table = Etat.Lois->TableLois;
    const std::span<const DefinitionLoi> lois(table.begin() + 1, table.end());
    const LectureFichierCame refus = LitFichierCame(contenu, QStringLiteral("Spherique"), lois, false);
    EXPECT_EQ(refus.Refus.Redige(), Texte(686) + QStringLiteral(" \"Spherique\"."));
    EXPECT_FALSE(refus.Donnees);
    const LectureFichierCame lu = LitFichierCame(contenu, QStringLiteral("Cylindrique"), lois, false);
    EXPECT_TRUE(lu.Donnees) << lu.Refus.Redige().toStdString();
    EXPECT_TRUE(lu.Refus.Vide());
}

// The real conjugate-cam window computes the pair read from the file; the point file
// then pairs each radius with the polar angle of the computed profile: every pair lies
// at the roller radius from the profile point of its cam.
TEST_F(OuvertureCame, UnePaireConjugueeSOuvreDansSaFenetre)
{
    EnregistreCamesConjuguees();
    const QString chemin = Profil(QStringLiteral("etude.Cjg"));
    ASSERT_TRUE(QFile::copy(Golden("etude.Cjg"), chemin));
    ASSERT_TRUE(OuvreCame(chemin));
    ASSERT_NE(CamesConjugeesOscillation::Instance(), nullptr);
    ASSERT_GT(Etat.Came->NbPoints, 0);
    VerifieEtude(EtudesCame()[4], true);

    const QList<QByteArray> lignes = ContenuFichierPoints().split('\n');
    const int n = Etat.Came->NbPoints;
    ASSERT_EQ(lignes.size(), 2 * (n + 1) + 8); // and the end of the last line
    double ecartMaxi = 0;
    for (int cam = 0; cam < 2; ++cam) {
        const int premiere = cam == 0 ? 3 : n + 8;
        const double rayon = cam == 0 ? Etat.Came->RayonGaletGuide : Etat.Came->RayonGaletSuiveur;
        for (int i = 0; i <= n; ++i) {
            const QList<QByteArray> paire = lignes[premiere + i].trimmed().split(',');
            ASSERT_EQ(paire.size(), 2);
            const double angle = Val(QString::fromLatin1(paire[0]));
            const double a = angle * std::numbers::pi / 180, r = Val(QString::fromLatin1(paire[1]));
            const PointProfil& p = Etat.Came->PointsProfil[i];
            const double x = cam == 0 ? p.XGuide : p.XSuiveur, y = cam == 0 ? p.YGuide : p.YSuiveur;
            EXPECT_NEAR(std::hypot(r * std::cos(a) - x, r * std::sin(a) - y), rayon, 1e-4) << cam << " " << i;
            ecartMaxi = std::max(ecartMaxi, std::fabs(angle - Etat.Came->PointsLoi[i].AngleCame));
        }
    }
    EXPECT_GT(ecartMaxi, 1);
    FermeFenetres();
}

TEST_F(OuvertureCame, TypeParExtension)
{
    const std::pair<const char*, const char*> cas[] = {
        {"a/b.Ang", "Angulaire"}, {"b.ang", "Angulaire"},          {"b.LIN", "Lineaire"},
        {"b.Cyl", "Cylindrique"}, {"b.osc", "Oscillation"},        {"c:/x/b.cjg", "ConjuguesOscillation"},
        {"b.Pnt", ""},            {"b", ""},                       {"b.Ang.txt", ""},
    };
    for (const auto& [chemin, type] : cas)
        EXPECT_EQ(TypeCameParExtension(QString::fromLatin1(chemin)), QString::fromLatin1(type)) << chemin;
}

} // namespace

namespace {

// A law point file of the simple harmonic rise, rows 0..720, worked out here.
QByteArray LoiHarmonique()
{
    QByteArray b;
    for (int i = 0; i <= 720; ++i) {
        const double t = i / 720.0, pi = std::numbers::pi;
        b += QString::number((1 - std::cos(pi * t)) / 2, 'g', 17).toLatin1() + ';'
             + QString::number(pi / 2 * std::sin(pi * t), 'g', 17).toLatin1() + ';'
             + QString::number(pi * pi / 2 * std::cos(pi * t), 'g', 17).toLatin1() + "\r\n";
    }
    return b;
}

struct ValeursEtude {
    std::vector<double> positions, vitesses, accelerations, rayons;
    double rayonMaxi = 0, rayonMini = 0, vitesseMaxi = 0;
    bool operator==(const ValeursEtude&) const = default;
};

ValeursEtude ValeursCalculees()
{
    ValeursEtude v;
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        const PointCinematique& a = Etat.Came->PointsAngulaires[static_cast<size_t>(i)];
        v.positions.push_back(a.Position);
        v.vitesses.push_back(a.Vitesse);
        v.accelerations.push_back(a.Acceleration);
        v.rayons.push_back(Etat.Came->PointsLoi[static_cast<size_t>(i)].Position);
    }
    v.rayonMaxi = Etat.Came->RayonMaxi;
    v.rayonMini = Etat.Came->RayonMini;
    v.vitesseMaxi = Etat.Came->VitesseAngulaireMaxi;
    return v;
}

} // namespace

// A study whose law is a law point file keeps that law with it: reopened after a new start,
// or after another law file was read, it computes with the law it was saved with, value
// for value; without that law beside it, it is refused, naming the missing file.
TEST_F(OuvertureCame, UneEtudeALoiFichierGardeSaLoi)
{
    const QString autreLoi = Profil(QStringLiteral("harmonique.Lmi"));
    EcritFichier(autreLoi, LoiHarmonique());
    ChargeEtude(EtudesCame()[0]);
    ASSERT_EQ(ChargeFichierLoi(FichierTest(QStringLiteral("camdesign/calc/Cycloide.Lmi"))), QString());
    SegmentLoi s;
    s.AngleDebut = 20;
    s.AngleFin = 50;
    s.NomLoi = QStringLiteral("Fichier");
    s.CoefS = 0.5;
    s.SegmentValide = true;
    EtudeFichierLoi(s);
    Etat.Came->Segments[1].Temps = 360 / Etat.Came->VitesseCame / 6;
    const IssueCame issue = CalculeCameAngulaire();
    MontreAvis(issue.Messages);
    ASSERT_TRUE(issue.Reussi);
    const ValeursEtude calculee = ValeursCalculees();

    const QString etude = Profil(QStringLiteral("loi fichier.Ang"));
    DialoguesScriptes::AjouteFichier(etude);
    DonneesDepart(QStringLiteral("loi fichier"));
    ASSERT_TRUE(QFile::exists(etude));
    ASSERT_TRUE(QFile::exists(FichierLoiJoint(etude)));

    // As at a new start: nothing of the study kept, the database as the start-up opened it.
    const auto nouveauDepart = [] {
        EtatProgramme neuf;
        neuf.BaseDonnees = Etat.BaseDonnees;
        neuf.RecordsetIdiomas = Etat.RecordsetIdiomas;
        neuf.RecordsetLois = Etat.RecordsetLois;
        neuf.RecordsetMecanismesGlobique = Etat.RecordsetMecanismesGlobique;
        neuf.RecordsetMecanismesCylindriques = Etat.RecordsetMecanismesCylindriques;
        neuf.RecordsetGalets = Etat.RecordsetGalets;
        neuf.RecordsetLoisIndexeur = Etat.RecordsetLoisIndexeur;
        neuf.RecordsetGaletsParalleles = Etat.RecordsetGaletsParalleles;
        neuf.CheminAppli = Etat.CheminAppli;
        Etat = neuf;
        ChargeLois();
        ChargeTextesEtudes();
    };
    const struct {
        const char* cas;
        std::function<void()> avant;
    } reouvertures[] = {
        {"apres un nouveau depart", nouveauDepart},
        {"apres une autre loi lue", [&] {
             nouveauDepart();
             ASSERT_EQ(ChargeFichierLoi(autreLoi), QString());
         }},
    };
    for (const auto& r : reouvertures) {
        SCOPED_TRACE(r.cas);
        r.avant();
        DialoguesScriptes::Efface();
        ASSERT_TRUE(OuvreCame(etude)) << (DialoguesScriptes::Messages().empty()
                                          ? std::string()
                                          : DialoguesScriptes::Messages()[0].texte.toStdString());
        EXPECT_EQ(Etat.Came->Segments[1].NomLoi, QStringLiteral("Fichier"));
        EXPECT_TRUE(ValeursCalculees() == calculee);
        // Half way through the turn the cycloid and the harmonic rise meet; a quarter in
        // they do not: the arm there is the cycloid's.
        const double t = 0.25, pi = std::numbers::pi;
        EXPECT_NEAR(Etat.Came->PointsAngulaires[static_cast<size_t>(90 * Etat.Came->PointsParDegre)].Position,
                    20 + 30 * (t - std::sin(2 * pi * t) / (2 * pi)), 1e-9);
    }

    // Without its law beside it: refused, naming the file that is missing.
    ASSERT_TRUE(QFile::remove(FichierLoiJoint(etude)));
    nouveauDepart();
    ASSERT_EQ(ChargeFichierLoi(autreLoi), QString());
    DialoguesScriptes::Efface();
    EXPECT_FALSE(OuvreCame(etude));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(FichierLoiJoint(etude)));
    EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(Texte(1060)));
}

// Every cam study saved through the save dialog under any typed name opens again in the
// program's reader and gives the same study; a file of another kind named like it stays.
TEST_F(OuvertureCame, ChaqueEtudeEnregistreeSousChaqueNomSeRouvre)
{
    const struct {
        const char* tape; // %1: the study's own extension, %2: another kind's
        const char* ecrit;
    } noms[] = {{"sans", "sans.%1"},
                {"propre.%1", "propre.%1"},
                {"victime.%2", "victime.%2.%1"},
                {"it's \"\u00e9t\u00e9 \u00e0\" ; $(id) -rf", "it's \"\u00e9t\u00e9 \u00e0\" ; $(id) -rf.%1"}};
    const QStringList extensions{"Ang", "Lin", "Cyl", "Osc", "Cjg"};
    for (size_t k = 0; k < EtudesCame().size(); ++k) {
        const EtudeCame& e = EtudesCame()[k];
        const QString propre = extensions[static_cast<int>(k)];
        const QString autre = extensions[static_cast<int>((k + 3) % extensions.size())];
        for (const auto& n : noms) {
            const QString tape = QString::fromUtf8(n.tape).replace(QStringLiteral("%1"), propre).replace(QStringLiteral("%2"), autre);
            const QString ecrit = QString::fromUtf8(n.ecrit).replace(QStringLiteral("%1"), propre).replace(QStringLiteral("%2"), autre);
            SCOPED_TRACE((QString::fromLatin1(e.type) + QStringLiteral(": ") + tape).toStdString());
            // The other kind's file of the typed name is there, and stays as it was.
            if (tape.endsWith(autre))
                EcritFichier(Profil(tape), "autre");
            ChargeEtude(e);
            DialoguesScriptes::Efface();
            DialoguesScriptes::AjouteFichier(Profil(tape));
            DonneesDepart(QStringLiteral("x"));
            EXPECT_TRUE(DialoguesScriptes::Messages().empty());
            ASSERT_TRUE(QFile::exists(Profil(ecrit)));
            if (tape.endsWith(autre))
                EXPECT_EQ(LitFichier(Profil(tape)), QByteArray("autre"));
            ASSERT_EQ(TypeCameParExtension(Profil(ecrit)), QString::fromLatin1(e.type));
            const std::vector<DefinitionLoi>& table = Etat.Lois->TableLois;
            const LectureFichierCame lu = LitFichierCame(LitFichier(Profil(ecrit)), QString::fromLatin1(e.type),
                                                         std::span(table.begin() + 1, table.end()), true);
            ASSERT_TRUE(lu.Donnees) << lu.Refus.Redige().toStdString();
            const DonneesFichierCame& d = *lu.Donnees;
            ChargeEtude(EtudesCame()[(k + 1) % EtudesCame().size()]);
            for (const auto& [champ, valeur] : d.Valeurs)
                (*Etat.Came).*champ = valeur;
            Etat.Came->NbSegments = d.NbSegments;
            Etat.Came->Segments = d.Segments;
            Etat.Came->PointsParDegre = d.PointsParDegre;
            Etat.Came->Type = d.Type;
            VerifieEtude(e);
        }
    }
}

namespace {

// A translating-follower study of two segments whose laws are `loi1` and `loi2`, written
// by hand from the layout: the law names stand on lines 14 and 20.
QByteArray EtudeDeuxLois(const char* loi1, const char* loi2)
{
    return OctetsDe({"Essai", "01/01/2026", "10", "60", "0", "20", "2", "0", "2",
                     "Segment 1", "50", "70", "180", QString::fromLatin1(loi1), "0.5",
                     "Segment 2", "70", "50", "180", QString::fromLatin1(loi2), "0.5", "1"});
}

std::vector<DefinitionLoi> TableDe(std::initializer_list<const char*> noms)
{
    std::vector<DefinitionLoi> table;
    for (const char* n : noms)
        table.push_back(DefinitionLoi{.NomLoi = QString::fromLatin1(n)});
    return table;
}

// A refusal worded with each numbered text standing as its number: no language needed.
QString EnNumeros(const Libelle& refus)
{
    return refus.Redige([](int n) { return QStringLiteral("<%1>").arg(n); });
}

// The refusal of the law on line `ligne` of segment `segment`: "Line 14: Segment 1: Law
// ' MS ' unknown" in words.
QString RefusLoi(int ligne, int segment, const QString& nom)
{
    return QStringLiteral("<685> %1<808> <187> %2<808> <103> ' %3 ' <521>").arg(QString::number(ligne), QString::number(segment), nom);
}

} // namespace

// The reader checks a file's law names against the laws it is given and nothing else: the
// same answers whether the program's own law table is empty or holds every law named. Its
// refusal is numbered texts and values, worded by whoever shows it.
TEST(LectureFichierCame, LesLoisSontCellesQuOnLuiDonne)
{
    const struct {
        const char* cas;
        const char *loi1, *loi2;
        std::vector<DefinitionLoi> lois;
        bool loiFichier;
        int ligneRefusee; // 0: read
        const char* refusee;
    } cas[] = {
        {"les deux lois dans la table", "MS", "CYC", TableDe({"MS", "CYC"}), false, 0, ""},
        {"la premiere absente", "MS", "CYC", TableDe({"CYC"}), false, 14, "MS"},
        {"la seconde absente", "MS", "CYC", TableDe({"MS"}), false, 20, "CYC"},
        {"table vide", "MS", "MS", {}, false, 14, "MS"},
        {"nom a la casse pres", "ms", "MS", TableDe({"MS"}), false, 14, "ms"},
        {"lois speciales sans ligne", "MS_Spe_25", "MS_Spe_50", {}, false, 0, ""},
        {"Fichier sans ses points", "MS", "Fichier", TableDe({"MS"}), false, 20, "<755>"},
        {"Fichier joint", "MS", "Fichier", TableDe({"MS"}), true, 0, ""},
        {"Fichier joint ne vaut pas pour une autre loi", "CYC", "Fichier", TableDe({"MS"}), true, 14, "CYC"},
        {"Fichier nomme par la table", "Fichier", "MS", TableDe({"Fichier", "MS"}), false, 0, ""},
    };
    // The program's law table, first empty, then holding every law the cases name with a
    // law point file in memory: a reader that looked there would answer otherwise.
    const std::shared_ptr<const CatalogueLois> loisEtat = Etat.Lois;
    const std::vector<PointCinematique> pointsEtat = Etat.Came->PointsLoiFichier;
    const std::function<void()> etats[] = {
        [] {
            Etat.Lois = std::make_shared<const CatalogueLois>();
            Etat.Came->PointsLoiFichier.clear();
        },
        [] {
            Etat.Lois = std::make_shared<const CatalogueLois>(CatalogueLois{4, TableDe({"", "MS", "CYC", "ms", "Fichier"})});
            Etat.Came->PointsLoiFichier.assign(721, PointCinematique{});
        },
    };
    for (const auto& etat : etats) {
        etat();
        for (const auto& c : cas) {
            SCOPED_TRACE(c.cas);
            const LectureFichierCame lu =
                LitFichierCame(EtudeDeuxLois(c.loi1, c.loi2), QStringLiteral("Lineaire"), c.lois, c.loiFichier);
            if (c.ligneRefusee) {
                EXPECT_FALSE(lu.Donnees);
                EXPECT_EQ(EnNumeros(lu.Refus),
                          RefusLoi(c.ligneRefusee, c.ligneRefusee == 14 ? 1 : 2, QString::fromLatin1(c.refusee)));
                continue;
            }
            ASSERT_TRUE(lu.Donnees) << EnNumeros(lu.Refus).toStdString();
            EXPECT_TRUE(lu.Refus.Vide());
            ASSERT_EQ(lu.Donnees->NbSegments, 2);
            EXPECT_EQ(lu.Donnees->Segments[1].NomLoi, QString::fromLatin1(c.loi1));
            EXPECT_EQ(lu.Donnees->Segments[2].NomLoi, QString::fromLatin1(c.loi2));
            EXPECT_EQ(lu.Donnees->Segments[2].PositionFin, 50);
        }
    }
    Etat.Lois = loisEtat;
    Etat.Came->PointsLoiFichier = pointsEtat;
}

namespace {

// The study of the state, inputs only.
DonneesEtudeCame EntreesEtat() { return *Etat.Came; }
ResultatsCame ResultatsEtat() { return *Etat.Came; }

// The state's study computed as its window computes it.
bool CalculeCommeLaFenetre()
{
    switch (Etat.Came->Type) {
    case TypeCame::Angulaire: return CalculeCameAngulaire().Reussi;
    case TypeCame::Lineaire: return CalculeCameLineaire().Reussi;
    case TypeCame::Cylindrique: return CalculeCameCylindrique().Reussi;
    case TypeCame::Oscillation: return CalculeCameOscillation().Reussi;
    case TypeCame::ConjuguesOscillation: return CalculeCamesConjuguees().Reussi;
    case TypeCame::Aucun: break;
    }
    return false;
}

// An earlier study whose inputs a file does not all name: an arm disc with a thickness,
// a load and forces, an arm, a roller and an arm offset of its own.
void EtudeOuverteAvant()
{
    ChargeEtude(EtudesCame()[0]);
    Etat.Came->AnglePO1A = 7;
    Etat.Came->ForceExterieureX = 12;
    Etat.Came->InertieO1 = 0.5;
    Etat.Came->EpaisseurCame = 21;
    // No results: what a calculation does not write reads 0 on either side of a comparison.
    static_cast<ResultatsCame&>(*Etat.Came) = {};
}

} // namespace

// A calculation reads its study and never writes it, whichever way it runs (the engine's
// entry, a cam's window, File > Open): the inputs compare equal after it, whatever it
// computed; and the study saved and opened again computes the same results to the bit.
// An arm disc computes its load's inertia, a drum with an arm its thickness, a pair each
// cam on its own arm and roller on segments turned back: results, not inputs.
TEST_F(OuvertureCame, UnCalculNeChangePasSesEntrees)
{
    EnregistreOuvertureCame();
    const QStringList extensions{"Ang", "Lin", "Cyl", "Osc", "Cjg"};
    enum class Chemin { Entree, Fenetre, Ouverture };
    for (size_t k = 0; k < EtudesCame().size(); ++k) {
        const EtudeCame& e = EtudesCame()[k];
        const bool paire = k == 4;
        for (Chemin chemin : {Chemin::Entree, Chemin::Fenetre, Chemin::Ouverture}) {
            SCOPED_TRACE(std::string(e.type) + " by path " + std::to_string(static_cast<int>(chemin)));
            EtudeOuverteAvant();
            ChargeEtude(e);
            // What the study holds of the earlier one stays too: no calculation writes it.
            const DonneesEtudeCame avant = EntreesEtat();
            const QString fichier = Profil(QStringLiteral("intacte.") + extensions[static_cast<int>(k)]);
            DonneesEtudeCame attendu;
            ResultatsCame calcule;
            if (chemin == Chemin::Entree) {
                const DonneesEtudeCame etude = avant;
                if (paire) {
                    const CalculConjugue issue = CalculeEtudeConjuguee(etude, *Etat.Lois);
                    ASSERT_TRUE(issue.Reussi);
                    EXPECT_EQ(issue.Cames, 2);
                    calcule = issue.Resultats;
                } else {
                    const IssueCame issue = CalculeEtude(etude, *Etat.Lois, etude.Type);
                    ASSERT_TRUE(issue.Reussi);
                    calcule = issue.Resultats;
                }
                EXPECT_TRUE(etude == avant);
                ASSERT_GT(calcule.NbPoints, 0);
                static_cast<ResultatsCame&>(*Etat.Came) = calcule;
            } else if (chemin == Chemin::Fenetre) {
                ASSERT_TRUE(CalculeCommeLaFenetre());
                calcule = ResultatsEtat();
                EXPECT_TRUE(EntreesEtat() == avant);
            } else {
                // Saved, then opened over the earlier study: its values over the earlier
                // study's, and nothing more.
                EcritFichier(fichier, ContenuFichierCame(DateEtudes));
                const std::vector<DefinitionLoi>& table = Etat.Lois->TableLois;
                const LectureFichierCame lu = LitFichierCame(LitFichier(fichier), QString::fromLatin1(e.type),
                                                             std::span(table.begin() + 1, table.end()), true);
                ASSERT_TRUE(lu.Donnees);
                EtudeOuverteAvant();
                attendu = EntreesEtat();
                for (const auto& [champ, valeur] : lu.Donnees->Valeurs)
                    attendu.*champ = valeur;
                attendu.Type = lu.Donnees->Type;
                attendu.NbSegments = lu.Donnees->NbSegments;
                attendu.Segments = lu.Donnees->Segments;
                attendu.PointsParDegre = lu.Donnees->PointsParDegre;
                // An arm disc's segment ends at the radii its arm reaches, as its data window has them.
                if (k == 0)
                    for (size_t s = 1; s < attendu.Segments.size(); ++s) {
                        SegmentLoi& g = attendu.Segments[s];
                        g.PositionDebut = *RayonBrasAtteint(attendu.PivotX, attendu.PivotY, attendu.LongueurBras,
                                                            g.AngleDebut, attendu.AnglePO1A);
                        g.PositionFin = *RayonBrasAtteint(attendu.PivotX, attendu.PivotY, attendu.LongueurBras,
                                                          g.AngleFin, attendu.AnglePO1A);
                    }
                if (paire) {
                    attendu.SegmentsConjugues = lu.Donnees->Segments;
                    for (SegmentLoi& s : attendu.SegmentsConjugues)
                        s.Temps = 0;
                }
                ASSERT_TRUE(OuvreCame(fichier));
                // The pair's window computes it once open.
                if (paire)
                    ASSERT_TRUE(CalculeCommeLaFenetre());
                calcule = ResultatsEtat();
                EXPECT_TRUE(EntreesEtat() == attendu);
            }
            const DonneesEtudeCame entrees = EntreesEtat();
            EXPECT_EQ(entrees.AnglePO1A, k == 0 ? 0 : 7);
            EXPECT_EQ(entrees.ForceExterieureX, k == 0 ? 0 : 12);
            ASSERT_GT(calcule.NbPoints, 0);
            // The results the inputs no longer hold, worked out here from the inputs.
            if (k == 0) {
                const double LA = entrees.LongueurBrasA / 1000;
                EXPECT_DOUBLE_EQ(calcule.InertieO1Calculee, LA * LA * entrees.MasseExterieure);
                EXPECT_EQ(entrees.InertieO1, 0.5);
            }
            if (k == 3) {
                // The arm's axial travel between its extreme angles, the roller each side, 10 mm.
                const double L = entrees.LongueurBras, course = L * (std::sin(15 * std::numbers::pi / 180) * 2);
                EXPECT_NEAR(calcule.EpaisseurCalculee, course + 2 * entrees.RayonGalet + 10, 0.006);
                EXPECT_EQ(calcule.RayonMaxi, calcule.EpaisseurCalculee);
                EXPECT_EQ(entrees.EpaisseurCame, 21);
            }
            if (paire) {
                ASSERT_EQ(calcule.SegmentsSuiveur.size(), entrees.SegmentsConjugues.size());
                for (size_t s = 1; s < entrees.SegmentsConjugues.size(); ++s) {
                    EXPECT_EQ(calcule.SegmentsSuiveur[s].AngleDebut,
                              entrees.SegmentsConjugues[s].AngleDebut - entrees.AngleBrasConjugues);
                    EXPECT_EQ(calcule.SegmentsSuiveur[s].AngleFin,
                              entrees.SegmentsConjugues[s].AngleFin - entrees.AngleBrasConjugues);
                }
            }

            // Saved and opened again over another study: the same inputs, the same results.
            EcritFichier(fichier, ContenuFichierCame(DateEtudes));
            ChargeEtude(EtudesCame()[(k + 1) % EtudesCame().size()]);
            static_cast<ResultatsCame&>(*Etat.Came) = {};
            ASSERT_TRUE(OuvreCame(fichier));
            if (paire)
                ASSERT_TRUE(CalculeCommeLaFenetre());
            EXPECT_TRUE(ResultatsEtat() == calcule);
        }
    }
}
