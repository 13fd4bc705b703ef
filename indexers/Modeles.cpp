#include "Modeles.h"

#include "platform/Base.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

namespace {

Recordset* Modeles() { return Etat.RecordsetMecanismesCylindriques; }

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
    Etat.RecordsetMecanismesCylindriques = Etat.BaseDonnees->OuvreTable(QStringLiteral("Table Mecanismes Cylindriques"));
}

QStringList NomsModeles()
{
    QStringList noms;
    Recordset* r = Modeles();
    if (!r)
        return noms;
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

bool ModeleExiste(const QString& modele)
{
    Recordset* r = Modeles();
    if (!r || r->RecordCount() == 0)
        return false;
    r->SetIndex(QStringLiteral("Modele"));
    r->Seek(QStringLiteral("="), modele);
    return !r->NoMatch();
}

void AjouteModeleTable(const QString& modele, double entraxe, double rayonTourelle, double inertieTourelle,
                       double capaciteArbreEntree, double cameDiam, double cameMaxLarg)
{
    Recordset* r = Modeles();
    if (!r)
        throw ErreurExecution(QStringLiteral("The housing model table is not open."));
    r->AddNew();
    r->SetChamp(QStringLiteral("Modele"), modele);
    r->SetChamp(QStringLiteral("Entraxe"), entraxe);
    r->SetChamp(QStringLiteral("RayonTourelle"), rayonTourelle);
    r->SetChamp(QStringLiteral("InertieTourelle"), inertieTourelle);
    r->SetChamp(QStringLiteral("CapacitéArbreEntree"), capaciteArbreEntree);
    r->SetChamp(QStringLiteral("CameDiam"), cameDiam);
    r->SetChamp(QStringLiteral("CameMaxLarg"), cameMaxLarg);
    r->SetChamp(QStringLiteral("Boitier"), 0);
    r->UpdateCatalogue(modele);
}
