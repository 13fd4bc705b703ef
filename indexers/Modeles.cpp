/*
 * Reads and writes the housing-model catalogue through the recordset kept in Etat.
 * OuvreTableModeles must run first: every other function reaches the table through Modeles(), and
 * the lookups answer empty or none while it is null. TrouveModele scans the rows for an exact
 * name, BoitierExiste seeks on the "Modele" index, and AjouteBoitier writes one row for any
 * housing table that CatalogueBoitiers describes. GardeBoitier runs a save through a fixed order:
 * the name, the figures' ranges, the required values, the window's own rule, then the duplicate
 * check, and only then the write.
 */
#include "Modeles.h"

#include "Galets.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"

#include <QComboBox>
#include <QLineEdit>
#include <utility>

namespace {

Recordset* Modeles() { return Etat.RecordsetMecanismesCylindriques; }

// A missing value shows "0" for an optional column and an empty text for a required one, so a
// required field left empty stays visibly empty. Present values keep at most nine decimals.
QString TexteChamp(const QVariant& v, bool zeroSiVide)
{
    if (!v.isValid() || v.isNull())
        return zeroSiVide ? QStringLiteral("0") : QString();
    return NombreChamp(v.toDouble(), QStringLiteral("#.#########"));
}

} // namespace

void OuvreTableModeles()
{
    if (!Etat.BaseDonnees)
        throw ErreurExecution(QStringLiteral("The database is not open."));
    // Replaces any recordset opened earlier.
    Etat.RecordsetMecanismesCylindriques = Etat.BaseDonnees->OuvreTable(QStringLiteral("Table Mecanismes Cylindriques"));
}

QStringList NomsModeles()
{
    QStringList noms;
    Recordset* r = Modeles();
    if (!r)
        return noms;
    // The scan moves the shared cursor through the whole table, so the names come in the
    // recordset's order.
    for (r->MoveFirst(); !r->Eof(); r->MoveNext())
        noms << r->Champ(QStringLiteral("Modele")).toString();
    return noms;
}

std::optional<FicheModele> TrouveModele(const QString& modele)
{
    Recordset* r = Modeles();
    if (!r)
        return std::nullopt;
    for (r->MoveFirst(); !r->Eof(); r->MoveNext()) {
        if (r->Champ(QStringLiteral("Modele")).toString() != modele)
            continue;
        FicheModele f;
        // The centre distance and turret radius pass false, so a missing value leaves the field
        // empty. The other four show "0".
        f.Entraxe = TexteChamp(r->ChampNombre(QStringLiteral("Entraxe"), modele), false);
        f.RayonTourelle = TexteChamp(r->ChampNombre(QStringLiteral("RayonTourelle"), modele), false);
        f.InertieTourelle = TexteChamp(r->ChampNombre(QStringLiteral("InertieTourelle"), modele), true);
        f.CapaciteArbreEntree = TexteChamp(r->ChampNombre(QStringLiteral("CapacitéArbreEntree"), modele), true);
        f.CameDiam = TexteChamp(r->ChampNombre(QStringLiteral("CameDiam"), modele), true);
        f.CameMaxLarg = TexteChamp(r->ChampNombre(QStringLiteral("CameMaxLarg"), modele), true);
        return f;
    }
    return std::nullopt;
}

CatalogueBoitiers CatalogueTambour()
{
    // The cam's two sizes have other column names in other housing tables; these are the drum
    // table's.
    return {Modeles(), QStringLiteral("CameDiam"), QStringLiteral("CameMaxLarg")};
}

bool BoitierExiste(const CatalogueBoitiers& catalogue, const QString& nom)
{
    Recordset* r = catalogue.Table;
    // An empty table answers false without seeking. Otherwise the index set here stays set for
    // later seeks on the same recordset.
    if (!r || r->RecordCount() == 0)
        return false;
    r->SetIndex(QStringLiteral("Modele"));
    r->Seek(QStringLiteral("="), nom);
    return !r->NoMatch();
}

bool ModeleExiste(const QString& modele) { return BoitierExiste(CatalogueTambour(), modele); }

void AjouteBoitier(const CatalogueBoitiers& catalogue, const QString& nom, const FicheBoitier& f)
{
    Recordset* r = catalogue.Table;
    if (!r)
        throw ErreurExecution(QStringLiteral("The housing model table is not open."));
    r->AddNew();
    r->SetChamp(QStringLiteral("Modele"), nom);
    r->SetChamp(QStringLiteral("Entraxe"), f.Entraxe);
    r->SetChamp(QStringLiteral("RayonTourelle"), f.RayonTourelle);
    r->SetChamp(QStringLiteral("InertieTourelle"), f.InertieTourelle);
    r->SetChamp(QStringLiteral("CapacitéArbreEntree"), f.CapaciteArbreEntree);
    r->SetChamp(catalogue.ColonneCameDiam, f.CameDiam);
    r->SetChamp(catalogue.ColonneCameLong, f.CameLong);
    r->SetChamp(QStringLiteral("Boitier"), f.Boitier);
    // The row is committed under its name; a refusal is reported by the recordset itself.
    r->UpdateCatalogue(nom);
}

void AjouteModeleTable(const QString& modele, double entraxe, double rayonTourelle, double inertieTourelle,
                       double capaciteArbreEntree, double cameDiam, double cameMaxLarg)
{
    // The housing code is written as 0.
    AjouteBoitier(CatalogueTambour(), modele,
                  {entraxe, rayonTourelle, inertieTourelle, capaciteArbreEntree, cameDiam, cameMaxLarg, 0});
}

ModeleGarde GardeBoitier(const ControlesModele& c)
{
    const QString nom = c.Deroule->currentText();
    if (nom.isEmpty()) {
        RefuseChamp(c.Deroule, Texte(546), Icone::Information);
        return ModeleGarde::Refuse;
    }
    // false means a save, so a name of several lines is refused every time, not only once on
    // leaving the list.
    if (RefuseNomSurPlusieursLignes(c.Deroule, false))
        return ModeleGarde::Refuse;
    // The catalogue keeps only a housing that Calculate takes: the same ranges (a text that
    // is no number, a value no housing has), then the required values, then the
    // calculation's own housing rule in its words.
    if (!ControleChamps({{c.Entraxe, GrandeurPhysique::Longueur},
                         {c.RayonTourelle, GrandeurPhysique::Longueur},
                         {c.InertieTourelle, GrandeurPhysique::InertieTourelle},
                         {c.CapaciteArbreEntree, GrandeurPhysique::CoupleCapacite},
                         {c.CameDiam, GrandeurPhysique::Longueur},
                         {c.CameLong, GrandeurPhysique::Longueur}}))
        return ModeleGarde::Refuse;
    // Checked in the order of the fields, so the focus goes to the first one that fails. A figure
    // that reads as 0 or below is refused, zero included.
    for (const auto& [champ, texte] :
         {std::pair{c.Entraxe, 547}, std::pair{c.RayonTourelle, 548}, std::pair{c.InertieTourelle, 549}})
        if (Val(champ->text()) <= 0) {
            RefuseChamp(champ, Texte(texte), Icone::Information);
            return ModeleGarde::Refuse;
        }
    FicheBoitier f{Val(c.Entraxe->text()),
                   Val(c.RayonTourelle->text()),
                   Val(c.InertieTourelle->text()),
                   Val(c.CapaciteArbreEntree->text()),
                   Val(c.CameDiam->text()),
                   Val(c.CameLong->text()),
                   0};
    // A window without a rule skips this step. The rule shows its own message.
    if (c.RegleCalcul && !c.RegleCalcul(f))
        return ModeleGarde::Refuse;
    // The code is filled only after the rule has run, so the rule always sees a housing code of 0.
    f.Boitier = c.Code ? c.Code() : 0;
    // The duplicate check comes after every figure check, so a known name with bad figures is
    // refused for its figures first.
    if (BoitierExiste(c.Catalogue, nom)) {
        MsgBox(Texte(550), Icone::Information);
        return ModeleGarde::DejaAuCatalogue;
    }
    AjouteBoitier(c.Catalogue, nom, f);
    c.Deroule->addItem(nom);
    // Text 892 takes the name in place of %1.
    MsgBox(Texte(892).arg(nom), Icone::Information);
    return ModeleGarde::Garde;
}
