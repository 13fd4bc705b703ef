// "Save the model" of the three windows that keep housings (the drum-cam indexer, the
// globoidal indexer and the globoidal oscillator), each reached by its own button after a
// calculation: the same refusals, each with the focus on what to mend and nothing written;
// a name the catalogue holds said and kept as it was; a new one written with its figures
// under its table's own columns, and listed.
#include "state/ControlesChamps.h"
#include "ChampsFenetres.h"
#include "ProgrammesLances.h"

#include "frame/MdiCamA.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "platform/Textes.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/EtudeTambour.h"
#include "support/EtudesGlobiques.h"
#include "support/Evenements.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <functional>

namespace {

class GardeModeleTornavel : public TornavelLance<::testing::TestWithParam<int>> {};

// What the test reads of a window: its catalogue controls and its table.
struct FenetreBoitiers {
    const char* nom;
    QWidget* fenetre = nullptr;
    QComboBox* liste = nullptr;
    QPushButton* garde = nullptr;
    // Centre distance, turret radius, turret inertia, input shaft capacity, cam diameter, cam length.
    std::array<QLineEdit*, 6> champs{};
    Recordset* table = nullptr;
    std::array<const char*, 6> colonnes{};
    QString modele;         // the catalogue model the window was filled from
    int codeDuModele = 0;   // the code a new name over that model's figures is kept with
};

int CodeDe(Recordset* r, const QString& nom)
{
    for (r->MoveFirst(); !r->Eof(); r->MoveNext())
        if (r->Champ(QStringLiteral("Modele")).toString() == nom) {
            const QVariant c = r->Champ(QStringLiteral("Boitier"));
            return c.isNull() ? 0 : CInt(c.toDouble());
        }
    return -1;
}

int Lignes(Recordset* r, const QString& nom)
{
    int n = 0;
    for (r->MoveFirst(); !r->Eof(); r->MoveNext())
        n += r->Champ(QStringLiteral("Modele")).toString() == nom;
    return n;
}

template <class F>
void Prend(FenetreBoitiers& b, F* f)
{
    b.fenetre = f;
    b.liste = f->DerouleModeles;
    b.garde = f->GardeModele;
    b.champs = {f->Text1, f->Text2, f->Text3, f->Text12, f->Text20, f->Text21};
}

// The drum computed on housing CI 100, its data page on show.
FenetreBoitiers Tambour()
{
    FenetreBoitiers b{"drum"};
    MontreActive(FenetrePrincipale());
    Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur"));
    QApplication::processEvents();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    if (!f)
        return b;
    MontreActive(f->window());
    TambourTape(f);
    Clique(f->Calculer);
    MontrePageDe(f->Text5);
    Prend(b, f);
    b.table = Etat.RecordsetMecanismesCylindriques;
    b.colonnes = {"Entraxe", "RayonTourelle", "InertieTourelle", "CapacitéArbreEntree", "CameDiam", "CameMaxLarg"};
    b.modele = QStringLiteral("CI 100");
    b.codeDuModele = 0; // the drum keeps no code
    return b;
}

template <class F>
FenetreBoitiers Globique(const char* nom, const char* type, F* (*remplie)(), const QString& modele)
{
    FenetreBoitiers b{nom};
    MontreActive(FenetrePrincipale());
    Services.ChoixCameType(QString::fromLatin1(type));
    QApplication::processEvents();
    F* f = remplie();
    MontreActive(f->window());
    Clique(f->Calculer);
    f->SSTab1->setCurrentIndex(0);
    QApplication::processEvents();
    Prend(b, f);
    b.table = Etat.RecordsetMecanismesGlobique;
    b.colonnes = {"Entraxe", "RayonTourelle", "InertieTourelle", "CapacitéArbreEntree", "CameMaxDiam", "CameMaxLong"};
    b.modele = modele;
    b.codeDuModele = CodeDe(b.table, modele);
    return b;
}

} // namespace

// Each window its own instance (0 the drum, 1 the globoidal indexer, 2 the oscillator): a
// fault of the one command shows in each.
TEST_P(GardeModeleTornavel, ChaqueFenetreGardeSonBoitierParLaMemeCommande)
{
    const std::function<FenetreBoitiers()> fenetres[] = {
        Tambour,
        [] { return Globique("globoidal indexer", "GlobiqueIndexeur", IndexeurRempli, QStringLiteral("GLB 125")); },
        [] { return Globique("globoidal oscillator", "GlobiqueOscillateur", OscillateurRempli, QStringLiteral("GLO 160")); },
    };
    enum Champ { Entraxe, Rayon, Inertie, Arbre, CameDiam, CameLong };
    const struct Cas {
        const char* nom;
        QString modele;      // the name typed; "=" the model the window was filled from
        int champ = -1;      // the figure changed, to `texte`
        const char* texte = nullptr;
        int refus = 0;       // the text said, 0: the figure's own words
        int focus = -2;      // the field given the keys: -1 the list
        bool neuves = true;  // the window's new figures, else those of the model filled from
    } cas[] = {
        {"no name", QString(), -1, nullptr, 546, -1},
        {"a name of two lines", QStringLiteral("Maison\n2"), -1, nullptr, 2212, -1},
        {"a cam diameter out of its range", QStringLiteral("Essai 1"), CameDiam, "-5", 0, CameDiam},
        {"a shaft capacity that is no number", QStringLiteral("Essai 2"), Arbre, "12abc", 0, Arbre},
        {"no centre distance", QStringLiteral("Essai 3"), Entraxe, "0", 547, Entraxe},
        {"no turret radius", QStringLiteral("Essai 4"), Rayon, "0", 548, Rayon},
        {"no turret inertia", QStringLiteral("Essai 5"), Inertie, "", 549, Inertie},
        {"a turret twice the centre distance", QStringLiteral("Essai 6"), Rayon, "=", 0, Rayon},
        {"a name the catalogue holds", QStringLiteral("="), -1, nullptr, 550, -2},
    };
    {
        const FenetreBoitiers b = fenetres[GetParam()]();
        SCOPED_TRACE(b.nom);
        ASSERT_NE(b.fenetre, nullptr);
        ASSERT_TRUE(b.garde->isEnabled() && b.garde->isVisible()) << "not computed";
        ASSERT_NE(b.table, nullptr);
        const int entrees = b.liste->count();
        QStringList avant;
        for (QLineEdit* c : b.champs)
            avant << c->text();
        ASSERT_NE(Val(avant[CameDiam]), Val(avant[CameLong]));
        // A housing the window takes, of figures of its own: the model's, another inertia and
        // a smaller input shaft.
        QStringList neuves = avant;
        neuves[Inertie] = QStringLiteral("0.07");
        neuves[Arbre] = QString::number(Val(avant[Arbre]) - 10);
        for (const Cas& k : cas) {
            SCOPED_TRACE(k.nom);
            // The keys out of the list first, as a person moves on: only the button's command speaks.
            Clique(b.champs[CameLong]);
            for (size_t i = 0; i < 6; ++i)
                b.champs[i]->setText((k.neuves ? neuves : avant)[static_cast<qsizetype>(i)]);
            const QString texte = k.texte && QString::fromLatin1(k.texte) == QStringLiteral("=")
                                      ? QString::number(2 * Val(avant[Entraxe]))
                                      : QString::fromLatin1(k.texte);
            if (k.champ >= 0)
                b.champs[static_cast<size_t>(k.champ)]->setText(texte);
            const QString nom = k.modele == QStringLiteral("=") ? b.modele : k.modele;
            b.liste->setEditText(nom);
            ASSERT_EQ(b.liste->currentText(), nom);
            const int lignes = nom.isEmpty() ? 0 : Lignes(b.table, nom);
            DialoguesScriptes::Efface();
            Clique(b.garde);
            const auto messages = DialoguesScriptes::Messages();
            ASSERT_EQ(messages.size(), 1u);
            if (k.refus)
                EXPECT_TRUE((messages[0].texte.contains(Texte(k.refus)) || messages[0].texte.contains(SuiteApresDeuxPoints(Texte(k.refus))))) << messages[0].texte.toStdString();
            EXPECT_FALSE(messages[0].texte.contains(Texte(892).arg(nom))) << "saved";
            if (k.focus == -1)
                EXPECT_TRUE(Focus() == b.liste || Focus() == b.liste->lineEdit());
            else if (k.focus >= 0)
                EXPECT_EQ(Focus(), b.champs[static_cast<size_t>(k.focus)]);
            if (!nom.isEmpty())
                EXPECT_EQ(Lignes(b.table, nom), lignes);
            EXPECT_EQ(b.liste->count(), entrees);
            // The refused figures stay as typed.
            if (k.champ >= 0)
                EXPECT_EQ(b.champs[static_cast<size_t>(k.champ)]->text(), texte);
        }
        // Kept: the figures typed under their table's columns, the window's code, listed, said.
        for (const bool figuresDuModele : {false, true}) {
            SCOPED_TRACE(figuresDuModele ? "the model's figures, a new name" : "new figures");
            const QString nom = QStringLiteral("%1 %2").arg(QString::fromLatin1(b.nom)).arg(figuresDuModele ? 2 : 1);
            for (size_t i = 0; i < 6; ++i)
                b.champs[i]->setText((figuresDuModele ? avant : neuves)[static_cast<qsizetype>(i)]);
            b.liste->setEditText(nom);
            DialoguesScriptes::Efface();
            Clique(b.garde);
            const auto messages = DialoguesScriptes::Messages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].texte, Texte(892).arg(nom));
            ASSERT_EQ(Lignes(b.table, nom), 1);
            for (b.table->MoveFirst(); b.table->Champ(QStringLiteral("Modele")).toString() != nom; b.table->MoveNext()) {
            }
            for (size_t i = 0; i < 6; ++i)
                EXPECT_DOUBLE_EQ(b.table->Champ(QString::fromUtf8(b.colonnes[i])).toDouble(), Val(b.champs[i]->text()))
                    << b.colonnes[i];
            // The figures of a coded housing keep its code, whatever they are called.
            EXPECT_EQ(CodeDe(b.table, nom), b.codeDuModele);
            EXPECT_NE(b.liste->findText(nom), -1);
        }
        EXPECT_EQ(b.liste->count(), entrees + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(TroisFenetres, GardeModeleTornavel, ::testing::Values(0, 1, 2));
