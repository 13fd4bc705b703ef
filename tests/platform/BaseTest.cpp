#include "platform/Base.h"
#include "platform/Erreurs.h"
#include "support/Support.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Base, FichierAbsentOuDejaOuvert)
{
    DossierProgramme dossier(false);
    EXPECT_THROW(Base::Ouvre(dossier.Fichier("BaseDatos.Mdb")), ErreurExecution);

    DossierProgramme autre;
    auto premiere = Base::Ouvre(autre.Fichier("BaseDatos.Mdb"));
    try {
        Base::Ouvre(autre.Fichier("BaseDatos.Mdb"));
        FAIL() << "a second connection was accepted";
    } catch (const ErreurExecution& e) {
        EXPECT_TRUE(e.Message().contains("in use")) << e.Message().toStdString();
    }
    premiere.reset();
    EXPECT_NO_THROW(Base::Ouvre(autre.Fichier("BaseDatos.Mdb")));
}

TEST(Base, FichierQuiNEstPasUneBase)
{
    DossierProgramme dossier(false);
    EcritFichier(dossier.Fichier("BaseDatos.Mdb"), "not a database at all, just text\n");
    EXPECT_THROW(Base::Ouvre(dossier.Fichier("BaseDatos.Mdb")), ErreurExecution);
}

TEST(Recordset, IndexSeekAjoutEditionEtColonnes)
{
    DossierProgramme dossier;
    Base* base = dossier.OuvreBase();
    base->Execute("CREATE TABLE \"Essai\" (\"Nom\" TEXT, \"Valeur\" REAL)");
    Recordset* rs = base->OuvreTable("Essai");
    for (auto [nom, valeur] : {std::pair{"b", 2.0}, {"a", 1.0}, {"c", 3.0}}) {
        rs->AddNew();
        rs->SetChamp("Nom", nom);
        rs->SetChamp("Valeur", valeur);
        rs->Update();
    }
    EXPECT_EQ(rs->RecordCount(), 3);
    rs->MoveFirst();
    EXPECT_EQ(rs->Champ("Nom").toString(), "b"); // load order without an index

    rs->SetIndex("Nom");
    rs->Seek("=", "C");
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_DOUBLE_EQ(rs->Champ(1).toDouble(), 3.0);
    rs->Edit();
    rs->SetChamp("Valeur", 30.0);
    rs->Update();
    rs->Seek("=", "zz");
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_TRUE(rs->Eof());

    // A name that would break out of the quotes stays a name.
    base->AjouteColonneTexte("Essai", "x\"; DROP TABLE \"Essai");
    EXPECT_TRUE(base->Colonnes("Essai").contains("x\"; DROP TABLE \"Essai"));
    base->SupprimeColonne("Essai", "x\"; DROP TABLE \"Essai");
    EXPECT_EQ(base->Colonnes("Essai"), QStringList({"Nom", "Valeur"}));
    EXPECT_THROW(base->OuvreTable("Absente"), ErreurExecution);

    // What was written is in the file.
    dossier.FermeBase();
    base = dossier.OuvreBase();
    rs = base->OuvreTable("Essai");
    rs->SetIndex("Nom");
    rs->Seek("=", "c");
    EXPECT_DOUBLE_EQ(rs->Champ("Valeur").toDouble(), 30.0);
}
