// The law engine run on the program state's law fields, for the windows and calculations
// that keep their law there.
#include "Lois.h"

#include "platform/Base.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"

#include <utility>

namespace {

QString Message(const QString& texte, const char* secours)
{
    return texte.isEmpty() ? QString::fromUtf8(secours) : texte;
}

// The state's law fields lent to the engine while it lives, and given back whatever the exit.
struct MoteurEtat {
    MoteurLois m;
    MoteurEtat()
    {
        m.NbLois = Etat.NbLois;
        m.TableLois = std::move(Etat.TableLois);
        m.IndiceLoi = Etat.IndiceLoi;
        m.Dissymetrie = Etat.Dissymetrie;
        m.ComplementDissymetrie = Etat.ComplementDissymetrie;
        m.PointsNormalises = std::move(Etat.PointsNormalises);
    }
    ~MoteurEtat()
    {
        Etat.NbLois = m.NbLois;
        Etat.TableLois = std::move(m.TableLois);
        Etat.IndiceLoi = m.IndiceLoi;
        Etat.Dissymetrie = m.Dissymetrie;
        Etat.ComplementDissymetrie = m.ComplementDissymetrie;
        Etat.PointsNormalises = std::move(m.PointsNormalises);
    }
    MoteurEtat(const MoteurEtat&) = delete;
    MoteurEtat& operator=(const MoteurEtat&) = delete;
};

} // namespace

void ChargeLois()
{
    if (!Etat.BaseDonnees)
        throw ErreurExecution(Message(Texte(721), "The database is not open: the motion laws cannot be read."));
    Recordset* rs = Etat.BaseDonnees->OuvreTable(QStringLiteral("Lois"));
    Etat.RecordsetLois = rs;
    std::vector<DefinitionLoi> table = LitTableLois(rs);
    Etat.NbLois = static_cast<int>(table.size()) - 1;
    Etat.TableLois = std::move(table);
}

void CalculeSegment(int iSeg, bool evalue)
{
    if (iSeg < 0 || iSeg >= static_cast<int>(Etat.Segments.size()))
        throw ErreurExecution(Message(Texte(724), "Law segment %1 does not exist.").arg(iSeg));
    const SegmentLoi segment = Etat.Segments[static_cast<size_t>(iSeg)];
    bool evaluee = false;
    {
        MoteurEtat moteur;
        evaluee = CalculeSegment(moteur.m, segment, evalue);
    }
    if (!evaluee)
        Etat.Erreur = true;
    else if (segment.NomLoi.indexOf(QStringLiteral("Spe")) < 1)
        Etat.Erreur = false;
}

void PrepareLoi(int ligne)
{
    MoteurEtat moteur;
    PrepareLoi(moteur.m, ligne);
}

PointCinematique CalculePointDissymetrique(double x)
{
    MoteurEtat moteur;
    return CalculePointDissymetrique(moteur.m, x);
}

PointCinematique CalculePointLoi(double x)
{
    MoteurEtat moteur;
    return CalculePointLoi(moteur.m, x);
}

PointCinematique CalculeZone3(double x)
{
    MoteurEtat moteur;
    return CalculeZone3(moteur.m, x);
}

PointCinematique CalculeZone4(double x)
{
    MoteurEtat moteur;
    return CalculeZone4(moteur.m, x);
}

void CalculeLoiEdition()
{
    if (Etat.NbPoints >= 1 && Etat.LoiEdition.empty())
        throw ErreurExecution(Message(Texte(727), "No law is being edited."));
    CalculeLoiEdition(Etat.LoiEdition.empty() ? DefinitionLoi{} : Etat.LoiEdition[0], Etat.NbPoints,
                      Etat.PointsNormalises);
}
