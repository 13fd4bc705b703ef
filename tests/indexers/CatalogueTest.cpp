// The roller and housing-model catalogues, on a copy of the built database.
#include "Outils.h"

#include "indexers/calc/DonneesIndexeurs.h"
#include "indexers/Galets.h"
#include "indexers/Modeles.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "platform/Plages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <optional>

namespace {

class Catalogue : public IndexeurTest {
protected:
    QWidget fenetre;
    QComboBox* deroule = new QComboBox(&fenetre);
    QLineEdit* d = new QLineEdit(&fenetre);
    QLineEdit* h = new QLineEdit(&fenetre);
    QLineEdit* b10 = new QLineEdit(&fenetre);
    QLineEdit* lim = new QLineEdit(&fenetre);
    QLineEdit* suivant = new QLineEdit(&fenetre);
    ControlesGalet c{deroule, d, h, b10, lim, suivant, {}};

    void SetUp() override
    {
        IndexeurTest::SetUp();
        deroule->setEditable(true);
        OuvreTableGalets();
        RemplitListeGalets(deroule);
    }
    void Saisit(const char* ref, const char* dd, const char* hh, const char* bb, const char* ll)
    {
        deroule->setEditText(QString::fromUtf8(ref));
        d->setText(QString::fromUtf8(dd));
        h->setText(QString::fromUtf8(hh));
        b10->setText(QString::fromUtf8(bb));
        lim->setText(QString::fromUtf8(ll));
    }
};

TEST_F(Catalogue, LesGaletsLivresSontCompletsEtCodes)
{
    const QStringList refs = ReferencesGalets();
    ASSERT_GE(refs.size(), 10);
    EXPECT_EQ(deroule->count(), refs.size());
    for (const QString& r : refs) {
        const auto f = TrouveGalet(r);
        ASSERT_TRUE(f) << r.toStdString();
        EXPECT_GT(Val(f->DiametreGalet), 0);
        EXPECT_GT(Val(f->HauteurGalet), 0);
        EXPECT_GT(Val(f->CapaciteLimite), 0);
        EXPECT_GT(Val(f->CapaciteB10), 0);
        EXPECT_GE(f->codemi, 0);
        EXPECT_LE(f->codemi, 20); // a row of the globoidal roller table
    }
}

// A reference the catalogue holds fills the four measures and the code, after a question
// when measures typed by hand would go (No keeps them, and no catalogue code goes with
// them); a reference it does not hold keeps the measures typed: a new roller.
TEST_F(Catalogue, LaRechercheRemplitLesChampsEtLeCodeOuGardeLaSaisie)
{
    struct Cas {
        const char* reference;
        std::optional<Reponse> reponse; // to the question, when one is asked
        bool remplit;
    } cas[] = {{"KR 40", Reponse::Oui, true}, {"KR 40", Reponse::Non, false}, {"kr 40", {}, false},
               {"KR 41", {}, false},          {"", {}, false}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.reference);
        deroule->setProperty("remplissageCatalogue", QVariant());
        Saisit(k.reference, "1", "2", "3", "4");
        Etat.Indexeurs->GaletChoisi.codemi = 99;
        DialoguesScriptes::Efface();
        if (k.reponse)
            DialoguesScriptes::AjouteReponse(*k.reponse);
        EXPECT_EQ(ChercheGalet(c), k.remplit);
        EXPECT_EQ(DialoguesScriptes::Messages().size(), k.reponse ? 1u : 0u);
        if (k.remplit) {
            EXPECT_EQ(d->text(), "40");
            EXPECT_EQ(h->text(), "20");
            EXPECT_EQ(b10->text(), "14000");
            EXPECT_EQ(lim->text(), "21000");
            EXPECT_EQ(Etat.Indexeurs->GaletChoisi.codemi, 8);
        } else {
            EXPECT_EQ(QStringList({d->text(), h->text(), b10->text(), lim->text()}), QStringList({"1", "2", "3", "4"}));
            EXPECT_EQ(Etat.Indexeurs->GaletChoisi.codemi, 0);
        }
    }
    // No measures, then measures the catalogue wrote: filled without a question.
    Saisit("KR 40", "", "", "", "");
    DialoguesScriptes::Efface();
    EXPECT_TRUE(ChercheGalet(c));
    EXPECT_EQ(d->text(), "40");
    deroule->setEditText(QStringLiteral("KR 19"));
    EXPECT_TRUE(ChercheGalet(c));
    EXPECT_EQ(d->text(), "19");
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
}

TEST_F(Catalogue, UneRechercheDansUneTableVideNeChangeRien)
{
    Etat.BaseDonnees->Execute(QStringLiteral("DELETE FROM \"Table Galets\""));
    Etat.RecordsetGalets->Relit();
    Saisit("KR 40", "1", "2", "3", "4");
    Etat.Indexeurs->GaletChoisi.codemi = 7;
    ChercheGalet(c);
    EXPECT_EQ(d->text(), "1");
    EXPECT_EQ(lim->text(), "4");
    EXPECT_EQ(Etat.Indexeurs->GaletChoisi.codemi, 7);
}

TEST_F(Catalogue, LAjoutRefuseChaqueValeurManquante)
{
    struct Cas {
        const char *ref, *dd, *hh, *bb, *ll;
        int texte;
    } cas[] = {{"", "10", "5", "100", "200", 541},
               {"X1", "", "5", "100", "200", 542},
               {"X1", "10", "0", "100", "200", 543},
               {"X1", "10", "5", "0", "200", 544},
               {"X1", "10", "5", "100", "", 545}};
    const int avant = Etat.RecordsetGalets->RecordCount();
    for (const Cas& k : cas) {
        DialoguesScriptes::Efface();
        Saisit(k.ref, k.dd, k.hh, k.bb, k.ll);
        GardeGalet(c, MessageGaletExistant());
        EXPECT_EQ(DernierMessage(), Texte(k.texte)) << k.texte;
    }
    EXPECT_EQ(Etat.RecordsetGalets->RecordCount(), avant);
}

// Rollers no catalogue holds: a measure beyond a roller's range (9999 mm across, 0.02 mm
// high), a limit capacity below the B10 one. Each is refused naming its value, the focus
// on its field, and no row is written; the sound roller beside them is saved.
TEST_F(Catalogue, LAjoutRefuseUnGaletQuiNePeutPasEtre)
{
    fenetre.show();
    Etat.Textes[894] = QStringLiteral("limite %1 < B10 %2");
    struct Cas {
        const char *dd, *hh, *bb, *ll;
        QLineEdit* champ;
        QString message; // empty: saved
    } cas[] = {{"9999", "0.02", "3000", "4000", d, MessagePlage("9999", GrandeurPhysique::DimensionGalet)},
               {"9999", "20", "3000", "4000", d, MessagePlage("9999", GrandeurPhysique::DimensionGalet)},
               {"20", "0.02", "3000", "4000", h, MessagePlage("0.02", GrandeurPhysique::DimensionGalet)},
               {"20", "1001", "3000", "4000", h, MessagePlage("1001", GrandeurPhysique::DimensionGalet)},
               {"20", "11", "3000", "2999", lim, "limite 2999 < B10 3000"},
               {"20", "11", "3000", "3000", nullptr, QString()}};
    int n = 0;
    for (const Cas& k : cas) {
        const QString ref = QStringLiteral("Essai %1").arg(++n);
        SCOPED_TRACE(ref.toStdString());
        DialoguesScriptes::Efface();
        Saisit(ref.toUtf8().constData(), k.dd, k.hh, k.bb, k.ll);
        GardeGalet(c, MessageGaletExistant());
        if (k.message.isEmpty()) {
            EXPECT_EQ(Messages(), std::vector<QString>{Texte(893).arg(ref)});
            EXPECT_TRUE(TrouveGalet(ref));
            continue;
        }
        EXPECT_EQ(Messages(), std::vector<QString>{k.message});
        EXPECT_EQ(fenetre.focusWidget(), k.champ);
        EXPECT_FALSE(TrouveGalet(ref));
    }
}

// A roller the drum's calculation cannot take is not kept, and one it takes is: each measure
// at 0 is refused by the save and by the calculation's roller check; at the least its range
// takes, the roller is saved, and read back from the catalogue the calculation accepts it.
TEST_F(Catalogue, UnGaletGardeEstUnGaletQueLeCalculPrend)
{
    fenetre.show();
    c.RegleCalcul = [](const Galet& g) { return !ControleGaletChoisi(g); };
    const QString moindre = QString::number(PlageDe(GrandeurPhysique::DimensionGalet).min, 'g', 15);
    const struct {
        QString mesures[4];
        int zero; // the measure at 0, -1: none
    } cas[] = {{{"0", "5", "100", "200"}, 0},     {{"10", "0", "100", "200"}, 1},
               {{"10", "5", "0", "200"}, 2},      {{"10", "5", "100", "0"}, 3},
               {{moindre, moindre, "1", "1"}, -1}};
    int n = 0;
    for (const auto& k : cas) {
        const QString ref = QStringLiteral("Tambour %1").arg(++n);
        SCOPED_TRACE(ref.toStdString());
        DialoguesScriptes::Efface();
        const QByteArray t[4] = {k.mesures[0].toUtf8(), k.mesures[1].toUtf8(), k.mesures[2].toUtf8(),
                                 k.mesures[3].toUtf8()};
        Saisit(ref.toUtf8().constData(), t[0].constData(), t[1].constData(), t[2].constData(), t[3].constData());
        // Path 1: the save.
        EXPECT_EQ(GardeGalet(c, MessageGaletExistant()), k.zero < 0);
        EXPECT_EQ(DernierMessage(), k.zero < 0 ? Texte(893).arg(ref) : Texte(542 + k.zero));
        // Path 2: the calculation's roller check, on the roller as the catalogue gives it
        // back, or as typed when it was not kept.
        Galet g{ref, k.mesures[0].toDouble(), k.mesures[1].toDouble(), k.mesures[2].toDouble(),
                k.mesures[3].toDouble(), 0};
        const auto f = TrouveGalet(ref);
        ASSERT_EQ(f.has_value(), k.zero < 0);
        if (f)
            g = {ref, Val(f->DiametreGalet), Val(f->HauteurGalet), Val(f->CapaciteB10), Val(f->CapaciteLimite), 0};
        const auto refus = ControleGaletChoisi(g);
        EXPECT_EQ(refus.has_value(), k.zero >= 0);
        if (refus)
            EXPECT_EQ(refus->Texte(), Texte(683));
    }
}

TEST_F(Catalogue, UnGaletAjouteEstRetrouveEtUnSecondAjoutEstRefuse)
{
    Saisit("Galet essai", "18.5", "9", "2500", "4100");
    EXPECT_TRUE(GardeGalet(c, MessageGaletExistant()));
    // It says it has saved.
    EXPECT_EQ(Messages(), std::vector<QString>{Texte(893).arg("Galet essai")});
    EXPECT_EQ(deroule->itemText(deroule->count() - 1), "Galet essai");

    // Read back from the file, as a later run of the program would.
    Etat.BaseDonnees->FermeTable(Etat.RecordsetGalets);
    OuvreTableGalets();
    const auto f = TrouveGalet(QStringLiteral("Galet essai"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->DiametreGalet, "18.5");
    EXPECT_EQ(f->CapaciteB10, "2500");
    EXPECT_EQ(f->codemi, 0);

    const int lignes = Etat.RecordsetGalets->RecordCount();
    EXPECT_FALSE(GardeGalet(c, MessageGaletExistant()));
    EXPECT_EQ(DernierMessage(), Texte(673) + '\n' + Texte(509) + '\n');
    EXPECT_EQ(Etat.RecordsetGalets->RecordCount(), lignes);
}

TEST_F(Catalogue, LaRechercheDeModeleMontreZeroPourLesValeursVidesEtLAjoutEcritBoitierZero)
{
    OuvreTableModeles();
    ASSERT_TRUE(ModeleExiste(QStringLiteral("CI 100")));
    const auto ci = TrouveModele(QStringLiteral("CI 100"));
    ASSERT_TRUE(ci);
    EXPECT_EQ(ci->Entraxe, "100");
    EXPECT_EQ(ci->InertieTourelle, "0.011");
    EXPECT_FALSE(TrouveModele(QStringLiteral("ci 100")));

    AjouteModeleTable(QStringLiteral("Essai"), 90, 0, 0.5, 0, 0, 0);
    Etat.BaseDonnees->Execute(QStringLiteral("UPDATE \"Table Mecanismes Cylindriques\" SET \"CameDiam\" = NULL "
                                             "WHERE \"Modele\" = ?1"),
                              {QStringLiteral("Essai")});
    Etat.BaseDonnees->FermeTable(Etat.RecordsetMecanismesCylindriques);
    OuvreTableModeles();
    const auto e = TrouveModele(QStringLiteral("Essai"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->CameDiam, "0");
    EXPECT_EQ(e->RayonTourelle, "0");
    Recordset* r = Etat.RecordsetMecanismesCylindriques;
    r->SetIndex(QStringLiteral("Modele"));
    r->Seek(QStringLiteral("="), QStringLiteral("Essai"));
    EXPECT_EQ(r->Champ(QStringLiteral("Boitier")).toInt(), 0);
    EXPECT_TRUE(ModeleExiste(QStringLiteral("ESSAI"))); // the seek ignores case, like the add's duplicate test
}

// A damaged row of a catalogue, a text where a number belongs: the row and the column are
// named, with what the column holds, where the reading would have shown 0; an empty text
// stays an empty field; the other rows read as before.
TEST_F(Catalogue, UneLigneEndommageeEstNommeeAvecSaColonne)
{
    DonneTexte(1854, QStringLiteral("ligne %1, table %2, colonne %3 : %4"));
    OuvreTableModeles();
    const struct {
        const char* table;
        const char* cle;
        const char* ligne;
        const char* colonne;
    } cas[] = {
        {"Table Galets", "ReferenceGalet", "Galet abime", "HauteurGalet"},
        {"Table Galets", "ReferenceGalet", "Galet abime", "codemi"},
        {"Table Mecanismes Cylindriques", "Modele", "CI 100", "RayonTourelle"},
        {"Table Mecanismes Cylindriques", "Modele", "CI 100", "CameDiam"},
    };
    Saisit("Galet abime", "18.5", "9", "2500", "4100");
    ASSERT_TRUE(GardeGalet(c, MessageGaletExistant()));
    const auto lit = [](const QString& table, const QString& ligne) {
        if (table == QLatin1String("Table Galets")) {
            Etat.BaseDonnees->FermeTable(Etat.RecordsetGalets);
            OuvreTableGalets();
            return TrouveGalet(ligne).has_value();
        }
        Etat.BaseDonnees->FermeTable(Etat.RecordsetMecanismesCylindriques);
        OuvreTableModeles();
        return TrouveModele(ligne).has_value();
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.colonne);
        const QString table = QString::fromUtf8(k.table), ligne = QString::fromUtf8(k.ligne);
        const QString maj = QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?1 WHERE \"%3\" = ?2")
                                .arg(table, QString::fromUtf8(k.colonne), QString::fromUtf8(k.cle));
        Etat.BaseDonnees->Execute(maj, {QStringLiteral("douze"), ligne});
        try {
            lit(table, ligne);
            ADD_FAILURE() << "a text read as a number";
        } catch (const ErreurExecution& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("ligne %1, table %2, colonne %3 : douze").arg(ligne, table, QString::fromUtf8(k.colonne)));
        }
        Etat.BaseDonnees->Execute(maj, {QString(), ligne});
        EXPECT_TRUE(lit(table, ligne));
        Etat.BaseDonnees->Execute(maj, {7, ligne});
        EXPECT_TRUE(lit(table, ligne));
    }
}

} // namespace
